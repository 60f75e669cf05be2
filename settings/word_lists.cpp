/*
 * Converts between word lists and blank-separated text. Splitting appends one item per word under
 * an optional word budget, copying rebuilds items from names alone, and joining writes each word
 * followed by one blank.
 */
#include "settings/word_lists.h"

bool bAppendWords(VFC_XDL& P_LIST, std::string_view P_SAWORDS, std::string_view P_SABLANKS,
                  size_t& P_IBUDGET) {
    // Blanks only separate: runs of them never make empty words.
    size_t iPos = P_SAWORDS.find_first_not_of(P_SABLANKS);
    // Each pass appends one word and spends one unit of budget. With budget 2 and "a b c", a and b
    // are appended, iPos rests at c, and the result is false.
    for (; iPos != std::string_view::npos && P_IBUDGET > 0; --P_IBUDGET) {
        size_t iEnd = P_SAWORDS.find_first_of(P_SABLANKS, iPos);
        if (iEnd == std::string_view::npos) {
            iEnd = P_SAWORDS.size();
        }
        P_LIST.AppendItem_saName(std::string(P_SAWORDS.substr(iPos, iEnd - iPos)));
        iPos = P_SAWORDS.find_first_not_of(P_SABLANKS, iEnd);
    }
    return iPos == std::string_view::npos;
}

void AppendWords(VFC_XDL& P_LIST, std::string_view P_SAWORDS, std::string_view P_SABLANKS) {
    size_t iUnlimited = SIZE_MAX;
    bAppendWords(P_LIST, P_SAWORDS, P_SABLANKS, iUnlimited);
}

void CopyWords(VFC_XDL& P_DEST, const VFC_XDL& P_SRC) {
    P_DEST.DeleteAll();
    for (const VFC_DLITEM* p = P_SRC.lpFirst; p != nullptr; p = p->lpNext) {
        P_DEST.AppendItem_saName(static_cast<const VFC_XDLITEM*>(p)->saName);
    }
}

std::string saWordLine(const VFC_XDL& P_LIST) {
    std::string sa;
    for (const VFC_DLITEM* p = P_LIST.lpFirst; p != nullptr; p = p->lpNext) {
        sa += static_cast<const VFC_XDLITEM*>(p)->saName;
        // A blank follows the last word too, so "a b" becomes "a b " and an empty list gives empty
        // text.
        sa += ' ';
    }
    return sa;
}
