#pragma once

class QApplication;

// Gives the keyboard focus back to the window of the program that had it last (the dialog a
// message box was asked from, or the main window) when a window closes and no other window takes
// the focus. A window manager does this; without one the focus stays with the screen's root, and
// the keys typed next still reach the editor while no shortcut of its window fires (the window
// is not active). Only a loss of the focus right after a window of the program closed counts: a
// window the user leaves for another program keeps its state.
void ReturnFocusFromClosedDialogs(QApplication& P_APP);
