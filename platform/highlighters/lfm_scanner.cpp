/*
 * Styles the text of Lazarus form files for the line-scanner interface. Scan walks the text one
 * token at a time and writes one style byte per text byte. It carries a single state across lines:
 * stBinaryData while inside braces. Because of that state, hex data that spans lines keeps its
 * styling when Scintilla restarts at a later line. Every line end is styled Space and records the
 * state at that point. Keywords are matched without regard to case.
 */
#include "platform/highlighters/lfm_scanner.h"

#include <cstring>

namespace {

// These are the only line states. 0 is also the state styleText uses for the first line.
enum : int { stNone = 0, stBinaryData = 1 };

// Bytes from 0x80 up count as letters, so the bytes of a multi-byte UTF-8 name stay in one
// identifier.
bool IsIdentStart(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}
bool IsIdentChar(unsigned char c) {
    return IsIdentStart(c) || IsDigit(c);
}

// OR-ing 0x20 lowers an ASCII capital, and every listed word is lowercase, so "Object" and "END"
// match as keywords.
bool IsKeyword(std::string_view w) {
    static constexpr const char* kWords[] = {"object", "inherited", "inline", "end",
                                             "item",   "true",      "false"};
    for (const char* k : kWords) {
        const size_t len = std::strlen(k);
        if (w.size() != len) {
            continue;
        }
        size_t i = 0;
        while (i < len && (w[i] | 0x20) == k[i]) {
            ++i;
        }
        if (i == len) {
            return true;
        }
    }
    return false;
}

} // namespace

int TLfmScanner::Scan(std::string_view t, int P_INEXT, int P_ISTATE, uint8_t* st,
                      std::vector<int>& P_LINESTATES) const {
    const size_t n = t.size();
    int state = P_ISTATE;
    size_t i = 0;
    // Writes the style s over the half-open range [from, to).
    auto fill = [&](size_t from, size_t to, TLfmStyle s) {
        std::memset(st + from, static_cast<int>(s), to - from);
    };
    while (i < n) {
        const auto c = static_cast<unsigned char>(t[i]);
        const size_t start = i;
        // A CR or an LF is styled on its own. In CR LF only the LF records a state; a CR that is
        // the last byte looks at P_INEXT.
        if (c == '\n' || c == '\r') {
            st[i] = static_cast<uint8_t>(TLfmStyle::Space);
            if (bLineEndAt(t, i, P_INEXT)) {
                P_LINESTATES.push_back(state);
            }
            ++i;
            continue;
        }
        // Blanks and other control bytes merge into one Space run. The run stops at a line break,
        // so the branch above handles every break.
        if (c <= ' ') {
            while (i < n && static_cast<unsigned char>(t[i]) <= ' ' && t[i] != '\n' &&
                   t[i] != '\r') {
                ++i;
            }
            fill(start, i, TLfmStyle::Space);
            continue;
        }
        TLfmStyle style = TLfmStyle::Symbol;
        // Inside braces, a run of hex digits is a Number and any other byte is a one-byte Symbol.
        // Quotes and slashes get no special meaning here.
        if (state == stBinaryData) {
            // Hexadecimal bytes until the closing brace.
            if (c == '}') {
                state = stNone;
                i += 1;
            } else if (IsHexDigit(c)) {
                while (i < n && IsHexDigit(static_cast<unsigned char>(t[i]))) {
                    ++i;
                }
                style = TLfmStyle::Number;
            } else {
                i += 1;
            }
        } else if (c == '{') {
            state = stBinaryData;
            i += 1;
        } else if (c == '/' && i + 1 < n && t[i + 1] == '/') {
            i = uLineBreakFrom(t, i);
            style = TLfmStyle::Comment;
        } else if (c == '\'' || (c == '#' && i + 1 < n && IsDigit(t[i + 1]))) {
            // A string is quoted parts and #nn character codes without blanks between them.
            while (i < n) {
                if (t[i] == '\'') {
                    const size_t eol = uLineBreakFrom(t, i + 1);
                    size_t k = i + 1;
                    while (k < eol) {
                        if (t[k] == '\'') {
                            if (k + 1 < eol && t[k + 1] == '\'') {
                                k += 2;
                                continue;
                            }
                            break;
                        }
                        ++k;
                    }
                    // A closing quote was found when k < eol, so the scan moves past it. An
                    // unclosed quote ends the string at the line break, and the state is left
                    // unchanged.
                    i = k < eol ? k + 1 : eol;
                } else if (t[i] == '#' && i + 1 < n && IsDigit(t[i + 1])) {
                    i += 1;
                    while (i < n && IsDigit(t[i])) {
                        ++i;
                    }
                } else {
                    break;
                }
            }
            style = TLfmStyle::String;
        } else if (IsDigit(c) || (c == '$' && i + 1 < n && IsHexDigit(t[i + 1]))) {
            i += 1;
            if (c == '$') {
                while (i < n && IsHexDigit(static_cast<unsigned char>(t[i]))) {
                    ++i;
                }
            } else {
                while (i < n && (IsDigit(t[i]) || t[i] == '.')) {
                    ++i;
                }
                i = uSkipExponent(t, i);
            }
            style = TLfmStyle::Number;
        } else if (IsIdentStart(c)) {
            while (i < n && IsIdentChar(static_cast<unsigned char>(t[i]))) {
                ++i;
            }
            style = IsKeyword(t.substr(start, i - start)) ? TLfmStyle::Key : TLfmStyle::Identifier;
        } else {
            // Any other byte becomes a one-byte Symbol.
            i += 1;
        }
        fill(start, i, style);
    }
    // The result is stBinaryData when a brace opened in this text is still unclosed at its end.
    return state;
}
