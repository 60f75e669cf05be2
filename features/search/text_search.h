#pragma once
// The program's own find: plain byte comparison on the editor's buffer read in place, ASCII-only
// case folding and a whole-word test where only the letters A-Z and a-z make words.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// A document as the editor holds it: the two runs of bytes on either side of its buffer's gap,
// read where they lie. Searching never gathers them into one piece (that would move the gap and
// so copy the document) and never copies or reverses them.
struct TTextPieces {
    std::string_view head;
    std::string_view tail;

    int64_t Length() const { return static_cast<int64_t>(head.size() + tail.size()); }
    // The byte at 0-based offset P_I8 (0 .. Length()-1).
    unsigned char At(int64_t P_I8) const {
        const auto u = static_cast<size_t>(P_I8);
        return static_cast<unsigned char>(u < head.size() ? head[u] : tail[u - head.size()]);
    }
    // Appends the bytes from 0-based P_I8FROM up to P_I8TO to P_SA.
    void AppendTo(std::string& P_SA, int64_t P_I8FROM, int64_t P_I8TO) const {
        const auto from = static_cast<size_t>(P_I8FROM);
        const auto to = static_cast<size_t>(P_I8TO);
        if (from < head.size()) {
            P_SA.append(head.substr(from, std::min(to, head.size()) - from));
        }
        if (to > head.size()) {
            const size_t t = std::max(from, head.size()) - head.size();
            P_SA.append(tail.substr(t, to - head.size() - t));
        }
    }
};

// The dialog options a search uses.
struct TSearchOptions {
    bool bDown = true;
    bool bMatchCase = false;
    bool bWholeWord = false;
};

// A run of 1-based positions from i8Start up to, not including, i8End: a selection (empty for a
// caret), or the bounds an occurrence has to lie in.
struct TSpan {
    int64_t i8Start = 1;
    int64_t i8End = 1;
};

// The bounds of a whole document of P_I8LEN bytes.
inline TSpan WholeText(int64_t P_I8LEN) {
    return {1, P_I8LEN + 1};
}

// False when there is nothing to search: the find text is empty or holds only blanks and control
// characters (bytes up to 32), or the document is empty.
bool bSearchable(std::string_view P_SAFIND, int64_t P_I8TEXTLEN);

// The occurrence of P_SAFIND that Find Next (bDown) or Find Previous selects, starting from the
// selection P_SEL and lying wholly inside P_BOUNDS; its 1-based start, 0 when there is none.
// Down: with a caret, the first occurrence starting at or after it; with a selection, the first
// starting after the selection's first byte (so overlapping ones are found). Up, mirrored: with
// a caret, the last occurrence ending at or before it; with a selection, the last ending before
// the selection's last byte. The selected occurrence itself is never returned.
int64_t i8FindOccurrence(const TTextPieces& P_TEXT, std::string_view P_SAFIND,
                         const TSearchOptions& P_OPT, TSpan P_SEL, TSpan P_BOUNDS);

// Whether the P_I8LEN bytes at 1-based P_I8START stand as a whole word: the bytes just before
// and just after them (where there are any) are not ASCII letters.
bool bWholeWordAt(const TTextPieces& P_TEXT, int64_t P_I8START, int64_t P_I8LEN);

// The raw scans, 0-based: the first occurrence starting at or after P_I8FROM and ending at or
// before P_I8LIMIT, and the last one starting at or after P_I8LOW and ending at or before
// P_I8END; -1 when there is none.
int64_t i8ScanForward(const TTextPieces& P_TEXT, std::string_view P_SAFIND, bool P_BMATCHCASE,
                      int64_t P_I8FROM, int64_t P_I8LIMIT);
int64_t i8ScanBackward(const TTextPieces& P_TEXT, std::string_view P_SAFIND, bool P_BMATCHCASE,
                       int64_t P_I8LOW, int64_t P_I8END);
