// Lexers of Scintilla that QScintilla has no class for, driven through their Scintilla names:
// Visual Basic ("vb") for BAS documents and LaTeX ("latex") for TeX documents, whose plain TeX
// lexer has no comment or math-mode styles.
#pragma once

#include <Qsci/qscilexer.h>
#include <span>

// Styles of Scintilla's Visual Basic lexer.
enum class TVbStyle {
    Default = 0,
    Comment = 1,
    Number = 2,
    Keyword = 3,
    String = 4,
    Preprocessor = 5,
    Operator = 6,
    Identifier = 7,
    Date = 8,
    StringEol = 9,
    Keyword2 = 10,
    Keyword3 = 11,
    Keyword4 = 12,
    Constant = 13,
    Asm = 14,
    Label = 15,
    Error = 16,
    HexNumber = 17,
    BinNumber = 18,
    CommentBlock = 19,
    DocLine = 20,
    DocBlock = 21,
    DocKeyword = 22,
};

// Styles of Scintilla's LaTeX lexer.
enum class TLatexStyle {
    Default = 0,
    Command = 1,
    Tag = 2,
    Math = 3,
    Comment = 4,
    Tag2 = 5,
    Math2 = 6,
    Comment2 = 7,
    Verbatim = 8,
    ShortCommand = 9,
    Special = 10,
    CommandOption = 11,
    Error = 12,
};

// A QScintilla lexer object for one Scintilla lexer chosen by name, with the style names,
// colours and keyword lists given to it as data.
class TScintillaLexer : public QsciLexer {
    Q_OBJECT

public:
    struct TStyleDefault {
        int iStyle;
        const char* saDescription;
        QRgb rgbColor;
        bool bBold;
        bool bItalic;
    };

    TScintillaLexer(const char* P_SALANGUAGE, const char* P_SALEXER,
                    std::span<const TStyleDefault> P_STYLES, const char* P_SAKEYWORDS,
                    bool P_BCASESENSITIVE, QObject* P_PARENT);

    const char* language() const override { return PVT_saLanguage; }
    const char* lexer() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    const char* keywords(int set) const override;
    bool caseSensitive() const override { return PVT_bCaseSensitive; }

protected:
    // While true the lexer reports no Scintilla lexer (see VareHighlighter::AttachTo).
    virtual bool bHideLexer() const { return false; }

private:
    const TStyleDefault* PVT_Find(int P_ISTYLE) const;

    const char* PVT_saLanguage;
    const char* PVT_saLexer;
    std::span<const TStyleDefault> PVT_styles;
    const char* PVT_saKeywords;
    bool PVT_bCaseSensitive;
};

// The style tables and keywords of the two lexers.
std::span<const TScintillaLexer::TStyleDefault> VbStyleDefaults();
std::span<const TScintillaLexer::TStyleDefault> LatexStyleDefaults();
const char* VbKeywords();
