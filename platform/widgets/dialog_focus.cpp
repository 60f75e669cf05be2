#include "platform/widgets/dialog_focus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

// How long after a window closes the loss of the focus is taken for its doing. The window
// system reports it a moment later, and Qt waits a little more before it believes it.
constexpr qint64 kClosingMs = 1000;

class TDialogFocus : public QObject {
public:
    explicit TDialogFocus(QApplication& P_APP) : QObject(&P_APP) {
        P_APP.installEventFilter(this);
        connect(&P_APP, &QGuiApplication::focusWindowChanged, this, [this](QWindow* P_WINDOW) {
            if (P_WINDOW == nullptr && PVT_closed.isValid() && PVT_closed.elapsed() < kClosingMs) {
                PVT_ScheduleReturn();
            }
        });
    }

protected:
    bool eventFilter(QObject* P_OBJ, QEvent* P_EV) override {
        // Every event of the program passes here: the two that matter are picked out first.
        const QEvent::Type event = P_EV->type();
        if ((event != QEvent::WindowActivate && event != QEvent::Hide) || !P_OBJ->isWidgetType()) {
            return false;
        }
        auto* w = static_cast<QWidget*>(P_OBJ);
        // Dialogs, tool windows (the calculator) and the main window; no menu, tool tip or
        // splash.
        const Qt::WindowType type = w->windowType();
        if (!w->isWindow() || (type != Qt::Dialog && type != Qt::Window && type != Qt::Tool)) {
            return false;
        }
        if (event == QEvent::WindowActivate) {
            std::erase(PVT_recent, w);
            std::erase_if(PVT_recent, [](const QPointer<QWidget>& P_W) { return P_W.isNull(); });
            PVT_recent.emplace_back(w);
            PVT_closed.invalidate();
        } else if (!P_EV->spontaneous()) {
            PVT_closed.start();
            PVT_ScheduleReturn();
        }
        return false;
    }

private:
    // Once the window system has had its say: a window manager activates a window itself.
    void PVT_ScheduleReturn() {
        QTimer::singleShot(0, this, [this]() {
            const QWidget* active = QApplication::activeWindow();
            if (active != nullptr && active->isVisible()) {
                return;
            }
            const auto last = std::find_if(
                PVT_recent.rbegin(), PVT_recent.rend(),
                [](const QPointer<QWidget>& P_W) { return !P_W.isNull() && P_W->isVisible(); });
            if (last != PVT_recent.rend()) {
                (*last)->activateWindow();
            }
        });
    }

    // The windows in the order they were last activated, the latest last.
    std::vector<QPointer<QWidget>> PVT_recent;
    QElapsedTimer PVT_closed; // since a window of the program closed
};

} // namespace

void ReturnFocusFromClosedDialogs(QApplication& P_APP) {
    new TDialogFocus(P_APP);
}
