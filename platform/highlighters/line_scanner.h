// The part of a hand-written lexer that knows nothing of the editor: it styles a run of bytes
// that starts at a line start, in the state the previous line ended in, and reports the state
// at the end of every line it completes. Restarting at any line start with that state gives the
// same styles as one pass over the whole text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class TLineScanner {
public:
    virtual ~TLineScanner() = default;
    // Styles P_TEXT (one style byte per text byte into P_STYLES), starting in P_ISTATE.
    // P_INEXT is the byte after P_TEXT, or -1 at the end of the document: a CR at the end of
    // P_TEXT ends a line unless an LF follows. Appends the state at the end of each line that
    // ends inside P_TEXT to P_LINESTATES and returns the state at the end of P_TEXT.
    virtual int Scan(std::string_view P_TEXT, int P_INEXT, int P_ISTATE, uint8_t* P_STYLES,
                     std::vector<int>& P_LINESTATES) const = 0;
};

inline bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
inline bool IsHexDigit(unsigned char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Index after an exponent ("e", optional sign, digits) at P_I, or P_I when there is none.
inline size_t uSkipExponent(std::string_view t, size_t i) {
    const size_t n = t.size();
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (t[j] == '+' || t[j] == '-')) {
            ++j;
        }
        if (j < n && IsDigit(t[j])) {
            i = j;
            while (i < n && IsDigit(t[i])) {
                ++i;
            }
        }
    }
    return i;
}

// Index of the first CR or LF at or after P_IFROM (the text's length when there is none).
inline size_t uLineBreakFrom(std::string_view P_TEXT, size_t P_IFROM) {
    while (P_IFROM < P_TEXT.size() && P_TEXT[P_IFROM] != '\n' && P_TEXT[P_IFROM] != '\r') {
        ++P_IFROM;
    }
    return P_IFROM;
}

// Whether the byte at P_I of P_TEXT ends a line (LF, or CR not followed by LF).
inline bool bLineEndAt(std::string_view P_TEXT, size_t P_I, int P_INEXT) {
    const char c = P_TEXT[P_I];
    if (c == '\n') {
        return true;
    }
    if (c != '\r') {
        return false;
    }
    const int next =
        P_I + 1 < P_TEXT.size() ? static_cast<unsigned char>(P_TEXT[P_I + 1]) : P_INEXT;
    return next != '\n';
}
