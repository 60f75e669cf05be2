/*
 * Holds text in one string with an unused gap from PVT_GapStart to PVT_GapEnd, so an edit moves
 * the gap to its position and writes into it instead of shifting the whole tail. The constructor
 * starts with an empty gap at the end; Take closes the gap and hands the text over, leaving the
 * object empty.
 */
#include "features/recovery/gap_text.h"

#include <algorithm>
#include <cstring>

TGapText::TGapText(std::string P_SA)
    : PVT_sa(std::move(P_SA)), PVT_GapStart(PVT_sa.size()), PVT_GapEnd(PVT_sa.size()) {}

int64_t TGapText::Length() const {
    return static_cast<int64_t>(PVT_sa.size() - (PVT_GapEnd - PVT_GapStart));
}

void TGapText::PVT_MoveGap(size_t P_POS, size_t P_ROOM) {
    char* p = PVT_sa.data();
    // Gap [5,9) moved to 2: the chars at 2..4 go to 6..8 and the gap becomes [2,6); memmove
    // because the ranges can overlap.
    if (P_POS < PVT_GapStart) {
        const size_t n = PVT_GapStart - P_POS;
        std::memmove(p + PVT_GapEnd - n, p + P_POS, n);
        PVT_GapStart -= n;
        PVT_GapEnd -= n;
    } else if (P_POS > PVT_GapStart) {
        const size_t n = P_POS - PVT_GapStart;
        std::memmove(p + PVT_GapStart, p + PVT_GapEnd, n);
        PVT_GapStart += n;
        PVT_GapEnd += n;
    }
    if (PVT_GapEnd - PVT_GapStart >= P_ROOM) {
        return;
    }
    // Grow by half the text at least, so that a run of insertions copies the text rarely.
    const size_t grow = std::max(P_ROOM, PVT_sa.size() / 2 + 4096);
    const size_t after = PVT_sa.size() - PVT_GapEnd;
    PVT_sa.resize(PVT_sa.size() + grow);
    // resize can reallocate, so p is fetched again before the text after the gap moves to the new
    // end.
    p = PVT_sa.data();
    std::memmove(p + PVT_sa.size() - after, p + PVT_GapEnd, after);
    PVT_GapEnd = PVT_sa.size() - after;
}

bool TGapText::bReplace(int64_t P_I8POS, int64_t P_I8REMOVED, std::string_view P_SAINSERTED) {
    if (P_I8POS < 0 || P_I8REMOVED < 0 || P_I8REMOVED > Length() - P_I8POS) {
        return false;
    }
    PVT_MoveGap(static_cast<size_t>(P_I8POS), 0);
    // Widening the gap over the removed chars deletes them without copying; the next call, already
    // at GapStart, only makes room.
    PVT_GapEnd += static_cast<size_t>(P_I8REMOVED);
    PVT_MoveGap(PVT_GapStart, P_SAINSERTED.size());
    if (!P_SAINSERTED.empty()) {
        std::memcpy(PVT_sa.data() + PVT_GapStart, P_SAINSERTED.data(), P_SAINSERTED.size());
        PVT_GapStart += P_SAINSERTED.size();
    }
    return true;
}

std::string TGapText::Take() {
    PVT_sa.erase(PVT_GapStart, PVT_GapEnd - PVT_GapStart);
    std::string sa = std::move(PVT_sa);
    PVT_sa.clear();
    PVT_GapStart = PVT_GapEnd = 0;
    return sa;
}
