/*
 * Runs the calculator on a display text, two operands and a pending operator, OpFlag, with NumOps
 * and LastInput deciding what the next key means. DigitPress appends to the display.
 * NormalOperator reads the display into Op1 or Op2, and PVT_bComplete then applies the previous
 * OpFlag, leaving the result in Op1 and on the display. ImmediateOperator applies a table function
 * to the displayed value at once. Display values are read through PVT_Read and results shown
 * through PVT_bShowResult.
 */
#include "features/calc/calc_engine.h"

#include "foundation/strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// A function button: its operation and, for those refused on values <= 0, the message shown.
struct TCalcFunction {
    std::string_view saName;
    double (*Apply)(double);
    const char* saRefusal;
};

// ImmediateOperator looks entries up by name. A refusal applies to zero as well as to negatives,
// because the test is !(d > 0). Other functions give NaN or infinity outside their domain, for
// example arcsin of 2 or onedivideby of 0, and PVT_bShowResult shows that as gsaCalcFunctionError.
const std::array<TCalcFunction, 12> gCalcFunctions = {{
    {"signflip", [](double d) { return d * -1; }, nullptr},
    {"onedivideby", [](double d) { return 1 / d; }, nullptr},
    {"sqr", [](double d) { return d * d; }, nullptr},
    {"sqrt", [](double d) { return std::sqrt(d); }, gsaCalcSqrtRefused},
    {"exp", [](double d) { return std::exp(d); }, nullptr},
    {"ln", [](double d) { return std::log(d); }, gsaCalcLogRefused},
    {"arccos", [](double d) { return std::acos(d); }, nullptr},
    {"arcsin", [](double d) { return std::asin(d); }, nullptr},
    {"arcosh", [](double d) { return std::acosh(d); }, nullptr},
    {"cosh", [](double d) { return std::cosh(d); }, nullptr},
    {"sinh", [](double d) { return std::sinh(d); }, nullptr},
    {"tanh", [](double d) { return std::tanh(d); }, nullptr},
}};

} // namespace

std::string saCalcNumberText(double P_D) {
    char buf[32];
    // Adding zero turns negative zero into zero.
    const auto r = std::to_chars(buf, buf + sizeof buf, P_D + 0.0, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

std::optional<double> CalcParseNumber(const std::string& P_SA) {
    double d = 0;
    const char* const end = P_SA.data() + P_SA.size();
    const auto r = std::from_chars(P_SA.data(), end, d);
    // from_chars takes no leading blank or '+', and it reports values beyond a double's range as
    // an error. It does parse "inf" and "nan", which isfinite then refuses.
    if (P_SA.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(d)) {
        return std::nullopt;
    }
    return d;
}

std::optional<double> CalcDisplayValue(const std::string& P_SADISPLAY) {
    const std::string sa = saTrim(P_SADISPLAY);
    // Blank reads 0, so a cleared display is a value, and "Error" reads 0, so calculating can go
    // on after a function failed. gsaCalcReadError differs in case, so it reaches CalcParseNumber
    // and is refused.
    if (sa.empty() || sa == gsaCalcFunctionError) {
        return 0.0;
    }
    return CalcParseNumber(sa);
}

std::string saCalcHexDisplay(const std::string& P_SADISPLAY) {
    const std::optional<double> d = CalcDisplayValue(P_SADISPLAY);
    // The value's own text is converted, not the raw display, so "7." and "07" both become "7".
    return saU8ToHex(d ? u8Val(saCalcNumberText(*d)) : 0);
}

void TCalcEngine::Cancel() {
    PVT_saDisplay = saCalcNumberText(0);
    pvt_Op1 = 0;
    pvt_Op2 = 0;
    DecimalFlag = false;
    NumOps = 0;
    LastInput = "NONE";
    OpFlag = ' ';
}

void TCalcEngine::ClearEntry() {
    PVT_saDisplay = saCalcNumberText(0);
    DecimalFlag = false;
    LastInput = "CE";
}

void TCalcEngine::DigitPress(const std::string& p_saDigit) {
    const bool bPoint = p_saDigit == ".";
    const bool bDigit = p_saDigit.size() == 1 && p_saDigit[0] >= '0' && p_saDigit[0] <= '9';
    if (!bPoint && !bDigit) {
        return;
    }
    // Digits continue only a number; a message or "Error" gives way to a new entry.
    if (!CalcParseNumber(PVT_saDisplay)) {
        // ClearEntry also sets LastInput to "CE", so the digit that follows replaces the "0"
        // rather than being appended to it.
        ClearEntry();
    }
    if (bPoint) {
        if (DecimalFlag || PVT_saDisplay.size() >= giCalcDisplayMaxLength) {
            return;
        }
        PVT_saDisplay += '.';
        DecimalFlag = true;
    } else {
        // After an operator, Cancel or ClearEntry, a digit starts a new number. While typing,
        // digits are appended, and past giCalcDisplayMaxLength they are dropped.
        if (LastInput != "NUMS") {
            PVT_saDisplay.clear();
            DecimalFlag = false;
        }
        if (PVT_saDisplay.size() < giCalcDisplayMaxLength) {
            PVT_saDisplay += p_saDigit;
        }
    }
    LastInput = "NUMS";
}

bool TCalcEngine::NormalOperator(char p_ch) {
    TempReadout = PVT_saDisplay;
    // The display counts as an operand only when it was typed after the last operator. Trace of 2
    // + 3 =: "+" gives iNumOps 1 and Op1 2. "=" gives iNumOps 2 and Op2 3; completing "+" shows 5
    // and stores it in Op1, and NumOps stays 1.
    const int32_t iNumOps = NumOps + (LastInput == "NUMS" ? 1 : 0);
    bool bResult = true;
    if (iNumOps > 0) {
        const std::optional<double> d = PVT_Read(TempReadout);
        // The display now shows gsaCalcReadError, and LastInput and OpFlag keep their old values.
        if (!d) {
            return false;
        }
        if (iNumOps == 1) {
            pvt_Op1 = *d;
        } else {
            pvt_Op2 = *d;
            bResult = PVT_bComplete();
        }
        NumOps = 1;
    }
    LastInput = "OPS";
    OpFlag = p_ch;
    return bResult;
}

bool TCalcEngine::PVT_bComplete() {
    double d;
    switch (OpFlag) {
    case '+':
        d = pvt_Op1 + pvt_Op2;
        break;
    case '-':
        d = pvt_Op1 - pvt_Op2;
        break;
    case '*':
        d = pvt_Op1 * pvt_Op2;
        break;
    case '/':
        if (pvt_Op2 == 0) {
            PVT_saDisplay = gsaCalcDivideByZero;
            return false;
        }
        d = pvt_Op1 / pvt_Op2;
        break;
    case '=':
        // A pending "=" has no left operand, so the newly typed number becomes the running value.
        d = pvt_Op2;
        break;
    default:
        // Blank, and the keyboard's "%" and "\": nothing to compute.
        return true;
    }
    if (!PVT_bShowResult(d)) {
        return false;
    }
    pvt_Op1 = d;
    return true;
}

void TCalcEngine::ImmediateOperator(const std::string& p_saOperator) {
    if (p_saOperator == "%") {
        if (NormalOperator('=')) {
            // The pending operation is completed first and its result is divided by 100. So 200 +
            // 10 % shows 2.1, and 50 % alone shows 0.5.
            pvt_Op1 /= 100;
            PVT_bShowResult(pvt_Op1);
        }
        return;
    }
    for (const TCalcFunction& f : gCalcFunctions) {
        if (f.saName != p_saOperator) {
            continue;
        }
        const std::optional<double> d = PVT_Read(PVT_saDisplay);
        if (!d) {
            return;
        }
        if (f.saRefusal && !(*d > 0)) {
            PVT_saDisplay = f.saRefusal;
            return;
        }
        PVT_bShowResult(f.Apply(*d));
        return;
    }
}

std::optional<double> TCalcEngine::PVT_Read(const std::string& P_SADISPLAY) {
    const std::optional<double> d = CalcDisplayValue(P_SADISPLAY);
    if (!d) {
        PVT_saDisplay = gsaCalcReadError;
    }
    return d;
}

bool TCalcEngine::PVT_bShowResult(double P_D) {
    PVT_saDisplay = std::isfinite(P_D) ? saCalcNumberText(P_D) : gsaCalcFunctionError;
    return std::isfinite(P_D);
}
