// What the editor keeps to undo and redo the large edits it makes in the control's buffer
// itself (the control's undo history holds only a token for each).
#pragma once

#include "features/convert/case_in_place.h"

#include <cstdint>
#include <string>
#include <variant>

// Letters whose case was switched where they lie, from 0-based i8From up to i8To.
struct TCaseEdit {
    int64_t i8From = 0;
    int64_t i8To = 0;
    TCaseChange change;
};

// Bytes inserted where they were read: undoing removes the i8Len bytes at i8UndoPos (keeping
// them), redoing puts them back at i8RedoPos (the two differ by the selection the insertion
// replaced, which the control itself restores and removes around them).
struct TInsertEdit {
    int64_t i8UndoPos = 0;
    int64_t i8RedoPos = 0;
    int64_t i8Len = 0;
    std::string saUndone; // the bytes while undone
};

struct TOwnEdit {
    std::variant<TCaseEdit, TInsertEdit> edit;
    bool bUndone = false;
};
