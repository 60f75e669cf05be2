// The small member objects of the settings tree: style flags, the look of one token class,
// comment syntaxes, bookmark, border-spacing and gutter settings, the editor switches and the
// editor font.
//
// Each class starts with its factory-fresh values and copies itself field by field with
// BCopyFrom. Objects are held by value inside their owner, so two trees never share one.
#pragma once

#include "settings/enums.h"

#include <cstdint>
#include <string>

// Colours are 32-bit values: 0x00BBGGRR for an RGB colour, top bit set for a system colour by
// index, clNoColor for "the highlighter or editor default applies".
constexpr int32_t clNoColor = 0x1FFFFFFF;
constexpr int32_t clHighlight = static_cast<int32_t>(0x8000000D);
constexpr int32_t clHighlightText = static_cast<int32_t>(0x8000000E);
constexpr int32_t clBtnFace = static_cast<int32_t>(0x8000000F);

class TQXStyle {
public:
    bool Bold = false;
    bool Italic = false;
    bool StrikeOut = false;
    bool Underline = false;

    bool BCopyFrom(const TQXStyle& P_SRC);
    bool operator==(const TQXStyle&) const = default;
};

class TQXAttri {
public:
    int32_t Background = clNoColor;
    int32_t Foreground = clNoColor;
    int32_t FrameColor = clNoColor;
    TQXStyle Style;
    // Which style flags the attribute overrides (markup attributes).
    TQXStyle StyleMask;

    bool BCopyFrom(const TQXAttri& P_SRC);
    bool operator==(const TQXAttri&) const = default;
};

class TQXComments {
public:
    bool AnsiStyle = false;
    bool AsmStyle = false;
    bool BasStyle = false;
    bool CStyle = false;
    bool PasStyle = false;
    bool VBStyle = false;

    bool BCopyFrom(const TQXComments& P_SRC);
    bool operator==(const TQXComments&) const = default;
};

class TQXBookmarkOptions {
public:
    bool DrawBookmarksFirst = true;
    bool EnableKeys = true;
    bool GlyphsVisible = true;
    int32_t LeftMargin = 2;
    int32_t XOffset = 12;

    bool BCopyFrom(const TQXBookmarkOptions& P_SRC);
    bool operator==(const TQXBookmarkOptions&) const = default;
};

class TQXBorderSpacing {
public:
    int32_t Around = 0;
    int32_t Bottom = 0;
    TQXEnumSetting<TQXCellAlign> CellAlignHorizontal = TQXCellAlign::Fill;
    TQXEnumSetting<TQXCellAlign> CellAlignVertical = TQXCellAlign::Fill;
    int32_t InnerBorder = 0;
    int32_t Left = 0;
    int32_t Right = 0;
    int32_t Top = 0;

    bool BCopyFrom(const TQXBorderSpacing& P_SRC);
    bool operator==(const TQXBorderSpacing&) const = default;
};

class TQXGutter {
public:
    bool AutoSize = true;
    int32_t Color = clBtnFace;
    TQXEnumSetting<TQXCursor> Cursor = TQXCursor::IBeam;
    int32_t LeftOffset = 0;
    int32_t RightOffset = 0;
    bool Visible = true;
    int32_t Width = 57;

    bool BCopyFrom(const TQXGutter& P_SRC);
    bool operator==(const TQXGutter&) const = default;
};

class TQXOptions {
public:
    bool AltSetsColumnMode = false;
    bool AutoIndent = true;
    bool AutoIndentOnPaste = false;
    bool AutoSizeMaxScrollWidth = false;
    bool BracketHighlight = true;
    bool DisableScrollArrows = false;
    bool DoubleClickSelectsLine = false;
    bool DragDropEditing = false;
    bool DropFiles = false;
    bool EnhanceHomeKey = false;
    bool GroupUndo = true;
    bool HalfPageScroll = false;
    bool HideRightMargin = false;
    bool HideShowScrollbars = false;
    bool KeepCaretX = false;
    bool NoCaret = false;
    bool NoSelection = false;
    bool PersistentCaret = false;
    bool RightMouseMovesCursor = false;
    bool ScrollByOneLess = false;
    bool ScrollHintFollows = false;
    bool ScrollPastEOF = false;
    bool ScrollPastEOL = true;
    bool ShowCtrlMouseLinks = false;
    bool ShowScrollHint = false;
    bool ShowSpecialChars = false;
    bool SmartTabDelete = false;
    bool SmartTabs = true;
    bool SpacesToTabs = false;
    bool TabIndent = false;
    bool TabsToSpaces = true;
    bool TrimTrailingSpaces = true;

    bool BCopyFrom(const TQXOptions& P_SRC);
    bool operator==(const TQXOptions&) const = default;
};

class TQXOptions2 {
public:
    bool AlwaysHideVisibleCaret = false;
    bool AutoHideCursor = false;
    bool CaretSkipsSelection = false;
    bool EnhanceEndKey = false;
    bool FoldedCopyPaste = true;
    bool OverwriteBlock = true;
    bool PersistentBlock = false;

    bool BCopyFrom(const TQXOptions2& P_SRC);
    bool operator==(const TQXOptions2&) const = default;
};

// The editor font as the settings keep it; the editor layer turns it into a real font. A fresh
// font means "the platform's default font": empty name, size and height 0.
class TQXFont {
public:
    TQXEnumSetting<TQXCharSet> CharSet = TQXCharSet::DEFAULT;
    int32_t Color = 0;
    // Negative: character height in pixels. The editor prefers Size when it is set.
    int32_t Height = 0;
    std::string Name;
    // Tenths of a degree.
    int32_t Orientation = 0;
    TQXEnumSetting<TQXFontPitch> Pitch = TQXFontPitch::Default;
    TQXEnumSetting<TQXFontQuality> Quality = TQXFontQuality::Default;
    // Points.
    int32_t Size = 0;
    TQXStyle Style;

    bool BCopyFrom(const TQXFont& P_SRC);
    bool operator==(const TQXFont&) const = default;
};
