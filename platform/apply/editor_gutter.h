// The gutter of a language editor: a bookmark column (with Ctrl+Shift+0..9 to set and Ctrl+0..9
// to jump when keys are enabled), line numbers, a change bar (lines changed since the last save
// in yellow, lines changed before it in green), a separator and the folding column.
#pragma once

#include <QColor>

class QsciScintilla;
class TQXBookmarkOptions;
class TQXGutter;

// Marker numbers the gutter uses.
enum : int {
    kMarkerBookmarkFirst = 0, // bookmarks 0..9
    kMarkerChangedUnsaved = 10,
    kMarkerChangedSaved = 11,
};

// Margin numbers of the gutter's columns, left to right.
enum : int {
    kMarginBookmarks = 0,
    kMarginLineNumbers = 1,
    kMarginChangeBar = 2,
    kMarginSeparator = 3,
    kMarginFolding = 4,
};

// Lays the gutter out and colours it; installs the change tracking and the bookmark keys once
// per editor.
void ApplyGutter(QsciScintilla& P_EDITOR, const TQXGutter& P_GUTTER,
                 const TQXBookmarkOptions& P_BOOKMARKS, const QColor& P_INK);
