/*
 * Turns Qt keyboard modifiers and mouse buttons into one TShiftState bit set. Each Qt bit that is
 * set adds the flag paired with it in the tables below. Key events take the buttons held at the
 * moment of the call.
 */
#include "app/editing/shift_state_qt.h"

#include <QGuiApplication>
#include <utility>

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers P_MODS, Qt::MouseButtons P_BUTTONS) {
    static constexpr std::pair<Qt::KeyboardModifier, TShiftFlag> gMods[] = {
        {Qt::ShiftModifier, ssShift},       {Qt::AltModifier, ssAlt},
        {Qt::ControlModifier, ssCtrl},      {Qt::MetaModifier, ssMeta},
        {Qt::GroupSwitchModifier, ssAltGr},
    };
    static constexpr std::pair<Qt::MouseButton, TShiftFlag> gButtons[] = {
        {Qt::LeftButton, ssLeft},   {Qt::RightButton, ssRight},    {Qt::MiddleButton, ssMiddle},
        {Qt::BackButton, ssExtra1}, {Qt::ForwardButton, ssExtra2},
    };
    TShiftState shift = 0;
    // Each entry is tested on its own, so Shift and Ctrl held together give both flags.
    for (const auto& [mod, flag] : gMods) {
        if (P_MODS & mod) {
            shift |= flag;
        }
    }
    for (const auto& [button, flag] : gButtons) {
        if (P_BUTTONS & button) {
            shift |= flag;
        }
    }
    return shift;
}

TShiftState KeyShiftState(Qt::KeyboardModifiers P_MODS) {
    // The buttons come from the application's state at the time of this call, not from the event.
    return ShiftStateFromQt(P_MODS, QGuiApplication::mouseButtons());
}
