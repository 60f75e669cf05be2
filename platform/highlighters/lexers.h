// The highlighter classes: QScintilla's lexers, Scintilla's lexers by name, and our own.
#pragma once

#include "platform/highlighters/any_scanner.h"
#include "platform/highlighters/highlighter.h"
#include "platform/highlighters/lfm_scanner.h"
#include "platform/highlighters/scanned_lexer.h"
#include "platform/highlighters/scintilla_lexers.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerxml.h>

// A QScintilla lexer class as a highlighter.
template <class TBase> class TQsciHighlighter : public TBase, public VareHighlighter {
public:
    TQsciHighlighter(const THighlighterInfo& P_INFO, QObject* P_PARENT)
        : TBase(P_PARENT), VareHighlighter(P_INFO) {}
    QsciLexer& Lexer() override { return *this; }
    const char* lexer() const override { return PVT_bAttaching ? nullptr : TBase::lexer(); }
};

// A variable in braces inside a PHP string: a style of the hypertext lexer that QScintilla's
// HTML and XML lexers do not describe.
constexpr int kPhpComplexVariable = 104;

// QScintilla's HTML or XML lexer, describing that style too, drawn like PHP's variables.
template <class TBase> class THypertextHighlighter : public TQsciHighlighter<TBase> {
public:
    using TQsciHighlighter<TBase>::TQsciHighlighter;
    QString description(int style) const override {
        return style == kPhpComplexVariable ? QStringLiteral("PHP complex variable")
                                            : TBase::description(style);
    }
    QColor defaultColor(int style) const override {
        return TBase::defaultColor(style == kPhpComplexVariable ? TBase::PHPVariable : style);
    }
    QColor defaultPaper(int style) const override {
        return TBase::defaultPaper(style == kPhpComplexVariable ? TBase::PHPVariable : style);
    }
};

// QScintilla's C++ lexer with the keywords of today's C++ (its own list predates C++11).
class TCppHighlighter : public TQsciHighlighter<QsciLexerCPP> {
public:
    using TQsciHighlighter<QsciLexerCPP>::TQsciHighlighter;
    const char* keywords(int set) const override;
};

// A Scintilla lexer driven by name as a highlighter.
class TScintillaHighlighter : public TScintillaLexer, public VareHighlighter {
    Q_OBJECT

public:
    TScintillaHighlighter(const THighlighterInfo& P_INFO, const char* P_SALEXER,
                          std::span<const TStyleDefault> P_STYLES, const char* P_SAKEYWORDS,
                          QObject* P_PARENT);
    QsciLexer& Lexer() override { return *this; }

protected:
    bool bHideLexer() const override { return PVT_bAttaching; }
};

class TLfmLexer : public TScannedLexer {
    Q_OBJECT

public:
    TLfmLexer(const THighlighterInfo& P_INFO, QObject* P_PARENT);
    const char* language() const override { return "LFM"; }

protected:
    const TLineScanner& Scanner() const override { return PVT_scanner; }

private:
    TLfmScanner PVT_scanner;
};

// The configurable highlighter SynAnySyn1.
class TAnyLexer : public TScannedLexer {
    Q_OBJECT

public:
    TAnyLexer(const THighlighterInfo& P_INFO, QObject* P_PARENT);
    const char* language() const override { return "Any"; }
    // New rules; the document is restyled lazily from the start (what is shown first).
    void Configure(const TAnySynConfig& P_CONFIG);
    const TAnySynConfig& Config() const { return PVT_scanner.Config(); }

protected:
    const TLineScanner& Scanner() const override { return PVT_scanner; }

private:
    TAnyScanner PVT_scanner;
};
