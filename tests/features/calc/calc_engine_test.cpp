// The calculator's arithmetic without its window: number texts, reading the display, the
// hexadecimal display, the state machine, and results checked against bc.
#include "features/calc/calc_engine.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Runs a sequence of inputs separated by blanks: digits and "." are typed one by one, "+", "-",
// "x", "/", "=" are the operators, "C" and "CE" the clear buttons, anything else a function.
void Press(TCalcEngine& P_CALC, const std::string& P_SAKEYS) {
    // Tokens come from splitting on blanks, so an empty sequence presses nothing and leaves the
    // engine as it was constructed.
    std::istringstream in(P_SAKEYS);
    std::string sa;
    while (in >> sa) {
        // The clear buttons are matched before the final fallback, which would otherwise hand "C"
        // and "CE" to the engine as function names.
        if (sa == "C") {
            P_CALC.Cancel();
        } else if (sa == "CE") {
            P_CALC.ClearEntry();
        } else if (sa == "+" || sa == "-" || sa == "x" || sa == "/" || sa == "=") {
            // The multiply key is spelled "x" in the sequences and reaches the engine as '*'. A
            // "-" token is always the operator, so negative numbers are made with signflip
            // instead.
            P_CALC.NormalOperator(sa == "x" ? '*' : sa[0]);
        } else if (sa.find_first_not_of("0123456789.") == std::string::npos) {
            for (char ch : sa) {
                P_CALC.DigitPress(std::string(1, ch));
            }
        } else {
            // Every other token, for example "sqrt", "%" or "onedivideby", goes to the engine as
            // the name of a function applied to the display.
            P_CALC.ImmediateOperator(sa);
        }
    }
}

struct TextCase {
    double d;
    const char* text;
};

class NumberText : public ::testing::TestWithParam<TextCase> {};

// The cases fix the limit. 123456789012345 has 15 digits and stays plain, while 1234567890123456
// has 16 and becomes exponent form. 0.1 + 0.2 rounds to "0.3", -0.0 loses its sign, and 1e-05
// switches to an exponent where 0.0001 does not.
TEST_P(NumberText, IsShortestWithAtMostFifteenSignificantDigits) {
    EXPECT_EQ(saCalcNumberText(GetParam().d), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberText,
    ::testing::Values(TextCase{20, "20"}, TextCase{0.1 + 0.2, "0.3"}, TextCase{2.5, "2.5"},
                      TextCase{1.0 / 3, "0.333333333333333"}, TextCase{-2, "-2"},
                      TextCase{-0.0, "0"}, TextCase{123456789012345, "123456789012345"},
                      TextCase{1234567890123456, "1.23456789012346e+15"}, TextCase{1e20, "1e+20"},
                      TextCase{0.00001, "1e-05"}, TextCase{0.0001, "0.0001"}));

struct ReadCase {
    const char* display;
    bool bNumber;
    double d;
};

class DisplayValue : public ::testing::TestWithParam<ReadCase> {};

// Empty and blank displays, and the exact text "Error", read as 0. "ERROR", the other messages,
// infinities, NaN, out-of-range 1e400, hexadecimal, a second dot and trailing letters read as no
// number.
TEST_P(DisplayValue, IsANumberOrNothing) {
    const std::optional<double> d = CalcDisplayValue(GetParam().display);
    ASSERT_EQ(d.has_value(), GetParam().bNumber) << GetParam().display;
    if (d) {
        EXPECT_EQ(*d, GetParam().d);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayValue,
    ::testing::Values(ReadCase{"12", true, 12}, ReadCase{" 7 ", true, 7},
                      ReadCase{"-2.5", true, -2.5}, ReadCase{"7.", true, 7},
                      ReadCase{"1e+20", true, 1e20}, ReadCase{"", true, 0}, ReadCase{"  ", true, 0},
                      ReadCase{"Error", true, 0}, ReadCase{"ERROR", false, 0},
                      ReadCase{"Divide by Zero! To infinity and beyond!", false, 0},
                      ReadCase{"log requires positive numbers", false, 0},
                      ReadCase{"sqrt requires positive numbers", false, 0},
                      ReadCase{"1.4142135623731.", false, 0}, ReadCase{".", false, 0},
                      ReadCase{"inf", false, 0}, ReadCase{"-inf", false, 0},
                      ReadCase{"nan", false, 0}, ReadCase{"1e400", false, 0},
                      ReadCase{"0x10", false, 0}, ReadCase{"Error5", false, 0}));

struct HexCase {
    const char* display;
    const char* hex;
};

class HexDisplay : public ::testing::TestWithParam<HexCase> {};

// Only a display whose value prints as a non-negative whole number gives hex digits, padded to 16.
// For example, 999999999999999 is 0x38D7EA4C67FFF. Negatives, fractions and messages give all
// zeros.
TEST_P(HexDisplay, ShowsTheUnsignedIntegerOfTheValuesText) {
    EXPECT_EQ(saCalcHexDisplay(GetParam().display), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HexDisplay,
    ::testing::Values(HexCase{"255", "00000000000000FF"}, HexCase{"0", "0000000000000000"},
                      HexCase{"007", "0000000000000007"},
                      HexCase{"999999999999999", "00038D7EA4C67FFF"},
                      // The value's text is "1e+15", no integer.
                      HexCase{"1000000000000000", "0000000000000000"},
                      HexCase{"-2", "0000000000000000"}, HexCase{"2.5", "0000000000000000"},
                      HexCase{"Error", "0000000000000000"},
                      HexCase{"Divide by Zero! To infinity and beyond!", "0000000000000000"},
                      HexCase{"ERROR", "0000000000000000"}));

// LastInput names the kind of the last input ("NONE", "NUMS", "OPS", "CE"), opFlag is the pending
// operator with ' ' for none, and op1 is the running result.
struct StateCase {
    const char* keys;
    const char* display;
    const char* lastInput;
    int32_t numOps;
    char opFlag;
    double op1;
};

class EngineState : public ::testing::TestWithParam<StateCase> {};

TEST_P(EngineState, FollowsTheInputs) {
    TCalcEngine calc;
    Press(calc, GetParam().keys);
    EXPECT_EQ(calc.saDisplay(), GetParam().display);
    EXPECT_EQ(calc.LastInput, GetParam().lastInput);
    EXPECT_EQ(calc.NumOps, GetParam().numOps);
    EXPECT_EQ(calc.OpFlag, GetParam().opFlag);
    EXPECT_EQ(calc.Op1(), GetParam().op1);
}

// The overflow case shows that op1 keeps e^700 only to the 15 digits on the display,
// 1.014232054735e+304, and not its full double. "5 0 %" without a pending operator gives 50 / 100
// = 0.5 and completes like "=".
INSTANTIATE_TEST_SUITE_P(
    Sequences, EngineState,
    ::testing::Values(
        StateCase{"", "0", "NONE", 0, ' ', 0}, StateCase{"5", "5", "NUMS", 0, ' ', 0},
        StateCase{"5 +", "5", "OPS", 1, '+', 5}, StateCase{"5 + 3", "3", "NUMS", 1, '+', 5},
        StateCase{"5 + 3 =", "8", "OPS", 1, '=', 8}, StateCase{"5 + 3 = CE", "0", "CE", 1, '=', 8},
        StateCase{"5 + 3 = C", "0", "NONE", 0, ' ', 0},
        // A function keeps the entry going: digits continue its result.
        StateCase{"9 sqrt", "3", "NUMS", 0, ' ', 0}, StateCase{"5 0 %", "0.5", "OPS", 1, '=', 0.5},
        // Division by zero keeps the running result.
        StateCase{"1 0 / 0 =", "Divide by Zero! To infinity and beyond!", "OPS", 1, '=', 10},
        // So does an overflow.
        StateCase{"7 0 0 exp x 7 0 0 exp =", "Error", "OPS", 1, '=', 1.014232054735e+304},
        // A message read as a number changes nothing but the display.
        StateCase{"5 + 0 ln =", "ERROR", "NUMS", 1, '+', 5},
        StateCase{"5 + 0 ln = 3 =", "8", "OPS", 1, '=', 8}));

// The result of a sequence against bc's, to the 15 digits the display shows.
struct BcCase {
    const char* keys;
    const char* bc;
};

// The expression is placed inside single quotes in a shell command, so it must hold none itself.
// scale=40 asks bc for 40 decimals, and BC_LINE_LENGTH=0 keeps the answer on one line for the
// single fgets.
double dBc(const std::string& P_SAEXPR) {
    const std::string cmd = "echo 'scale=40; " + P_SAEXPR + "' | BC_LINE_LENGTH=0 bc -l";
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) {
        ADD_FAILURE() << "cannot run bc";
        return NAN;
    }
    char buf[512] = {};
    const bool bRead = fgets(buf, sizeof buf, f) != nullptr;
    const int rc = pclose(f);
    // A failure is recorded and NaN returned, so the EXPECT_NEAR that follows fails as well rather
    // than passing by chance.
    if (!bRead || rc != 0) {
        ADD_FAILURE() << "bc gave nothing for " << P_SAEXPR;
        return NAN;
    }
    // bc prints values below one without the leading zero, as ".3333...". strtod reads that form
    // and its negative "-.5" too.
    return std::strtod(buf, nullptr);
}

class AgainstBc : public ::testing::TestWithParam<BcCase> {};

TEST_P(AgainstBc, AgreesToFifteenDigits) {
    TCalcEngine calc;
    Press(calc, GetParam().keys);
    const std::optional<double> d = CalcParseNumber(calc.saDisplay());
    ASSERT_TRUE(d.has_value()) << calc.saDisplay();
    const double expected = dBc(GetParam().bc);
    // The tolerance is relative. For sqrt(2) it is about 1.4e-14, above the 5e-15 that rounding to
    // 15 significant digits can cost.
    EXPECT_NEAR(*d, expected, std::fabs(expected) * 1e-14)
        << GetParam().keys << " shows " << calc.saDisplay();
}

// e(709) stays just below the largest double, about 8.2e307, since e^710 would overflow. "2 0 0 +
// 1 0 %" shows that % finishes the pending addition and then divides by 100, giving 2.1.
INSTANTIATE_TEST_SUITE_P(
    Functions, AgainstBc,
    ::testing::Values(
        BcCase{"2 sqrt", "sqrt(2)"}, BcCase{"1 exp", "e(1)"}, BcCase{"7 . 5 exp", "e(7.5)"},
        BcCase{"7 0 9 exp", "e(709)"}, BcCase{"1 0 ln", "l(10)"}, BcCase{"0 . 2 5 ln", "l(0.25)"},
        BcCase{"0 . 5 arccos", "2*a(1) - a(0.5/sqrt(1-0.5^2))"},
        BcCase{"0 . 3 arcsin", "a(0.3/sqrt(1-0.3^2))"}, BcCase{"2 arcosh", "l(2+sqrt(2^2-1))"},
        BcCase{"1 . 5 cosh", "(e(1.5)+e(-1.5))/2"}, BcCase{"0 . 7 sinh", "(e(0.7)-e(-0.7))/2"},
        BcCase{"0 . 4 tanh", "(e(0.8)-1)/(e(0.8)+1)"}, BcCase{"1 . 1 sqr", "1.1^2"},
        BcCase{"7 onedivideby", "1/7"}, BcCase{"3 . 2 5 signflip", "-3.25"},
        BcCase{"2 / 3 =", "2/3"}, BcCase{"1 2 . 5 x 3 . 2 - 0 . 0 1 =", "12.5*3.2-0.01"},
        BcCase{"2 0 0 + 1 0 %", "(200+10)/100"}));

} // namespace
