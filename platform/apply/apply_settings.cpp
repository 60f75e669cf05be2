/*
 * Turns the editor settings into the state of a QScintilla control. ApplyEditorOptionsTo first
 * derives one look (font, ink and paper, with black and white where the settings give no colour)
 * and hands it to the look, gutter, bracket and folded-code steps, then sets the selection and
 * caret-line colours and the behaviour switches. ApplyEditorOptions adds what only VareEditor
 * holds: the right margin, the right edge and the input flags. Language settings go to the
 * editor's current highlighter instead, which gets a lexer configuration only when there was none
 * or it is the one of giAnyEditor. An unset colour is recognised by QColor::isValid after
 * ColorToQColor and replaced through Or.
 */
#include "platform/apply/apply_settings.h"

#include "platform/apply/colors.h"
#include "platform/apply/editor_behaviour.h"
#include "platform/apply/editor_gutter.h"
#include "platform/editor/vare_editor.h"
#include "platform/highlighters/any_config.h"
#include "platform/highlighters/highlighter.h"
#include "platform/highlighters/language_table.h"
#include "platform/highlighters/lexers.h"
#include "settings/editor_options.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <Qsci/qsciscintilla.h>
#include <cstdlib>

namespace {

using B = QsciScintillaBase;

// An invalid colour stands for an unset setting, so the fallback takes its place: Or(QColor(),
// Qt::white) gives white.
QColor Or(const QColor& P_C, const QColor& P_FALLBACK) {
    return P_C.isValid() ? P_C : P_FALLBACK;
}

void SetStyleFont(QsciScintilla& P_EDITOR, int P_ISTYLE, const QFont& P_FONT) {
    const auto s = static_cast<unsigned long>(P_ISTYLE);
    // Sizes go in as points times SC_FONT_SIZE_MULTIPLIER, so with its value of 100 a 10.5 point
    // font is sent as 1050; anything finer than a hundredth is cut off by the cast.
    P_EDITOR.SendScintilla(B::SCI_STYLESETFONT, s, P_FONT.family().toUtf8().constData());
    P_EDITOR.SendScintilla(
        B::SCI_STYLESETSIZEFRACTIONAL, s,
        static_cast<long>(P_FONT.pointSizeF() * int(B::SC_FONT_SIZE_MULTIPLIER)));
    P_EDITOR.SendScintilla(B::SCI_STYLESETBOLD, s, static_cast<long>(P_FONT.bold()));
    P_EDITOR.SendScintilla(B::SCI_STYLESETITALIC, s, static_cast<long>(P_FONT.italic()));
}

// With a highlighter the look goes through it, so its styles are rebuilt from the new font and
// colours; without one the default style is set and then copied to every style.
void ApplyLook(QsciScintilla& P_EDITOR, const TEditorLook& P_LOOK) {
    // A highlighter attached later starts from this look.
    P_EDITOR.setProperty("vareFont", P_LOOK.font);
    P_EDITOR.setProperty("vareInk", P_LOOK.ink);
    P_EDITOR.setProperty("varePaper", P_LOOK.paper);
    if (VareHighlighter* h = CurrentHighlighter(P_EDITOR)) {
        h->SetEditorLook(P_LOOK);
        h->RefreshLook();
    } else {
        SetStyleFont(P_EDITOR, B::STYLE_DEFAULT, P_LOOK.font);
        P_EDITOR.SendScintilla(B::SCI_STYLESETFORE, B::STYLE_DEFAULT, P_LOOK.ink);
        P_EDITOR.SendScintilla(B::SCI_STYLESETBACK, B::STYLE_DEFAULT, P_LOOK.paper);
        // Must follow the three default-style calls, because it copies STYLE_DEFAULT onto every
        // other style.
        P_EDITOR.SendScintilla(B::SCI_STYLECLEARALL);
    }
    // Set after the styles are rebuilt, so the line numbers keep the text font whichever branch
    // ran.
    SetStyleFont(P_EDITOR, B::STYLE_LINENUMBER, P_LOOK.font);
    P_EDITOR.setCaretForegroundColor(P_LOOK.ink);
}

// The matched-bracket text colour the editor control starts with.
QColor ControlBraceInk() {
    // Computed once, on the first call, by asking a throwaway control for its STYLE_BRACELIGHT
    // colour; Scintilla packs colours as 0xBBGGRR, so red is the low byte and 0x0000FF reads back
    // as pure red.
    static const QColor ink = [] {
        QsciScintilla fresh;
        const long v = fresh.SendScintilla(B::SCI_STYLEGETFORE, B::STYLE_BRACELIGHT);
        return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    }();
    return ink;
}

// Bold, italic and underline of an attribute onto a copy of P_FONT.
QFont WithStyle(const QFont& P_FONT, const TQXStyle& P_STYLE) {
    QFont f = P_FONT;
    f.setBold(P_STYLE.Bold);
    f.setItalic(P_STYLE.Italic);
    f.setUnderline(P_STYLE.Underline);
    return f;
}

void SetStyleLook(QsciScintilla& P_EDITOR, int P_ISTYLE, const QColor& P_FG, const QColor& P_BG,
                  const QFont& P_FONT) {
    const auto s = static_cast<unsigned long>(P_ISTYLE);
    SetStyleFont(P_EDITOR, P_ISTYLE, P_FONT);
    P_EDITOR.SendScintilla(B::SCI_STYLESETFORE, s, P_FG);
    P_EDITOR.SendScintilla(B::SCI_STYLESETBACK, s, P_BG);
    // Underline is sent here because SetStyleFont passes only family, size, bold and italic.
    P_EDITOR.SendScintilla(B::SCI_STYLESETUNDERLINE, s, static_cast<long>(P_FONT.underline()));
}

void ApplyBrackets(QsciScintilla& P_EDITOR, const TQXEditorOptions& O, const TEditorLook& P_LOOK) {
    if (!O.Options.BracketHighlight) {
        P_EDITOR.setBraceMatching(QsciScintilla::NoBraceMatch);
    } else {
        // Scintilla looks at the character before the caret (strict) or on both sides.
        P_EDITOR.setBraceMatching(O.BracketHighlightStyle == TQXBracketHighlightStyle::LeftOfCursor
                                      ? QsciScintilla::StrictBraceMatch
                                      : QsciScintilla::SloppyBraceMatch);
    }
    // No colour is the control's own look: its bracket colour on the editor's background. The
    // frame is drawn beside the colours (editor_behaviour), not instead of them.
    const TQXAttri& a = O.BracketMatchColor;
    SetStyleLook(P_EDITOR, B::STYLE_BRACELIGHT, Or(ColorToQColor(a.Foreground), ControlBraceInk()),
                 Or(ColorToQColor(a.Background), P_LOOK.paper), WithStyle(P_LOOK.font, a.Style));
    // With 0 as the first argument Scintilla marks matched brackets with the STYLE_BRACELIGHT
    // style rather than an indicator, so the colours set above are what shows.
    P_EDITOR.SendScintilla(B::SCI_BRACEHIGHLIGHTINDICATOR, 0UL, 0L);
}

// The text shown after a folded line ("..."), and with a frame colour a box around it and a
// line under the folded line (Scintilla draws both in its own colours).
void ApplyFoldedCode(QsciScintilla& P_EDITOR, const TQXAttri& P_ATTRI, const TEditorLook& P_LOOK) {
    // Any valid frame colour switches on both the box and the line under the folded line; the
    // colour itself is not passed on.
    const bool frame = ColorToQColor(P_ATTRI.FrameColor).isValid();
    SetStyleLook(
        P_EDITOR, B::STYLE_FOLDDISPLAYTEXT, Or(ColorToQColor(P_ATTRI.Foreground), P_LOOK.ink),
        Or(ColorToQColor(P_ATTRI.Background), P_LOOK.paper), WithStyle(P_LOOK.font, P_ATTRI.Style));
    P_EDITOR.SendScintilla(B::SCI_FOLDDISPLAYTEXTSETSTYLE,
                           frame ? B::SC_FOLDDISPLAYTEXT_BOXED : B::SC_FOLDDISPLAYTEXT_STANDARD);
    P_EDITOR.SendScintilla(B::SCI_SETFOLDFLAGS, frame ? B::SC_FOLDFLAG_LINEAFTER_CONTRACTED : 0);
}

void ApplyColours(QsciScintilla& P_EDITOR, const TQXEditorOptions& O) {
    const TQXAttri& sel = O.SelectedColor;
    const QColor selBg = ColorToQColor(sel.Background);
    const QColor selFg = ColorToQColor(sel.Foreground);
    // An unset colour resets to the control's own selection colour rather than keeping whatever
    // was set before.
    selBg.isValid() ? P_EDITOR.setSelectionBackgroundColor(selBg)
                    : P_EDITOR.resetSelectionBackgroundColor();
    selFg.isValid() ? P_EDITOR.setSelectionForegroundColor(selFg)
                    : P_EDITOR.resetSelectionForegroundColor();

    // The caret line shows when the settings give it a background or a frame.
    const TQXAttri& line = O.LineHighlightColor;
    const QColor lineBg = ColorToQColor(line.Background);
    const QColor lineFrame = ColorToQColor(line.FrameColor);
    P_EDITOR.setCaretLineVisible(lineBg.isValid() || lineFrame.isValid());
    // A frame of width 1 is drawn only when there is a frame colour and no background; with a
    // background the whole line is filled instead.
    P_EDITOR.SendScintilla(B::SCI_SETCARETLINEFRAME,
                           lineBg.isValid() || !lineFrame.isValid() ? 0UL : 1UL);
    if (lineBg.isValid() || lineFrame.isValid()) {
        // Without a background the frame colour becomes the caret-line colour, which is the colour
        // Scintilla draws the caret-line frame in.
        P_EDITOR.setCaretLineBackgroundColor(Or(lineBg, lineFrame));
    }

    P_EDITOR.setEdgeColor(Or(ColorToQColor(O.RightEdgeColor), QColor(0xC0, 0xC0, 0xC0)));
}

void ApplyOptionSwitches(QsciScintilla& P_EDITOR, const TQXEditorOptions& O) {
    const TQXOptions& op = O.Options;
    P_EDITOR.setAutoIndent(op.AutoIndent);
    P_EDITOR.setIndentationsUseTabs(!op.TabsToSpaces);
    P_EDITOR.setBackspaceUnindents(op.SmartTabDelete);
    P_EDITOR.setTabIndents(op.TabIndent);
    // Non-positive values fall back: the tab width to 8, the indentation to 0, which Scintilla
    // takes as the tab width.
    P_EDITOR.setTabWidth(O.TabWidth > 0 ? O.TabWidth : 8);
    P_EDITOR.setIndentationWidth(O.BlockIndent > 0 ? O.BlockIndent : 0);
    P_EDITOR.SendScintilla(B::SCI_SETSCROLLWIDTHTRACKING,
                           static_cast<unsigned long>(op.AutoSizeMaxScrollWidth));
    if (!op.AutoSizeMaxScrollWidth && O.MaxLeftChar > 0) {
        // A fixed scroll width is MaxLeftChar widths of "m" in the default style, each at least
        // one pixel: 200 characters at 8 pixels give 1600.
        const long charWidth = P_EDITOR.SendScintilla(B::SCI_TEXTWIDTH, B::STYLE_DEFAULT, "m");
        P_EDITOR.SendScintilla(B::SCI_SETSCROLLWIDTH,
                               static_cast<unsigned long>(O.MaxLeftChar) * std::max(1L, charWidth));
    }
    P_EDITOR.SendScintilla(B::SCI_SETENDATLASTLINE, static_cast<unsigned long>(!op.ScrollPastEOF));
    P_EDITOR.SendScintilla(
        B::SCI_SETVIRTUALSPACEOPTIONS,
        op.ScrollPastEOL
            ? static_cast<unsigned long>(B::SCVS_USERACCESSIBLE | B::SCVS_RECTANGULARSELECTION)
            : static_cast<unsigned long>(B::SCVS_NONE));
    P_EDITOR.setWhitespaceVisibility(op.ShowSpecialChars ? QsciScintilla::WsVisible
                                                         : QsciScintilla::WsInvisible);
    P_EDITOR.setEolVisibility(op.ShowSpecialChars);
    P_EDITOR.setCaretWidth(op.NoCaret ? 0 : 1);
    // Home goes to the first non-blank character (then the line start) or to the line start.
    const unsigned long home = B::SCK_HOME;
    // SCI_ASSIGNCMDKEY takes the key in the low 16 bits and the modifiers above them, hence the
    // shift by 16.
    const unsigned long shiftHome =
        B::SCK_HOME | (static_cast<unsigned long>(B::SCMOD_SHIFT) << 16);
    P_EDITOR.SendScintilla(B::SCI_ASSIGNCMDKEY, home,
                           op.EnhanceHomeKey ? B::SCI_VCHOME : B::SCI_HOME);
    P_EDITOR.SendScintilla(B::SCI_ASSIGNCMDKEY, shiftHome,
                           op.EnhanceHomeKey ? B::SCI_VCHOMEEXTEND : B::SCI_HOMEEXTEND);

    // The scroll bars the settings ask for (the automatic ones behave as shown ones); a number
    // without a name shows both.
    bool bHorizontal = true;
    bool bVertical = true;
    switch (O.ScrollBars.Value()) {
    case TQXScrollBars::None:
        bHorizontal = bVertical = false;
        break;
    case TQXScrollBars::Horizontal:
    case TQXScrollBars::AutoHorizontal:
        bVertical = false;
        break;
    case TQXScrollBars::Vertical:
    case TQXScrollBars::AutoVertical:
        bHorizontal = false;
        break;
    case TQXScrollBars::Both:
    case TQXScrollBars::AutoBoth:
        break;
    }
    P_EDITOR.SendScintilla(B::SCI_SETHSCROLLBAR, static_cast<unsigned long>(bHorizontal));
    P_EDITOR.SendScintilla(B::SCI_SETVSCROLLBAR, static_cast<unsigned long>(bVertical));

    // Negative spacing counts as none, and an odd amount puts the extra pixel below: 5 gives 2
    // above and 3 below.
    const int extra = std::max(0, int(O.ExtraLineSpacing));
    P_EDITOR.setExtraAscent(extra / 2);
    P_EDITOR.setExtraDescent(extra - extra / 2);

    P_EDITOR.setFrameShape(O.BorderStyle == TQXBorderStyle::None ? QFrame::NoFrame
                                                                 : QFrame::StyledPanel);
    const TQXBorderSpacing& bs = O.BorderSpacing;
    // Around is added to each side's own spacing: Left 2 with Around 3 gives a left margin of 5.
    P_EDITOR.setContentsMargins(bs.Left + bs.Around, bs.Top + bs.Around, bs.Right + bs.Around,
                                bs.Bottom + bs.Around);

    TEditorBehaviourFlags flags;
    flags.bTrimTrailingSpaces = op.TrimTrailingSpaces;
    // The option keeps the caret inside the view while scrolling; AlwaysHideVisibleCaret
    // switches it off.
    flags.bAlwaysVisibleCaret = !O.Options2.AlwaysHideVisibleCaret;
    flags.bHideSelection = O.HideSelection;
    flags.bWantTabs = O.WantTabs;
    flags.braceFrame = ColorToQColor(O.BracketMatchColor.FrameColor);
    ApplyEditorBehaviour(P_EDITOR, flags);

    // The control keeps no history of a given depth: 0 switches undo off, any other depth
    // leaves it unlimited.
    P_EDITOR.SendScintilla(B::SCI_SETUNDOCOLLECTION, static_cast<unsigned long>(O.MaxUndo != 0));
    // Switching collection off does not drop actions already recorded, so the buffer is emptied as
    // well.
    if (O.MaxUndo == 0) {
        P_EDITOR.SendScintilla(B::SCI_EMPTYUNDOBUFFER);
    }
}

} // namespace

QFont FontFromSettings(const TQXFont& P_FONT) {
    QFont f;
    if (!P_FONT.Name.empty()) {
        // The family name is read as local 8-bit text.
        f.setFamily(QString::fromLocal8Bit(P_FONT.Name.c_str()));
    }
    // A missing name also asks for a fixed-pitch typewriter face, so an unnamed font does not
    // default to a proportional one.
    if (P_FONT.Pitch == TQXFontPitch::Fixed || P_FONT.Name.empty()) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    }
    // Size in points wins. Otherwise the height is in pixels of the screen: negative, the
    // character height (the em, which is the point size in pixels); positive, the cell height
    // (ascent plus descent). The editor control takes point sizes only.
    if (P_FONT.Size > 0) {
        f.setPointSize(P_FONT.Size);
    } else if (P_FONT.Height != 0) {
        // Without a screen 96 dots per inch are assumed; Height -16 at 96 dpi gives 16 * 72 / 96 =
        // 12 points.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        const qreal pixels = std::abs(P_FONT.Height);
        f.setPointSizeF(pixels * 72.0 / dpi);
        if (P_FONT.Height > 0) {
            // Scales the size so the metrics' height (ascent plus descent) matches the requested
            // pixels: if 12 points measure 18 pixels, a Height of 16 gives 12 * 16 / 18, about
            // 10.7 points.
            f.setPointSizeF(f.pointSizeF() * pixels / QFontMetricsF(f).height());
        }
    }
    // Qualities not listed leave Qt's default style strategy in place.
    switch (P_FONT.Quality.Value()) {
    case TQXFontQuality::NonAntialiased:
        f.setStyleStrategy(QFont::NoAntialias);
        break;
    case TQXFontQuality::AntiAliased:
    case TQXFontQuality::Cleartype:
    case TQXFontQuality::CleartypeNatural:
        f.setStyleStrategy(QFont::PreferAntialias);
        break;
    default:
        break;
    }
    f.setBold(P_FONT.Style.Bold);
    f.setItalic(P_FONT.Style.Italic);
    f.setUnderline(P_FONT.Style.Underline);
    f.setStrikeOut(P_FONT.Style.StrikeOut);
    return f;
}

// Every step after ApplyLook receives the same look, so an unset colour resolves to the same ink
// and paper in the text, gutter, brackets and folded-code text.
void ApplyEditorOptionsTo(QsciScintilla& P_EDITOR, const TQXEditorOptions& O) {
    TEditorLook look;
    look.font = FontFromSettings(O.Font);
    look.ink = Or(ColorToQColor(O.Font.Color), Qt::black);
    look.paper = Or(ColorToQColor(O.Color), Qt::white);
    ApplyLook(P_EDITOR, look);
    ApplyGutter(P_EDITOR, O.Gutter, O.BookMarkOptions, look.ink);
    ApplyBrackets(P_EDITOR, O, look);
    ApplyFoldedCode(P_EDITOR, O.FoldedCodeColor, look);
    ApplyColours(P_EDITOR, O);
    ApplyOptionSwitches(P_EDITOR, O);
}

void ApplyEditorOptions(VareEditor& se, const TQXEditorOptions& options) {
    // The common settings go first; the VareEditor-only settings and the input flags, gathered
    // into one TEditorInput, follow in a single Input call.
    ApplyEditorOptionsTo(se, options);
    se.HideRightMargin(options.Options.HideRightMargin);
    se.RightEdge(options.RightEdge);
    TEditorInput input;
    input.bAltSetsColumnMode = options.Options.AltSetsColumnMode;
    input.bDoubleClickSelectsLine = options.Options.DoubleClickSelectsLine;
    input.bRightMouseMovesCursor = options.Options.RightMouseMovesCursor;
    input.bEnhanceEndKey = options.Options2.EnhanceEndKey;
    input.bAutoHideCursor = options.Options2.AutoHideCursor;
    input.bSmartTabs = options.Options.SmartTabs;
    se.Input(input);
}

void ApplyLanguageOptionsTo(QsciScintilla& P_EDITOR, const TQXLangOptions& P_LANG) {
    VareHighlighter* h = CurrentHighlighter(P_EDITOR);
    // A highlighter counts as configurable when there is none yet or it is the one of giAnyEditor;
    // any other keeps its lexer and takes only the filter and the attributes.
    const bool configurable = h == nullptr || &h->Info() == &HighlighterOf(giAnyEditor);
    if (configurable && h == nullptr) {
        // An empty name is passed, and the highlighter now attached is read back for the steps
        // below.
        InstallHighlighterOn(P_EDITOR, std::string());
        h = CurrentHighlighter(P_EDITOR);
    }
    h->saDefaultFilter = P_LANG.DefaultFilter;
    for (const TAttriStyles& a : h->Info().attributes) {
        // Each entry holds a pointer to a member of TQXLangOptions, so every attribute the
        // highlighter lists takes the language setting of that member.
        h->SetAttribute(a.lpAttri, P_LANG.*a.lpAttri);
    }
    if (configurable) {
        // The cast relies on a configurable highlighter's lexer being a TAnyLexer.
        static_cast<TAnyLexer&>(h->Lexer()).Configure(AnyConfigFromLanguage(P_LANG));
    }
    // Runs after the attributes and the lexer are set, so the control shows the new language
    // settings.
    h->RefreshLook();
}

void ApplyLanguageOptions(VareEditor& se, const TQXLangOptions& lang) {
    // The VareEditor form adds nothing to the QsciScintilla one.
    ApplyLanguageOptionsTo(se, lang);
}
