// The calculator window as the user works it: mouse clicks on its buttons and background, keys
// on the widget that has the focus, the displays read back from the window, and its life as a
// tool window of the main window.
#include "app/calc/frmcalc.h"
#include "app/window/frmeditor.h"
#include "tests/support/app/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Finds the button whose caption is exactly P_SACAPTION. A missing or doubled caption fails the
// test; nullptr comes back when none matches, and with doubles the last match is returned.
QPushButton* Button(TfrmCalc& P_FRM, const std::string& P_SACAPTION) {
    QPushButton* found = nullptr;
    for (QPushButton* b : P_FRM.findChildren<QPushButton*>()) {
        if (b->text().toStdString() == P_SACAPTION) {
            EXPECT_EQ(found, nullptr) << "two buttons read " << P_SACAPTION;
            found = b;
        }
    }
    EXPECT_NE(found, nullptr) << "no button reads " << P_SACAPTION;
    return found;
}

// Clicks the buttons whose captions P_SACAPTIONS lists, separated by blanks.
void Click(TfrmCalc& P_FRM, const std::string& P_SACAPTIONS) {
    std::istringstream in(P_SACAPTIONS);
    std::string sa;
    // Extraction splits on whitespace, so "1 2 . 5" clicks four buttons. A caption containing a
    // blank could not be clicked this way.
    while (in >> sa) {
        QPushButton* b = Button(P_FRM, sa);
        // ASSERT leaves only this helper, so the captions after a missing one are not clicked.
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }
}

// Types P_SA into whatever widget of the calculator has the keyboard focus.
void Type(TfrmCalc& P_FRM, const std::string& P_SA) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    // Keys that landed in another window would not exercise the calculator, so the focus has to be
    // inside it.
    ASSERT_EQ(focus->window(), &P_FRM) << "the focus is outside the calculator";
    QTest::keyClicks(focus, QString::fromLatin1(P_SA.data(), static_cast<qsizetype>(P_SA.size())));
}

// A tool window counts as active along with its owner (QWidget::isActiveWindow); the keys go to
// the window the application has made active.
bool bBecomesActive(QWidget* P_W) {
    // qWaitFor keeps the event loop running while it polls and returns false when its default
    // timeout runs out.
    return QTest::qWaitFor([P_W] { return QApplication::activeWindow() == P_W; });
}

std::string saDisplay(const TfrmCalc& P_FRM) {
    return P_FRM.vareDisplay->text().toStdString();
}

std::string saHex(const TfrmCalc& P_FRM) {
    return P_FRM.vareDisplayHex->text().toStdString();
}

// A calculator shown and active over a plain owner window.
class CalcWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The owner is shown first so that the calculator, created as its child, has a visible
        // window to stay over.
        owner.resize(800, 600);
        owner.show();
        // There is no delete: destroying owner deletes the calculator as its child.
        frm = new TfrmCalc(&owner);
        frm->show();
        frm->activateWindow();
        // Every test starts with the calculator as the application's active window, so clicks and
        // keys reach it.
        ASSERT_TRUE(bBecomesActive(frm));
    }
    QWidget owner;
    TfrmCalc* frm = nullptr; // owned by owner
};

struct SequenceCase {
    const char* buttons;
    const char* display;
    const char* hex;
};

class ButtonSequence : public CalcWindow, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(ButtonSequence, ShowsItsResultInBothDisplays) {
    Click(*frm, GetParam().buttons);
    EXPECT_EQ(saDisplay(*frm), GetParam().display) << GetParam().buttons;
    EXPECT_EQ(saHex(*frm), GetParam().hex) << GetParam().buttons;
}

// The hex display always shows sixteen digits, so zero reads as sixteen zeros.
constexpr const char* kZeros = "0000000000000000";
constexpr const char* kDivideByZero = "Divide by Zero! To infinity and beyond!";

// Example: "1 2 . 5 + 7 . 5 =" computes 12.5 + 7.5 = 20, which the hex display shows as 14 padded
// to sixteen digits. Non-integer results, negatives, messages and the sixteen-digit
// 1000000000000000 all show kZeros in hex in these cases.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ButtonSequence,
    ::testing::Values(
        SequenceCase{"1 2 . 5 + 7 . 5 =", "20", "0000000000000014"},
        SequenceCase{"5 / 0 =", kDivideByZero, kZeros},
        SequenceCase{"9 sqrt", "3", "0000000000000003"},
        // A function's result goes on as the number being typed.
        SequenceCase{"9 sqrt 1", "31", "000000000000001F"}, SequenceCase{"2 +/-", "-2", kZeros},
        SequenceCase{"2 arccos", "Error", kZeros},
        SequenceCase{"0 ln", "log requires positive numbers", kZeros},
        SequenceCase{"0 sqrt", "sqrt requires positive numbers", kZeros},
        SequenceCase{"5 0 %", "0.5", kZeros}, SequenceCase{"2 0 0 + 1 0 %", "2.1", kZeros},
        // No precedence: each operator completes the one before.
        SequenceCase{"2 + 3 x", "5", "0000000000000005"},
        SequenceCase{"2 + 3 x 4 =", "20", "0000000000000014"},
        // An operator pressed twice only replaces the pending one.
        SequenceCase{"6 + x 7 =", "42", "000000000000002A"},
        SequenceCase{"6 - + 7 =", "13", "000000000000000D"},
        SequenceCase{"2 / 3 =", "0.666666666666667", kZeros},
        SequenceCase{"1 . 2 . 3", "1.23", kZeros},
        // The point continues the text on the display, even after an operator.
        SequenceCase{"2 + . 5 =", "4.5", kZeros},
        SequenceCase{"5 + 3 CE 4 =", "9", "0000000000000009"},
        SequenceCase{"5 + 3 C 4 + 1 =", "5", "0000000000000005"},
        // Failures of the functions and operators.
        SequenceCase{"0 1/x", "Error", kZeros}, SequenceCase{"7 1 0 exp", "Error", kZeros},
        SequenceCase{"9 9 9 9 9 9 9 9 9 9 sqr sqr sqr sqr sqr", "Error", kZeros},
        SequenceCase{"7 0 0 exp x 7 0 0 exp =", "Error", kZeros},
        SequenceCase{"1 0 / 0 %", kDivideByZero, kZeros},
        // A message is no number: reading it shows "ERROR" and computes nothing.
        SequenceCase{"5 / 0 = sqrt", "ERROR", kZeros}, SequenceCase{"5 / 0 = +", "ERROR", kZeros},
        SequenceCase{"0 ln +", "ERROR", kZeros}, SequenceCase{"0 ln %", "ERROR", kZeros},
        SequenceCase{"5 + 0 ln = 3 =", "8", "0000000000000008"},
        // A digit or point after a message starts a new number.
        SequenceCase{"5 / 0 = 4", "4", "0000000000000004"}, SequenceCase{"5 / 0 = .", "0.", kZeros},
        SequenceCase{"2 arccos 5", "5", "0000000000000005"},
        // "Error" reads as zero.
        SequenceCase{"2 arccos + 3 =", "3", "0000000000000003"},
        // The hexadecimal display.
        SequenceCase{"2 5 5", "255", "00000000000000FF"},
        SequenceCase{"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5", "123456789012345", "00007048860DDF79"},
        SequenceCase{"1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "1000000000000000", kZeros},
        // Typing stops at twenty characters.
        SequenceCase{"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "11111111111111111111",
                     kZeros}));

struct KeyCase {
    const char* keys;
    const char* display;
};

class Keys : public CalcWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, TypedOnTheFocusedControlWorkTheCalculator) {
    Type(*frm, GetParam().keys);
    EXPECT_EQ(saDisplay(*frm), GetParam().display) << GetParam().keys;
}

// The keys work like the buttons, with exceptions. "12.5" shows 125 because the point key adds
// nothing. "c" clears. In "9+1C2+3+" only the 2+3 after the clear counts, giving 5.
INSTANTIATE_TEST_SUITE_P(
    Typed, Keys,
    ::testing::Values(KeyCase{"12.5", "125"}, KeyCase{"7*6+", "42"}, KeyCase{"9-4/", "5"},
                      KeyCase{"8/2*", "4"}, KeyCase{"9+1c", "0"}, KeyCase{"9+1C2+3+", "5"},
                      // The keyboard's "%" and "\" are pending operators that compute nothing.
                      KeyCase{"50%3+", "3"}, KeyCase{"7\\2+", "2"}));

TEST_F(CalcWindow, KeysReachTheCalculatorFromEveryControlThatTakesTheFocus) {
    // Each button gets the focus in turn. The leading "c" clears the 4 left by the previous pass,
    // so each pass must show a fresh 4.
    for (QPushButton* b : frm->findChildren<QPushButton*>()) {
        b->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), b);
        Type(*frm, "c4");
        ASSERT_EQ(saDisplay(*frm), "4") << "focus on " << b->text().toStdString();
    }
    // The read-only display can take the focus too, and it must pass keys on as well.
    frm->vareDisplay->setFocus();
    Type(*frm, "c6*7+");
    EXPECT_EQ(saDisplay(*frm), "42");
}

TEST_F(CalcWindow, AClickOnTheBackgroundExponentiates) {
    Click(*frm, "1");
    // Point (3, 3) is on the calculator's background, outside every button. After 1, the display
    // shows e to fifteen significant digits.
    QTest::mouseClick(frm, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(saDisplay(*frm), "2.71828182845905");
    // After C 0 the display holds 0, so the next background click must give exp(0) = 1.
    Click(*frm, "C 0");
    // Between two buttons.
    const QRect r = Button(*frm, "8")->geometry();
    // Two pixels to the right of the 8 button's right edge falls in the gap before its neighbour,
    // which is still background.
    QTest::mouseClick(frm, Qt::LeftButton, {}, QPoint(r.right() + 2, r.center().y()));
    EXPECT_EQ(saDisplay(*frm), "1");
}

TEST_F(CalcWindow, HiddenFieldsFollowTheOperands) {
    Click(*frm, "2 0 0 + 1 0");
    // Before %, the hidden fields hold 200 and 0. The % then writes the result 2.1 into
    // vareCurrent, puts 10 into vareLast and empties the pending operator.
    EXPECT_EQ(frm->vareCurrent->text(), "200");
    EXPECT_EQ(frm->vareLast->text(), "0");
    Click(*frm, "%");
    EXPECT_EQ(frm->vareCurrent->text(), "2.1");
    EXPECT_EQ(frm->vareLast->text(), "10");
    EXPECT_EQ(frm->vareOperator->text(), "");
    Click(*frm, "C");
    // C resets both hidden operand fields to 0.
    EXPECT_EQ(frm->vareCurrent->text(), "0");
    EXPECT_EQ(frm->vareLast->text(), "0");
}

struct HintCase {
    const char* caption;
    const char* hint;
};

class ButtonHint : public CalcWindow, public ::testing::WithParamInterface<HintCase> {};

TEST_P(ButtonHint, ReadsAsDesigned) {
    QPushButton* b = Button(*frm, GetParam().caption);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->toolTip().toStdString(), GetParam().hint);
    // Each button must also lie inside the window's rectangle, or a user could not click it.
    EXPECT_TRUE(frm->rect().contains(b->geometry())) << GetParam().caption << " is out of view";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonHint,
    ::testing::Values(
        HintCase{"0", ""}, HintCase{"5", ""}, HintCase{"9", ""}, HintCase{".", "Decimal Point"},
        HintCase{"/", "Divide"}, HintCase{"x", "Multiply"}, HintCase{"-", "Subtract"},
        HintCase{"+", "Add"}, HintCase{"=", "Equal"}, HintCase{"C", "Cancel - Resets Everything"},
        HintCase{"CE", "Clear Current Entry"},
        HintCase{"+/-", "Change Sign of Number - Positive/Negative Toggle"},
        HintCase{"1/x", "1 Divided by number on Display"}, HintCase{"sqr", "Square"},
        HintCase{"sqrt", "Square Root"}, HintCase{"exp", "Exponentiate"},
        HintCase{"ln", "Calculate logarithm"},
        HintCase{"%", "Percent - ( Note: This one works great first call, but consecutive calls "
                      "might have undesired results until you hit \"C\" to Cancel (reset) "
                      "everything."},
        HintCase{"arccos", "Return inverse cosine"}, HintCase{"arcsin", "Return inverse sine"},
        HintCase{"arcosh", "Return inverse hyperbolic cosine"},
        HintCase{"cosh", "Return hyperbolic cosine"}, HintCase{"sinh", "Return hyperbolic sine"},
        HintCase{"tanh", "Return hyperbolic tangent"}));

TEST_F(CalcWindow, IsABoldReadOnlyToolWindowWithItsFieldsOutOfView) {
    EXPECT_EQ(frm->windowTitle(), "Calculator");
    EXPECT_EQ(frm->windowType(), Qt::Tool);
    // Equal minimum and maximum sizes make the window fixed-size.
    EXPECT_EQ(frm->minimumSize(), frm->maximumSize()) << "the window can be resized";
    for (QLineEdit* e : {frm->vareDisplay, frm->vareDisplayHex}) {
        EXPECT_TRUE(e->isReadOnly());
        EXPECT_TRUE(e->alignment() & Qt::AlignRight);
        EXPECT_TRUE(frm->rect().contains(e->geometry()));
    }
    EXPECT_TRUE(frm->vareDisplay->font().bold());
    EXPECT_EQ(frm->vareDisplayHex->toolTip(), "Hexdecimal Output");
    // The longest message fits the display.
    Click(*frm, "5 / 0 =");
    EXPECT_LT(frm->vareDisplay->fontMetrics().horizontalAdvance(kDivideByZero),
              frm->vareDisplay->contentsRect().width());
    for (QWidget* w :
         {static_cast<QWidget*>(frm->vareCurrent), static_cast<QWidget*>(frm->vareLast),
          static_cast<QWidget*>(frm->vareOperator), static_cast<QWidget*>(frm->lblWarning)}) {
        // The four fields start at or below the window's bottom edge, so they exist for the code
        // but cannot be seen.
        EXPECT_GE(w->geometry().top(), frm->height()) << w->objectName().toStdString();
    }
    EXPECT_EQ(
        frm->lblWarning->text(),
        "WE RECOMMEND SAVING YOUR WORK BEFORE USING THE CALCULATOR (Experimental but useful)");
    EXPECT_TRUE(frm->lblWarning->font().bold());
    EXPECT_EQ(frm->lblWarning->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// Through the main window's Tools > Calculator.
class CalcFromMenu : public WindowTest {
protected:
    // The menu action creates frmCalc or reuses it. The cast checks that it is a TfrmCalc, and the
    // wait requires it to become the active window.
    TfrmCalc* Open() {
        frm.mnuTools_Calculator->trigger();
        auto* calc = qobject_cast<TfrmCalc*>(frm.frmCalc);
        EXPECT_NE(calc, nullptr);
        EXPECT_TRUE(calc && bBecomesActive(calc));
        return calc;
    }
};

TEST_F(CalcFromMenu, CreatesTheWindowOnceAndKeepsIt) {
    ShowActive(frm);
    // No calculator exists before the menu item is first used.
    EXPECT_EQ(frm.frmCalc, nullptr);
    TfrmCalc* calc = Open();
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_EQ(calc->parentWidget(), &frm);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The calculator must be centred on the main window to within two pixels of Manhattan
    // distance.
    EXPECT_LE((calc->geometry().center() - frm.geometry().center()).manhattanLength(), 2);
    calc->close();
    EXPECT_FALSE(calc->isVisible());
    // Closing only hides the window, so the menu item brings back the same object.
    EXPECT_EQ(Open(), calc);
    EXPECT_TRUE(calc->isVisible());
}

TEST_F(CalcFromMenu, EveryShowingStartsFromZero) {
    ShowActive(frm);
    TfrmCalc* calc = Open();
    ASSERT_NE(calc, nullptr);
    Type(*calc, "42+5");
    // Typing 42, + and 5 leaves 42 pending with 5 on the display.
    ASSERT_EQ(saDisplay(*calc), "5");
    // Shown again while open: no new showing, nothing lost.
    EXPECT_EQ(Open(), calc);
    EXPECT_EQ(saDisplay(*calc), "5");
    calc->close();
    EXPECT_EQ(Open(), calc);
    // Reopening after a close resets the display, the hex display and the engine's NumOps,
    // LastInput and Op1.
    EXPECT_EQ(saDisplay(*calc), "0");
    EXPECT_EQ(saHex(*calc), kZeros);
    EXPECT_EQ(calc->Engine().NumOps, 0);
    EXPECT_EQ(calc->Engine().LastInput, "NONE");
    EXPECT_EQ(calc->Engine().Op1(), 0);
    // The pending "+" is gone too.
    Type(*calc, "3+");
    EXPECT_EQ(saDisplay(*calc), "3");
}

TEST_F(CalcFromMenu, IsReleasedWithTheMainWindowsShutdown) {
    ShowActive(frm);
    // QPointer becomes null when its object is deleted, so the deletion can be observed without
    // touching a dangling pointer.
    QPointer<TfrmCalc> calc = Open();
    ASSERT_FALSE(calc.isNull());
    // When shutdown succeeds, the calculator, a child of the main window, must be gone and frmCalc
    // cleared.
    ASSERT_TRUE(frm.bEditor_Shutdown());
    EXPECT_EQ(frm.frmCalc, nullptr);
    EXPECT_TRUE(calc.isNull());
}

} // namespace
