// The window's preview of every key pressed in it: the key labels, then the command table.
#include "app/editing/shift_state_qt.h"
#include "app/window/frmeditor.h"
#include "platform/editor/keys.h"

#include <QKeyEvent>
#include <QLabel>

bool TfrmEditor::FormKeyDown(const QKeyEvent& P_EV) {
    const Qt::KeyboardModifiers mods = P_EV.modifiers();
    lblKeyValue->setText(
        QString::number(VirtualKeyFromQt(P_EV.key(), mods.testFlag(Qt::KeypadModifier))));
    lblShiftStateValue->setText(QString::fromLatin1(saShiftState(KeyShiftState(mods))));
    const QString text = P_EV.text();
    if (!text.isEmpty()) {
        lblKeyPressValue->setText(text + '(' + QString::number(text.at(0).unicode()) + ')');
    }
    return Commands.bKeyDown(QKeyCombination(mods & ~Qt::KeypadModifier, Qt::Key(P_EV.key())));
}
