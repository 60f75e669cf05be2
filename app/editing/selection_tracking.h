#pragma once
// What the main window remembers of the last key and mouse event of its editors, so the status
// labels are rewritten only when something changed.
#include "features/column/shift_state.h"

#include <cstdint>

struct TSelectionTracking {
    bool bInUpdateSelection = false;
    TShiftState LastShiftState = 0;
    int32_t LastMouseX = 0;
    int32_t LastMouseY = 0;
    uint16_t LastKeyPress = 0;
};
