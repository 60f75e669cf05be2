#pragma once
// The calculator: a non-modal tool window over TCalcEngine with a decimal and a hexadecimal
// display, digit and operator buttons and a block of function buttons.
#include "features/calc/calc_engine.h"

#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCalc : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCalc(QWidget* P_OWNER);

    QLineEdit* vareDisplay;
    QLineEdit* vareDisplayHex;
    QPushButton* btnC;
    QPushButton* btnCE;
    // Below the visible client area: the running result, an operator field that nothing writes,
    // the second operand, and a warning.
    QLineEdit* vareCurrent;
    QLineEdit* vareOperator;
    QLineEdit* vareLast;
    QLabel* lblWarning;

    const TCalcEngine& Engine() const { return PVT_Engine; }

    void DigitPress(const std::string& p_saDigit);
    void NormalOperator(char p_ch);
    void ImmediateOperator(const std::string& p_saOperator);
    void btnCClick();
    void btnCEClick();

    // Centred on the owner each time it is shown.
    void setVisible(bool P_BVISIBLE) override;

protected:
    // Every showing starts from a reset.
    void showEvent(QShowEvent* P_EV) override;
    // The window sees the keys before the control that has the focus.
    bool eventFilter(QObject* P_OBJ, QEvent* P_EV) override;
    void keyPressEvent(QKeyEvent* P_EV) override;
    // A click on the window's background works as the "exp" button.
    void mousePressEvent(QMouseEvent* P_EV) override;
    void mouseReleaseEvent(QMouseEvent* P_EV) override;

private:
    void PVT_BuildButtons();
    // The typed character's command; false for keys the calculator leaves alone.
    bool PVT_bKeyPress(const QKeyEvent& P_EV);
    // The engine's state onto the fields.
    void PVT_ShowState();

    TCalcEngine PVT_Engine;
};
