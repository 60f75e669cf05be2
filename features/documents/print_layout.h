#pragma once
// How the lines of a print-out fall onto pages.
#include <cstdint>

struct TPrintPlacement {
    int64_t i8Page; // 0-based page
    int64_t i8Y;    // top of the line on that page, in device units
};

// Lines start at P_IMARGIN and are P_ILINEHEIGHT apart; a page holds as many whole lines as fit
// between the top and bottom margins of a P_IPAGEHEIGHT-high page, and at least one.
int64_t iLinesPerPage(int P_IPAGEHEIGHT, int P_ILINEHEIGHT, int P_IMARGIN);
int64_t iPageCount(int64_t P_I8LINES, int64_t P_I8LINESPERPAGE);
TPrintPlacement PrintPlacement(int64_t P_I8LINE, int64_t P_I8LINESPERPAGE, int P_ILINEHEIGHT,
                               int P_IMARGIN);
