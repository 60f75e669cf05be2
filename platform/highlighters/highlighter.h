// The highlighters of the language editors and what they share.
//
// Every language editor gets one highlighter object, a QScintilla lexer that also derives from
// VareHighlighter. A highlighter knows which of its lexer styles show each settings attribute
// (a table kept as data), remembers the look the settings gave each style, and recomputes the
// lexer's colours and fonts from it. Attaching never styles the document on the spot: Scintilla
// styles what is shown and the rest in idle time, so a large file opens at once.
#pragma once

#include "platform/highlighters/highlighters.h"
#include "settings/lang_options.h"

#include <QColor>
#include <QFont>
#include <map>
#include <span>
#include <string>

class QObject;
class QsciLexer;
class QsciScintilla;
class VareHighlighter;
struct THighlighterInfo;

// One attribute of the language settings and the lexer styles that show it.
struct TAttriStyles {
    TQXAttri TQXLangOptions::*lpAttri;
    std::span<const int> styles;
};

// Which styles of a lexer show each attribute that the language settings copy onto it, and the
// styles that no copied attribute is meant for. Together the two cover every style once.
struct TAttriSet {
    std::span<const TAttriStyles> attributes;
    std::span<const int> leftAlone;
};

// Makes the highlighter object of P_INFO, owned by P_PARENT (its editor).
using THighlighterFactory = VareHighlighter* (*)(const THighlighterInfo& P_INFO, QObject* P_PARENT);

// The fixed facts of one highlighter: its language (empty for the configurable one), its name
// in the main window, its attribute set and how to make it. language_table.h holds one per
// entry of the language table.
struct THighlighterInfo {
    const char* saLanguage;
    const char* saName;
    std::span<const TAttriStyles> attributes;
    std::span<const int> leftAlone;
    THighlighterFactory Create;
};

// The editor-wide part of the look, set by the editor settings.
struct TEditorLook {
    QFont font;
    // Text colour of the editor font and the editor's background.
    QColor ink = Qt::black;
    QColor paper = Qt::white;
};

class VareHighlighter {
public:
    explicit VareHighlighter(const THighlighterInfo& P_INFO) : PVT_info(P_INFO) {}
    virtual ~VareHighlighter() = default;
    VareHighlighter(const VareHighlighter&) = delete;
    VareHighlighter& operator=(const VareHighlighter&) = delete;

    virtual QsciLexer& Lexer() = 0;
    const THighlighterInfo& Info() const { return PVT_info; }

    // The file-dialog filter the language settings give the highlighter.
    std::string saDefaultFilter;

    // Gives the styles of the attribute P_LPATTRI the look of P_ATTRI (colours and style flags).
    // Returns false when this highlighter shows no such attribute. Call RefreshLook afterwards.
    bool SetAttribute(TQXAttri TQXLangOptions::*P_LPATTRI, const TQXAttri& P_ATTRI);
    void SetEditorLook(const TEditorLook& P_LOOK) { PVT_editorLook = P_LOOK; }
    const TEditorLook& EditorLook() const { return PVT_editorLook; }
    // Pushes the look of every style onto the lexer (and so onto the editor). Only colours and
    // fonts change; the document is not restyled.
    void RefreshLook();

    // Attaches the highlighter to P_EDITOR without styling the document there and then.
    void AttachTo(QsciScintilla& P_EDITOR);
    // Sets the lexer and its settings again on the document P_EDITOR now shows (they belong to
    // the document); a document without styles gets no lexing at all.
    void AttachDocument(QsciScintilla& P_EDITOR);

protected:
    // Own lexers colour unset tokens in the editor's ink; QScintilla's keep their defaults.
    virtual bool bOwnLexer() const { return false; }
    // Set while AttachTo runs: the lexer then looks like one without styling of its own.
    bool PVT_bAttaching = false;

private:
    struct TStyleLook {
        QColor fg;
        QColor bg;
        bool bBold = false;
        bool bItalic = false;
        bool bUnderline = false;
        bool bStrikeOut = false;
    };

    const THighlighterInfo& PVT_info;
    TEditorLook PVT_editorLook;
    // Styles whose look the settings gave; the others keep the lexer's own.
    std::map<int, TStyleLook> PVT_looks;
};

// The highlighter attached to P_EDITOR, or nullptr.
VareHighlighter* CurrentHighlighter(QsciScintilla& P_EDITOR);
