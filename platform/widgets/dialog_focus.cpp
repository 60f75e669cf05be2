#include "platform/widgets/dialog_focus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class TDialogFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* P_OBJ, QEvent* P_EV) override {
        if (P_EV->type() != QEvent::WindowDeactivate || !P_OBJ->isWidgetType()) {
            return false;
        }
        const auto* w = static_cast<QWidget*>(P_OBJ);
        // A dialog or another window of the program that loses the focus because it closes
        // (it is hidden by then; one the user leaves for another program is not); no menu,
        // tool tip or splash.
        const Qt::WindowType type = w->windowType();
        if (!w->isWindow() || !w->isHidden() || (type != Qt::Dialog && type != Qt::Window) ||
            w->parentWidget() == nullptr) {
            return false;
        }
        // Once the window system has had its say: a window manager activates the owner itself.
        QPointer<QWidget> owner = w->parentWidget()->window();
        QTimer::singleShot(0, owner, [owner]() {
            const QWidget* active = QApplication::activeWindow();
            if (owner->isVisible() && (active == nullptr || !active->isVisible())) {
                owner->activateWindow();
            }
        });
        return false;
    }
};

} // namespace

void ReturnFocusFromClosedDialogs(QApplication& P_APP) {
    P_APP.installEventFilter(new TDialogFocus(&P_APP));
}
