// Where the window and its editors go: maximised over the screen, the current editor and the
// output pane below the top strip, laid out again on every resize.
#include "app/window/form_layout.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

void TfrmEditor::ShowMain() {
    // Without a window manager a maximised window would keep its design size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    // Without a window manager nobody activates the window: keys typed would still reach the
    // editor, but no shortcut of the window would fire.
    activateWindow();
}

void TfrmEditor::FormResize() {
    const TFormLayout r = FormLayout(pnlClient->width(), pnlClient->height(), SECO->isVisible());
    SE->setGeometry(r.rSE);
    SE->show();
    SECO->setGeometry(r.rSECO);
    PVT_ShowHighlightNote();
}

bool TfrmEditor::eventFilter(QObject* P_OBJ, QEvent* P_EV) {
    if (P_EV->type() == QEvent::KeyPress) {
        // The window sees every key of its widgets first (a key an editor ignores travels up
        // to its parents through here again: only its first receiver counts).
        QWidget* focus = QApplication::focusWidget();
        if (P_OBJ == (focus ? focus : this) && static_cast<QWidget*>(P_OBJ)->window() == this) {
            return FormKeyDown(*static_cast<QKeyEvent*>(P_EV));
        }
        return false;
    }
    if (P_OBJ == pnlClient && P_EV->type() == QEvent::Resize) {
        FormResize();
    } else if (P_EV->type() == QEvent::Paint && PVT_bReady && !PVT_bPaintedSignalled && SE &&
               P_OBJ == SE->viewport()) {
        // Once this paint is done and the event queue is empty, the document is on screen.
        PVT_bPaintedSignalled = true;
        QTimer::singleShot(0, this, [this] { emit DocumentPainted(); });
    }
    return QMainWindow::eventFilter(P_OBJ, P_EV);
}
