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
