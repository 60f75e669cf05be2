/*
 * Counts CR LF, lone CR and lone LF line breaks in a byte run. It picks the most frequent style,
 * falling back to a default for text without breaks and for ties, and gives each style's bytes.
 * Counts from separate pieces can be summed with AddLineBreakCounts before MajorityLineBreak
 * decides.
 */
#include "platform/editor/line_breaks.h"

#include <algorithm>
#include <cstring>

namespace {

// Counts the occurrences of P_C with memchr, which is many times faster than a byte loop on
// the hundreds of megabytes a large document has.
template <typename F> void ForEachByte(std::string_view P_SA, char P_C, F&& P_F) {
    const char* p = P_SA.data();
    const char* const end = p + P_SA.size();
    while (p < end) {
        const void* hit = std::memchr(p, P_C, static_cast<size_t>(end - p));
        if (!hit)
            return;
        // The search covers only the bytes still ahead, so each byte is examined once.
        p = static_cast<const char*>(hit);
        P_F(p);
        // Stepping past the hit keeps the next memchr from finding the same byte again.
        ++p;
    }
}

} // namespace

TLineBreakCounts CountLineBreaks(std::string_view P_SA) {
    TLineBreakCounts counts;
    const char* const begin = P_SA.data();
    int64_t i8AllCR = 0;
    ForEachByte(P_SA, '\n', [&](const char* p) {
        // A LF counts as CR LF only when the byte before it inside P_SA is a CR; a LF at offset 0
        // counts as lone.
        if (p > begin && p[-1] == '\r')
            ++counts.i8CRLF;
        else
            ++counts.i8LF;
    });
    ForEachByte(P_SA, '\r', [&](const char*) { ++i8AllCR; });
    // Each CR LF holds one CR, so lone CRs are all CRs minus the pairs: "a\r\r\nb" has 2 CRs and 1
    // CR LF, giving 1 lone CR.
    counts.i8CR = i8AllCR - counts.i8CRLF;
    return counts;
}

TLineBreak PlatformLineBreak() {
#ifdef _WIN32
    return lbCRLF;
#else
    return lbLF;
#endif
}

TLineBreak MajorityLineBreak(std::string_view P_SA, TLineBreak P_DEFAULT) {
    return MajorityLineBreak(CountLineBreaks(P_SA), P_DEFAULT);
}

void AddLineBreakCounts(TLineBreakCounts& P_A, const TLineBreakCounts& P_B) {
    P_A.i8CRLF += P_B.i8CRLF;
    P_A.i8CR += P_B.i8CR;
    P_A.i8LF += P_B.i8LF;
}

TLineBreak MajorityLineBreak(const TLineBreakCounts& c, TLineBreak P_DEFAULT) {
    const int64_t i8Max = std::max({c.i8CRLF, c.i8CR, c.i8LF});
    if (i8Max == 0)
        return P_DEFAULT;
    auto count = [&](TLineBreak lb) {
        return lb == lbCRLF ? c.i8CRLF : lb == lbCR ? c.i8CR : c.i8LF;
    };
    // With CR LF 3, LF 3 and default CR LF, the default is kept; with default CR, the loop below
    // returns LF.
    if (count(P_DEFAULT) == i8Max)
        return P_DEFAULT;
    for (TLineBreak lb : {lbLF, lbCRLF, lbCR})
        if (count(lb) == i8Max)
            return lb;
    return P_DEFAULT;
}

std::string_view LineBreakBytes(TLineBreak P_LB) {
    switch (P_LB) {
    case lbCRLF:
        return "\r\n";
    case lbCR:
        return "\r";
    case lbLF:
        break;
    }
    return "\n";
}
