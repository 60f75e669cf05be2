/*
 * Computes the editor and output-pane rectangles from the client size: a height of 332 with the
 * pane shown gives the editor 200 pixels from 32 and the pane 99 from 233.
 */
#include "app/window/form_layout.h"

#include <algorithm>

TFormLayout FormLayout(int P_ICLIENTWIDTH, int P_ICLIENTHEIGHT, bool P_BSECOVISIBLE) {
    TFormLayout r;
    const int width = std::max(0, P_ICLIENTWIDTH);
    int seHeight = std::max(0, P_ICLIENTHEIGHT - giEditorTop);
    if (P_BSECOVISIBLE) {
        seHeight -= seHeight / 3;
    }
    r.rSE = QRect(0, giEditorTop, width, seHeight);
    const int secoTop = giEditorTop + seHeight + 1;
    r.rSECO = QRect(0, secoTop, width, std::max(0, P_ICLIENTHEIGHT - secoTop));
    return r;
}
