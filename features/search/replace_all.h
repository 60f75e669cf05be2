#pragma once
// Replace All without an editor: which occurrences it replaces, the replaced text of a stretch
// of the document, and how positions move when text is replaced.
#include "features/search/text_search.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Told how far a scan has come (bytes examined of P_I8TOTAL); returns false to stop it.
using TScanProgress = std::function<bool(int64_t P_I8DONE, int64_t P_I8TOTAL)>;

// The occurrences Replace All replaces, as 1-based starts in ascending order: going down, every
// occurrence from the selection's start to the end of P_BOUNDS; going up, every one from the
// start of P_BOUNDS to the selection's end. Each is met in the search's direction and the next
// is looked for beyond it, so no two overlap and text a replacement puts in is never searched
// again; the whole-word test is made on the text as it was before any replacement. One pass over
// the text, however many occurrences. Nothing (std::nullopt) when P_PROGRESS stopped the scan.
std::optional<std::vector<int64_t>> ReplaceAllOccurrences(const TTextPieces& P_TEXT,
                                                          std::string_view P_SAFIND,
                                                          const TSearchOptions& P_OPT, TSpan P_SEL,
                                                          TSpan P_BOUNDS,
                                                          const TScanProgress& P_PROGRESS = {});

// Whether replacing the occurrences at P_STARTS by P_SAREPLACE changes any byte.
bool bReplacementChanges(const TTextPieces& P_TEXT, const std::vector<int64_t>& P_STARTS,
                         int64_t P_I8FINDLEN, std::string_view P_SAREPLACE);

// One edit of a Replace All: the bytes from i8Start up to i8End (1-based, positions in the text
// as it was before the Replace All began) are replaced by saText.
struct TReplaceBatch {
    int64_t i8Start = 1;
    int64_t i8End = 1;
    std::string saText;
};

// A run of consecutive occurrences of P_STARTS: the first one's index and how many.
struct TBatchRange {
    size_t iFirst = 0;
    size_t iCount = 0;
};

// The occurrences at P_STARTS (ascending) cut into runs spanning about P_I8BATCHBYTES of text
// each, so a long Replace All is made in a few large edits between which the window can paint.
std::vector<TBatchRange> ReplaceBatches(const std::vector<int64_t>& P_STARTS, int64_t P_I8FINDLEN,
                                        int64_t P_I8BATCHBYTES);

// The replaced text of one batch: the bytes from its first occurrence to the end of its last,
// with every occurrence replaced by P_SAREPLACE. P_I8SHIFT is how far the text has moved since
// P_STARTS were found (the length the batches before it added).
TReplaceBatch BatchText(const TTextPieces& P_TEXT, const std::vector<int64_t>& P_STARTS,
                        TBatchRange P_RANGE, int64_t P_I8FINDLEN, std::string_view P_SAREPLACE,
                        int64_t P_I8SHIFT);

// Where the 1-based position P_I8POS lands when the bytes from P_I8START up to P_I8END are
// replaced by P_I8NEWLEN bytes: up to the edit's start it stays, from its end on it moves by the
// change in length, and inside the replaced bytes it goes to the start of the new text, or to
// its end when P_BTOEND (the end of a range that held the replaced bytes).
int64_t i8MovedPosition(int64_t P_I8POS, int64_t P_I8START, int64_t P_I8END, int64_t P_I8NEWLEN,
                        bool P_BTOEND);
