#pragma once
// The window framework's modifiers and mouse buttons as a shift state.
#include "features/column/shift_state.h"

#include <Qt>

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers P_MODS, Qt::MouseButtons P_BUTTONS);
// The same for a key event, with the buttons held at that moment.
TShiftState KeyShiftState(Qt::KeyboardModifiers P_MODS);
