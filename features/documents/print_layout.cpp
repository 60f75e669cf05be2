/*
 * Splits a print-out into pages that each hold the same number of lines, and places every line by
 * page and by its height on that page.
 */
#include "features/documents/print_layout.h"

#include <algorithm>

int64_t iLinesPerPage(int P_IPAGEHEIGHT, int P_ILINEHEIGHT, int P_IMARGIN) {
    if (P_ILINEHEIGHT <= 0) {
        return 1;
    }
    const int64_t usable =
        static_cast<int64_t>(P_IPAGEHEIGHT) - 2 * static_cast<int64_t>(P_IMARGIN);
    return std::max<int64_t>(1, usable / P_ILINEHEIGHT);
}

int64_t iPageCount(int64_t P_I8LINES, int64_t P_I8LINESPERPAGE) {
    if (P_I8LINES <= 0) {
        return 1;
    }
    // Rounds up: 61 lines at 30 a page give 3 pages. A document with no lines still prints one
    // page.
    return (P_I8LINES + P_I8LINESPERPAGE - 1) / P_I8LINESPERPAGE;
}

TPrintPlacement PrintPlacement(int64_t P_I8LINE, int64_t P_I8LINESPERPAGE, int P_ILINEHEIGHT,
                               int P_IMARGIN) {
    return {P_I8LINE / P_I8LINESPERPAGE,
            P_IMARGIN + (P_I8LINE % P_I8LINESPERPAGE) * static_cast<int64_t>(P_ILINEHEIGHT)};
}
