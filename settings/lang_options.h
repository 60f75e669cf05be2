// The settings of one language: highlighting colours, word lists, highlighter switches and the
// external commands. One object hangs under each item of the settings root's LangXDL.
#pragma once

#include "foundation/lists.h"
#include "settings/attri.h"

#include <cstdint>
#include <string>

// The fifteen languages with an editor of their own and a dedicated highlighter. Every other
// language is served by the configurable highlighter.
inline constexpr const char* gBuiltInLanguageNames[] = {"PAS",  "FPC", "CPP", "JAVA",   "PERL",
                                                        "HTML", "XML", "LFM", "SH",     "CSS",
                                                        "PHP",  "TEX", "SQL", "PYTHON", "BAS"};

// Whether P_SANAME (any letter case) is one of the fifteen built-in languages.
bool bIsBuiltInLanguage(const std::string& P_SANAME);

class TQXLangOptions {
public:
    TQXLangOptions(const std::string& P_SANAME, const std::string& P_SAVALUE);
    TQXLangOptions(const TQXLangOptions&) = delete;
    TQXLangOptions& operator=(const TQXLangOptions&) = delete;

    // Copies every field; the word lists get fresh items carrying only the names.
    bool BCopyFrom(const TQXLangOptions& P_SRC);

    std::string saName;
    // The language item's display name as read from the configuration file; empty otherwise.
    std::string saValue;
    bool ActiveDot = false;
    TQXAttri CommentAttri;
    TQXComments Comments;
    TQXAttri ConstantAttri;
    VFC_XDL Constants;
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
    VFC_XDL KeyWords;
    bool Markup = false;
    TQXAttri NumberAttri;
    TQXAttri ObjectAttri;
    VFC_XDL Objects;
    TQXAttri PreprocessorAttri;
    TQXAttri SpaceAttri;
    TQXAttri StringAttri;
    // TQXStringDelim value: 0 single quote, 1 double quote.
    int32_t StringDelim = 0;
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
    VFC_XDL SecondKeyWords;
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
    // TQXSQLDialect value.
    int32_t SQLDialect = 0;
    TQXAttri SQLPlusAttri;
    TQXAttri TableNameAttri;
    VFC_XDL TableNames;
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
