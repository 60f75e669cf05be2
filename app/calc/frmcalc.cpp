/*
 * A calculator tool window whose widgets sit at fixed pixel positions worked out from the layout
 * constants, with every button built from one table. Each button, key or background click calls
 * one of five actions. Each action forwards to the TCalcEngine member, then copies the engine's
 * display and operands onto the fields through PVT_ShowState. The hex display follows the decimal
 * display through its textChanged signal, so nothing writes it directly. Three fields and a
 * warning label are placed below the fixed client area, outside the visible window.
 */
#include "app/calc/frmcalc.h"

#include "app/dialogs/frmyesno.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <string_view>

namespace {

// How a click is routed: digits and operators feed the engine with saArg, functions call
// ImmediateOperator by name, and Cancel and ClearEntry have their own handlers.
enum class TCalcAction { Digit, Operator, Function, Cancel, ClearEntry };

struct TCalcButton {
    const char* saCaption;
    const char* saHint; // nullptr: none
    TCalcAction Action;
    const char* saArg; // the digit, operator character or function name
    // The grid cell, rows 0-3 and columns 0-7, which PVT_BuildButtons turns into a pixel
    // rectangle.
    int iRow;
    int iColumn;
};

// The digit pad in columns 0-3, "C", "CE" and the sign and reciprocal in column 4, the other
// functions in columns 5-7.
const TCalcButton gCalcButtons[] = {
    {"7", nullptr, TCalcAction::Digit, "7", 0, 0},
    {"8", nullptr, TCalcAction::Digit, "8", 0, 1},
    {"9", nullptr, TCalcAction::Digit, "9", 0, 2},
    {"/", "Divide", TCalcAction::Operator, "/", 0, 3},
    {"4", nullptr, TCalcAction::Digit, "4", 1, 0},
    {"5", nullptr, TCalcAction::Digit, "5", 1, 1},
    {"6", nullptr, TCalcAction::Digit, "6", 1, 2},
    {"x", "Multiply", TCalcAction::Operator, "*", 1, 3},
    {"1", nullptr, TCalcAction::Digit, "1", 2, 0},
    {"2", nullptr, TCalcAction::Digit, "2", 2, 1},
    {"3", nullptr, TCalcAction::Digit, "3", 2, 2},
    {"-", "Subtract", TCalcAction::Operator, "-", 2, 3},
    {"0", nullptr, TCalcAction::Digit, "0", 3, 0},
    {".", "Decimal Point", TCalcAction::Digit, ".", 3, 1},
    {"=", "Equal", TCalcAction::Operator, "=", 3, 2},
    {"+", "Add", TCalcAction::Operator, "+", 3, 3},
    {"C", "Cancel - Resets Everything", TCalcAction::Cancel, "", 0, 4},
    {"CE", "Clear Current Entry", TCalcAction::ClearEntry, "", 1, 4},
    {"+/-", "Change Sign of Number - Positive/Negative Toggle", TCalcAction::Function, "signflip",
     2, 4},
    {"1/x", "1 Divided by number on Display", TCalcAction::Function, "onedivideby", 3, 4},
    {"sqr", "Square", TCalcAction::Function, "sqr", 0, 5},
    {"sqrt", "Square Root", TCalcAction::Function, "sqrt", 1, 5},
    {"exp", "Exponentiate", TCalcAction::Function, "exp", 2, 5},
    {"ln", "Calculate logarithm", TCalcAction::Function, "ln", 3, 5},
    {"%",
     "Percent - ( Note: This one works great first call, but consecutive calls might have "
     "undesired results until you hit \"C\" to Cancel (reset) everything.",
     TCalcAction::Function, "%", 0, 6},
    {"arccos", "Return inverse cosine", TCalcAction::Function, "arccos", 1, 6},
    {"arcsin", "Return inverse sine", TCalcAction::Function, "arcsin", 2, 6},
    {"arcosh", "Return inverse hyperbolic cosine", TCalcAction::Function, "arcosh", 3, 6},
    {"cosh", "Return hyperbolic cosine", TCalcAction::Function, "cosh", 0, 7},
    {"sinh", "Return hyperbolic sine", TCalcAction::Function, "sinh", 1, 7},
    {"tanh", "Return hyperbolic tangent", TCalcAction::Function, "tanh", 2, 7},
};

constexpr int kMargin = 8;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 32;
constexpr int kGap = 4;
constexpr int kColumns = 8;
constexpr int kRows = 4;
constexpr int kDisplayHeight = 30;
constexpr int kHexHeight = 24;
// Top of the button grid: the margin, then the decimal and hex displays, each followed by a gap,
// so 8 + 30 + 4 + 24 + 4 = 70.
constexpr int kPadTop = kMargin + kDisplayHeight + kGap + kHexHeight + kGap;
// Eight 60-pixel columns with 4-pixel gaps between them, plus both margins: 16 + 8 * 64 - 4 = 524.
constexpr int kClientWidth = 2 * kMargin + kColumns * (kButtonWidth + kGap) - kGap;
// 70 + 4 * 36 - 4 + 8 = 218; anything placed lower lies outside the fixed size the constructor
// sets.
constexpr int kClientHeight = kPadTop + kRows * (kButtonHeight + kGap) - kGap + kMargin;
// Width of both displays and the warning: 524 - 16 = 508.
constexpr int kWideField = kClientWidth - 2 * kMargin;

// A labelled field of the area below the visible client area, in row P_IROW.
QLineEdit* AddHiddenField(QWidget* P_PARENT, const char* P_SALABEL, int P_IROW) {
    // Rows start one margin below the client area, each 28 pixels on: row 0 at y = 226, row 1 at
    // 254, row 2 at 282. The warning label takes the next slot at 310.
    const int y = kClientHeight + kMargin + P_IROW * (kHexHeight + kGap);
    // The label and the edit are children of P_PARENT, which deletes them with itself.
    auto* lbl = new QLabel(QString::fromLatin1(P_SALABEL), P_PARENT);
    lbl->setGeometry(kMargin, y, 60, kHexHeight);
    auto* edt = new QLineEdit(P_PARENT);
    edt->setGeometry(kMargin + 64, y, 200, kHexHeight);
    // Out of view, so out of the tab order too.
    edt->setFocusPolicy(Qt::NoFocus);
    return edt;
}

} // namespace

TfrmCalc::TfrmCalc(QWidget* P_OWNER) : QWidget(P_OWNER, Qt::Tool) {
    setObjectName("frmCalc");
    setWindowTitle("Calculator");
    // The fixed size matches the grid exactly, which is what keeps the fields placed below it out
    // of view.
    setFixedSize(kClientWidth, kClientHeight);

    vareDisplay = new QLineEdit(this);
    vareDisplay->setObjectName("vareDisplay");
    vareDisplay->setGeometry(kMargin, kMargin, kWideField, kDisplayHeight);
    // Read-only, so its text changes only through PVT_ShowState.
    vareDisplay->setReadOnly(true);
    vareDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = vareDisplay->font();
    bold.setBold(true);
    vareDisplay->setFont(bold);

    vareDisplayHex = new QLineEdit(this);
    vareDisplayHex->setObjectName("vareDisplayHex");
    vareDisplayHex->setGeometry(kMargin, kMargin + kDisplayHeight + kGap, kWideField, kHexHeight);
    vareDisplayHex->setReadOnly(true);
    vareDisplayHex->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    vareDisplayHex->setToolTip("Hexdecimal Output");
    // The hex text is derived from every change of the decimal text, so PVT_ShowState only has to
    // set vareDisplay.
    connect(vareDisplay, &QLineEdit::textChanged, this, [this](const QString& P_QS) {
        vareDisplayHex->setText(qsFromBytes(saCalcHexDisplay(saFromQs(P_QS))));
    });

    PVT_BuildButtons();

    vareCurrent = AddHiddenField(this, "current", 0);
    vareCurrent->setObjectName("vareCurrent");
    vareOperator = AddHiddenField(this, "Oper", 1);
    vareOperator->setObjectName("vareOperator");
    vareLast = AddHiddenField(this, "Last", 2);
    vareLast->setObjectName("vareLast");
    lblWarning = new QLabel(
        "WE RECOMMEND SAVING YOUR WORK BEFORE USING THE CALCULATOR (Experimental but useful)",
        this);
    lblWarning->setObjectName("lblWarning");
    // Two field heights tall, in the slot after the three hidden rows.
    lblWarning->setGeometry(kMargin, kClientHeight + kMargin + 3 * (kHexHeight + kGap), kWideField,
                            2 * kHexHeight);
    lblWarning->setWordWrap(true);
    lblWarning->setFont(bold);
    QPalette white = lblWarning->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblWarning->setPalette(white);

    // Filters every child that exists at this point, so a key typed on any button or field reaches
    // PVT_bKeyPress first; a widget created after this loop would not be filtered.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->installEventFilter(this);
    }
    // Fills the fields from the engine's starting state before any showing.
    PVT_ShowState();
}

void TfrmCalc::PVT_BuildButtons() {
    // One button per table entry. Its cell gives its rectangle, e.g. column 5, row 1 lies at x = 8
    // + 5 * 64 = 328, y = 70 + 36 = 106.
    for (const TCalcButton& b : gCalcButtons) {
        auto* btn = new QPushButton(QString::fromLatin1(b.saCaption), this);
        btn->setGeometry(kMargin + b.iColumn * (kButtonWidth + kGap),
                         kPadTop + b.iRow * (kButtonHeight + kGap), kButtonWidth, kButtonHeight);
        if (b.saHint) {
            btn->setToolTip(QString::fromLatin1(b.saHint));
        }
        // Each lambda captures its own std::string copy by value.
        const std::string saArg = b.saArg;
        switch (b.Action) {
        case TCalcAction::Digit:
            connect(btn, &QPushButton::clicked, this, [this, saArg] { DigitPress(saArg); });
            break;
        case TCalcAction::Operator:
            // Only the first character is passed: '*' from the "x" button, '=' from equals.
            connect(btn, &QPushButton::clicked, this, [this, saArg] { NormalOperator(saArg[0]); });
            break;
        case TCalcAction::Function:
            connect(btn, &QPushButton::clicked, this, [this, saArg] { ImmediateOperator(saArg); });
            break;
        case TCalcAction::Cancel:
            // btnC and btnCE are assigned only here, from the table's single Cancel and ClearEntry
            // entries.
            btnC = btn;
            connect(btn, &QPushButton::clicked, this, &TfrmCalc::btnCClick);
            break;
        case TCalcAction::ClearEntry:
            btnCE = btn;
            connect(btn, &QPushButton::clicked, this, &TfrmCalc::btnCEClick);
            break;
        }
    }
}

void TfrmCalc::DigitPress(const std::string& p_saDigit) {
    // Each action forwards to the engine and then redraws the fields from it, so the engine holds
    // the only copy of the calculator's values.
    PVT_Engine.DigitPress(p_saDigit);
    PVT_ShowState();
}

void TfrmCalc::NormalOperator(char p_ch) {
    PVT_Engine.NormalOperator(p_ch);
    PVT_ShowState();
}

void TfrmCalc::ImmediateOperator(const std::string& p_saOperator) {
    PVT_Engine.ImmediateOperator(p_saOperator);
    PVT_ShowState();
}

void TfrmCalc::btnCClick() {
    PVT_Engine.Cancel();
    PVT_ShowState();
}

void TfrmCalc::btnCEClick() {
    PVT_Engine.ClearEntry();
    PVT_ShowState();
}

void TfrmCalc::PVT_ShowState() {
    // vareOperator is left as it is; only the display and the two operands are refreshed.
    vareDisplay->setText(qsFromBytes(PVT_Engine.saDisplay()));
    vareCurrent->setText(qsFromBytes(saCalcNumberText(PVT_Engine.Op1())));
    vareLast->setText(qsFromBytes(saCalcNumberText(PVT_Engine.Op2())));
}

void TfrmCalc::setVisible(bool P_BVISIBLE) {
    // Only on a change from hidden to shown. The calculator is centred on the owner's top-level
    // window: for a 1000x800 window at 0,0 the centre 500,400 minus 262,109 puts it at 238,291.
    if (P_BVISIBLE && !isVisible() && parentWidget()) {
        move(parentWidget()->window()->geometry().center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::setVisible(P_BVISIBLE);
}

void TfrmCalc::showEvent(QShowEvent* P_EV) {
    // A restore from the task bar is no new showing.
    if (!P_EV->spontaneous()) {
        // The reset goes through the C button's handler, so the fields are refreshed as well.
        btnCClick();
    }
    QWidget::showEvent(P_EV);
}

bool TfrmCalc::PVT_bKeyPress(const QKeyEvent& P_EV) {
    const QString qs = P_EV.text();
    // With Ctrl or Alt the key is a command of its own, not a character.
    if (qs.size() != 1 || (P_EV.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    // A character outside Latin-1 comes back as 0 and matches no branch below, so it falls through
    // to false.
    const char ch = qs[0].toLatin1();
    if (ch >= '0' && ch <= '9') {
        DigitPress(std::string(1, ch));
    } else if (ch != 0 && std::string_view("%*+-/\\").find(ch) != std::string_view::npos) {
        NormalOperator(ch);
    } else if (ch == 'C' || ch == 'c') {
        btnCClick();
    } else {
        return false;
    }
    return true;
}

bool TfrmCalc::eventFilter(QObject* P_OBJ, QEvent* P_EV) {
    // A handled key is consumed here and the focused widget never sees it; any other event gets
    // QWidget::eventFilter's answer.
    if (P_EV->type() == QEvent::KeyPress && PVT_bKeyPress(static_cast<QKeyEvent&>(*P_EV))) {
        return true;
    }
    return QWidget::eventFilter(P_OBJ, P_EV);
}

void TfrmCalc::keyPressEvent(QKeyEvent* P_EV) {
    // Keys delivered to the window itself; unhandled ones go on to the base class.
    if (!PVT_bKeyPress(*P_EV)) {
        QWidget::keyPressEvent(P_EV);
    }
}

void TfrmCalc::mousePressEvent(QMouseEvent* P_EV) {
    // Taking the press makes the release come here.
    P_EV->setAccepted(P_EV->button() == Qt::LeftButton);
}

void TfrmCalc::mouseReleaseEvent(QMouseEvent* P_EV) {
    // The release must be left-button and inside the window's rectangle, so dragging out before
    // releasing does nothing.
    if (P_EV->button() == Qt::LeftButton && rect().contains(P_EV->position().toPoint())) {
        ImmediateOperator("exp");
    }
}
