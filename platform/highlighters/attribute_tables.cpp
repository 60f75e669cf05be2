// The attribute-to-style tables. Style numbers are the lexers' own (QScintilla's enums, the
// Scintilla lexers' styles, or the styles of our own lexers). Each table classes every style
// of its lexer: shown by one copied attribute, or left with the lexer's look, and then for a
// reason given beside it. A test checks that no style of a lexer is missing or classed twice.
#include "platform/highlighters/attribute_tables.h"

#include "platform/highlighters/any_scanner.h"
#include "platform/highlighters/lexers.h"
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
#include <algorithm>
#include <array>

namespace {

using L = TQXLangOptions;

template <typename... T> constexpr auto S(T... styles) {
    return std::array<int, sizeof...(T)>{static_cast<int>(styles)...};
}

// The styles P_FROM to P_TO of an enum whose numbers run without gaps there.
template <auto P_FROM, auto P_TO> constexpr auto Run() {
    std::array<int, static_cast<size_t>(int(P_TO) - int(P_FROM) + 1)> out{};
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = int(P_FROM) + static_cast<int>(i);
    }
    return out;
}

template <size_t... N> constexpr auto Join(const std::array<int, N>&... parts) {
    std::array<int, (N + ...)> out{};
    auto it = out.begin();
    ((it = std::copy(parts.begin(), parts.end(), it)), ...);
    return out;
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
    {&L::CommentAttri, kPasComment}, {&L::IdentifierAttri, kPasIdentifier},
    {&L::KeyAttri, kPasKey},         {&L::NumberAttri, kPasNumber},
    {&L::SpaceAttri, kPasSpace},     {&L::StringAttri, kPasString},
    {&L::SymbolAttri, kPasSymbol},
};
// Compiler directives and inline assembler have attributes of their own that are not copied.
constexpr auto kPasLeftAlone = S(Pas::PreProcessor, Pas::PreProcessorParenthesis, Pas::Asm);

// --- C++ and Java (the same lexer) ---
using Cpp = QsciLexerCPP;
// Task markers only occur inside comments.
constexpr auto kCppComment =
    S(Cpp::Comment, Cpp::CommentLine, Cpp::CommentDoc, Cpp::CommentLineDoc, Cpp::CommentDocKeyword,
      Cpp::CommentDocKeywordError, Cpp::PreProcessorComment, Cpp::PreProcessorCommentLineDoc,
      Cpp::TaskMarker);
constexpr auto kCppIdentifier = S(Cpp::Identifier);
constexpr auto kCppKey = S(Cpp::Keyword, Cpp::KeywordSet2, Cpp::GlobalClass);
constexpr auto kCppNumber = S(Cpp::Number);
constexpr auto kCppSpace = S(Cpp::Default);
// Escape sequences only occur inside strings; regular expressions are literals like strings.
constexpr auto kCppString =
    S(Cpp::DoubleQuotedString, Cpp::SingleQuotedString, Cpp::RawString, Cpp::VerbatimString,
      Cpp::TripleQuotedVerbatimString, Cpp::HashQuotedString, Cpp::UnclosedString, Cpp::Regex,
      Cpp::EscapeSequence);
constexpr auto kCppSymbol = S(Cpp::Operator);
constexpr TAttriStyles kCpp[] = {
    {&L::CommentAttri, kCppComment}, {&L::IdentifierAttri, kCppIdentifier},
    {&L::KeyAttri, kCppKey},         {&L::NumberAttri, kCppNumber},
    {&L::SpaceAttri, kCppSpace},     {&L::StringAttri, kCppString},
    {&L::SymbolAttri, kCppSymbol},
};
// Preprocessor lines have an attribute of their own that is not copied; IDL UUIDs never occur
// in C++ or Java; a user-defined literal is a number or a string with a suffix, so neither
// attribute is right for it; the inactive styles (64 on) are only used for code greyed out by
// #if tracking, which is off.
constexpr auto kCppLeftAlone = Join(S(Cpp::PreProcessor, Cpp::UUID, Cpp::UserLiteral),
                                    Run<Cpp::Default + 64, Cpp::EscapeSequence + 64>());

// --- Perl ---
using Perl = QsciLexerPerl;
constexpr auto kPerlComment = S(Perl::Comment, Perl::POD, Perl::PODVerbatim);
constexpr auto kPerlIdentifier = S(Perl::Identifier);
constexpr auto kPerlKey = S(Perl::Keyword);
constexpr auto kPerlNumber = S(Perl::Number);
constexpr auto kPerlSpace = S(Perl::Default);
// Every quoting construct, with the variables interpolated into it.
constexpr auto kPerlString =
    S(Perl::DoubleQuotedString, Perl::SingleQuotedString, Perl::Backticks, Perl::Regex,
      Perl::Substitution, Perl::Translation, Perl::HereDocumentDelimiter,
      Perl::SingleQuotedHereDocument, Perl::DoubleQuotedHereDocument, Perl::BacktickHereDocument,
      Perl::QuotedStringQ, Perl::QuotedStringQQ, Perl::QuotedStringQX, Perl::QuotedStringQR,
      Perl::QuotedStringQW, Perl::DoubleQuotedStringVar, Perl::RegexVar, Perl::SubstitutionVar,
      Perl::BackticksVar, Perl::DoubleQuotedHereDocumentVar, Perl::BacktickHereDocumentVar,
      Perl::QuotedStringQQVar, Perl::QuotedStringQXVar, Perl::QuotedStringQRVar);
constexpr auto kPerlSymbol = S(Perl::Operator);
constexpr auto kPerlVariable = S(Perl::Scalar, Perl::Array, Perl::Hash, Perl::SymbolTable);
constexpr TAttriStyles kPerl[] = {
    {&L::CommentAttri, kPerlComment}, {&L::IdentifierAttri, kPerlIdentifier},
    {&L::KeyAttri, kPerlKey},         {&L::NumberAttri, kPerlNumber},
    {&L::SpaceAttri, kPerlSpace},     {&L::StringAttri, kPerlString},
    {&L::SymbolAttri, kPerlSymbol},   {&L::VariableAttri, kPerlVariable},
};
// Errors, the data after __DATA__, prototypes and formats are no token class of the settings.
constexpr auto kPerlLeftAlone = S(Perl::Error, Perl::DataSection, Perl::SubroutinePrototype,
                                  Perl::FormatIdentifier, Perl::FormatBody);

// --- HTML, XML and PHP (the hypertext lexer) ---
using Html = QsciLexerHTML;
// The comments of the page and of every script language embedded in it.
constexpr auto kHtmlComment =
    S(Html::HTMLComment, Html::ASPXCComment, Html::SGMLComment, Html::SGMLParameterComment,
      Html::JavaScriptComment, Html::JavaScriptCommentLine, Html::JavaScriptCommentDoc,
      Html::ASPJavaScriptComment, Html::ASPJavaScriptCommentLine, Html::ASPJavaScriptCommentDoc,
      Html::VBScriptComment, Html::ASPVBScriptComment, Html::PythonComment, Html::ASPPythonComment,
      Html::PHPComment, Html::PHPCommentLine);
// The lexer has no style for blanks alone: its default style is the page's text.
constexpr std::array<int, 0> kNoStyle{};
// Markup that no copied attribute names: text, unknown tags, values, entities, fragment
// brackets, CDATA and SGML declarations.
constexpr auto kHtmlMarkupRest =
    Join(S(Html::Default, Html::UnknownTag, Html::HTMLNumber, Html::HTMLDoubleQuotedString,
           Html::HTMLSingleQuotedString, Html::Entity, Html::XMLStart, Html::XMLEnd, Html::Script,
           Html::ASPAtStart, Html::ASPStart, Html::CDATA, Html::PHPStart, Html::HTMLValue),
         Run<Html::SGMLDefault, Html::SGMLEntity>(), S(Html::SGMLBlockDefault));
// Embedded scripts other than their comments keep the lexer's colours on their own papers.
constexpr auto kHtmlScriptsRest = Join(
    S(Html::JavaScriptStart, Html::JavaScriptDefault),
    Run<Html::JavaScriptNumber, Html::JavaScriptRegex>(),
    S(Html::ASPJavaScriptStart, Html::ASPJavaScriptDefault),
    Run<Html::ASPJavaScriptNumber, Html::ASPJavaScriptRegex>(),
    S(Html::VBScriptStart, Html::VBScriptDefault),
    Run<Html::VBScriptNumber, Html::VBScriptUnclosedString>(),
    S(Html::ASPVBScriptStart, Html::ASPVBScriptDefault),
    Run<Html::ASPVBScriptNumber, Html::ASPVBScriptUnclosedString>(),
    S(Html::PythonStart, Html::PythonDefault), Run<Html::PythonNumber, Html::PythonIdentifier>(),
    S(Html::ASPPythonStart, Html::ASPPythonDefault),
    Run<Html::ASPPythonNumber, Html::ASPPythonIdentifier>());
constexpr auto kPhpCode =
    S(Html::PHPDefault, Html::PHPDoubleQuotedString, Html::PHPSingleQuotedString, Html::PHPKeyword,
      Html::PHPNumber, Html::PHPVariable, Html::PHPDoubleQuotedVariable, Html::PHPOperator,
      kPhpComplexVariable);

constexpr auto kHtmlIdentifier = S(Html::Attribute, Html::UnknownAttribute);
constexpr auto kHtmlKey = S(Html::Tag);
constexpr auto kHtmlSymbol = S(Html::OtherInTag, Html::XMLTagEnd);
constexpr TAttriStyles kHtml[] = {
    {&L::CommentAttri, kHtmlComment}, {&L::IdentifierAttri, kHtmlIdentifier},
    {&L::KeyAttri, kHtmlKey},         {&L::SpaceAttri, kNoStyle},
    {&L::SymbolAttri, kHtmlSymbol},
};
constexpr auto kHtmlLeftAlone = Join(kHtmlMarkupRest, kHtmlScriptsRest, kPhpCode);

constexpr TAttriStyles kXml[] = {
    {&L::CommentAttri, kHtmlComment},
    {&L::SpaceAttri, kNoStyle},
    {&L::SymbolAttri, kHtmlSymbol},
};
// Tags and attributes are the element and attribute attributes of XML, which are not copied.
constexpr auto kXmlLeftAlone = Join(S(Html::Tag, Html::Attribute, Html::UnknownAttribute),
                                    kHtmlMarkupRest, kHtmlScriptsRest, kPhpCode);

constexpr auto kPhpIdentifier = S(Html::PHPDefault);
constexpr auto kPhpKey = S(Html::PHPKeyword);
constexpr auto kPhpNumber = S(Html::PHPNumber);
constexpr auto kPhpString = S(Html::PHPDoubleQuotedString, Html::PHPSingleQuotedString);
constexpr auto kPhpSymbol = S(Html::PHPOperator);
constexpr auto kPhpVariable =
    S(Html::PHPVariable, Html::PHPDoubleQuotedVariable, kPhpComplexVariable);
constexpr TAttriStyles kPhp[] = {
    {&L::CommentAttri, kHtmlComment}, {&L::IdentifierAttri, kPhpIdentifier},
    {&L::KeyAttri, kPhpKey},          {&L::NumberAttri, kPhpNumber},
    {&L::SpaceAttri, kNoStyle},       {&L::StringAttri, kPhpString},
    {&L::SymbolAttri, kPhpSymbol},    {&L::VariableAttri, kPhpVariable},
};
// The attributes are PHP's: the page around the PHP code keeps the lexer's look.
constexpr auto kPhpLeftAlone =
    Join(S(Html::Tag, Html::Attribute, Html::UnknownAttribute, Html::OtherInTag, Html::XMLTagEnd),
         kHtmlMarkupRest, kHtmlScriptsRest);

// --- Lazarus forms (our lexer) ---
constexpr auto kLfmComment = S(TLfmStyle::Comment);
constexpr auto kLfmIdentifier = S(TLfmStyle::Identifier);
constexpr auto kLfmKey = S(TLfmStyle::Key);
constexpr auto kLfmNumber = S(TLfmStyle::Number);
constexpr auto kLfmSpace = S(TLfmStyle::Space);
constexpr auto kLfmString = S(TLfmStyle::String);
constexpr TAttriStyles kLfm[] = {
    {&L::CommentAttri, kLfmComment}, {&L::IdentifierAttri, kLfmIdentifier},
    {&L::KeyAttri, kLfmKey},         {&L::NumberAttri, kLfmNumber},
    {&L::SpaceAttri, kLfmSpace},     {&L::StringAttri, kLfmString},
};
// The language has no SymbolAttri.
constexpr auto kLfmLeftAlone = S(TLfmStyle::Symbol);

// --- Shell scripts ---
using Sh = QsciLexerBash;
constexpr auto kShComment = S(Sh::Comment);
constexpr auto kShIdentifier = S(Sh::Identifier);
constexpr auto kShKey = S(Sh::Keyword);
constexpr auto kShNumber = S(Sh::Number);
constexpr auto kShSpace = S(Sh::Default);
constexpr auto kShString = S(Sh::DoubleQuotedString, Sh::SingleQuotedString, Sh::Backticks,
                             Sh::HereDocumentDelimiter, Sh::SingleQuotedHereDocument);
constexpr auto kShSymbol = S(Sh::Operator);
constexpr TAttriStyles kSh[] = {
    {&L::CommentAttri, kShComment}, {&L::IdentifierAttri, kShIdentifier},
    {&L::KeyAttri, kShKey},         {&L::NumberAttri, kShNumber},
    {&L::SpaceAttri, kShSpace},     {&L::StringAttri, kShString},
    {&L::SymbolAttri, kShSymbol},
};
// Variables have an attribute of their own that is not copied; errors are no token class.
constexpr auto kShLeftAlone = S(Sh::Error, Sh::Scalar, Sh::ParameterExpansion);

// --- CSS: the lexer has no number style (numbers are part of a property's value) ---
using Css = QsciLexerCSS;
constexpr auto kCssComment = S(Css::Comment);
constexpr auto kCssIdentifier =
    S(Css::Tag, Css::ClassSelector, Css::IDSelector, Css::PseudoClass, Css::PseudoElement,
      Css::UnknownPseudoClass, Css::UnknownProperty, Css::Attribute, Css::ExtendedPseudoClass,
      Css::ExtendedPseudoElement);
constexpr auto kCssKey = S(Css::CSS1Property, Css::CSS2Property, Css::CSS3Property,
                           Css::ExtendedCSSProperty, Css::AtRule, Css::Important, Css::MediaRule);
constexpr auto kCssSpace = S(Css::Default);
constexpr auto kCssString = S(Css::DoubleQuotedString, Css::SingleQuotedString);
constexpr auto kCssSymbol = S(Css::Operator);
constexpr TAttriStyles kCss[] = {
    {&L::CommentAttri, kCssComment}, {&L::IdentifierAttri, kCssIdentifier},
    {&L::KeyAttri, kCssKey},         {&L::NumberAttri, kNoStyle},
    {&L::SpaceAttri, kCssSpace},     {&L::StringAttri, kCssString},
    {&L::SymbolAttri, kCssSymbol},
};
// A property's value mixes words, numbers and colours; variables are no token class here.
constexpr auto kCssLeftAlone = S(Css::Value, Css::Variable);

// --- TeX (the LaTeX lexer): no style for blanks alone, its default style is the text ---
using Tex = TLatexStyle;
constexpr auto kTexComment = S(Tex::Comment, Tex::Comment2);
constexpr TAttriStyles kTex[] = {
    {&L::CommentAttri, kTexComment},
    {&L::SpaceAttri, kNoStyle},
};
// Commands, environments and math have attributes of their own that are not copied.
constexpr auto kTexLeftAlone = Join(S(Tex::Default), Run<Tex::Command, Tex::Math>(),
                                    Run<Tex::Tag2, Tex::Math2>(), Run<Tex::Verbatim, Tex::Error>());

// --- SQL: the lexer has no variable style ---
using Sql = QsciLexerSQL;
constexpr auto kSqlComment =
    S(Sql::Comment, Sql::CommentLine, Sql::CommentDoc, Sql::PlusComment, Sql::CommentLineHash,
      Sql::CommentDocKeyword, Sql::CommentDocKeywordError);
constexpr auto kSqlIdentifier = S(Sql::Identifier, Sql::QuotedIdentifier);
// The four user keyword lists are keywords too.
constexpr auto kSqlKey =
    S(Sql::Keyword, Sql::KeywordSet5, Sql::KeywordSet6, Sql::KeywordSet7, Sql::KeywordSet8);
constexpr auto kSqlNumber = S(Sql::Number);
constexpr auto kSqlSpace = S(Sql::Default);
constexpr auto kSqlString = S(Sql::DoubleQuotedString, Sql::SingleQuotedString);
constexpr auto kSqlSymbol = S(Sql::Operator, Sql::QuotedOperator);
constexpr TAttriStyles kSql[] = {
    {&L::CommentAttri, kSqlComment}, {&L::IdentifierAttri, kSqlIdentifier},
    {&L::KeyAttri, kSqlKey},         {&L::NumberAttri, kSqlNumber},
    {&L::SpaceAttri, kSqlSpace},     {&L::StringAttri, kSqlString},
    {&L::SymbolAttri, kSqlSymbol},   {&L::VariableAttri, kNoStyle},
};
// SQL*Plus has an attribute of its own that is not copied.
constexpr auto kSqlLeftAlone = S(Sql::PlusKeyword, Sql::PlusPrompt);

// --- Python ---
using Py = QsciLexerPython;
constexpr auto kPyComment = S(Py::Comment, Py::CommentBlock);
constexpr auto kPyIdentifier =
    S(Py::Identifier, Py::ClassName, Py::FunctionMethodName, Py::HighlightedIdentifier);
constexpr auto kPyKey = S(Py::Keyword);
constexpr auto kPyNumber = S(Py::Number);
constexpr auto kPySpace = S(Py::Default);
constexpr auto kPyString =
    S(Py::DoubleQuotedString, Py::SingleQuotedString, Py::TripleSingleQuotedString,
      Py::TripleDoubleQuotedString, Py::UnclosedString, Py::DoubleQuotedFString,
      Py::SingleQuotedFString, Py::TripleSingleQuotedFString, Py::TripleDoubleQuotedFString);
constexpr auto kPySymbol = S(Py::Operator);
constexpr TAttriStyles kPy[] = {
    {&L::CommentAttri, kPyComment}, {&L::IdentifierAttri, kPyIdentifier},
    {&L::KeyAttri, kPyKey},         {&L::NumberAttri, kPyNumber},
    {&L::SpaceAttri, kPySpace},     {&L::StringAttri, kPyString},
    {&L::SymbolAttri, kPySymbol},
};
// Decorators are no token class of the settings.
constexpr auto kPyLeftAlone = S(Py::Decorator);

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
    {&L::CommentAttri, kVbComment}, {&L::IdentifierAttri, kVbIdentifier},
    {&L::KeyAttri, kVbKey},         {&L::NumberAttri, kVbNumber},
    {&L::SpaceAttri, kVbSpace},     {&L::StringAttri, kVbString},
    {&L::SymbolAttri, kVbSymbol},
};
// Preprocessor lines, constants, inline assembler, labels and errors: no copied attribute.
constexpr auto kVbLeftAlone = S(Vb::Preprocessor, Vb::Constant, Vb::Asm, Vb::Label, Vb::Error);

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
    {&L::CommentAttri, kAnyComment},
    {&L::ConstantAttri, kAnyConstant},
    {&L::DotAttri, kAnyDot},
    {&L::EntityAttri, kAnyEntity},
    {&L::IdentifierAttri, kAnyIdentifier},
    {&L::KeyAttri, kAnyKey},
    {&L::NumberAttri, kAnyNumber},
    {&L::ObjectAttri, kAnyObject},
    {&L::PreprocessorAttri, kAnyPreprocessor},
    {&L::SpaceAttri, kAnySpace},
    {&L::StringAttri, kAnyString},
    {&L::SymbolAttri, kAnySymbol},
    {&L::VariableAttri, kAnyVariable},
};

} // namespace

constinit const TAttriSet gPasAttris{kPas, kPasLeftAlone};
constinit const TAttriSet gCppAttris{kCpp, kCppLeftAlone};
constinit const TAttriSet gPerlAttris{kPerl, kPerlLeftAlone};
constinit const TAttriSet gHtmlAttris{kHtml, kHtmlLeftAlone};
constinit const TAttriSet gXmlAttris{kXml, kXmlLeftAlone};
constinit const TAttriSet gLfmAttris{kLfm, kLfmLeftAlone};
constinit const TAttriSet gShAttris{kSh, kShLeftAlone};
constinit const TAttriSet gCssAttris{kCss, kCssLeftAlone};
constinit const TAttriSet gPhpAttris{kPhp, kPhpLeftAlone};
constinit const TAttriSet gTexAttris{kTex, kTexLeftAlone};
constinit const TAttriSet gSqlAttris{kSql, kSqlLeftAlone};
constinit const TAttriSet gPyAttris{kPy, kPyLeftAlone};
constinit const TAttriSet gVbAttris{kVb, kVbLeftAlone};
constinit const TAttriSet gAnyAttris{kAny, {}};
