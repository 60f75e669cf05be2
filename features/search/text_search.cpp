/*
 * Searches the editor's gap buffer for a byte pattern without joining its two pieces. A forward
 * scan searches the head first, then a small copied window around the gap for occurrences that
 * straddle it, then the tail, so the first hit in that order is the answer. A backward scan goes
 * in the reverse order. Within one run, i8FindIn and i8RFindIn compare bytes through TPattern's
 * masks, and with SSE2 they first screen 16 starts at once by their first and last bytes.
 * i8FindOccurrence builds Find Next and Find Previous on these scans and the whole-word test.
 */
#include "features/search/text_search.h"

#include <algorithm>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

bool bAsciiLetter(unsigned char P_C) {
    return (P_C >= 'A' && P_C <= 'Z') || (P_C >= 'a' && P_C <= 'z');
}

// The find text prepared for comparison: a byte c matches position i when (c | mask[i]) equals
// value[i]. Under case folding a letter's mask is 0x20, the one bit in which an ASCII letter's
// two cases differ, so both cases match and nothing else does; every other byte must be equal.
class TPattern {
public:
    TPattern(std::string_view P_SAFIND, bool P_BMATCHCASE) {
        for (const char ch : P_SAFIND) {
            const auto c = static_cast<unsigned char>(ch);
            // Under folding, 'a' (0x61) and 'A' (0x41) both OR with 0x20 to 0x61. A digit gets
            // mask 0, so only the digit itself matches.
            const unsigned char m = !P_BMATCHCASE && bAsciiLetter(c) ? 0x20 : 0;
            PVT_saMask.push_back(static_cast<char>(m));
            PVT_saValue.push_back(static_cast<char>(c | m));
        }
    }
    size_t Size() const { return PVT_saValue.size(); }
    unsigned char Value(size_t P_I) const { return static_cast<unsigned char>(PVT_saValue[P_I]); }
    unsigned char Mask(size_t P_I) const { return static_cast<unsigned char>(PVT_saMask[P_I]); }
    bool bMatches(const unsigned char* P_P) const {
        for (size_t i = 0; i < PVT_saValue.size(); ++i) {
            if ((P_P[i] | Mask(i)) != Value(i)) {
                return false;
            }
        }
        return true;
    }

private:
    std::string PVT_saValue;
    std::string PVT_saMask;
};

#ifdef __SSE2__
// Candidates for the 16 starts P_P .. P_P+15: one bit per start whose first and last bytes
// match (exactly, as the masks fold); the bytes between are left to bMatches.
class TBlockFilter {
public:
    // The pattern must not be empty, since Size()-1 indexes its last byte. The scans return before
    // building a TPattern for an empty find text.
    explicit TBlockFilter(const TPattern& P_PAT)
        : PVT_first(_mm_set1_epi8(static_cast<char>(P_PAT.Value(0)))),
          PVT_firstMask(_mm_set1_epi8(static_cast<char>(P_PAT.Mask(0)))),
          PVT_last(_mm_set1_epi8(static_cast<char>(P_PAT.Value(P_PAT.Size() - 1)))),
          PVT_lastMask(_mm_set1_epi8(static_cast<char>(P_PAT.Mask(P_PAT.Size() - 1)))),
          PVT_lastOffset(P_PAT.Size() - 1) {}
    unsigned Candidates(const unsigned char* P_P) const {
        // The two unaligned loads read the 16 bytes at P_P and the 16 at P_P plus L-1, so lane j
        // tests the first and last byte of start P_P+j. This needs L+15 readable bytes from P_P.
        const __m128i a =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(P_P)), PVT_firstMask);
        const __m128i b = _mm_or_si128(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(P_P + PVT_lastOffset)), PVT_lastMask);
        // movemask takes each lane's top bit, so bit j is set when start j passed both tests.
        return static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(a, PVT_first), _mm_cmpeq_epi8(b, PVT_last))));
    }

private:
    __m128i PVT_first, PVT_firstMask, PVT_last, PVT_lastMask;
    size_t PVT_lastOffset;
};
constexpr int64_t giBlock = 16;
#endif

// First start in P_P[0 .. P_N) of a whole occurrence, -1 when there is none.
int64_t i8FindIn(const unsigned char* P_P, int64_t P_N, const TPattern& P_PAT) {
    // i8Last is negative when P_N is shorter than the pattern, and then neither loop runs.
    const int64_t i8Last = P_N - static_cast<int64_t>(P_PAT.Size()); // the last possible start
    int64_t i = 0;
#ifdef __SSE2__
    const TBlockFilter filter(P_PAT);
    // A block runs only when all 16 of its starts are possible (i+15 <= i8Last), which keeps both
    // loads inside P_P[0..P_N). The byte loop then checks the starts that are left.
    for (; i + giBlock - 1 <= i8Last; i += giBlock) {
        // Bits are taken lowest first, since m &= m-1 clears the lowest set bit, so the first full
        // match in a block is the one returned.
        for (unsigned m = filter.Candidates(P_P + i); m != 0; m &= m - 1) {
            const int64_t k = i + __builtin_ctz(m);
            if (P_PAT.bMatches(P_P + k)) {
                return k;
            }
        }
    }
#endif
    for (; i <= i8Last; ++i) {
        if (P_PAT.bMatches(P_P + i)) {
            return i;
        }
    }
    return -1;
}

// Last start in P_P[0 .. P_N) of a whole occurrence, -1 when there is none.
int64_t i8RFindIn(const unsigned char* P_P, int64_t P_N, const TPattern& P_PAT) {
    int64_t i8Top = P_N - static_cast<int64_t>(P_PAT.Size()); // highest start not yet examined
#ifdef __SSE2__
    const TBlockFilter filter(P_PAT);
    // Going backward, each block covers starts i8Top-15 to i8Top and checks the highest bit first,
    // so the last match wins. Starts below the last whole block are checked one by one.
    for (; i8Top >= giBlock - 1; i8Top -= giBlock) {
        const int64_t i8Base = i8Top - (giBlock - 1);
        for (unsigned m = filter.Candidates(P_P + i8Base); m != 0;) {
            // 31 minus the count of leading zeros gives the index of the highest set bit.
            const int iBit = 31 - __builtin_clz(m);
            if (P_PAT.bMatches(P_P + i8Base + iBit)) {
                return i8Base + iBit;
            }
            m &= ~(1u << iBit);
        }
    }
#endif
    for (; i8Top >= 0; --i8Top) {
        if (P_PAT.bMatches(P_P + i8Top)) {
            return i8Top;
        }
    }
    return -1;
}

const unsigned char* Bytes(std::string_view P_SA, int64_t P_I8OFFSET) {
    return reinterpret_cast<const unsigned char*>(P_SA.data()) + P_I8OFFSET;
}

// The window of starts that put an occurrence across the gap, clipped to [P_I8LOW, P_I8HIGH):
// the bytes that window's occurrences cover, and the offset of its first byte.
struct TGapWindow {
    std::string saBytes;
    int64_t i8Offset = 0;
};
TGapWindow GapWindow(const TTextPieces& P_TEXT, int64_t P_I8L, int64_t P_I8LOW, int64_t P_I8HIGH) {
    const auto i8Gap = static_cast<int64_t>(P_TEXT.head.size());
    // Starts that straddle the gap run from gap-L+1 to gap-1, and their bytes run from gap-L+1 up
    // to gap+L-1, cut to the search range. Example: gap 100 and L 3 give bytes 98..101 and starts
    // 98 and 99.
    const int64_t i8From = std::max(P_I8LOW, i8Gap - P_I8L + 1);
    const int64_t i8To = std::min(P_I8HIGH, i8Gap + P_I8L - 1);
    TGapWindow w{{}, i8From};
    // When the range misses the gap, the window is empty and nothing is found in it.
    if (i8From < i8To) {
        P_TEXT.AppendTo(w.saBytes, i8From, i8To);
    }
    return w;
}

int64_t i8Clamp(int64_t P_I8, int64_t P_I8LEN) {
    return std::clamp<int64_t>(P_I8, 0, P_I8LEN);
}

} // namespace

bool bSearchable(std::string_view P_SAFIND, int64_t P_I8TEXTLEN) {
    const bool bBlank = std::all_of(P_SAFIND.begin(), P_SAFIND.end(),
                                    [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    return !bBlank && P_I8TEXTLEN > 0;
}

int64_t i8ScanForward(const TTextPieces& P_TEXT, std::string_view P_SAFIND, bool P_BMATCHCASE,
                      int64_t P_I8FROM, int64_t P_I8LIMIT) {
    const auto i8L = static_cast<int64_t>(P_SAFIND.size());
    const int64_t i8From = i8Clamp(P_I8FROM, P_TEXT.Length());
    const int64_t i8Limit = i8Clamp(P_I8LIMIT, P_TEXT.Length());
    // Both ends are clamped to the text first. A range shorter than the find text cannot hold an
    // occurrence.
    if (i8L == 0 || i8Limit - i8From < i8L) {
        return -1;
    }
    const TPattern pat(P_SAFIND, P_BMATCHCASE);
    const auto i8Gap = static_cast<int64_t>(P_TEXT.head.size());
    // The head is searched first because any hit there comes before every straddling or tail hit.
    // Its end is cut at the gap so that only the head's own bytes are read.
    if (i8From < i8Gap) {
        const int64_t k =
            i8FindIn(Bytes(P_TEXT.head, i8From), std::min(i8Limit, i8Gap) - i8From, pat);
        if (k >= 0) {
            return i8From + k;
        }
    }
    const TGapWindow w = GapWindow(P_TEXT, i8L, i8From, i8Limit);
    const int64_t k = i8FindIn(Bytes(w.saBytes, 0), static_cast<int64_t>(w.saBytes.size()), pat);
    if (k >= 0) {
        return w.i8Offset + k;
    }
    // The tail's part starts at the gap or at i8From, whichever is later. Offsets into the tail
    // are counted from the gap.
    const int64_t i8TailFrom = std::max(i8From, i8Gap);
    if (i8Limit > i8TailFrom) {
        const int64_t t =
            i8FindIn(Bytes(P_TEXT.tail, i8TailFrom - i8Gap), i8Limit - i8TailFrom, pat);
        if (t >= 0) {
            return i8TailFrom + t;
        }
    }
    return -1;
}

int64_t i8ScanBackward(const TTextPieces& P_TEXT, std::string_view P_SAFIND, bool P_BMATCHCASE,
                       int64_t P_I8LOW, int64_t P_I8END) {
    const auto i8L = static_cast<int64_t>(P_SAFIND.size());
    const int64_t i8Low = i8Clamp(P_I8LOW, P_TEXT.Length());
    const int64_t i8End = i8Clamp(P_I8END, P_TEXT.Length());
    if (i8L == 0 || i8End - i8Low < i8L) {
        return -1;
    }
    const TPattern pat(P_SAFIND, P_BMATCHCASE);
    const auto i8Gap = static_cast<int64_t>(P_TEXT.head.size());
    // Going backward the order is reversed: tail, then gap window, then head, so the highest start
    // is found first.
    const int64_t i8TailFrom = std::max(i8Low, i8Gap);
    if (i8End > i8TailFrom) {
        const int64_t t =
            i8RFindIn(Bytes(P_TEXT.tail, i8TailFrom - i8Gap), i8End - i8TailFrom, pat);
        if (t >= 0) {
            return i8TailFrom + t;
        }
    }
    const TGapWindow w = GapWindow(P_TEXT, i8L, i8Low, i8End);
    const int64_t k = i8RFindIn(Bytes(w.saBytes, 0), static_cast<int64_t>(w.saBytes.size()), pat);
    if (k >= 0) {
        return w.i8Offset + k;
    }
    if (i8Low < i8Gap) {
        const int64_t h = i8RFindIn(Bytes(P_TEXT.head, i8Low), std::min(i8End, i8Gap) - i8Low, pat);
        if (h >= 0) {
            return i8Low + h;
        }
    }
    return -1;
}

bool bWholeWordAt(const TTextPieces& P_TEXT, int64_t P_I8START, int64_t P_I8LEN) {
    // For start 5 and length 3, the byte before is at offset 3 and the byte after is at offset 7.
    const int64_t i8Before = P_I8START - 2; // 0-based offset of the byte before the occurrence
    const int64_t i8After = i8Before + 1 + P_I8LEN;
    // A text edge counts as a non-letter, so a match at the document's very start or end can be a
    // whole word.
    const bool bLetterBefore = i8Before >= 0 && bAsciiLetter(P_TEXT.At(i8Before));
    const bool bLetterAfter = i8After < P_TEXT.Length() && bAsciiLetter(P_TEXT.At(i8After));
    return !bLetterBefore && !bLetterAfter;
}

int64_t i8FindOccurrence(const TTextPieces& P_TEXT, std::string_view P_SAFIND,
                         const TSearchOptions& P_OPT, TSpan P_SEL, TSpan P_BOUNDS) {
    const auto i8L = static_cast<int64_t>(P_SAFIND.size());
    const int64_t i8Low = i8Clamp(P_BOUNDS.i8Start - 1, P_TEXT.Length());
    const int64_t i8High = i8Clamp(P_BOUNDS.i8End - 1, P_TEXT.Length());
    const bool bSelection = P_SEL.i8End > P_SEL.i8Start;
    if (P_OPT.bDown) {
        // With a selection, the scan begins one byte past its start. This skips the selected
        // occurrence but still finds an overlapping one that starts inside it.
        int64_t i8From = std::max(i8Low, P_SEL.i8Start - 1 + (bSelection ? 1 : 0));
        for (;;) {
            const int64_t k = i8ScanForward(P_TEXT, P_SAFIND, P_OPT.bMatchCase, i8From, i8High);
            // A miss returns -1+1, which is 0. A whole-word reject restarts the scan one byte
            // later, so overlapping candidates are still tried.
            if (k < 0 || !P_OPT.bWholeWord || bWholeWordAt(P_TEXT, k + 1, i8L)) {
                return k + 1;
            }
            i8From = k + 1;
        }
    }
    // Going up with a selection, the 0-based end is the selection's 1-based end minus 2, so an
    // occurrence must end before the selection's last byte. With a caret, it must end at or before
    // the caret.
    int64_t i8End = std::min(i8High, bSelection ? P_SEL.i8End - 2 : P_SEL.i8Start - 1);
    for (;;) {
        const int64_t k = i8ScanBackward(P_TEXT, P_SAFIND, P_OPT.bMatchCase, i8Low, i8End);
        if (k < 0 || !P_OPT.bWholeWord || bWholeWordAt(P_TEXT, k + 1, i8L)) {
            return k + 1;
        }
        // A rejected candidate lowers the end only to one byte below its own end, so the next scan
        // can still find an occurrence overlapping it.
        i8End = k + i8L - 1;
    }
}
