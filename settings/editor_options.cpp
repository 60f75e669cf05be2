/*
 * Handles the settings root's lifetime and copying. Construction and Init reset the editor-wide
 * values and empty both lists, the destructor frees every language object, and
 * bCopyEditorOptionsFrom rebuilds this tree from another. Language objects are owned through the
 * lpPTR of LangXDL items, so they are deleted before the items are dropped, and a fresh one is
 * allocated for each copied item.
 */
#include "settings/editor_options.h"

namespace {
// Sets all three colours of an attribute and leaves its style flags as they are.
void SetColours(TQXAttri& P_ATTRI, int32_t P_BACKGROUND, int32_t P_FOREGROUND, int32_t P_FRAME) {
    P_ATTRI.Background = P_BACKGROUND;
    P_ATTRI.Foreground = P_FOREGROUND;
    P_ATTRI.FrameColor = P_FRAME;
}
} // namespace

TQXEditorOptions::TQXEditorOptions() {
    Init();
}

TQXEditorOptions::~TQXEditorOptions() {
    DestroyLanguages();
}

void TQXEditorOptions::DestroyLanguages() {
    for (VFC_DLITEM* p = LangXDL.lpFirst; p != nullptr; p = p->lpNext) {
        // Each item's language object is freed here and its pointer cleared, so no item left in
        // the list points at freed memory when DeleteAll drops the items.
        delete LangOptionsOf(p);
        p->lpPTR = nullptr;
    }
    LangXDL.DeleteAll();
}

void TQXEditorOptions::Init() {
    // Frees the existing languages first, so Init can reset a tree that already holds languages.
    DestroyLanguages();
    ExtXDL.DeleteAll();

    // Font, Gutter, Options, Options2, saDefaultLang and BorderSpacing.Bottom keep their
    // contents; the attributes below keep their style flags unless a flag is named.
    BlockIndent = 2;
    BookMarkOptions = TQXBookmarkOptions();
    // BorderSpacing is reset to its defaults apart from Bottom, which is saved and put back; a
    // Bottom of 5 stays 5.
    const int32_t iBottom = BorderSpacing.Bottom;
    BorderSpacing = TQXBorderSpacing();
    BorderSpacing.Bottom = iBottom;
    BorderStyle = TQXBorderStyle::Single;
    BracketHighlightStyle = TQXBracketHighlightStyle::Both;
    SetColours(BracketMatchColor, clNoColor, clNoColor, clNoColor);
    // Bold is set after the colours because SetColours never touches the style flags.
    BracketMatchColor.Style.Bold = true;
    Color = 0xFFFFFF;
    DefaultSelectionMode = TQXSelectionMode::Normal;
    ExtraCharSpacing = 0;
    ExtraLineSpacing = 0;
    SetColours(FoldedCodeColor, clNoColor, 0x808080, 0x808080);
    HideSelection = false;
    SetColours(HighlightAllColor, clHighlight, clHighlightText, clNoColor);
    SetColours(IncrementColor, clHighlight, clHighlightText, clNoColor);
    SetColours(LineHighlightColor, clNoColor, clNoColor, clNoColor);
    MaxLeftChar = 1024;
    MaxUndo = 1024;
    SetColours(MouseLinkColor, clNoColor, 0xFF0000, clNoColor);
    RightEdge = 80;
    RightEdgeColor = 0xC0C0C0;
    ScrollBars = TQXScrollBars::Both;
    SetColours(SelectedColor, clHighlight, clHighlightText, clNoColor);
    TabWidth = 8;
    WantTabs = false;
    HighlightLimitMB = giDefaultHighlightLimitMB;
    bSpecialSNRMsgRead = false;
    bColumnModeMsgRead = false;
    bSpecialSNR = false;
}

void TQXEditorOptions::EmptyThisClassOfData() {
    Init();
}

bool TQXEditorOptions::bCopyEditorOptionsFrom(void* /*P_OWNER*/, const TQXEditorOptions& P_SRC) {
    // Copying onto itself returns at once; otherwise EmptyThisClassOfData would clear the source
    // before it is read.
    if (&P_SRC == this) {
        return true;
    }
    EmptyThisClassOfData();
    for (const VFC_DLITEM* p = P_SRC.LangXDL.lpFirst; p != nullptr; p = p->lpNext) {
        const auto* src = static_cast<const VFC_XDLITEM*>(p);
        LangXDL.AppendItem_saName_N_saValue(src->saName, src->saValue);
        VFC_XDLITEM* dst = LangXDL.XItem();
        dst->saDesc = src->saDesc;
        // Every copied item gets a new language object. When the source item has none, the copy
        // keeps the constructor's defaults instead of a null pointer.
        auto* lang = new TQXLangOptions(src->saName, src->saValue);
        dst->lpPTR = lang;
        if (const TQXLangOptions* srcLang = LangOptionsOf(src)) {
            lang->BCopyFrom(*srcLang);
        }
        dst->saClassName = src->saClassName;
        dst->UID = src->UID;
        dst->i8User = src->i8User;
        dst->TS = src->TS;
    }
    for (const VFC_DLITEM* p = P_SRC.ExtXDL.lpFirst; p != nullptr; p = p->lpNext) {
        const auto* src = static_cast<const VFC_XDLITEM*>(p);
        // Extension items carry only their name and value, so nothing else is copied.
        ExtXDL.AppendItem_saName_N_saValue(src->saName, src->saValue);
    }

    // From here on every editor-wide field is taken from P_SRC, including those Init keeps (Font,
    // Gutter, Options, Options2, saDefaultLang), so nothing of the old tree survives.
    saDefaultLang = P_SRC.saDefaultLang;
    bSpecialSNRMsgRead = P_SRC.bSpecialSNRMsgRead;
    bColumnModeMsgRead = P_SRC.bColumnModeMsgRead;
    bSpecialSNR = P_SRC.bSpecialSNR;
    BlockIndent = P_SRC.BlockIndent;
    BookMarkOptions.BCopyFrom(P_SRC.BookMarkOptions);
    BorderSpacing.BCopyFrom(P_SRC.BorderSpacing);
    BorderStyle = P_SRC.BorderStyle;
    BracketHighlightStyle = P_SRC.BracketHighlightStyle;
    BracketMatchColor.BCopyFrom(P_SRC.BracketMatchColor);
    Color = P_SRC.Color;
    DefaultSelectionMode = P_SRC.DefaultSelectionMode;
    ExtraCharSpacing = P_SRC.ExtraCharSpacing;
    ExtraLineSpacing = P_SRC.ExtraLineSpacing;
    FoldedCodeColor.BCopyFrom(P_SRC.FoldedCodeColor);
    Font.BCopyFrom(P_SRC.Font);
    Gutter.BCopyFrom(P_SRC.Gutter);
    HideSelection = P_SRC.HideSelection;
    HighlightAllColor.BCopyFrom(P_SRC.HighlightAllColor);
    IncrementColor.BCopyFrom(P_SRC.IncrementColor);
    LineHighlightColor.BCopyFrom(P_SRC.LineHighlightColor);
    MaxLeftChar = P_SRC.MaxLeftChar;
    MaxUndo = P_SRC.MaxUndo;
    MouseLinkColor.BCopyFrom(P_SRC.MouseLinkColor);
    Options.BCopyFrom(P_SRC.Options);
    Options2.BCopyFrom(P_SRC.Options2);
    RightEdge = P_SRC.RightEdge;
    RightEdgeColor = P_SRC.RightEdgeColor;
    ScrollBars = P_SRC.ScrollBars;
    SelectedColor.BCopyFrom(P_SRC.SelectedColor);
    TabWidth = P_SRC.TabWidth;
    WantTabs = P_SRC.WantTabs;
    HighlightLimitMB = P_SRC.HighlightLimitMB;
    // The copy reports success on every path.
    return true;
}
