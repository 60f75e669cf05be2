// The settings of one language: highlighting colours, word lists, highlighter switches and the
// external commands. One object hangs under each item of the settings root's LangXDL.
#pragma once

#include "settings/attri.h"
#include "settings/enums.h"
#include "settings/word_lists.h"

#include <cstdint>
#include <string>

class TQXLangOptions {
public:
    TQXLangOptions(const std::string& P_SANAME, const std::string& P_SAVALUE);
    // Copies copy every field; the word lists get fresh items carrying only the words.
    TQXLangOptions(const TQXLangOptions&) = default;
    TQXLangOptions& operator=(const TQXLangOptions&) = default;

    bool BCopyFrom(const TQXLangOptions& P_SRC) {
        *this = P_SRC;
        return true;
    }

    std::string saName;
    // The language item's display name as read from the configuration file; empty otherwise.
    std::string saValue;
    bool ActiveDot = false;
    TQXAttri CommentAttri;
    TQXComments Comments;
    TQXAttri ConstantAttri;
    TQXWordList Constants;
    // Pairs of caption and wildcard pattern, all separated by "|".
    std::string DefaultFilter;
    bool DetectPreprocessor = false;
    bool DollarVariables = false;
    TQXAttri DotAttri;
    // Copied with the language but not kept in the configuration file.
    bool Entity = false;
    TQXAttri EntityAttri;
    TQXAttri IdentifierAttri;
    std::string IdentifierChars;
    TQXAttri KeyAttri;
    TQXWordList KeyWords;
    bool Markup = false;
    TQXAttri NumberAttri;
    TQXAttri ObjectAttri;
    TQXWordList Objects;
    TQXAttri PreprocessorAttri;
    TQXAttri SpaceAttri;
    TQXAttri StringAttri;
    TQXEnumSetting<TQXStringDelim> StringDelim = TQXStringDelim::SingleQuote;
    TQXAttri SymbolAttri;
    TQXAttri VariableAttri;
    bool NestedComments = false;
    TQXAttri DirectiveAttri;
    TQXAttri InvalidAttri;
    TQXAttri DirectAttri;
    TQXAttri AsmAttri;
    TQXAttri DocumentAttri;
    TQXAttri OperatorAttri;
    TQXAttri PragmaAttri;
    TQXAttri TextAttri;
    TQXAttri UnDefKeyAttri;
    TQXAttri ValueAttri;
    TQXAttri AttributeAttri;
    TQXAttri AttributeValueAttri;
    TQXAttri CDATAAttri;
    TQXAttri DocTypeAttri;
    TQXAttri ElementAttri;
    TQXAttri EntityRefAttri;
    TQXAttri NamespaceAttributeAttri;
    TQXAttri NamespaceAttributeValueAttri;
    TQXAttri ProcessingInstructionAttri;
    bool WantBracesParsed = false;
    TQXAttri SecondKeyAttri;
    TQXWordList SecondKeyWords;
    TQXAttri VarAttri;
    TQXAttri InvalidSymbolAttri;
    TQXAttri BraceAttri;
    TQXAttri BracketAttri;
    TQXAttri ControlSequenceAttri;
    TQXAttri MathModeAttri;
    TQXAttri DataTypeAttri;
    TQXAttri DefaultPackageAttri;
    TQXAttri ExceptionAttri;
    TQXAttri FunctionAttri;
    TQXAttri PLSQLAttri;
    TQXEnumSetting<TQXSQLDialect> SQLDialect = TQXSQLDialect::Standard;
    TQXAttri SQLPlusAttri;
    TQXAttri TableNameAttri;
    TQXWordList TableNames;
    TQXAttri DocStringAttri;
    TQXAttri FloatAttri;
    TQXAttri NonKeyAttri;
    TQXAttri OctalAttri;
    TQXAttri SystemAttri;
    TQXAttri HexAttri;
    TQXAttri ErrorAttri;
    bool SaveOnCompile = true;
    // Command lines; "%1" stands for the document's file.
    std::string UserCompile = "compile_command_here %1";
    std::string UserRun = "%1";
    // Menu captions (with "&" accelerator) and command lines of the five user commands.
    std::string User1Name = "User &1";
    std::string User1Command = "notepad %1";
    std::string User2Name = "User &2";
    std::string User2Command = "notepad %1";
    std::string User3Name = "User &3";
    std::string User3Command = "notepad %1";
    std::string User4Name = "User &4";
    std::string User4Command = "notepad %1";
    std::string User5Name = "User &5";
    std::string User5Command = "notepad %1";
};
