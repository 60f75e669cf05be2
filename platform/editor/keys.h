#pragma once

// Translation of the window framework's key codes into the Windows virtual key codes that the
// editor's key handlers work with (Esc 27, Left 37, A 65, F1 112, ...).

#include <cstdint>

// The virtual key code of the Qt key P_IQTKEY (a Qt::Key value), pressed on the numeric keypad
// when P_BKEYPAD is set; 0 for a key without one. Shifted punctuation maps to its unshifted key
// on a US layout ('!' to the 1 key, '?' to the / key), as the physical key is what counts.
uint16_t VirtualKeyFromQt(int P_IQTKEY, bool P_BKEYPAD);
