#include "platform/highlighters/highlighter.h"

#include "platform/apply/colors.h"
#include "platform/editor/vare_editor.h"
#include "platform/highlighters/language_table.h"
#include "settings/attri.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>
#include <string>

namespace {

using B = QsciScintillaBase;

// Lexer properties that differ from Scintilla's defaults.
struct TLexerProperty {
    const char* saLanguage;
    const char* saKey;
    const char* saValue;
};

constexpr TLexerProperty kLexerProperties[] = {
    // Tracking #if would grey out most of a header whose conditions name compiler macros.
    {"CPP", "lexer.cpp.track.preprocessor", "0"},
    {"JAVA", "lexer.cpp.track.preprocessor", "0"},
};

// The most bytes SizeLineStates lexes: more would take long in one piece.
constexpr long kMaxBytesLexedAhead = 64 << 10;

// Lexers and the control keep some state per line in arrays that grow as the styling reaches
// further lines, each growth copying them into fresh memory: at a million lines and more, one
// growth held the window for 25-50 ms within a single turn of the background styling. Run on the
// loading thread (VareEditor::PrepareLoaded), this makes them take room for every line at once,
// there: it gives the last line a line state and, for the C lexer P_SALEXER "cpp", has it style
// the last two lines. What this sets is set again when the background styling, which starts at
// the top, gets there.
void SizeLineStates(QsciScintillaBase& P_CONTROL, const std::string& P_SALEXER) {
    if ((P_CONTROL.SendScintilla(B::SCI_GETDOCUMENTOPTIONS) & B::SC_DOCUMENTOPTION_STYLES_NONE) !=
        0) {
        return;
    }
    const long iLines = P_CONTROL.SendScintilla(B::SCI_GETLINECOUNT);
    const auto last = static_cast<unsigned long>(iLines - 1);
    // The control's own array, for the lexers that store line states in the document.
    P_CONTROL.SendScintilla(B::SCI_SETLINESTATE, last,
                            P_CONTROL.SendScintilla(B::SCI_GETLINESTATE, last));
    // The C lexer keeps an array of its own, extended by each line it finishes, beside the
    // fold levels the control keeps.
    const long iFrom = iLines < 2 ? 0 : P_CONTROL.SendScintilla(B::SCI_POSITIONFROMLINE, last - 1);
    const long iTo = P_CONTROL.SendScintilla(B::SCI_GETLENGTH);
    if (P_SALEXER != "cpp" || iFrom < 1 || iTo - iFrom > kMaxBytesLexedAhead) {
        return;
    }
    P_CONTROL.SendScintilla(B::SCI_SETLEXERLANGUAGE, 0UL, P_SALEXER.c_str());
    P_CONTROL.SendScintilla(B::SCI_SETPROPERTY, "fold", "1");
    // The lexer looks back from where it starts through text styled as blank, which all
    // unstyled text is, to the whole document's start: a byte styled as a word stops it.
    P_CONTROL.SendScintilla(B::SCI_STARTSTYLING, static_cast<unsigned long>(iFrom - 1), 0x1FL);
    P_CONTROL.SendScintilla(B::SCI_SETSTYLING, 1UL, static_cast<long>(QsciLexerCPP::Identifier));
    P_CONTROL.SendScintilla(B::SCI_COLOURISE, static_cast<unsigned long>(iFrom), iTo);
}

} // namespace

bool VareHighlighter::SetAttribute(TQXAttri TQXLangOptions::*P_LPATTRI, const TQXAttri& P_ATTRI) {
    for (const TAttriStyles& a : PVT_info.attributes) {
        if (P_LPATTRI != a.lpAttri) {
            continue;
        }
        TStyleLook look;
        look.fg = ColorToQColor(P_ATTRI.Foreground);
        look.bg = ColorToQColor(P_ATTRI.Background);
        look.bBold = P_ATTRI.Style.Bold;
        look.bItalic = P_ATTRI.Style.Italic;
        look.bStrikeOut = P_ATTRI.Style.StrikeOut;
        look.bUnderline = P_ATTRI.Style.Underline;
        for (int s : a.styles) {
            PVT_looks[s] = look;
        }
        return true;
    }
    return false;
}

void VareHighlighter::RefreshLook() {
    QsciLexer& lx = Lexer();
    const TEditorLook& ed = PVT_editorLook;
    lx.setDefaultFont(ed.font);
    lx.setDefaultColor(ed.ink);
    lx.setDefaultPaper(ed.paper);
    for (int s = 0; s <= B::STYLE_MAX; ++s) {
        const auto it = PVT_looks.find(s);
        const TStyleLook* look = it != PVT_looks.end() ? &it->second : nullptr;
        if (s >= B::STYLE_DEFAULT && s <= B::STYLE_LASTPREDEFINED) {
            continue;
        }
        if (look == nullptr && lx.description(s).isEmpty()) {
            continue;
        }
        QColor fg;
        QColor bg;
        QFont f = ed.font;
        if (look) {
            // What the settings leave without a colour takes the editor's text colour and
            // background, never the lexer's: those are made for black on white.
            fg = look->fg.isValid() ? look->fg : ed.ink;
            bg = look->bg.isValid() ? look->bg : ed.paper;
            f.setBold(look->bBold);
            f.setItalic(look->bItalic);
            f.setUnderline(look->bUnderline);
            f.setStrikeOut(look->bStrikeOut);
        } else {
            fg = bOwnLexer() ? ed.ink : lx.defaultColor(s);
            bg = lx.defaultPaper(s);
            // Styles the lexer draws plain (black on white, or its defaults, which are the
            // editor's) follow the editor's colours; its special papers (embedded scripts,
            // errors) keep their own ink.
            if (bg == QColor(Qt::white) || bg == ed.paper) {
                bg = ed.paper;
                fg = fg == QColor(Qt::black) ? ed.ink : fg;
            }
            const QFont d = lx.defaultFont(s);
            f.setBold(ed.font.bold() || d.bold());
            f.setItalic(ed.font.italic() || d.italic());
            f.setUnderline(ed.font.underline() || d.underline());
        }
        lx.setColor(fg, s);
        lx.setPaper(bg, s);
        lx.setFont(f, s);
    }
    // The default style paints the space after the line ends and gives the editor its font.
    lx.setColor(ed.ink, B::STYLE_DEFAULT);
    lx.setPaper(ed.paper, B::STYLE_DEFAULT);
    lx.setFont(ed.font, B::STYLE_DEFAULT);
}

void VareHighlighter::AttachTo(QsciScintilla& P_EDITOR) {
    QsciLexer& lx = Lexer();
    // QScintilla styles the whole document when a lexer is set, which takes seconds on a
    // large file. While attaching, the lexer shows itself as one without rules of its own, so
    // that costs nothing; its Scintilla lexer is chosen right after.
    PVT_bAttaching = true;
    P_EDITOR.setLexer(&lx);
    PVT_bAttaching = false;
    AttachDocument(P_EDITOR);
    RefreshLook();
    P_EDITOR.viewport()->update();
}

void VareHighlighter::AttachDocument(QsciScintilla& P_EDITOR) {
    QsciLexer& lx = Lexer();
    const char* name = lx.lexer();
    if (auto* se = qobject_cast<VareEditor*>(&P_EDITOR)) {
        se->PrepareLoaded =
            [saLexer = std::string(name == nullptr ? "" : name)](QsciScintillaBase& P_CONTROL) {
                SizeLineStates(P_CONTROL, saLexer);
            };
    }
    if ((P_EDITOR.SendScintilla(B::SCI_GETDOCUMENTOPTIONS) & B::SC_DOCUMENTOPTION_STYLES_NONE) !=
        0) {
        // A document too large to highlight keeps no styles: lexing it would be work thrown
        // away, in view and in idle time alike.
        P_EDITOR.SendScintilla(B::SCI_SETLEXER, static_cast<unsigned long>(B::SCLEX_NULL));
        P_EDITOR.SendScintilla(B::SCI_SETIDLESTYLING,
                               static_cast<unsigned long>(B::SC_IDLESTYLING_NONE));
        return;
    }
    if (name == nullptr) {
        // Our own scanners style on the control's request.
        P_EDITOR.SendScintilla(B::SCI_SETLEXER, static_cast<unsigned long>(B::SCLEX_CONTAINER));
    } else {
        P_EDITOR.SendScintilla(B::SCI_SETLEXERLANGUAGE, 0UL, name);
        // Scintilla has nine keyword lists.
        for (int k = 0; k < 9; ++k) {
            const char* kw = lx.keywords(k + 1);
            P_EDITOR.SendScintilla(B::SCI_SETKEYWORDS, static_cast<unsigned long>(k), kw ? kw : "");
        }
        lx.refreshProperties();
        for (const TLexerProperty& p : kLexerProperties) {
            if (std::string_view(p.saLanguage) == PVT_info.saLanguage) {
                P_EDITOR.SendScintilla(B::SCI_SETPROPERTY, p.saKey, p.saValue);
            }
        }
        // Fold levels for the gutter's folding column.
        P_EDITOR.SendScintilla(B::SCI_SETPROPERTY, "fold", "1");
    }
    // Nothing is styled yet: Scintilla styles what it shows, and the rest when idle.
    P_EDITOR.SendScintilla(B::SCI_STARTSTYLING, 0UL, 0x1FL);
    P_EDITOR.SendScintilla(B::SCI_SETIDLESTYLING,
                           static_cast<unsigned long>(B::SC_IDLESTYLING_ALL));
}

void InstallHighlighterOn(QsciScintilla& P_EDITOR, const std::string& P_SALANGUAGE) {
    // The choice is exact and case-sensitive: "cpp" is not "CPP".
    const THighlighterInfo& info = HighlighterOf(iLanguageIndex(P_SALANGUAGE, true));
    VareHighlighter* current = CurrentHighlighter(P_EDITOR);
    if (current != nullptr && &current->Info() == &info) {
        return;
    }
    VareHighlighter* h = nullptr;
    const QString name = QString::fromLatin1(info.saName);
    for (QObject* child : P_EDITOR.children()) {
        auto* candidate = dynamic_cast<VareHighlighter*>(child);
        if (candidate != nullptr && &candidate->Info() == &info) {
            h = candidate;
        }
    }
    if (h == nullptr) {
        h = info.Create(info, &P_EDITOR);
        h->Lexer().setObjectName(name);
        // A new highlighter starts with the look the editor settings last gave the editor.
        const QVariant font = P_EDITOR.property("vareFont");
        if (font.isValid()) {
            TEditorLook look;
            look.font = font.value<QFont>();
            look.ink = P_EDITOR.property("vareInk").value<QColor>();
            look.paper = P_EDITOR.property("varePaper").value<QColor>();
            h->SetEditorLook(look);
        } else if (current != nullptr) {
            h->SetEditorLook(current->EditorLook());
        }
    }
    h->AttachTo(P_EDITOR);
    // The lexer and its settings live in the editor's document: a new document needs them again.
    auto* editor = qobject_cast<VareEditor*>(&P_EDITOR);
    if (editor != nullptr && !editor->property("vareReattaches").toBool()) {
        editor->setProperty("vareReattaches", true);
        QObject::connect(editor, &VareEditor::DocumentReplaced, editor, [editor]() {
            if (VareHighlighter* current = CurrentHighlighter(*editor)) {
                current->AttachDocument(*editor);
            }
        });
    }
}

void InstallHighlighter(VareEditor& editor, const std::string& languageName) {
    InstallHighlighterOn(editor, languageName);
}

VareHighlighter* CurrentHighlighter(QsciScintilla& P_EDITOR) {
    return dynamic_cast<VareHighlighter*>(P_EDITOR.lexer());
}
