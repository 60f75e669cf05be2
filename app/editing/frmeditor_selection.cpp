// The status labels that follow the current editor, the shared handlers of the editors' key,
// mouse and focus events, and column mode's window side.
#include "app/dialogs/frmyesno.h"
#include "app/editing/column_editor.h"
#include "app/editing/shift_state_qt.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

QString qsBool(bool P_B) {
    return P_B ? QStringLiteral("true") : QStringLiteral("false");
}

// Formats a pair as "x,y": 40 and 12 give "40,12". Used for mouse positions and column-mode
// corners.
QString qsPair(int64_t P_IA, int64_t P_IB) {
    return QString::number(P_IA) + ',' + QString::number(P_IB);
}

} // namespace

// Refreshes the selection labels from SE and enables the commands that depend on the selection,
// the clipboard and the text length. While a call runs, bInUpdateSelection makes any nested call
// return at once, and without SE nothing changes. The shift-state label is rewritten only when
// P_BSHIFTSTATE is true, so a caller passing false keeps the text an Enter handler wrote.
void TfrmEditor::UpdateSelection(bool P_BSHIFTSTATE, TShiftState P_SHIFT) {
    if (Tracking.bInUpdateSelection || !SE) {
        return;
    }
    Tracking.bInUpdateSelection = true;
    // Indexed by the integer value of SelectionMode(), so this order has to match that enum's
    // values 0 to 3.
    static const char* const gModes[] = {"normal", "line", "column", "current"};
    const bool bAvail = SE->SelAvail();
    const int64_t i8Start = SE->SelStart();
    const int64_t i8End = SE->SelEnd();
    lblSelStartValue->setText(QString::number(i8Start));
    lblSelEndValue->setText(QString::number(i8End));
    // Start 10 and end 14 show a length of 4.
    lblsellenvalue->setText(QString::number(i8End - i8Start));
    lblselavailvalue->setText(qsBool(bAvail));
    lblselectionmodevalue->setText(gModes[static_cast<int>(SE->SelectionMode())]);
    lblcolumnmodevalue->setText(qsBool(ColumnMode.bColumnMode));
    lblcolmodestartxyvalue->setText(qsPair(ColumnMode.iColStartX, ColumnMode.iColStartY));
    lblcolmodeendxyvalue->setText(qsPair(ColumnMode.iColEndX, ColumnMode.iColEndY));
    if (P_BSHIFTSTATE) {
        lblShiftStateValue->setText(QString::fromLatin1(saShiftState(P_SHIFT)));
    }
    for (const TCommand c : {TCommand::Cut, TCommand::Copy, TCommand::UpperCase,
                             TCommand::LowerCase, TCommand::ProperCase}) {
        Commands.SetEnabled(c, bAvail);
    }
    // Paste follows the flag that PVT_StartSelectionTracking's clipboard handler caches; the
    // clipboard is not read here.
    Commands.SetEnabled(TCommand::Paste, PVT_bClipboardText);
    // Select All and Go to Line need at least one byte of text.
    const bool bText = SE->GetTextLen() > 0;
    Commands.SetEnabled(TCommand::SelectAll, bText);
    Commands.SetEnabled(TCommand::GotoLine, bText);
    Tracking.bInUpdateSelection = false;
}

void TfrmEditor::ColumnModeOff() {
    ColumnMode.Off();
}

void TfrmEditor::UpdateColumnMode() {
    if (SE) {
        ColumnMode.Update(TVareColumnEditor(*SE));
    }
}

// Gives an editor key to column mode through a TVareColumnEditor over SE, with the key's text as
// UTF-8 bytes. P_U2KEY is a reference, and setting it to 0 when column mode consumed the key is
// what keeps the editor from handling it. That works only because KeyDown is connected directly.
// SE must be set.
void TfrmEditor::ColumnModeKeyDown(uint16_t& P_U2KEY, TShiftState P_SHIFT,
                                   const QString& P_SATEXT) {
    TVareColumnEditor editor(*SE);
    const QByteArray text = P_SATEXT.toUtf8();
    const TColumnMode::TKeyResult r =
        ColumnMode.KeyDown(editor, P_U2KEY, P_SHIFT, std::string(text.data(), size_t(text.size())));
    // The explanation appears once, on the first entry into column mode, while the options exist
    // and the read flag is clear.
    if (r.bEntered && EditorOptions && !EditorOptions->bColumnModeMsgRead) {
        EditorOptions->bColumnModeMsgRead = true;
        ShowMessage(this, gsaColumnModeExplanation);
    }
    if (r.bConsumed) {
        P_U2KEY = 0;
    }
    UpdateSelection(true, P_SHIFT);
}

void TfrmEditor::PVT_MouseLabel(int32_t P_IX, int32_t P_IY) {
    lblMouseValue->setText(qsPair(P_IX, P_IY));
}

// True only when the shift state or position differs from the last recorded one; it then records
// both and shows the position. LastShiftState is shared with PVT_bEditorKey, so a key pressed with
// other modifiers makes the next mouse event count as changed even at the same place.
bool TfrmEditor::PVT_bMouseChanged(TShiftState P_SHIFT, int32_t P_IX, int32_t P_IY) {
    if (P_SHIFT == Tracking.LastShiftState && P_IX == Tracking.LastMouseX &&
        P_IY == Tracking.LastMouseY) {
        return false;
    }
    Tracking.LastShiftState = P_SHIFT;
    Tracking.LastMouseX = P_IX;
    Tracking.LastMouseY = P_IY;
    PVT_MouseLabel(P_IX, P_IY);
    return true;
}

// A key repeating with the same modifiers returns false after its first event, so the labels are
// not refreshed on each repeat.
bool TfrmEditor::PVT_bEditorKey(uint16_t P_U2KEY, TShiftState P_SHIFT) {
    if (P_SHIFT == Tracking.LastShiftState && P_U2KEY == Tracking.LastKeyPress) {
        return false;
    }
    Tracking.LastShiftState = P_SHIFT;
    Tracking.LastKeyPress = P_U2KEY;
    UpdateSelection(true, P_SHIFT);
    lblKeyValue->setText(QString::number(P_U2KEY));
    return true;
}

// PVT_StopSelectionTracking undoes every one of these connections with disconnect(this).
void TfrmEditor::PVT_WireSelectionEvents(VareEditor* P_SE) {
    Commands.ClearEditorKeys(*P_SE);
    // Direct, so a column key can keep the editor from processing it.
    connect(
        P_SE, &VareEditor::KeyDown, this,
        [this](uint16_t& key, Qt::KeyboardModifiers mods, const QString& text) {
            const TShiftState shift = KeyShiftState(mods);
            // The labels are refreshed before column mode runs; column mode may zero the key and
            // then refreshes them again itself.
            PVT_bEditorKey(key, shift);
            ColumnModeKeyDown(key, shift, text);
        },
        Qt::DirectConnection);
    connect(P_SE, &VareEditor::KeyUp, this, [this](uint16_t key, Qt::KeyboardModifiers mods) {
        const TShiftState shift = KeyShiftState(mods);
        // The key's edit is made by now, so the labels show it even for a repeated key.
        if (!PVT_bEditorKey(key, shift)) {
            UpdateSelection(true, shift);
        }
    });
    connect(P_SE, &VareEditor::KeyPress, this, [this](const QString& text) {
        lblKeyPressValue->setText(text);
        UpdateSelection(false);
    });
    // Clicks refresh only the start and end labels, not the command states.
    auto selectionLabels = [this] {
        lblSelStartValue->setText(QString::number(SE->SelStart()));
        lblSelEndValue->setText(QString::number(SE->SelEnd()));
    };
    connect(P_SE, &VareEditor::Click, this, selectionLabels);
    connect(P_SE, &VareEditor::DblClick, this, selectionLabels);
    connect(P_SE, &VareEditor::Enter, this, [this] {
        lblShiftStateValue->setText(QStringLiteral("On Enter Event"));
        UpdateSelection(false);
    });
    connect(P_SE, &VareEditor::Exit, this,
            [this] { lblShiftStateValue->setText(QStringLiteral("On Exit Event")); });
    connect(P_SE, &VareEditor::GutterClick, this, [this](int32_t x, int32_t y, int32_t) {
        lblShiftStateValue->setText(QStringLiteral("OnGutterClick Event"));
        PVT_MouseLabel(x, y);
    });
    connect(P_SE, &VareEditor::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, int32_t x,
                   int32_t y) {
                // Modifiers and held buttons are merged into one set, so ssLeft means the left
                // button is down.
                const TShiftState shift = ShiftStateFromQt(mods, buttons);
                // A plain left press ends column mode even at the last press's place.
                if ((shift & ssLeft) && !(shift & ssAlt)) {
                    ColumnModeOff();
                }
                if (PVT_bMouseChanged(shift, x, y)) {
                    UpdateSelection(true, shift);
                }
            });
    connect(P_SE, &VareEditor::MouseMove, this,
            [this](Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, int32_t x, int32_t y) {
                // A move only updates column mode; the labels change on press and release.
                if (PVT_bMouseChanged(ShiftStateFromQt(mods, buttons), x, y)) {
                    UpdateColumnMode();
                }
            });
    connect(P_SE, &VareEditor::MouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, int32_t x,
                   int32_t y) {
                const TShiftState shift = ShiftStateFromQt(mods, buttons);
                if (PVT_bMouseChanged(shift, x, y)) {
                    UpdateSelection(true, shift);
                }
            });
}

// Must be paired with PVT_StopSelectionTracking, which removes the event filter and the editors'
// connections made here.
void TfrmEditor::PVT_StartSelectionTracking() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Read once per change, not on every key: asking the clipboard may wait for its owner.
    auto clipboardChanged = [this, clipboard] {
        PVT_bClipboardText = !clipboard->text().isEmpty();
        UpdateSelection(false);
    };
    connect(clipboard, &QClipboard::dataChanged, this, clipboardChanged);
    // Read once now so that Paste is enabled correctly before the clipboard first changes.
    PVT_bClipboardText = !clipboard->text().isEmpty();
    for (VareEditor* se : LanguageEditors) {
        PVT_WireSelectionEvents(se);
    }
    qApp->installEventFilter(this);
}

void TfrmEditor::PVT_StopSelectionTracking() {
    qApp->removeEventFilter(this);
    for (VareEditor* se : LanguageEditors) {
        se->disconnect(this);
    }
}

// Mouse events on the window itself, outside the editors, refresh the labels every time, with no
// change test.
void TfrmEditor::mousePressEvent(QMouseEvent* e) {
    PVT_WindowMouse(e->position().toPoint(), ShiftStateFromQt(e->modifiers(), e->buttons()));
}

void TfrmEditor::mouseMoveEvent(QMouseEvent* e) {
    PVT_WindowMouse(e->position().toPoint(), ShiftStateFromQt(e->modifiers(), e->buttons()));
}

void TfrmEditor::mouseReleaseEvent(QMouseEvent* e) {
    PVT_WindowMouse(e->position().toPoint(), ShiftStateFromQt(e->modifiers(), e->buttons()));
}

// Shows the position and the vertical wheel delta, such as "40,12 -120"; Qt counts 120 per
// 15-degree notch.
void TfrmEditor::wheelEvent(QWheelEvent* e) {
    const QPoint pt = e->position().toPoint();
    lblMouseValue->setText(qsPair(pt.x(), pt.y()) + ' ' + QString::number(e->angleDelta().y()));
    UpdateSelection(true, ShiftStateFromQt(e->modifiers(), e->buttons()));
}

void TfrmEditor::PVT_WindowMouse(QPoint P_PT, TShiftState P_SHIFT) {
    PVT_MouseLabel(P_PT.x(), P_PT.y());
    UpdateSelection(true, P_SHIFT);
}
