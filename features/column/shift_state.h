#pragma once
// The modifier and mouse-button state of a key or mouse event, as the status label names it.
#include <cstdint>
#include <string>

// One flag per modifier or button, in the order the status label lists them.
enum TShiftFlag : uint32_t {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
    ssMeta = 1u << 7,
    ssSuper = 1u << 8,
    ssHyper = 1u << 9,
    ssAltGr = 1u << 10,
    ssCaps = 1u << 11,
    ssNum = 1u << 12,
    ssScroll = 1u << 13,
    ssTriple = 1u << 14,
    ssQuad = 1u << 15,
    ssExtra1 = 1u << 16,
    ssExtra2 = 1u << 17,
};
using TShiftState = uint32_t;

// Each present flag's word followed by one blank ("SHIFT CTRL "); Right adds nothing.
std::string saShiftState(TShiftState P_SHIFT);
