// Number, boolean and hexadecimal conversions.
#include "foundation/strings.h"

#include <limits>

namespace {

// Parses the number syntax of the integer conversions into a sign and a magnitude.
// Returns false when the text is not exactly one number or the magnitude exceeds P_U8MAX.
bool bParseMagnitude(const std::string& P_SA, uint64_t P_U8MAX, bool& P_BNEGATIVE,
                     uint64_t& P_U8MAGNITUDE) {
    // Leading spaces and tabs are skipped, but any later character that is not a digit or letter
    // fails the parse, trailing blanks included.
    size_t i = 0;
    const size_t n = P_SA.size();
    while (i < n && (P_SA[i] == ' ' || P_SA[i] == '\t')) {
        ++i;
    }
    P_BNEGATIVE = false;
    if (i < n && (P_SA[i] == '+' || P_SA[i] == '-')) {
        P_BNEGATIVE = P_SA[i] == '-';
        ++i;
    }
    // After the sign, "$" selects base 16, "&" base 8, "%" base 2 and "0x" base 16; anything else
    // is decimal, so "0" alone parses as zero.
    unsigned base = 10;
    if (i < n && P_SA[i] == '$') {
        base = 16;
        ++i;
    } else if (i < n && P_SA[i] == '&') {
        base = 8;
        ++i;
    } else if (i < n && P_SA[i] == '%') {
        base = 2;
        ++i;
    } else if (i + 1 < n && P_SA[i] == '0' && (P_SA[i + 1] == 'x' || P_SA[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A text that ends after the blanks, sign or prefix, such as "-" or "$", is no number.
    if (i == n) {
        return false;
    }
    uint64_t value = 0;
    for (; i < n; ++i) {
        const char c = P_SA[i];
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'z') {
            digit = static_cast<unsigned>(c - 'a') + 10;
        } else if (c >= 'A' && c <= 'Z') {
            digit = static_cast<unsigned>(c - 'A') + 10;
        } else {
            return false;
        }
        // Checks for overflow before multiplying. With a maximum of 255 in base 10, value 25 and
        // digit 6 give (255 - 6) / 10 = 24, so 256 fails, while digit 5 gives 25 and 255 passes.
        if (digit >= base || value > (P_U8MAX - digit) / base) {
            return false;
        }
        value = value * base + digit;
    }
    P_U8MAGNITUDE = value;
    return true;
}

// Every failure returns 0. For int32_t, "-2147483648" yields the minimum and "2147483648" yields
// 0.
template <typename T> T SignedVal(const std::string& P_SA) {
    constexpr uint64_t u8Max = static_cast<uint64_t>(std::numeric_limits<T>::max());
    bool bNegative;
    uint64_t u8Magnitude;
    // One more than the maximum is allowed so that the type's minimum parses.
    if (!bParseMagnitude(P_SA, u8Max + 1, bNegative, u8Magnitude)) {
        return 0;
    }
    if (!bNegative) {
        return u8Magnitude > u8Max ? 0 : static_cast<T>(u8Magnitude);
    }
    if (u8Magnitude == u8Max + 1) {
        return std::numeric_limits<T>::min();
    }
    // The magnitude here is at most the maximum, so negating it through int64_t stays in range.
    return static_cast<T>(-static_cast<int64_t>(u8Magnitude));
}

template <typename T> T UnsignedVal(const std::string& P_SA) {
    bool bNegative;
    uint64_t u8Magnitude;
    if (!bParseMagnitude(P_SA, std::numeric_limits<T>::max(), bNegative, u8Magnitude)) {
        return 0;
    }
    // "-0" passes as zero; any other negative text returns 0.
    if (bNegative && u8Magnitude != 0) {
        return 0;
    }
    return static_cast<T>(u8Magnitude);
}

const char kHexDigits[] = "0123456789ABCDEF";

} // namespace

int32_t i4Val(const std::string& P_SA) {
    return SignedVal<int32_t>(P_SA);
}

int64_t i8Val(const std::string& P_SA) {
    return SignedVal<int64_t>(P_SA);
}

int64_t iVal(const std::string& P_SA) {
    return i8Val(P_SA);
}

// Parses as uint32_t and keeps the low byte, so "256" gives 0 and "$1FF" gives 255.
uint8_t u1Val(const std::string& P_SA) {
    return static_cast<uint8_t>(UnsignedVal<uint32_t>(P_SA) & 0xFF);
}

uint64_t u8Val(const std::string& P_SA) {
    return UnsignedVal<uint64_t>(P_SA);
}

// After saTrim and saLowerCase, "on", "-1" and any text starting with t, y or 1 are true ("yes",
// "10"); everything else, including "", is false.
bool bVal(const std::string& P_SA) {
    const std::string sa = saLowerCase(saTrim(P_SA));
    if (sa == "on" || sa == "-1") {
        return true;
    }
    return !sa.empty() && (sa[0] == 't' || sa[0] == 'y' || sa[0] == '1');
}

std::string saTrueFalse(bool P_B) {
    return P_B ? "TRUE" : "FALSE";
}

std::string saStr(int64_t P_I8) {
    return std::to_string(P_I8);
}

std::string saCharToHex(char P_CH) {
    return saByteToHex(static_cast<uint8_t>(P_CH));
}

std::string saByteToHex(uint8_t P_B1) {
    // High nibble first, uppercase: 0xA5 gives "A5".
    return std::string{kHexDigits[P_B1 >> 4], kHexDigits[P_B1 & 0x0F]};
}

std::string saU8ToHex(uint64_t P_U8) {
    // Always 16 digits, filled from the right and padded with zeros: 255 gives "00000000000000FF".
    std::string sa(16, '0');
    for (int i = 15; i >= 0; --i) {
        sa[static_cast<size_t>(i)] = kHexDigits[P_U8 & 0x0F];
        P_U8 >>= 4;
    }
    return sa;
}

// Reads from the last character leftwards, each place 16 times the one to its right: "1f" gives 15
// + 1 * 16 = 31. No prefix is recognised, and digits beyond the sixteenth from the right add
// nothing because u8Place wraps to 0.
uint64_t u8HexToU8(const std::string& P_SA) {
    uint64_t u8Result = 0;
    uint64_t u8Place = 1;
    for (auto it = P_SA.rbegin(); it != P_SA.rend(); ++it) {
        char c = *it;
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        uint64_t u8Digit = ~uint64_t{0}; // a non-digit counts as -1
        for (uint64_t d = 0; d < 16; ++d) {
            if (kHexDigits[d] == c) {
                u8Digit = d;
                break;
            }
        }
        u8Result += u8Digit * u8Place;
        u8Place *= 16;
    }
    return u8Result;
}
