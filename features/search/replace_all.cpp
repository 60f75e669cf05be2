/*
 * Finds the occurrences a Replace All replaces, groups them into batches, builds each batch's
 * replaced text and moves positions across an edit. ReplaceAllOccurrences reads the gap buffer's
 * two pieces in a single pass and gives ascending 1-based starts. ReplaceBatches groups those
 * starts by index. BatchText is called batch by batch with the running shift and turns one group
 * into a TReplaceBatch. A caller's progress callback is polled through TProgressTicker, and it can
 * abandon the scan.
 */
#include "features/search/replace_all.h"

#include <algorithm>

namespace {

// How much text a scan examines between two progress reports.
constexpr int64_t gi8ProgressStep = 4 << 20;

// Reports progress whenever the scan has moved another step; false once it was told to stop.
class TProgressTicker {
public:
    TProgressTicker(const TScanProgress& P_PROGRESS, int64_t P_I8TOTAL)
        : PVT_progress(P_PROGRESS), PVT_i8Total(P_I8TOTAL) {}
    bool bGoOn(int64_t P_I8DONE) {
        // With no callback, or before a full step past the last report, the scan goes on without
        // calling it. The first report comes once 4 << 20 bytes are done.
        if (!PVT_progress || P_I8DONE < PVT_i8Next) {
            return true;
        }
        PVT_i8Next = P_I8DONE + gi8ProgressStep;
        return PVT_progress(P_I8DONE, PVT_i8Total);
    }

private:
    const TScanProgress& PVT_progress;
    int64_t PVT_i8Total;
    int64_t PVT_i8Next = gi8ProgressStep;
};

} // namespace

std::optional<std::vector<int64_t>> ReplaceAllOccurrences(const TTextPieces& P_TEXT,
                                                          std::string_view P_SAFIND,
                                                          const TSearchOptions& P_OPT, TSpan P_SEL,
                                                          TSpan P_BOUNDS,
                                                          const TScanProgress& P_PROGRESS) {
    std::vector<int64_t> starts;
    const auto i8L = static_cast<int64_t>(P_SAFIND.size());
    if (i8L == 0) {
        return starts;
    }
    // The 1-based bounds become 0-based offsets clamped to the text. i8High is never below i8Low,
    // so an inverted span scans nothing.
    const int64_t i8Low = std::clamp<int64_t>(P_BOUNDS.i8Start - 1, 0, P_TEXT.Length());
    const int64_t i8High = std::clamp<int64_t>(P_BOUNDS.i8End - 1, i8Low, P_TEXT.Length());
    // Each scan step may run a long way before it meets an occurrence, so the scan goes in
    // pieces of one progress step, each able to hold the start of an occurrence.
    const auto bAccepted = [&](int64_t k) {
        return !P_OPT.bWholeWord || bWholeWordAt(P_TEXT, k + 1, i8L);
    };
    if (P_OPT.bDown) {
        const int64_t i8From0 = std::max(i8Low, P_SEL.i8Start - 1);
        TProgressTicker ticker(P_PROGRESS, i8High - i8From0);
        for (int64_t i8From = i8From0; i8From < i8High;) {
            // A piece lets an occurrence start anywhere in the next step. With step S and find
            // length L the limit is from+S+L-1, so the starts examined run from i8From to
            // i8From+S-1.
            const int64_t i8Limit = std::min(i8High, i8From + gi8ProgressStep + i8L - 1);
            const int64_t k = i8ScanForward(P_TEXT, P_SAFIND, P_OPT.bMatchCase, i8From, i8Limit);
            if (k < 0) {
                // Nothing was found in this piece, so the next piece begins at the first start not
                // yet examined, limit-L+1, which is from+S.
                i8From = i8Limit - i8L + 1;
            } else if (bAccepted(k)) {
                starts.push_back(k + 1);
                // The scan resumes after the accepted occurrence, so the next one cannot overlap
                // it. A rejected whole-word candidate only moves the scan one byte, so an
                // overlapping one can still be taken.
                i8From = k + i8L;
            } else {
                i8From = k + 1;
            }
            // The last piece reached the end with nothing found, so the scan is over. With a hit
            // in it, the loop goes round again from past the hit.
            if (i8Limit == i8High && k < 0) {
                break;
            }
            // Progress counts bytes from the scan's first offset. Stopping throws away every start
            // found so far.
            if (!ticker.bGoOn(i8From - i8From0)) {
                return std::nullopt;
            }
        }
        return starts;
    }
    // Going up, the scan ends at the selection's end, kept inside the bounds.
    const int64_t i8End0 = std::min(i8High, std::max(P_SEL.i8End - 1, i8Low));
    TProgressTicker ticker(P_PROGRESS, i8End0 - i8Low);
    for (int64_t i8End = i8End0; i8End > i8Low;) {
        // This mirrors the forward piece: the floor lets an occurrence end S bytes lower, so ends
        // from i8End-S+1 to i8End are covered. The next piece then ends at i8End-S.
        const int64_t i8Floor = std::max(i8Low, i8End - gi8ProgressStep - i8L + 1);
        const int64_t k = i8ScanBackward(P_TEXT, P_SAFIND, P_OPT.bMatchCase, i8Floor, i8End);
        if (k < 0) {
            i8End = i8Floor + i8L - 1;
        } else if (bAccepted(k)) {
            starts.push_back(k + 1);
            // The next occurrence must end at or before this one's start, so no two overlap.
            i8End = k;
        } else {
            // A rejected candidate lowers the end by only one byte (to k+L-1), so an occurrence
            // overlapping it may still be found.
            i8End = k + i8L - 1;
        }
        if (i8Floor == i8Low && k < 0) {
            break;
        }
        if (!ticker.bGoOn(i8End0 - i8End)) {
            return std::nullopt;
        }
    }
    // Occurrences were found from last to first, so they are reversed into ascending order.
    std::reverse(starts.begin(), starts.end());
    return starts;
}

bool bReplacementChanges(const TTextPieces& P_TEXT, const std::vector<int64_t>& P_STARTS,
                         int64_t P_I8FINDLEN, std::string_view P_SAREPLACE) {
    if (P_STARTS.empty()) {
        return false;
    }
    // A replacement of a different length always changes the text. With equal lengths, only a
    // differing byte at some start counts as a change.
    if (static_cast<int64_t>(P_SAREPLACE.size()) != P_I8FINDLEN) {
        return true;
    }
    return std::any_of(P_STARTS.begin(), P_STARTS.end(), [&](int64_t k) {
        for (int64_t i = 0; i < P_I8FINDLEN; ++i) {
            if (P_TEXT.At(k - 1 + i) != static_cast<unsigned char>(P_SAREPLACE[size_t(i)])) {
                return true;
            }
        }
        return false;
    });
}

std::vector<TBatchRange> ReplaceBatches(const std::vector<int64_t>& P_STARTS, int64_t P_I8FINDLEN,
                                        int64_t P_I8BATCHBYTES) {
    std::vector<TBatchRange> batches;
    for (size_t i = 0; i < P_STARTS.size();) {
        size_t j = i + 1;
        // A batch grows while the span from its first start to the end of the candidate occurrence
        // stays within P_I8BATCHBYTES. Each batch holds at least one occurrence. Example: starts
        // 1, 6 and 20 with length 3 and 10 bytes give 6+3-1=8, which fits, and 20+3-1=22, which
        // does not, so the batches are {0,2} and {2,1}.
        while (j < P_STARTS.size() && P_STARTS[j] + P_I8FINDLEN - P_STARTS[i] <= P_I8BATCHBYTES) {
            ++j;
        }
        batches.push_back({i, j - i});
        i = j;
    }
    return batches;
}

TReplaceBatch BatchText(const TTextPieces& P_TEXT, const std::vector<int64_t>& P_STARTS,
                        TBatchRange P_RANGE, int64_t P_I8FINDLEN, std::string_view P_SAREPLACE,
                        int64_t P_I8SHIFT) {
    TReplaceBatch b;
    const size_t iLast = P_RANGE.iFirst + P_RANGE.iCount - 1;
    // The starts are shifted by the length earlier batches added. P_RANGE must hold at least one
    // occurrence, since iLast is iFirst+iCount-1.
    b.i8Start = P_STARTS[P_RANGE.iFirst] + P_I8SHIFT;
    b.i8End = P_STARTS[iLast] + P_I8FINDLEN + P_I8SHIFT;
    b.saText.reserve(static_cast<size_t>(b.i8End - b.i8Start) +
                     P_RANGE.iCount * P_SAREPLACE.size());
    int64_t i8Copied = b.i8Start - 1; // 0-based: the bytes before here are in saText
    for (size_t i = P_RANGE.iFirst; i <= iLast; ++i) {
        const int64_t k = P_STARTS[i] + P_I8SHIFT - 1;
        // This copies the unchanged bytes from the previous occurrence's end to this one's start
        // and then appends the replacement. The replaced bytes themselves are skipped.
        P_TEXT.AppendTo(b.saText, i8Copied, k);
        b.saText.append(P_SAREPLACE);
        i8Copied = k + P_I8FINDLEN;
    }
    return b;
}

int64_t i8MovedPosition(int64_t P_I8POS, int64_t P_I8START, int64_t P_I8END, int64_t P_I8NEWLEN,
                        bool P_BTOEND) {
    // A position at the edit's start stays where it is. One at or past the end moves by new minus
    // old length: position 10, with 4..7 replaced by 5 bytes, becomes 10+5-3=12.
    if (P_I8POS <= P_I8START) {
        return P_I8POS;
    }
    if (P_I8POS >= P_I8END) {
        return P_I8POS + P_I8NEWLEN - (P_I8END - P_I8START);
    }
    return P_BTOEND ? P_I8START + P_I8NEWLEN : P_I8START;
}
