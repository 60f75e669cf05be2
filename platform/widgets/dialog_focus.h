#pragma once

class QApplication;

// Gives the keyboard focus back to the window a dialog belongs to when the dialog closes and no
// other window takes it. A window manager does this; without one the focus stays with the
// screen's root, and the keys typed next still reach the editor while no shortcut of its window
// fires (the window is not active). A window the user leaves for another program keeps its
// state: only the closing of the focused window hands the focus on.
void ReturnFocusFromClosedDialogs(QApplication& P_APP);
