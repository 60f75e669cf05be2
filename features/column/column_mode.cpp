/*
 * Turns a rectangular selection into typing on every line of it. TColumnMode keeps the column's
 * start, fixed when the mode comes on, and its end, which follows the selection until the first
 * insert or Backspace locks it. KeyDown runs for each key before the editor does. It first decides
 * whether the key ends or starts the mode. An unmodified key then inserts its text, or removes one
 * character, on each line as one undo step, and both x coordinates shift by the width changed.
 */
#include "features/column/column_mode.h"

#include <algorithm>

const char* const gsaColumnModeExplanation =
    "You have just selected text in such a way that you invoked COLUMN MODE. This mode has two "
    "parts: Column Selection and Colum Data Entry. COLUMN DATA ENTRY MODE IS NOT SUPPORTED BY "
    "THIS EDITOR'S UNDO MECHANISM! So save your work before using the Column Data Entry "
    "feature. We are aware of this issue.\r\n\r\n"
    "How do I know which mode I'm using?: If you are selecting text, and deleting blocks of "
    "selected text, copying and pasting blocks of text then you are using Column Selection Mode "
    "- and UNDO Works! If you drag a vertical column and starting typing on multiple lines at "
    "one time then you are using the Column Data Entry feature we are warning you about.\r\n\r\n"
    "Why doesn't it work: We went outside the box to get the functionality  we needed and feel "
    "that this functionality is so powerful that  elimiating it until we had a fix made the "
    "editor as a whole less powerful.\r\n\r\n"
    "Will we fix it?: Time permitting = Yes!\r\n\r\n"
    "(You won't see this message again this session. To completely remove save your "
    "configuration in options after seeing this message.)";

namespace {

constexpr uint8_t gu1Backspace = 8;

// Esc, the arrows, Insert, Home, End, Delete, Page Up/Down, Print Screen, Scroll Lock, Pause and
// Enter end column mode.
bool bLeavingKey(uint8_t P_U1) {
    static constexpr uint8_t gKeys[] = {27, 38, 40, 37, 39,  45, 36, 35,
                                        46, 33, 34, 44, 145, 19, 13};
    return std::find(std::begin(gKeys), std::end(gKeys), P_U1) != std::end(gKeys);
}

// The lines of the column that exist in the document.
int32_t iLastLine(const TColumnEditor& P_SE, int32_t P_IENDY) {
    // Column lines past the document's end are skipped, never created.
    return std::min(P_IENDY, P_SE.iLineCount());
}

} // namespace

bool bColumnText(const std::string& P_SATEXT) {
    // Every byte from 32 up except 127 passes, so UTF-8 text passes too. Tabs and line breaks do
    // not, so inserting never changes the line count.
    return !P_SATEXT.empty() && std::all_of(P_SATEXT.begin(), P_SATEXT.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 32 && u != 127;
    });
}

void TColumnMode::Update(const TColumnEditor& P_SE) {
    if (bColumnMode && !bColLocked) {
        const TColumnPoint end = P_SE.BlockEnd();
        iColEndX = end.x;
        iColEndY = end.y;
    }
}

bool TColumnMode::PVT_bLeaves(const TColumnEditor& P_SE, uint16_t P_U2KEY,
                              TShiftState P_SHIFT) const {
    return bColumnMode && (bLeavingKey(static_cast<uint8_t>(P_U2KEY & 0xFF)) ||
                           (P_SE.bSelAvail() && !P_SE.bColumnSelection()) || (P_SHIFT & ssCtrl));
}

TColumnMode::TKeyResult TColumnMode::KeyDown(TColumnEditor& P_SE, uint16_t P_U2KEY,
                                             TShiftState P_SHIFT, const std::string& P_SATEXT) {
    TKeyResult result;
    if (PVT_bLeaves(P_SE, P_U2KEY, P_SHIFT)) {
        Off();
    } else if (!bColumnMode &&
               (P_SE.bColumnSelection() || ((P_SHIFT & ssAlt) && (P_SHIFT & ssLeft)))) {
        bColumnMode = true;
        const TColumnPoint begin = P_SE.BlockBegin();
        iColStartX = begin.x;
        iColStartY = begin.y;
        result.bEntered = true;
    }
    // The key that turns the mode on reaches the editor as ordinary input.
    if (bColumnMode && !bColVare && !result.bEntered) {
        // bColVare is true only inside this block, so a KeyDown reached from within the edits does
        // not handle a column key a second time.
        bColVare = true;
        // Until the first column key the column ends where the selection does now.
        Update(P_SE);
        // Only Shift (and the right button) may be held for a key to count as column data.
        const bool bModified = (P_SHIFT & ~TShiftState(ssShift | ssRight)) != 0;
        if (!bModified) {
            // Backspace is recognised by the key's low byte. Any other key inserts the text it
            // types; a key that types nothing fails bColumnText and is not consumed.
            result.bConsumed = static_cast<uint8_t>(P_U2KEY & 0xFF) == gu1Backspace
                                   ? PVT_bBackspace(P_SE)
                                   : PVT_bInsert(P_SE, P_SATEXT);
        }
        bColVare = false;
    }
    Update(P_SE);
    return result;
}

bool TColumnMode::PVT_bInsert(TColumnEditor& P_SE, const std::string& P_SATEXT) {
    // Insertion needs at least two lines, a column x of 1 or more and a non-empty document;
    // otherwise the key goes on to the editor.
    if (!bColumnText(P_SATEXT) || iColStartY >= iColEndY || iColStartX <= 0 || P_SE.bTextEmpty()) {
        return false;
    }
    bColLocked = true;
    // x is 1-based and the offset 0-based, so x 5 inserts after the fourth byte, and a two-byte
    // line first gets two blanks.
    const int32_t iOffset = iColStartX - 1;
    P_SE.BeginUndoBlock();
    for (int32_t y = std::max(iColStartY, 1); y <= iLastLine(P_SE, iColEndY); ++y) {
        const int32_t iLen = P_SE.iLineLength(y);
        // A shorter line is filled with blanks so the text lands in the column.
        if (iLen < iOffset) {
            P_SE.Insert(y, iLen, std::string(static_cast<size_t>(iOffset - iLen), ' ') + P_SATEXT);
        } else {
            P_SE.Insert(y, iOffset, P_SATEXT);
        }
    }
    P_SE.EndUndoBlock();
    const auto iWidth = static_cast<int32_t>(P_SATEXT.size());
    // Typing "ab" at x 5 moves both corners to x 7, where the next insert lands.
    iColStartX += iWidth;
    iColEndX += iWidth;
    P_SE.Caret({iColStartX, iColStartY});
    return true;
}

bool TColumnMode::PVT_bBackspace(TColumnEditor& P_SE) {
    if (iColStartY > iColEndY || iColStartX < 1) {
        Off();
        return false;
    }
    bColLocked = true;
    const int32_t iOffset = iColStartX - 1;
    int32_t iWidth = 1; // the first line's removed character, or one column on short lines
    bool bFirst = true;
    P_SE.BeginUndoBlock();
    for (int32_t y = std::max(iColStartY, 1); y <= iLastLine(P_SE, iColEndY); ++y) {
        // Lines shorter than the offset are left alone. At x 1 the offset is 0, so nothing is
        // removed, start x drops to 0, and the next Backspace ends the mode.
        if (iOffset >= 1 && iOffset <= P_SE.iLineLength(y)) {
            const int32_t iRemoved = P_SE.iRemoveBefore(y, iOffset);
            if (bFirst) {
                // Only the range's first line sets the width. A multi-byte character there moves
                // the corners by its byte length; if that line was too short, they move by one.
                iWidth = iRemoved;
            }
        }
        bFirst = false;
    }
    P_SE.EndUndoBlock();
    iColStartX -= iWidth;
    iColEndX -= iWidth;
    P_SE.Caret({iColStartX, iColStartY});
    return true;
}
