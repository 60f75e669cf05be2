/*
 * Gives each byte of a text one style byte, telling tokens apart by a per-byte class table that
 * Configure builds from the configuration, so Configure must run before Scan. Each branch of Scan
 * moves i past one token and fills that token's bytes. The state carried between lines packs the
 * open comment kind with the in-tag flag. It is pushed onto P_LINESTATES wherever a line ends and
 * returned for the text's end.
 */
#include "platform/highlighters/any_scanner.h"

#include <cstring>

namespace {

// The state carried from one line to the next: an open multi-line comment and whether the
// line ended inside a markup tag.
enum : int {
    stNone = 0,
    stAnsiComment = 1,
    stPasComment = 2,
    stCComment = 3,
    // Comment kinds fit in the low two bits and stInTag is a separate bit, so one int holds both:
    // a C comment open inside a tag is 3 | 4 = 7.
    stCommentMask = 3,
    stInTag = 4,
};

bool IsAlnum(unsigned char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

// Length of the number at P_I (0 when the text there is no number): decimal with fraction and
// exponent, or hexadecimal after 0x.
size_t NumberLength(std::string_view t, size_t i) {
    const size_t start = i;
    const size_t n = t.size();
    // The caller guarantees i < n. Hexadecimal needs a hex digit after the x: "0x1F" gives 4,
    // while a bare "0x" takes the decimal path.
    if (t[i] == '0' && i + 2 < n && (t[i + 1] == 'x' || t[i + 1] == 'X') && IsHexDigit(t[i + 2])) {
        i += 2;
        while (i < n && IsHexDigit(t[i])) {
            ++i;
        }
        return i - start;
    }
    while (i < n && IsDigit(t[i])) {
        ++i;
    }
    // A fraction needs a digit after the dot, so in "1." the dot is left out; ".5" takes this
    // branch with no integer digits before it.
    if (i + 1 < n && t[i] == '.' && IsDigit(t[i + 1])) {
        i += 2;
        while (i < n && IsDigit(t[i])) {
            ++i;
        }
    }
    i = uSkipExponent(t, i);
    return i - start;
}

bool StartsWithNoCase(std::string_view t, size_t i, const char* word) {
    const size_t len = std::strlen(word);
    if (t.size() - i < len) {
        return false;
    }
    for (size_t k = 0; k < len; ++k) {
        char c = t[i + k];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32);
        }
        if (c != word[k]) {
            return false;
        }
    }
    return true;
}

} // namespace

void TAnyScanner::Configure(const TAnySynConfig& P_CONFIG) {
    PVT_config = P_CONFIG;
    for (int c = 0; c < 256; ++c) {
        TClass cls = ccOther;
        if (c <= ' ' || c == 0x7F) {
            cls = ccSpace;
        } else if (c >= 0x80 || PVT_config.identifierChars.test(c)) {
            cls = ccWord;
        }
        // Bytes that open a token of another class never continue a word.
        const bool breaker = c == static_cast<unsigned char>(PVT_config.cStringDelim) ||
                             (PVT_config.bActiveDot && c == '.') ||
                             (PVT_config.bMarkup && (c == '<' || c == '>')) ||
                             (PVT_config.bEntity && c == '&');
        // With bActiveDot set and '.' among the identifier characters, for example, "a.b" still
        // scans as three tokens.
        if (breaker && cls == ccWord) {
            cls = ccOther;
        }
        PVT_class[c] = cls;
    }
}

TAnyStyle TAnyScanner::PVT_WordStyle(std::string_view P_WORD, bool P_BINTAG) const {
    // In markup, only the words inside tags are names of the lists.
    if (PVT_config.bMarkup && !P_BINTAG) {
        return TAnyStyle::Identifier;
    }
    // Lists are tried in this order, so a word found in several takes the first one's style.
    if (PVT_config.keyWords.bContains(P_WORD)) {
        return TAnyStyle::Key;
    }
    if (PVT_config.constants.bContains(P_WORD)) {
        return TAnyStyle::Constant;
    }
    if (PVT_config.objects.bContains(P_WORD)) {
        return TAnyStyle::Object;
    }
    return TAnyStyle::Identifier;
}

int TAnyScanner::Scan(std::string_view t, int P_INEXT, int P_ISTATE, uint8_t* st,
                      std::vector<int>& P_LINESTATES) const {
    const TAnySynConfig& cfg = PVT_config;
    const size_t n = t.size();
    int comment = P_ISTATE & stCommentMask;
    bool inTag = (P_ISTATE & stInTag) != 0;
    bool lineHasText = false;
    size_t i = 0;

    auto fill = [&](size_t from, size_t to, TAnyStyle s) {
        std::memset(st + from, static_cast<int>(s), to - from);
    };

    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c == '\n' || c == '\r') {
            st[i] = static_cast<uint8_t>(TAnyStyle::Space);
            // Only where bLineEndAt reports a line's end is a state pushed and lineHasText reset,
            // which lets a '#' open a preprocessor line again.
            if (bLineEndAt(t, i, P_INEXT)) {
                P_LINESTATES.push_back(comment | (inTag ? stInTag : 0));
                lineHasText = false;
            }
            ++i;
            continue;
        }
        if (comment != stNone) {
            // Inside a multi-line comment: find its end or the end of the line.
            const size_t start = i;
            const size_t eol = uLineBreakFrom(t, i);
            size_t close = eol;
            size_t closeLen = 0;
            for (size_t k = i; k < eol; ++k) {
                if (comment == stPasComment && t[k] == '}') {
                    close = k, closeLen = 1;
                    break;
                }
                if (comment != stPasComment && t[k] == '*' && k + 1 < eol &&
                    t[k + 1] == (comment == stAnsiComment ? ')' : '/')) {
                    close = k, closeLen = 2;
                    break;
                }
            }
            i = close + closeLen;
            fill(start, i, TAnyStyle::Comment);
            if (closeLen != 0) {
                comment = stNone;
            }
            continue;
        }
        const size_t start = i;
        const TClass cls = PVT_class[c];
        if (cls == ccSpace) {
            while (i < n && PVT_class[static_cast<unsigned char>(t[i])] == ccSpace &&
                   t[i] != '\n' && t[i] != '\r') {
                ++i;
            }
            fill(start, i, TAnyStyle::Space);
            continue;
        }
        const char next = i + 1 < n ? t[i + 1] : '\0';
        TAnyStyle style = TAnyStyle::Symbol;
        // Spaces never set lineHasText, so an indented '#' still starts a preprocessor line that
        // runs to the line break.
        if (cfg.bDetectPreprocessor && c == '#' && !lineHasText) {
            i = uLineBreakFrom(t, i);
            style = TAnyStyle::Preprocessor;
        } else if (cfg.bCStyle && c == '/' && next == '/') {
            i = uLineBreakFrom(t, i);
            style = TAnyStyle::Comment;
        } else if ((cfg.bCStyle && c == '/' && next == '*') ||
                   (cfg.bAnsiStyle && c == '(' && next == '*')) {
            // Only the opener is styled here; the comment branch above styles the rest and finds
            // the close, even on the same line.
            comment = c == '/' ? stCComment : stAnsiComment;
            i += 2;
            style = TAnyStyle::Comment;
        } else if (cfg.bPasStyle && c == '{') {
            comment = stPasComment;
            i += 1;
            style = TAnyStyle::Comment;
        } else if ((cfg.bAsmStyle && c == ';') || (cfg.bVBStyle && c == '\'') ||
                   (cfg.bBasStyle && StartsWithNoCase(t, i, "REM") &&
                    (i + 3 >= n || PVT_class[static_cast<unsigned char>(t[i + 3])] != ccWord))) {
            // REM must be followed by a non-word byte or the end of the text: "rem x" is a
            // comment, "REMARK" a word.
            i = uLineBreakFrom(t, i);
            style = TAnyStyle::Comment;
        } else if (c == static_cast<unsigned char>(cfg.cStringDelim)) {
            // A string ends at the next quote or, unterminated, at the line end.
            const size_t eol = uLineBreakFrom(t, i + 1);
            // The search stops at the line end, so an unterminated string ends there and nothing
            // carries to the next line.
            const void* close = std::memchr(t.data() + i + 1, c, eol - (i + 1));
            i = close ? static_cast<const char*>(close) - t.data() + 1 : eol;
            style = TAnyStyle::String;
        } else if (cfg.bDollarVariables && c == '$' &&
                   PVT_class[static_cast<unsigned char>(next)] == ccWord && i + 1 < n) {
            i += 1;
            while (i < n && PVT_class[static_cast<unsigned char>(t[i])] == ccWord) {
                ++i;
            }
            style = TAnyStyle::Variable;
        } else if (cfg.bMarkup && (c == '<' || c == '>')) {
            // '<' and '>' are Symbol tokens that switch inTag; the stInTag bit keeps the flag
            // across lines for PVT_WordStyle.
            inTag = c == '<';
            i += 1;
        } else if (cfg.bEntity && c == '&') {
            // For "&amp;", k stops at the ';' at 4 and 5 bytes become an Entity; without a name
            // and a ';' only the '&' is taken, as a Symbol.
            size_t k = i + 1;
            while (k < n && (IsAlnum(static_cast<unsigned char>(t[k])) || t[k] == '#')) {
                ++k;
            }
            if (k < n && k > i + 1 && t[k] == ';') {
                i = k + 1;
                style = TAnyStyle::Entity;
            } else {
                i += 1;
            }
        } else if (cfg.bActiveDot && c == '.') {
            i += 1;
            style = TAnyStyle::Dot;
        } else if (IsDigit(c) ||
                   (c == '.' && IsDigit(static_cast<unsigned char>(next)) && !cfg.bActiveDot)) {
            // A number followed by letters is a word ("1st", "3D"); other characters end it.
            const size_t len = NumberLength(t, i);
            // For "1st" the number stops before 's', an alphanumeric, so the whole run of word
            // bytes is scanned and looked up instead.
            const size_t after = i + len;
            if (len > 0 && (after >= n || !IsAlnum(static_cast<unsigned char>(t[after])))) {
                i = after;
                style = TAnyStyle::Number;
            } else {
                while (i < n && PVT_class[static_cast<unsigned char>(t[i])] == ccWord) {
                    ++i;
                }
                // When the digits themselves are not word bytes the loop takes nothing, so one
                // byte is taken as a Symbol.
                if (i == start) {
                    i += 1;
                } else {
                    style = PVT_WordStyle(t.substr(start, i - start), inTag);
                }
            }
        } else if (cls == ccWord) {
            while (i < n && PVT_class[static_cast<unsigned char>(t[i])] == ccWord) {
                ++i;
            }
            style = PVT_WordStyle(t.substr(start, i - start), inTag);
        } else {
            i += 1;
        }
        fill(start, i, style);
        lineHasText = true;
    }
    return comment | (inTag ? stInTag : 0);
}
