#pragma once
// Where the current editor and the output pane go inside the window's client area.
#include <QRect>

struct TFormLayout {
    QRect rSE;
    QRect rSECO;
};

// The editor sits below the top strip (toolbar and status labels) at full width and takes the
// rest of the height; with the output pane shown it keeps two thirds of that and the pane,
// one pixel below it, the remainder.
inline constexpr int giEditorTop = 32;
TFormLayout FormLayout(int P_ICLIENTWIDTH, int P_ICLIENTHEIGHT, bool P_BSECOVISIBLE);
