#include "settings/lang_options.h"

#include "settings/word_lists.h"

bool bIsBuiltInLanguage(const std::string& P_SANAME) {
    for (const char* sa : gBuiltInLanguageNames) {
        if (iCompareKeys(P_SANAME, sa, false) == 0) {
            return true;
        }
    }
    return false;
}

TQXLangOptions::TQXLangOptions(const std::string& P_SANAME, const std::string& P_SAVALUE)
    : saName(P_SANAME), saValue(P_SAVALUE) {
    ObjectAttri.Foreground = 0x000080;
    ObjectAttri.Style.Bold = true;
    VariableAttri.Foreground = 0x800080;
    VariableAttri.Style.Bold = true;
    for (char ch = '!'; ch <= '~'; ++ch) {
        IdentifierChars += ch;
    }
}

bool TQXLangOptions::BCopyFrom(const TQXLangOptions& P_SRC) {
    saName = P_SRC.saName;
    saValue = P_SRC.saValue;
    ActiveDot = P_SRC.ActiveDot;
    CommentAttri.BCopyFrom(P_SRC.CommentAttri);
    Comments.BCopyFrom(P_SRC.Comments);
    ConstantAttri.BCopyFrom(P_SRC.ConstantAttri);
    CopyWords(Constants, P_SRC.Constants);
    DefaultFilter = P_SRC.DefaultFilter;
    DetectPreprocessor = P_SRC.DetectPreprocessor;
    DollarVariables = P_SRC.DollarVariables;
    DotAttri.BCopyFrom(P_SRC.DotAttri);
    Entity = P_SRC.Entity;
    EntityAttri.BCopyFrom(P_SRC.EntityAttri);
    IdentifierAttri.BCopyFrom(P_SRC.IdentifierAttri);
    IdentifierChars = P_SRC.IdentifierChars;
    KeyAttri.BCopyFrom(P_SRC.KeyAttri);
    CopyWords(KeyWords, P_SRC.KeyWords);
    Markup = P_SRC.Markup;
    NumberAttri.BCopyFrom(P_SRC.NumberAttri);
    ObjectAttri.BCopyFrom(P_SRC.ObjectAttri);
    CopyWords(Objects, P_SRC.Objects);
    PreprocessorAttri.BCopyFrom(P_SRC.PreprocessorAttri);
    SpaceAttri.BCopyFrom(P_SRC.SpaceAttri);
    StringAttri.BCopyFrom(P_SRC.StringAttri);
    StringDelim = P_SRC.StringDelim;
    SymbolAttri.BCopyFrom(P_SRC.SymbolAttri);
    VariableAttri.BCopyFrom(P_SRC.VariableAttri);
    NestedComments = P_SRC.NestedComments;
    DirectiveAttri.BCopyFrom(P_SRC.DirectiveAttri);
    InvalidAttri.BCopyFrom(P_SRC.InvalidAttri);
    DirectAttri.BCopyFrom(P_SRC.DirectAttri);
    AsmAttri.BCopyFrom(P_SRC.AsmAttri);
    DocumentAttri.BCopyFrom(P_SRC.DocumentAttri);
    OperatorAttri.BCopyFrom(P_SRC.OperatorAttri);
    PragmaAttri.BCopyFrom(P_SRC.PragmaAttri);
    TextAttri.BCopyFrom(P_SRC.TextAttri);
    UnDefKeyAttri.BCopyFrom(P_SRC.UnDefKeyAttri);
    ValueAttri.BCopyFrom(P_SRC.ValueAttri);
    AttributeAttri.BCopyFrom(P_SRC.AttributeAttri);
    AttributeValueAttri.BCopyFrom(P_SRC.AttributeValueAttri);
    CDATAAttri.BCopyFrom(P_SRC.CDATAAttri);
    DocTypeAttri.BCopyFrom(P_SRC.DocTypeAttri);
    ElementAttri.BCopyFrom(P_SRC.ElementAttri);
    EntityRefAttri.BCopyFrom(P_SRC.EntityRefAttri);
    NamespaceAttributeAttri.BCopyFrom(P_SRC.NamespaceAttributeAttri);
    NamespaceAttributeValueAttri.BCopyFrom(P_SRC.NamespaceAttributeValueAttri);
    ProcessingInstructionAttri.BCopyFrom(P_SRC.ProcessingInstructionAttri);
    WantBracesParsed = P_SRC.WantBracesParsed;
    SecondKeyAttri.BCopyFrom(P_SRC.SecondKeyAttri);
    CopyWords(SecondKeyWords, P_SRC.SecondKeyWords);
    VarAttri.BCopyFrom(P_SRC.VarAttri);
    InvalidSymbolAttri.BCopyFrom(P_SRC.InvalidSymbolAttri);
    BraceAttri.BCopyFrom(P_SRC.BraceAttri);
    BracketAttri.BCopyFrom(P_SRC.BracketAttri);
    ControlSequenceAttri.BCopyFrom(P_SRC.ControlSequenceAttri);
    MathModeAttri.BCopyFrom(P_SRC.MathModeAttri);
    DataTypeAttri.BCopyFrom(P_SRC.DataTypeAttri);
    DefaultPackageAttri.BCopyFrom(P_SRC.DefaultPackageAttri);
    ExceptionAttri.BCopyFrom(P_SRC.ExceptionAttri);
    FunctionAttri.BCopyFrom(P_SRC.FunctionAttri);
    PLSQLAttri.BCopyFrom(P_SRC.PLSQLAttri);
    SQLDialect = P_SRC.SQLDialect;
    SQLPlusAttri.BCopyFrom(P_SRC.SQLPlusAttri);
    TableNameAttri.BCopyFrom(P_SRC.TableNameAttri);
    CopyWords(TableNames, P_SRC.TableNames);
    DocStringAttri.BCopyFrom(P_SRC.DocStringAttri);
    FloatAttri.BCopyFrom(P_SRC.FloatAttri);
    NonKeyAttri.BCopyFrom(P_SRC.NonKeyAttri);
    OctalAttri.BCopyFrom(P_SRC.OctalAttri);
    SystemAttri.BCopyFrom(P_SRC.SystemAttri);
    HexAttri.BCopyFrom(P_SRC.HexAttri);
    ErrorAttri.BCopyFrom(P_SRC.ErrorAttri);
    SaveOnCompile = P_SRC.SaveOnCompile;
    UserCompile = P_SRC.UserCompile;
    UserRun = P_SRC.UserRun;
    User1Name = P_SRC.User1Name;
    User1Command = P_SRC.User1Command;
    User2Name = P_SRC.User2Name;
    User2Command = P_SRC.User2Command;
    User3Name = P_SRC.User3Name;
    User3Command = P_SRC.User3Command;
    User4Name = P_SRC.User4Name;
    User4Command = P_SRC.User4Command;
    User5Name = P_SRC.User5Name;
    User5Command = P_SRC.User5Command;
    return true;
}
