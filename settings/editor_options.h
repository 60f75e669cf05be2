// The root of the settings tree: editor-wide settings, the languages and the extension map.
//
// The root owns everything below it: its member objects, both lists and the TQXLangOptions
// hung under each LangXDL item's lpPTR. Copies are deep.
#pragma once

#include "foundation/lists.h"
#include "settings/attri.h"
#include "settings/enums.h"
#include "settings/lang_options.h"

#include <cstdint>
#include <string>

// The factory setting of TQXEditorOptions::HighlightLimitMB.
inline constexpr int32_t giDefaultHighlightLimitMB = 64;

class TQXEditorOptions {
public:
    // BlockIndent 2, then Init.
    TQXEditorOptions();
    ~TQXEditorOptions();
    TQXEditorOptions(const TQXEditorOptions&) = delete;
    TQXEditorOptions& operator=(const TQXEditorOptions&) = delete;

    // Empties both lists (destroying every language object) and resets the editor-wide values;
    // keeps Font, Gutter, Options, Options2, saDefaultLang and BorderSpacing.Bottom.
    void Init();
    // The same as Init; used before refilling the tree.
    void EmptyThisClassOfData();
    // Replaces this tree by a deep copy of P_SRC, keeping the order of its languages and
    // extensions. P_OWNER is the window owning any message shown (none is).
    bool bCopyEditorOptionsFrom(void* P_OWNER, const TQXEditorOptions& P_SRC);
    // The configuration file. Failures are shown through the settings message sink with
    // P_OWNER as the owner window.
    bool bSaveEditorOptionsToFile(void* P_OWNER, const std::string& P_SAFILENAME) const;
    bool bLoadEditorOptionsFromFile(void* P_OWNER, const std::string& P_SAFILENAME);
    // Appends the factory settings; expects both lists empty.
    void LoadDefaults();

    // The language object hung under a LangXDL item.
    static TQXLangOptions* LangOptionsOf(const VFC_DLITEM* P_LPITEM) {
        return static_cast<TQXLangOptions*>(P_LPITEM->lpPTR);
    }

    // Items: saName short name ("CPP"), saValue display name ("C++"), saDesc description,
    // lpPTR the owned TQXLangOptions.
    VFC_XDL LangXDL;
    // Items: saName short name of the language, saValue the extension without its period.
    VFC_XDL ExtXDL;
    std::string saDefaultLang;
    int32_t BlockIndent = 2;
    TQXBookmarkOptions BookMarkOptions;
    TQXBorderSpacing BorderSpacing;
    TQXEnumSetting<TQXBorderStyle> BorderStyle = TQXBorderStyle::Single;
    TQXEnumSetting<TQXBracketHighlightStyle> BracketHighlightStyle = TQXBracketHighlightStyle::Both;
    TQXAttri BracketMatchColor;
    int32_t Color = 0xFFFFFF;
    TQXEnumSetting<TQXSelectionMode> DefaultSelectionMode = TQXSelectionMode::Normal;
    int32_t ExtraCharSpacing = 0;
    int32_t ExtraLineSpacing = 0;
    TQXAttri FoldedCodeColor;
    TQXFont Font;
    TQXGutter Gutter;
    bool HideSelection = false;
    TQXAttri HighlightAllColor;
    TQXAttri IncrementColor;
    TQXAttri LineHighlightColor;
    int32_t MaxLeftChar = 1024;
    int32_t MaxUndo = 1024;
    TQXAttri MouseLinkColor;
    TQXOptions Options;
    TQXOptions2 Options2;
    int32_t RightEdge = 80;
    int32_t RightEdgeColor = 0xC0C0C0;
    TQXEnumSetting<TQXScrollBars> ScrollBars = TQXScrollBars::Both;
    TQXAttri SelectedColor;
    int32_t TabWidth = 8;
    bool WantTabs = false;
    // Files larger than this many megabytes open without highlighting (0: every file is
    // highlighted). Their styles would take as much memory as their text and hours of
    // background styling, for colours nobody scrolls through.
    int32_t HighlightLimitMB = giDefaultHighlightLimitMB;
    // The one-time explanations of special search-and-replace and of column mode were shown.
    bool bSpecialSNRMsgRead = false;
    bool bColumnModeMsgRead = false;
    // Special search-and-replace acts on the output pane.
    bool bSpecialSNR = false;

private:
    void DestroyLanguages();
};
