/*
 * Doubly linked lists with one cursor: lpItem points at the current item and iNN holds its 1-based
 * position (0 when empty), and moves, appends, removals and searches keep both in step. Items are
 * made and destroyed through virtual hooks, so VFC_XDL creates its own item type and numbers each
 * new item from the list's counter. A list marked bCopy shares another list's items: it refuses
 * appends, removals, sorting and deletion, and Sync copies the source's pointers and cursor into
 * it. Searches leave the cursor on the match; FoundBinary, FoundString and FoundItem_lpPTR put it
 * back on a miss.
 */
#include "foundation/lists.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

namespace {

// Day number of 1 January 1970 when 1 January of year 1 is day 1.
constexpr int32_t kUnixEpochDay = 719163;

// Folds only ASCII a to z to upper case; every other byte, including those of multi-byte
// characters, compares unchanged.
char FoldCase(char c, bool bCaseSensitive) {
    return (!bCaseSensitive && c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

VFC_TIMESTAMP NowTimeStamp() {
    using namespace std::chrono;
    // Items are created in bursts (a tokenized document makes millions); converting to local
    // time once per second keeps the stamp cheap.
    thread_local std::time_t tCached = -1;
    thread_local VFC_TIMESTAMP tsCached;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const auto ms =
        static_cast<int32_t>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    // Only a new second redoes the local-time conversion; tCached starts at -1, so each thread
    // converts on its first call.
    if (t != tCached) {
        std::tm local{};
        localtime_r(&t, &local);
        const year_month_day ymd{year{local.tm_year + 1900}, month{unsigned(local.tm_mon + 1)},
                                 day{unsigned(local.tm_mday)}};
        // Milliseconds since local midnight: 13:05:07 gives ((13*60+5)*60+7)*1000 = 47107000, and
        // the return adds the current millisecond, e.g. 250 for 47107250.
        tsCached.i4Time = ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000;
        // sys_days counts 1 January 1970 as 0, so that date becomes 719163.
        tsCached.i4Date =
            static_cast<int32_t>(sys_days{ymd}.time_since_epoch().count()) + kUnixEpochDay;
        tCached = t;
    }
    return {tsCached.i4Time + ms, tsCached.i4Date};
}

std::string saFormatTimeStamp(const VFC_TIMESTAMP& P_TS) {
    using namespace std::chrono;
    // Reverses NowTimeStamp: i4Time 47107250 gives 47107 seconds, printed as 13:05:07; the
    // milliseconds are dropped.
    const year_month_day ymd{sys_days{days{P_TS.i4Date - kUnixEpochDay}}};
    const int32_t secs = P_TS.i4Time / 1000;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), secs / 3600, secs / 60 % 60,
                  secs % 60);
    return buf;
}

// Compares unsigned bytes after folding, then lengths, so a proper prefix sorts first: "AB" before
// "ABC", and case-insensitively "abc" against "ABD" gives -1.
int iCompareKeys(const std::string& P_SA1, const std::string& P_SA2, bool P_BCASESENSITIVE) {
    const size_t n = std::min(P_SA1.size(), P_SA2.size());
    for (size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(FoldCase(P_SA1[i], P_BCASESENSITIVE));
        const auto b = static_cast<unsigned char>(FoldCase(P_SA2[i], P_BCASESENSITIVE));
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    if (P_SA1.size() == P_SA2.size()) {
        return 0;
    }
    return P_SA1.size() < P_SA2.size() ? -1 : 1;
}

// ---------------------------------------------------------------------------------------------
// VFC_DL

VFC_DL::VFC_DL() {
    saClassName = "VFC_DL";
}

VFC_DL::~VFC_DL() {
    // A copy does not own the items it shares.
    if (!bCopy) {
        DeleteAll();
    }
}

VFC_DLITEM* VFC_DL::PVT_CreateItem() {
    return new VFC_DLITEM;
}

void VFC_DL::PVT_CreateTask() {}

// With bDestroyNestedLists set, a non-null lpPTR of any destroyed item must point to a VFC_DL or
// subclass, since it is deleted as one.
void VFC_DL::PVT_DestroyItem(VFC_DLITEM* P_LP) {
    if (bDestroyNestedLists && P_LP->lpPTR != nullptr) {
        // Deleting through the virtual destructor empties the nested list with its own hooks.
        delete static_cast<VFC_DL*>(P_LP->lpPTR);
        P_LP->lpPTR = nullptr;
    }
    delete P_LP;
}

void VFC_DL::PVT_DestroyTask(VFC_DLITEM*) {}

// Lets a copy follow its source after the source changed; only pointers, count and cursor are
// copied, so the items stay owned by the source.
void VFC_DL::Sync(VFC_DL* P_LPSAMETYPEOFCLASS) {
    if (!bCopy || P_LPSAMETYPEOFCLASS == nullptr) {
        return;
    }
    lpFirst = P_LPSAMETYPEOFCLASS->lpFirst;
    lpLast = P_LPSAMETYPEOFCLASS->lpLast;
    lpItem = P_LPSAMETYPEOFCLASS->lpItem;
    iItems = P_LPSAMETYPEOFCLASS->iItems;
    iNN = P_LPSAMETYPEOFCLASS->iNN;
}

// Pre-increments, so each call returns one more than the previous call.
int64_t VFC_DL::AutoNumber() {
    return ++PVT_i8AutoNumber;
}

// Links the item at the end and moves the cursor onto it, so iNN equals the new count; the list
// then deletes the item when it is removed or the list is destroyed.
bool VFC_DL::AppendItemToList(VFC_DLITEM* P_LPNEWITEM) {
    if (bCopy || P_LPNEWITEM == nullptr) {
        return false;
    }
    P_LPNEWITEM->lpNext = nullptr;
    P_LPNEWITEM->lpPrev = lpLast;
    if (lpLast == nullptr) {
        lpFirst = P_LPNEWITEM;
    } else {
        lpLast->lpNext = P_LPNEWITEM;
    }
    lpLast = P_LPNEWITEM;
    lpItem = P_LPNEWITEM;
    ++iItems;
    iNN = iItems;
    return true;
}

// PVT_CreateTask runs only after the item is linked and current, so a subclass's task acts on the
// new item.
bool VFC_DL::AppendItem() {
    if (bCopy) {
        return false;
    }
    if (!AppendItemToList(PVT_CreateItem())) {
        return false;
    }
    PVT_CreateTask();
    return true;
}

// Unlinks the cursor item and returns it detached, owned by the caller. The cursor moves to the
// successor, or to the new last item: removing item 3 of 3 leaves the cursor at 2.
VFC_DLITEM* VFC_DL::RemoveItemFromList() {
    if (bCopy || iItems == 0) {
        return nullptr;
    }
    VFC_DLITEM* lp = lpItem;
    if (iItems == 1) {
        lpFirst = lpLast = lpItem = nullptr;
        iNN = 0;
    } else if (lp == lpFirst) {
        lpFirst = lp->lpNext;
        lpFirst->lpPrev = nullptr;
        lpItem = lpFirst;
        iNN = 1;
    } else if (lp == lpLast) {
        lpLast = lp->lpPrev;
        lpLast->lpNext = nullptr;
        lpItem = lpLast;
        iNN = iItems - 1;
    } else {
        // The successor takes over the removed item's position, so iNN stays.
        lp->lpPrev->lpNext = lp->lpNext;
        lp->lpNext->lpPrev = lp->lpPrev;
        lpItem = lp->lpNext;
    }
    --iItems;
    lp->lpPrev = lp->lpNext = nullptr;
    return lp;
}

bool VFC_DL::DeleteItem() {
    VFC_DLITEM* lp = RemoveItemFromList();
    if (lp == nullptr) {
        return false;
    }
    PVT_DestroyTask(lp);
    PVT_DestroyItem(lp);
    return true;
}

// Each removal leaves the cursor on a remaining item, so the loop empties the list wherever the
// cursor starts.
bool VFC_DL::DeleteAll() {
    if (bCopy) {
        return false;
    }
    while (iItems > 0) {
        if (!DeleteItem()) {
            return false;
        }
    }
    return true;
}

bool VFC_DL::MoveFirst() {
    lpItem = lpFirst;
    iNN = iItems > 0 ? 1 : 0;
    return iItems > 0;
}

bool VFC_DL::MoveLast() {
    lpItem = lpLast;
    iNN = iItems;
    return iItems > 0;
}

// At the last item, or on an empty list where lpItem and lpLast are both null, nothing moves and
// iNN is set to the count.
bool VFC_DL::MoveNext() {
    if (EOL()) {
        iNN = iItems;
        return false;
    }
    lpItem = lpItem->lpNext;
    ++iNN;
    return true;
}

bool VFC_DL::MovePrevious() {
    if (BOL()) {
        return false;
    }
    lpItem = lpItem->lpPrev;
    --iNN;
    return true;
}

// On an empty list BOL and EOL both hold, since the cursor and both ends are null.
bool VFC_DL::BOL() const {
    return lpItem == lpFirst;
}

bool VFC_DL::EOL() const {
    return lpItem == lpLast;
}

// Walks from whichever is nearer, the cursor or an end. With 10 items and the cursor at 2, target
// 9 needs 7 steps forward against 1 from the end, so it starts at the last item; from 8 to 4, 4
// steps back tie with 3 from the front, so it restarts at the first. Out-of-range targets leave
// the cursor unchanged.
bool VFC_DL::FoundNth(int32_t P_INN) {
    if (iItems == 0 || P_INN < 1 || P_INN > iItems) {
        return false;
    }
    if (P_INN > iNN) {
        if (P_INN - iNN >= iItems - P_INN) {
            MoveLast();
        }
    } else if (P_INN < iNN) {
        if (iNN - P_INN >= P_INN) {
            MoveFirst();
        }
    }
    while (iNN < P_INN && MoveNext()) {
    }
    while (iNN > P_INN && MovePrevious()) {
    }
    return true;
}

bool VFC_DL::FoundBinary(const void* P_LPWHAT, int32_t P_ISIZE, const VFC_BINARYFIELD& P_FIELD,
                         bool P_BSTARTATBEGIN) {
    if (iItems == 0 || P_ISIZE < 0) {
        return false;
    }
    VFC_DLITEM* const lpSaved = lpItem;
    const int32_t iSaved = iNN;
    // Starting after the cursor lets repeated calls find the next match rather than the same one;
    // at the last item nothing follows and the call fails.
    bool bMore = P_BSTARTATBEGIN ? MoveFirst() : MoveNext();
    while (bMore) {
        // P_FIELD gives the address of each item's bytes; exactly P_ISIZE bytes are compared, so a
        // size of 0 matches the first item tried.
        if (std::memcmp(P_FIELD(lpItem), P_LPWHAT, static_cast<size_t>(P_ISIZE)) == 0) {
            return true;
        }
        bMore = MoveNext();
    }
    lpItem = lpSaved;
    iNN = iSaved;
    return false;
}

bool VFC_DL::FoundString(const std::string& P_SASTRING, bool P_BCASESENSITIVE,
                         const VFC_STRINGFIELD& P_FIELD, bool P_BSTARTATBEGIN) {
    if (iItems == 0) {
        return false;
    }
    VFC_DLITEM* const lpSaved = lpItem;
    const int32_t iSaved = iNN;
    bool bMore = P_BSTARTATBEGIN ? MoveFirst() : MoveNext();
    while (bMore) {
        if (iCompareKeys(P_FIELD(lpItem), P_SASTRING, P_BCASESENSITIVE) == 0) {
            return true;
        }
        bMore = MoveNext();
    }
    lpItem = lpSaved;
    iNN = iSaved;
    return false;
}

bool VFC_DL::FoundItem(VFC_DLITEM* P_LP) {
    if (iItems == 0) {
        return false;
    }
    // Compares pointers, not contents; when the cursor is elsewhere the walk restarts at the first
    // item so iNN is counted afresh.
    if (lpItem != P_LP) {
        MoveFirst();
        while (lpItem != P_LP && MoveNext()) {
        }
    }
    return lpItem == P_LP;
}

bool VFC_DL::FoundItem_lpPTR(void* P_LP) {
    if (iItems == 0) {
        return false;
    }
    VFC_DLITEM* const lpSaved = lpItem;
    const int32_t iSaved = iNN;
    for (bool bMore = MoveFirst(); bMore; bMore = MoveNext()) {
        if (lpItem->lpPTR == P_LP) {
            return true;
        }
    }
    lpItem = lpSaved;
    iNN = iSaved;
    return false;
}

// Exchanges the positions of two items of this list by relinking, leaving their contents in place;
// the cursor stays on the same object, so iNN may no longer match its position.
void VFC_DL::SwapItems(VFC_DLITEM* P_LPITEM1, VFC_DLITEM* P_LPITEM2) {
    if (P_LPITEM1 == P_LPITEM2) {
        return;
    }
    // Order the pair by list position when they are neighbours, so one relink handles both
    // "2 before 1" and "2 after 1".
    VFC_DLITEM* a = P_LPITEM1;
    VFC_DLITEM* b = P_LPITEM2;
    if (b->lpNext == a) {
        std::swap(a, b);
    }
    VFC_DLITEM* const aPrev = a->lpPrev;
    VFC_DLITEM* const bNext = b->lpNext;
    if (a->lpNext == b) {
        // Neighbours: aPrev, a, b, bNext becomes aPrev, b, a, bNext.
        b->lpPrev = aPrev;
        b->lpNext = a;
        a->lpPrev = b;
        a->lpNext = bNext;
        (aPrev ? aPrev->lpNext : lpFirst) = b;
        (bNext ? bNext->lpPrev : lpLast) = a;
        return;
    }
    VFC_DLITEM* const aNext = a->lpNext;
    VFC_DLITEM* const bPrev = b->lpPrev;
    // Apart: each item takes the other's neighbours, and a null neighbour means that item was at
    // an end, so lpFirst or lpLast is pointed at its replacement.
    a->lpPrev = bPrev;
    a->lpNext = bNext;
    b->lpPrev = aPrev;
    b->lpNext = aNext;
    (aPrev ? aPrev->lpNext : lpFirst) = b;
    (aNext ? aNext->lpPrev : lpLast) = b;
    (bPrev ? bPrev->lpNext : lpFirst) = a;
    (bNext ? bNext->lpPrev : lpLast) = a;
}

// Bubble sort by relinking: each pass carries the largest remaining key (smallest when descending)
// to the end, at most iItems passes, stopping after a pass with no swap. Copies and empty lists
// give false; one item is already sorted.
bool VFC_DL::SortString(bool P_BCASESENSITIVE, const VFC_STRINGFIELD& P_FIELD, bool P_BASCENDING) {
    if (bCopy || iItems == 0) {
        return false;
    }
    if (iItems == 1) {
        return true;
    }
    VFC_DLITEM* const lpBookmark = lpItem;
    for (int32_t iPass = 0; iPass < iItems; ++iPass) {
        bool bSwapped = false;
        VFC_DLITEM* lp = lpFirst;
        while (lp->lpNext != nullptr) {
            VFC_DLITEM* const lpNext = lp->lpNext;
            const int iCmp = iCompareKeys(P_FIELD(lp), P_FIELD(lpNext), P_BCASESENSITIVE);
            // Equal keys never move, which keeps the sort stable.
            if (P_BASCENDING ? iCmp > 0 : iCmp < 0) {
                SwapItems(lp, lpNext);
                bSwapped = true;
                // lp moved one place on; keep carrying it.
            } else {
                lp = lpNext;
            }
        }
        if (!bSwapped) {
            break;
        }
    }
    // Swapping kept the cursor on the same object but its position changed: walk to it afresh
    // so iNN is recounted.
    MoveFirst();
    FoundItem(lpBookmark);
    return true;
}

// ---------------------------------------------------------------------------------------------
// VFC_XDL

VFC_XDLITEM::VFC_XDLITEM() : TS(NowTimeStamp()) {
    // TS is stamped at construction, so items made within one second differ only in their
    // milliseconds.
    saClassName = "VFC_XDLITEM";
}

VFC_XDL::VFC_XDL() {
    saClassName = "VFC_XDL";
}

VFC_DLITEM* VFC_XDL::PVT_CreateItem() {
    return new VFC_XDLITEM;
}

// The new item is current here, so it gets the next value of this list's counter.
void VFC_XDL::PVT_CreateTask() {
    XItem()->UID = AutoNumber();
}

bool VFC_XDL::AppendItem_saName(const std::string& P_SANAME) {
    if (!AppendItem()) {
        return false;
    }
    XItem()->saName = P_SANAME;
    return true;
}

bool VFC_XDL::AppendItem_saName_N_saValue(const std::string& P_SANAME,
                                          const std::string& P_SAVALUE) {
    if (!AppendItem()) {
        return false;
    }
    XItem()->saName = P_SANAME;
    XItem()->saValue = P_SAVALUE;
    return true;
}

// Searches from the first item, so the first match in list order is found; a miss leaves the
// cursor where it was.
bool VFC_XDL::FoundItem_saName(const std::string& P_SA, bool P_BCASESENSITIVE) {
    return FoundString(
        P_SA, P_BCASESENSITIVE,
        [](const VFC_DLITEM* p) -> const std::string& {
            return static_cast<const VFC_XDLITEM*>(p)->saName;
        },
        true);
}

bool VFC_XDL::FoundItem_saValue(const std::string& P_SA, bool P_BCASESENSITIVE) {
    return FoundString(
        P_SA, P_BCASESENSITIVE,
        [](const VFC_DLITEM* p) -> const std::string& {
            return static_cast<const VFC_XDLITEM*>(p)->saValue;
        },
        true);
}

// Equal values keep their order, since the sort swaps only items out of order.
bool VFC_XDL::SortItem_saValue(bool P_BCASESENSITIVE, bool P_BASCENDING) {
    return SortString(
        P_BCASESENSITIVE,
        [](const VFC_DLITEM* p) -> const std::string& {
            return static_cast<const VFC_XDLITEM*>(p)->saValue;
        },
        P_BASCENDING);
}
