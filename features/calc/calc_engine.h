#pragma once
// The calculator without its window: a four-function accumulator whose operators apply strictly
// left to right, functions that act on the displayed value at once, and the display texts.
//
// The display is text, as the user sees it: typed digits are appended to it, and a calculation
// that yields no number leaves a message there. A message never counts as a value: whatever
// needs the display's value while it holds one shows gsaCalcReadError and changes nothing else.
#include <cstdint>
#include <optional>
#include <string>

inline constexpr char gsaCalcDivideByZero[] = "Divide by Zero! To infinity and beyond!";
inline constexpr char gsaCalcLogRefused[] = "log requires positive numbers";
inline constexpr char gsaCalcSqrtRefused[] = "sqrt requires positive numbers";
// A function outside its domain, or a result too large for a double.
inline constexpr char gsaCalcFunctionError[] = "Error";
// The display held no number where its value was needed.
inline constexpr char gsaCalcReadError[] = "ERROR";
// Typing stops at this many characters in the display.
inline constexpr size_t giCalcDisplayMaxLength = 20;

// The shortest text of P_D with up to 15 significant digits ("20", "0.3", "1e+20"); negative
// zero reads "0". "." is the decimal point whatever the locale.
std::string saCalcNumberText(double P_D);
// P_SA as a finite decimal number ("12", "-2.5", "7.", "1e+20"); nullopt for anything else,
// including infinities and values beyond a double's range.
std::optional<double> CalcParseNumber(const std::string& P_SA);
// The value of a display text: blank and gsaCalcFunctionError read 0, anything else must be a
// number (CalcParseNumber after trimming blanks); nullopt when it is not.
std::optional<double> CalcDisplayValue(const std::string& P_SADISPLAY);
// The hexadecimal display for a display text: the unsigned 64-bit integer that the text of its
// value reads as, in sixteen hexadecimal digits (zero for fractions, negatives and exponent
// forms); sixteen zeros when the display holds no number.
std::string saCalcHexDisplay(const std::string& P_SADISPLAY);

class TCalcEngine {
public:
    TCalcEngine() { Cancel(); }

    // The display text.
    const std::string& saDisplay() const { return PVT_saDisplay; }
    double Op1() const { return pvt_Op1; }
    double Op2() const { return pvt_Op2; }

    bool DecimalFlag = false;
    int32_t NumOps = 0;      // operands collected since the last reset: 0, 1 or 2
    std::string LastInput;   // "NONE", "CE", "NUMS" or "OPS"
    char OpFlag = ' ';       // the pending two-operand operator; blank after a reset
    std::string TempReadout; // the display text when the last operator was pressed

    // "C": everything back to zero.
    void Cancel();
    // "CE": the current entry back to zero.
    void ClearEntry();
    // A digit "0".."9" or ".". A digit after an operator starts a new number; "." is appended to
    // the display as it stands, once per number. A display that holds no number is cleared first.
    void DigitPress(const std::string& p_saDigit);
    // "+", "-", "*", "/", "=" (and "%", "\" from the keyboard, which compute nothing): completes
    // the pending operation and makes p_ch the pending one. False when the display held no number
    // or the operation gave none (division by zero, overflow); Op1 then stays.
    bool NormalOperator(char p_ch);
    // "signflip", "onedivideby", "sqr", "sqrt", "exp", "ln", "%", "arccos", "arcsin", "arcosh",
    // "cosh", "sinh", "tanh": works on the displayed value at once; the entry state stays, so
    // digits typed next continue the result's text.
    void ImmediateOperator(const std::string& p_saOperator);

private:
    // The value of a display text; shows gsaCalcReadError when there is none.
    std::optional<double> PVT_Read(const std::string& P_SADISPLAY);
    // Shows P_D, or gsaCalcFunctionError when it is not a finite number; false then.
    bool PVT_bShowResult(double P_D);
    // Applies OpFlag to Op1 and Op2.
    bool PVT_bComplete();

    std::string PVT_saDisplay;
    double pvt_Op1 = 0;
    double pvt_Op2 = 0;
};
