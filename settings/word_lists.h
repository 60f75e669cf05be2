// Word lists of the settings: VFC_XDL lists whose items carry one word each in saName.
#pragma once

#include "foundation/lists.h"

#include <cstdint>
#include <string>
#include <string_view>

// Splits P_SAWORDS at every character of P_SABLANKS and appends one item per word, in order,
// duplicates included.
void AppendWords(VFC_XDL& P_LIST, std::string_view P_SAWORDS, std::string_view P_SABLANKS);
// The same, but no more than P_IBUDGET words, which shrinks by the words appended. Returns false
// when words were left over.
bool bAppendWords(VFC_XDL& P_LIST, std::string_view P_SAWORDS, std::string_view P_SABLANKS,
                  size_t& P_IBUDGET);
// Replaces the items of P_DEST by fresh items carrying the names of P_SRC's items.
void CopyWords(VFC_XDL& P_DEST, const VFC_XDL& P_SRC);

// A word list that copies as a value: a copy holds fresh items carrying the same words, so an
// object holding word lists copies with its defaulted copy operations.
class TQXWordList : public VFC_XDL {
public:
    TQXWordList() = default;
    TQXWordList(const TQXWordList& P_SRC) : VFC_XDL() { CopyWords(*this, P_SRC); }
    TQXWordList& operator=(const TQXWordList& P_SRC) {
        if (this != &P_SRC) {
            CopyWords(*this, P_SRC);
        }
        return *this;
    }
};
// Every word followed by one blank, as the configuration file keeps a word list.
std::string saWordLine(const VFC_XDL& P_LIST);
