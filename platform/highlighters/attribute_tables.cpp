// The attribute-to-style tables. Style numbers are the lexers' own (QScintilla's enums, the
// Scintilla lexers' styles, or the styles of our own lexers).
#include "platform/highlighters/attribute_tables.h"

#include "platform/highlighters/any_scanner.h"
#include "platform/highlighters/lfm_scanner.h"
#include "platform/highlighters/scintilla_lexers.h"

#include <Qsci/qscilexerbash.h>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexerpython.h>
#include <Qsci/qscilexersql.h>
#include <array>

namespace {

template <typename... T> constexpr auto S(T... styles) {
    return std::array<int, sizeof...(T)>{static_cast<int>(styles)...};
}

// --- Pascal (both dialects) ---
using Pas = QsciLexerPascal;
constexpr auto kPasComment = S(Pas::Comment, Pas::CommentParenthesis, Pas::CommentLine);
constexpr auto kPasIdentifier = S(Pas::Identifier);
constexpr auto kPasKey = S(Pas::Keyword);
constexpr auto kPasNumber = S(Pas::Number, Pas::HexNumber);
constexpr auto kPasSpace = S(Pas::Default);
constexpr auto kPasString = S(Pas::SingleQuotedString, Pas::UnclosedString, Pas::Character);
constexpr auto kPasSymbol = S(Pas::Operator);
constexpr TAttriStyles kPas[] = {
    {"CommentAttri", kPasComment}, {"IdentifierAttri", kPasIdentifier}, {"KeyAttri", kPasKey},
    {"NumberAttri", kPasNumber},   {"SpaceAttri", kPasSpace},           {"StringAttri", kPasString},
    {"SymbolAttri", kPasSymbol},
};

// --- C++ and Java (the same lexer) ---
using Cpp = QsciLexerCPP;
constexpr auto kCppComment = S(Cpp::Comment, Cpp::CommentLine, Cpp::CommentDoc, Cpp::CommentLineDoc,
                               Cpp::CommentDocKeyword, Cpp::CommentDocKeywordError);
constexpr auto kCppIdentifier = S(Cpp::Identifier);
constexpr auto kCppKey = S(Cpp::Keyword, Cpp::KeywordSet2, Cpp::GlobalClass);
constexpr auto kCppNumber = S(Cpp::Number);
constexpr auto kCppSpace = S(Cpp::Default);
constexpr auto kCppString =
    S(Cpp::DoubleQuotedString, Cpp::SingleQuotedString, Cpp::RawString, Cpp::VerbatimString,
      Cpp::TripleQuotedVerbatimString, Cpp::HashQuotedString, Cpp::UnclosedString);
constexpr auto kCppSymbol = S(Cpp::Operator);
constexpr TAttriStyles kCpp[] = {
    {"CommentAttri", kCppComment}, {"IdentifierAttri", kCppIdentifier}, {"KeyAttri", kCppKey},
    {"NumberAttri", kCppNumber},   {"SpaceAttri", kCppSpace},           {"StringAttri", kCppString},
    {"SymbolAttri", kCppSymbol},
};

// --- Perl ---
using Perl = QsciLexerPerl;
constexpr auto kPerlComment = S(Perl::Comment, Perl::POD, Perl::PODVerbatim);
constexpr auto kPerlIdentifier = S(Perl::Identifier);
constexpr auto kPerlKey = S(Perl::Keyword);
constexpr auto kPerlNumber = S(Perl::Number);
constexpr auto kPerlSpace = S(Perl::Default);
constexpr auto kPerlString =
    S(Perl::DoubleQuotedString, Perl::SingleQuotedString, Perl::Backticks,
      Perl::SingleQuotedHereDocument, Perl::DoubleQuotedHereDocument, Perl::BacktickHereDocument,
      Perl::QuotedStringQ, Perl::QuotedStringQQ, Perl::QuotedStringQX, Perl::QuotedStringQR,
      Perl::QuotedStringQW, Perl::Regex, Perl::Substitution, Perl::DoubleQuotedStringVar,
      Perl::QuotedStringQQVar);
constexpr auto kPerlSymbol = S(Perl::Operator);
constexpr auto kPerlVariable = S(Perl::Scalar, Perl::Array, Perl::Hash, Perl::SymbolTable);
constexpr TAttriStyles kPerl[] = {
    {"CommentAttri", kPerlComment}, {"IdentifierAttri", kPerlIdentifier},
    {"KeyAttri", kPerlKey},         {"NumberAttri", kPerlNumber},
    {"SpaceAttri", kPerlSpace},     {"StringAttri", kPerlString},
    {"SymbolAttri", kPerlSymbol},   {"VariableAttri", kPerlVariable},
};

// --- HTML, XML and PHP (the hypertext lexer) ---
using Html = QsciLexerHTML;
constexpr auto kHtmlComment = S(Html::HTMLComment, Html::SGMLComment);
constexpr auto kHtmlIdentifier = S(Html::Attribute, Html::UnknownAttribute);
constexpr auto kHtmlKey = S(Html::Tag);
constexpr auto kHtmlSpace = S(Html::Default);
constexpr auto kHtmlSymbol = S(Html::OtherInTag);
constexpr TAttriStyles kHtml[] = {
    {"CommentAttri", kHtmlComment}, {"IdentifierAttri", kHtmlIdentifier}, {"KeyAttri", kHtmlKey},
    {"SpaceAttri", kHtmlSpace},     {"SymbolAttri", kHtmlSymbol},
};

constexpr auto kXmlSymbol = S(Html::OtherInTag, Html::XMLTagEnd);
constexpr TAttriStyles kXml[] = {
    {"CommentAttri", kHtmlComment},
    {"SpaceAttri", kHtmlSpace},
    {"SymbolAttri", kXmlSymbol},
};

constexpr auto kPhpComment = S(Html::PHPComment, Html::PHPCommentLine, Html::HTMLComment);
constexpr auto kPhpIdentifier = S(Html::PHPDefault);
constexpr auto kPhpKey = S(Html::PHPKeyword);
constexpr auto kPhpNumber = S(Html::PHPNumber);
constexpr auto kPhpString = S(Html::PHPDoubleQuotedString, Html::PHPSingleQuotedString);
constexpr auto kPhpSymbol = S(Html::PHPOperator);
constexpr auto kPhpVariable = S(Html::PHPVariable, Html::PHPDoubleQuotedVariable);
constexpr TAttriStyles kPhp[] = {
    {"CommentAttri", kPhpComment}, {"IdentifierAttri", kPhpIdentifier}, {"KeyAttri", kPhpKey},
    {"NumberAttri", kPhpNumber},   {"SpaceAttri", kHtmlSpace},          {"StringAttri", kPhpString},
    {"SymbolAttri", kPhpSymbol},   {"VariableAttri", kPhpVariable},
};

// --- Lazarus forms (our lexer) ---
constexpr auto kLfmComment = S(TLfmStyle::Comment);
constexpr auto kLfmIdentifier = S(TLfmStyle::Identifier);
constexpr auto kLfmKey = S(TLfmStyle::Key);
constexpr auto kLfmNumber = S(TLfmStyle::Number);
constexpr auto kLfmSpace = S(TLfmStyle::Space);
constexpr auto kLfmString = S(TLfmStyle::String);
constexpr TAttriStyles kLfm[] = {
    {"CommentAttri", kLfmComment}, {"IdentifierAttri", kLfmIdentifier}, {"KeyAttri", kLfmKey},
    {"NumberAttri", kLfmNumber},   {"SpaceAttri", kLfmSpace},           {"StringAttri", kLfmString},
};

// --- Shell scripts ---
using Sh = QsciLexerBash;
constexpr auto kShComment = S(Sh::Comment);
constexpr auto kShIdentifier = S(Sh::Identifier);
constexpr auto kShKey = S(Sh::Keyword);
constexpr auto kShNumber = S(Sh::Number);
constexpr auto kShSpace = S(Sh::Default);
constexpr auto kShString =
    S(Sh::DoubleQuotedString, Sh::SingleQuotedString, Sh::Backticks, Sh::SingleQuotedHereDocument);
constexpr auto kShSymbol = S(Sh::Operator);
constexpr TAttriStyles kSh[] = {
    {"CommentAttri", kShComment}, {"IdentifierAttri", kShIdentifier}, {"KeyAttri", kShKey},
    {"NumberAttri", kShNumber},   {"SpaceAttri", kShSpace},           {"StringAttri", kShString},
    {"SymbolAttri", kShSymbol},
};

// --- CSS: the lexer has no number style (numbers are part of a property's value) ---
using Css = QsciLexerCSS;
constexpr auto kCssComment = S(Css::Comment);
constexpr auto kCssIdentifier =
    S(Css::Tag, Css::ClassSelector, Css::IDSelector, Css::PseudoClass, Css::PseudoElement,
      Css::UnknownPseudoClass, Css::UnknownProperty, Css::Attribute);
constexpr auto kCssKey = S(Css::CSS1Property, Css::CSS2Property, Css::CSS3Property, Css::AtRule,
                           Css::Important, Css::MediaRule);
constexpr auto kCssSpace = S(Css::Default);
constexpr auto kCssString = S(Css::DoubleQuotedString, Css::SingleQuotedString);
constexpr auto kCssSymbol = S(Css::Operator);
constexpr TAttriStyles kCss[] = {
    {"CommentAttri", kCssComment}, {"IdentifierAttri", kCssIdentifier}, {"KeyAttri", kCssKey},
    {"NumberAttri", {}},           {"SpaceAttri", kCssSpace},           {"StringAttri", kCssString},
    {"SymbolAttri", kCssSymbol},
};

// --- TeX (the LaTeX lexer) ---
constexpr auto kTexComment = S(TLatexStyle::Comment, TLatexStyle::Comment2);
constexpr auto kTexSpace = S(TLatexStyle::Default);
constexpr TAttriStyles kTex[] = {
    {"CommentAttri", kTexComment},
    {"SpaceAttri", kTexSpace},
};

// --- SQL: the lexer has no variable style ---
using Sql = QsciLexerSQL;
constexpr auto kSqlComment =
    S(Sql::Comment, Sql::CommentLine, Sql::CommentDoc, Sql::PlusComment, Sql::CommentLineHash,
      Sql::CommentDocKeyword, Sql::CommentDocKeywordError);
constexpr auto kSqlIdentifier = S(Sql::Identifier, Sql::QuotedIdentifier);
constexpr auto kSqlKey = S(Sql::Keyword);
constexpr auto kSqlNumber = S(Sql::Number);
constexpr auto kSqlSpace = S(Sql::Default);
constexpr auto kSqlString = S(Sql::DoubleQuotedString, Sql::SingleQuotedString);
constexpr auto kSqlSymbol = S(Sql::Operator, Sql::QuotedOperator);
constexpr TAttriStyles kSql[] = {
    {"CommentAttri", kSqlComment}, {"IdentifierAttri", kSqlIdentifier},
    {"KeyAttri", kSqlKey},         {"NumberAttri", kSqlNumber},
    {"SpaceAttri", kSqlSpace},     {"StringAttri", kSqlString},
    {"SymbolAttri", kSqlSymbol},   {"VariableAttri", {}},
};

// --- Python ---
using Py = QsciLexerPython;
constexpr auto kPyComment = S(Py::Comment, Py::CommentBlock);
constexpr auto kPyIdentifier = S(Py::Identifier, Py::ClassName, Py::FunctionMethodName);
constexpr auto kPyKey = S(Py::Keyword);
constexpr auto kPyNumber = S(Py::Number);
constexpr auto kPySpace = S(Py::Default);
constexpr auto kPyString = S(Py::DoubleQuotedString, Py::SingleQuotedString, Py::UnclosedString,
                             Py::DoubleQuotedFString, Py::SingleQuotedFString);
constexpr auto kPySymbol = S(Py::Operator);
constexpr TAttriStyles kPy[] = {
    {"CommentAttri", kPyComment}, {"IdentifierAttri", kPyIdentifier}, {"KeyAttri", kPyKey},
    {"NumberAttri", kPyNumber},   {"SpaceAttri", kPySpace},           {"StringAttri", kPyString},
    {"SymbolAttri", kPySymbol},
};

// --- Basic (Scintilla's Visual Basic lexer) ---
using Vb = TVbStyle;
constexpr auto kVbComment = S(Vb::Comment, Vb::CommentBlock, Vb::DocLine, Vb::DocBlock);
constexpr auto kVbIdentifier = S(Vb::Identifier);
constexpr auto kVbKey = S(Vb::Keyword, Vb::Keyword2, Vb::Keyword3, Vb::Keyword4);
constexpr auto kVbNumber = S(Vb::Number, Vb::HexNumber, Vb::BinNumber, Vb::Date);
constexpr auto kVbSpace = S(Vb::Default);
constexpr auto kVbString = S(Vb::String, Vb::StringEol);
constexpr auto kVbSymbol = S(Vb::Operator);
constexpr TAttriStyles kVb[] = {
    {"CommentAttri", kVbComment}, {"IdentifierAttri", kVbIdentifier}, {"KeyAttri", kVbKey},
    {"NumberAttri", kVbNumber},   {"SpaceAttri", kVbSpace},           {"StringAttri", kVbString},
    {"SymbolAttri", kVbSymbol},
};

// --- The configurable highlighter: one style per attribute ---
using Any = TAnyStyle;
constexpr auto kAnyComment = S(Any::Comment);
constexpr auto kAnyConstant = S(Any::Constant);
constexpr auto kAnyDot = S(Any::Dot);
constexpr auto kAnyEntity = S(Any::Entity);
constexpr auto kAnyIdentifier = S(Any::Identifier);
constexpr auto kAnyKey = S(Any::Key);
constexpr auto kAnyNumber = S(Any::Number);
constexpr auto kAnyObject = S(Any::Object);
constexpr auto kAnyPreprocessor = S(Any::Preprocessor);
constexpr auto kAnySpace = S(Any::Space);
constexpr auto kAnyString = S(Any::String);
constexpr auto kAnySymbol = S(Any::Symbol);
constexpr auto kAnyVariable = S(Any::Variable);
constexpr TAttriStyles kAny[] = {
    {"CommentAttri", kAnyComment},
    {"ConstantAttri", kAnyConstant},
    {"DotAttri", kAnyDot},
    {"EntityAttri", kAnyEntity},
    {"IdentifierAttri", kAnyIdentifier},
    {"KeyAttri", kAnyKey},
    {"NumberAttri", kAnyNumber},
    {"ObjectAttri", kAnyObject},
    {"PreprocessorAttri", kAnyPreprocessor},
    {"SpaceAttri", kAnySpace},
    {"StringAttri", kAnyString},
    {"SymbolAttri", kAnySymbol},
    {"VariableAttri", kAnyVariable},
};

} // namespace

const THighlighterInfo gSynPasSyn1{"PAS", "SynPasSyn1", kPas};
const THighlighterInfo gSynFPCSyn1{"FPC", "SynFPCSyn1", kPas};
const THighlighterInfo gSynCppSyn1{"CPP", "SynCppSyn1", kCpp};
const THighlighterInfo gSynJavaSyn1{"JAVA", "SynJavaSyn1", kCpp};
const THighlighterInfo gSynPerlSyn1{"PERL", "SynPerlSyn1", kPerl};
const THighlighterInfo gSynHTMLSyn1{"HTML", "SynHTMLSyn1", kHtml};
const THighlighterInfo gSynXMLSyn1{"XML", "SynXMLSyn1", kXml};
const THighlighterInfo gSynLFMSyn1{"LFM", "SynLFMSyn1", kLfm};
const THighlighterInfo gSynSHSyn1{"SH", "SynSHSyn1", kSh};
const THighlighterInfo gSynCssSyn1{"CSS", "SynCssSyn1", kCss};
const THighlighterInfo gSynPHPSyn1{"PHP", "SynPHPSyn1", kPhp};
const THighlighterInfo gSynTeXSyn1{"TEX", "SynTeXSyn1", kTex};
const THighlighterInfo gSynSQLSyn1{"SQL", "SynSQLSyn1", kSql};
const THighlighterInfo gSynPySyn1{"PYTHON", "SynPySyn1", kPy};
const THighlighterInfo gSynBASSyn1{"BAS", "SynBASSyn1", kVb};
const THighlighterInfo gSynAnySyn1{"", "SynAnySyn1", kAny};
