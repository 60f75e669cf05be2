/*
 * Tests the doubly linked list VFC_DL and its named-item form VFC_XDL through their public cursor.
 * lpItem points at the current item and iNN holds its 1-based position. Each append, move, find,
 * delete, swap and sort is checked for the list contents and for where it leaves that cursor.
 * ExpectConsistent walks the raw lpFirst/lpNext/lpPrev/lpLast links after a change to confirm they
 * agree with iItems and iNN. Names and Values read the list by moving the cursor, and CountedXDL
 * replaces the item factory so tests can count how many items are alive.
 */
#include "foundation/lists.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Walks the links both ways and checks them against the counters and the cursor.
void ExpectConsistent(const VFC_DL& dl) {
    // n counts items on the forward walk. iCursorPos records the 1-based position where lpItem is
    // met and stays 0 if lpItem is null or not on the chain, which the check against iNN then
    // reports.
    int32_t n = 0;
    int32_t iCursorPos = 0;
    const VFC_DLITEM* prev = nullptr;
    for (const VFC_DLITEM* p = dl.lpFirst; p != nullptr; p = p->lpNext) {
        ++n;
        // Each item's back link must name the item visited just before it, or nullptr for the
        // head.
        EXPECT_EQ(p->lpPrev, prev);
        if (p == dl.lpItem) {
            iCursorPos = n;
        }
        prev = p;
    }
    EXPECT_EQ(dl.lpLast, prev);
    EXPECT_EQ(n, dl.iItems);
    EXPECT_EQ(iCursorPos, dl.iNN);
    // An empty list has no cursor, and a non-empty list always has one.
    EXPECT_EQ(dl.iItems == 0, dl.lpItem == nullptr);
}

std::vector<std::string> Names(VFC_XDL& xdl) {
    std::vector<std::string> v;
    // Walks from the first item with MoveNext. The last MoveNext fails and leaves the cursor on
    // the final item, so callers must not count on the cursor afterwards.
    for (bool b = xdl.MoveFirst(); b; b = xdl.MoveNext()) {
        v.push_back(xdl.Item_saName());
    }
    return v;
}

std::vector<std::string> Values(VFC_XDL& xdl) {
    std::vector<std::string> v;
    for (bool b = xdl.MoveFirst(); b; b = xdl.MoveNext()) {
        v.push_back(xdl.Item_saValue());
    }
    return v;
}

void Fill(VFC_XDL& xdl, const std::vector<std::string>& names) {
    for (const auto& s : names) {
        // Name and value are set to the same text, so later tests can check either one.
        // ASSERT_TRUE here returns only from Fill, and the calling test keeps running.
        ASSERT_TRUE(xdl.AppendItem_saName_N_saValue(s, s));
    }
}

// Counts live items so tests can see that each item is destroyed exactly once.
struct CountedItem : VFC_XDLITEM {
    // Holds a reference to a counter owned by the test, so that counter must outlive every item.
    // The constructor raises it and the destructor lowers it.
    explicit CountedItem(int& live) : live_(live) { ++live_; }
    ~CountedItem() override { --live_; }
    int& live_;
};

struct CountedXDL : VFC_XDL {
    explicit CountedXDL(int& live) : live_(live) {}
    // AppendItem on this list builds its items through this override, so each appended item is
    // counted.
    VFC_DLITEM* PVT_CreateItem() override { return new CountedItem(live_); }
    int& live_;
};

} // namespace

TEST(VfcXdl, NewListIsEmptyWithCursorFlagsSet) {
    VFC_XDL xdl;
    EXPECT_EQ(xdl.iItems, 0);
    EXPECT_EQ(xdl.iNN, 0);
    EXPECT_TRUE(xdl.BOL());
    EXPECT_TRUE(xdl.EOL());
    EXPECT_FALSE(xdl.MoveFirst());
    EXPECT_FALSE(xdl.MoveLast());
    EXPECT_FALSE(xdl.MoveNext());
    EXPECT_FALSE(xdl.MovePrevious());
    // DeleteItem fails when there is no cursor, while DeleteAll on an empty list still reports
    // success.
    EXPECT_FALSE(xdl.DeleteItem());
    EXPECT_TRUE(xdl.DeleteAll());
    EXPECT_EQ(xdl.saClassName, "VFC_XDL");
    ExpectConsistent(xdl);
}

TEST(VfcXdl, UidsContinueAfterDeleteAll) {
    VFC_XDL xdl;
    Fill(xdl, {"a", "b", "c"});
    // Fill leaves the cursor on the item appended last, here at position 3.
    EXPECT_EQ(xdl.iNN, 3);
    EXPECT_EQ(xdl.Item_saName(), "c");
    std::vector<int64_t> uids;
    for (bool b = xdl.MoveFirst(); b; b = xdl.MoveNext()) {
        uids.push_back(xdl.Item_UID());
    }
    EXPECT_EQ(uids, (std::vector<int64_t>{1, 2, 3}));
    // DeleteAll does not reset the UID counter, so the next item gets 4 and not 1.
    ASSERT_TRUE(xdl.DeleteAll());
    ASSERT_TRUE(xdl.AppendItem());
    EXPECT_EQ(xdl.Item_UID(), 4);
    ExpectConsistent(xdl);
}

struct DeleteCase {
    int32_t iDelete;
    std::vector<std::string> remaining;
    std::string cursorName;
    int32_t iNN;
};

class DeleteCursor : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteCursor, CursorFollowsTheRules) {
    const DeleteCase& c = GetParam();
    VFC_XDL xdl;
    Fill(xdl, {"a", "b", "c"});
    // The three cases pin the cursor rule. Deleting item 1 moves the cursor to the new first item,
    // and deleting a middle item moves it to the item that followed. Deleting the last item moves
    // it back to the new last item.
    ASSERT_TRUE(xdl.FoundNth(c.iDelete));
    ASSERT_TRUE(xdl.DeleteItem());
    ExpectConsistent(xdl);
    EXPECT_EQ(xdl.iNN, c.iNN);
    EXPECT_EQ(xdl.Item_saName(), c.cursorName);
    // Names moves the cursor, so it is checked only after iNN and the cursor's name.
    EXPECT_EQ(Names(xdl), c.remaining);
}

INSTANTIATE_TEST_SUITE_P(Lists, DeleteCursor,
                         ::testing::Values(DeleteCase{1, {"b", "c"}, "b", 1},
                                           DeleteCase{2, {"a", "c"}, "c", 2},
                                           DeleteCase{3, {"a", "b"}, "b", 2}));

TEST(VfcXdl, DeletingTheOnlyItemEmptiesTheList) {
    VFC_XDL xdl;
    Fill(xdl, {"a"});
    ASSERT_TRUE(xdl.DeleteItem());
    EXPECT_EQ(xdl.lpFirst, nullptr);
    EXPECT_EQ(xdl.lpLast, nullptr);
    ExpectConsistent(xdl);
}

TEST(VfcXdl, DeleteAllFromTheMiddleDestroysEveryItemOnce) {
    int live = 0;
    {
        CountedXDL xdl(live);
        for (int i = 0; i < 7; ++i) {
            ASSERT_TRUE(xdl.AppendItem());
        }
        EXPECT_EQ(live, 7);
        // Starting DeleteAll with the cursor in the middle checks that items before the cursor are
        // destroyed as well as those after it.
        ASSERT_TRUE(xdl.FoundNth(4));
        ASSERT_TRUE(xdl.DeleteAll());
        EXPECT_EQ(live, 0);
        ExpectConsistent(xdl);
        // These two items are left for the list destructor, and the final count of zero covers
        // them.
        ASSERT_TRUE(xdl.AppendItem());
        ASSERT_TRUE(xdl.AppendItem());
    }
    EXPECT_EQ(live, 0);
}

TEST(VfcXdl, MovesStopAtTheEnds) {
    VFC_XDL xdl;
    Fill(xdl, {"a", "b"});
    // Fill left the cursor on "b", the last item, so MoveNext fails and the cursor stays on it.
    EXPECT_FALSE(xdl.MoveNext());
    EXPECT_EQ(xdl.Item_saName(), "b");
    EXPECT_EQ(xdl.iNN, 2);
    EXPECT_TRUE(xdl.MovePrevious());
    EXPECT_FALSE(xdl.MovePrevious());
    EXPECT_EQ(xdl.Item_saName(), "a");
    EXPECT_EQ(xdl.iNN, 1);
    EXPECT_TRUE(xdl.BOL());
    EXPECT_FALSE(xdl.EOL());
}

struct NthCase {
    int32_t iFrom;
    int32_t iTarget;
    bool bFound;
    int32_t iExpectedNN;
};

class FoundNthTest : public ::testing::TestWithParam<NthCase> {};

TEST_P(FoundNthTest, ReachesTargetOrLeavesCursor) {
    const NthCase& c = GetParam();
    VFC_XDL xdl;
    // Names "1" to "10" make each name equal its position, so the name check confirms iNN points
    // at the right item.
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(xdl.AppendItem_saName(std::to_string(i)));
    }
    ASSERT_TRUE(xdl.FoundNth(c.iFrom));
    EXPECT_EQ(xdl.FoundNth(c.iTarget), c.bFound);
    EXPECT_EQ(xdl.iNN, c.iExpectedNN);
    EXPECT_EQ(xdl.Item_saName(), std::to_string(c.iExpectedNN));
    ExpectConsistent(xdl);
}

// Targets 0, 11 and -3 fall outside 1..10, so they fail and leave the cursor at 5. The other cases
// move forward and backward, reach both ends, or stay on item 6.
INSTANTIATE_TEST_SUITE_P(Lists, FoundNthTest,
                         ::testing::Values(NthCase{5, 0, false, 5}, NthCase{5, 11, false, 5},
                                           NthCase{5, -3, false, 5}, NthCase{1, 10, true, 10},
                                           NthCase{1, 9, true, 9}, NthCase{2, 4, true, 4},
                                           NthCase{9, 2, true, 2}, NthCase{9, 7, true, 7},
                                           NthCase{10, 1, true, 1}, NthCase{6, 6, true, 6}));

TEST(VfcXdl, FoundNthOnEmptyListFails) {
    VFC_XDL xdl;
    EXPECT_FALSE(xdl.FoundNth(1));
    EXPECT_EQ(xdl.iNN, 0);
}

struct FindCase {
    std::string sFind;
    bool bCaseSensitive;
    bool bFound;
};

class FindName : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindName, MatchesWholeNameWithCaseRule) {
    const FindCase& c = GetParam();
    VFC_XDL xdl;
    Fill(xdl, {"CPP", "PAS", "PASCAL", "TEXT"});
    // The cursor starts on item 4, after the only possible match at item 2, so a hit shows the
    // search reaches items before the cursor. A miss must leave the cursor on item 4.
    ASSERT_TRUE(xdl.FoundNth(4));
    EXPECT_EQ(xdl.FoundItem_saName(c.sFind, c.bCaseSensitive), c.bFound);
    EXPECT_EQ(xdl.Item_saName(), c.bFound ? "PAS" : "TEXT");
    EXPECT_EQ(xdl.iNN, c.bFound ? 2 : 4);
}

// "PA" and "PASC" are prefixes of stored names yet fail, so only whole names match. "pas" matches
// "PAS" only when bCaseSensitive is false.
INSTANTIATE_TEST_SUITE_P(
    Lists, FindName,
    ::testing::Values(FindCase{"pas", false, true}, FindCase{"PAS", false, true},
                      FindCase{"Pas", false, true}, FindCase{"PAS", true, true},
                      FindCase{"pas", true, false}, FindCase{"PA", false, false},
                      FindCase{"PASC", false, false}));

TEST(VfcXdl, OneArgumentFindsIgnoreCase) {
    VFC_XDL xdl;
    Fill(xdl, {"x"});
    ASSERT_TRUE(xdl.AppendItem_saName_N_saValue("pas", "Pascal"));
    ASSERT_TRUE(xdl.MoveFirst());
    // The one-argument form ignores case, so "PASCAL" matches the value "Pascal".
    EXPECT_TRUE(xdl.FoundItem_saValue("PASCAL"));
    EXPECT_EQ(xdl.iNN, 2);
    ASSERT_TRUE(xdl.MoveFirst());
    EXPECT_TRUE(xdl.FoundItem_saName("PAS"));
    EXPECT_EQ(xdl.iNN, 2);
}

TEST(VfcXdl, CaseFoldingTouchesOnlyAsciiLetters) {
    VFC_XDL xdl;
    // Only ASCII letters are folded. A byte above 127 matches only itself, never another high
    // byte.
    Fill(xdl, {"\xe9", "["});
    EXPECT_FALSE(xdl.FoundItem_saName("\xc9"));
    // '{' is not the lower case of '['.
    EXPECT_FALSE(xdl.FoundItem_saName("{"));
    EXPECT_TRUE(xdl.FoundItem_saName("\xe9"));
}

TEST(VfcXdl, FailedValueSearchKeepsCursor) {
    VFC_XDL xdl;
    Fill(xdl, {"a", "b", "c"});
    ASSERT_TRUE(xdl.FoundNth(2));
    EXPECT_FALSE(xdl.FoundItem_saValue("zzz"));
    EXPECT_EQ(xdl.iNN, 2);
    EXPECT_EQ(xdl.Item_saName(), "b");
}

TEST(VfcXdl, FoundStringContinuesAfterCurrentMatch) {
    VFC_XDL xdl;
    Fill(xdl, {"k", "x", "k", "y", "k"});
    // The accessor gives FoundString a reference to the string it compares inside each item.
    const VFC_STRINGFIELD name = [](const VFC_DLITEM* p) -> const std::string& {
        return static_cast<const VFC_XDLITEM*>(p)->saName;
    };
    std::vector<int32_t> hits;
    // The first call passes true to start from the first item, and later calls pass false to
    // continue after the current match. With items k, x, k, y, k the hits fall at 1, 3 and 5.
    for (bool b = xdl.FoundString("K", false, name, true); b;
         b = xdl.FoundString("K", false, name, false)) {
        hits.push_back(xdl.iNN);
    }
    EXPECT_EQ(hits, (std::vector<int32_t>{1, 3, 5}));
    // The final miss restored the cursor to the last match.
    EXPECT_EQ(xdl.iNN, 5);
}

TEST(VfcXdl, FoundBinaryComparesRawBytes) {
    VFC_XDL xdl;
    for (int64_t v : {10, 20, 30}) {
        ASSERT_TRUE(xdl.AppendItem());
        xdl.Item_i8User(v);
    }
    // FoundBinary compares sizeof want bytes at the address this accessor returns for each item.
    const VFC_BINARYFIELD user = [](const VFC_DLITEM* p) -> const void* {
        return &static_cast<const VFC_XDLITEM*>(p)->i8User;
    };
    const int64_t want = 20;
    EXPECT_TRUE(xdl.FoundBinary(&want, sizeof want, user, true));
    EXPECT_EQ(xdl.iNN, 2);
    // Continuing after the match at item 2 finds no other 20, so the call fails and the cursor
    // stays on item 2.
    EXPECT_FALSE(xdl.FoundBinary(&want, sizeof want, user, false));
    EXPECT_EQ(xdl.iNN, 2);
}

TEST(VfcXdl, FoundItemAndPointerSearch) {
    VFC_XDL xdl;
    int a = 0;
    int b = 0;
    Fill(xdl, {"1", "2", "3"});
    ASSERT_TRUE(xdl.FoundNth(2));
    xdl.Item_lpPTR(&b);
    VFC_DLITEM* second = xdl.lpItem;
    ASSERT_TRUE(xdl.FoundNth(1));
    xdl.Item_lpPTR(&a);

    ASSERT_TRUE(xdl.FoundNth(3));
    // The cursor starts on item 3, yet the match on item 2 is still found.
    EXPECT_TRUE(xdl.FoundItem_lpPTR(&b));
    EXPECT_EQ(xdl.iNN, 2);
    int c = 0;
    ASSERT_TRUE(xdl.FoundNth(1));
    // A failed FoundItem_lpPTR keeps the cursor where it was, unlike the failed FoundItem below.
    EXPECT_FALSE(xdl.FoundItem_lpPTR(&c));
    EXPECT_EQ(xdl.iNN, 1);

    EXPECT_TRUE(xdl.FoundItem(second));
    EXPECT_EQ(xdl.iNN, 2);
    // This item was never appended, so FoundItem cannot match it.
    VFC_XDLITEM stranger;
    // A miss leaves the cursor on the last item.
    EXPECT_FALSE(xdl.FoundItem(&stranger));
    EXPECT_EQ(xdl.iNN, 3);
}

struct SwapCase {
    int32_t i1;
    int32_t i2;
    std::vector<std::string> expected;
};

class SwapTest : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapTest, RelinksBothDirections) {
    const SwapCase& c = GetParam();
    VFC_XDL xdl;
    Fill(xdl, {"a", "b", "c", "d"});
    // The cursor ends on p2 because p2 was found last. SwapItems then leaves lpItem on that same
    // item even though the item has moved.
    ASSERT_TRUE(xdl.FoundNth(c.i1));
    VFC_DLITEM* p1 = xdl.lpItem;
    ASSERT_TRUE(xdl.FoundNth(c.i2));
    VFC_DLITEM* p2 = xdl.lpItem;
    xdl.SwapItems(p1, p2);
    EXPECT_EQ(xdl.lpItem, p2);
    EXPECT_EQ(Names(xdl), c.expected);
    std::vector<std::string> backwards;
    // The reverse walk over lpPrev catches a swap that relinks lpNext but leaves the back links
    // stale.
    for (const VFC_DLITEM* p = xdl.lpLast; p != nullptr; p = p->lpPrev) {
        backwards.push_back(static_cast<const VFC_XDLITEM*>(p)->saName);
    }
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(backwards, c.expected);
}

// The cases cover adjacent items given in both orders, the two ends, and items one and two apart.
INSTANTIATE_TEST_SUITE_P(
    Lists, SwapTest,
    ::testing::Values(SwapCase{1, 2, {"b", "a", "c", "d"}}, SwapCase{2, 1, {"b", "a", "c", "d"}},
                      SwapCase{3, 4, {"a", "b", "d", "c"}}, SwapCase{4, 3, {"a", "b", "d", "c"}},
                      SwapCase{1, 4, {"d", "b", "c", "a"}}, SwapCase{4, 1, {"d", "b", "c", "a"}},
                      SwapCase{2, 4, {"a", "d", "c", "b"}}, SwapCase{1, 3, {"c", "b", "a", "d"}}));

struct SortCase {
    std::vector<std::string> input;
    bool bCaseSensitive;
    bool bAscending;
    std::vector<std::string> expectedValues;
    std::vector<std::string> expectedNames; // names record the input order for stability
};

class SortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortTest, OrdersStably) {
    const SortCase& c = GetParam();
    VFC_XDL xdl;
    for (size_t i = 0; i < c.input.size(); ++i) {
        // Each name is the input index, so Names after the sort shows where each input item went
        // and whether equal keys kept their order.
        ASSERT_TRUE(xdl.AppendItem_saName_N_saValue(std::to_string(i), c.input[i]));
    }
    EXPECT_TRUE(xdl.SortItem_saValue(c.bCaseSensitive, c.bAscending));
    ExpectConsistent(xdl);
    EXPECT_EQ(Values(xdl), c.expectedValues);
    if (!c.expectedNames.empty()) {
        EXPECT_EQ(Names(xdl), c.expectedNames);
    }
}

// In the first case, ignoring case, b(0) A(1) a(2) B(3) sorts to A a b B with names 1 2 0 3, so
// equal keys keep input order. With case-sensitive compares, upper case sorts before lower case
// and a byte above 127 sorts after "z", so bytes compare unsigned. Descending order also keeps
// equal keys in input order: b(0) B(3) A(1) a(2).
INSTANTIATE_TEST_SUITE_P(
    Lists, SortTest,
    ::testing::Values(
        SortCase{{"b", "A", "a", "B"}, false, true, {"A", "a", "b", "B"}, {"1", "2", "0", "3"}},
        SortCase{{"b", "A", "a", "B"}, true, true, {"A", "B", "a", "b"}, {}},
        SortCase{{"4", "1", "2", "5", "3", "0"}, true, true, {"0", "1", "2", "3", "4", "5"}, {}},
        SortCase{{"4", "1", "2", "5", "3", "0"}, true, false, {"5", "4", "3", "2", "1", "0"}, {}},
        SortCase{{"b", "A", "a", "B"}, false, false, {"b", "B", "A", "a"}, {"0", "3", "1", "2"}},
        SortCase{{"ab", "a", "", "abc"}, true, true, {"", "a", "ab", "abc"}, {}},
        SortCase{{"\xe9", "z", "A"}, true, true, {"A", "z", "\xe9"}, {}},
        SortCase{{"x", "x", "x"}, true, true, {"x", "x", "x"}, {"0", "1", "2"}}));

TEST(VfcXdl, SortMatchesStableSortOnRandomLists) {
    // The fixed seed makes all 200 rounds reproducible. Keys of one or two letters from "aAbB"
    // give many ties and many keys that differ only in case.
    std::mt19937 rng(12345);
    for (int round = 0; round < 200; ++round) {
        // n ranges from 0 to 11, so empty lists occur, and on those SortItem_saValue must return
        // false.
        const int n = static_cast<int>(rng() % 12);
        std::vector<std::pair<std::string, int>> ref;
        VFC_XDL xdl;
        for (int i = 0; i < n; ++i) {
            std::string key(1 + rng() % 2, 'a');
            for (auto& ch : key) {
                ch = "aAbB"[rng() % 4];
            }
            ref.emplace_back(key, i);
            ASSERT_TRUE(xdl.AppendItem_saName_N_saValue(std::to_string(i), key));
        }
        const bool bCase = rng() % 2 == 0;
        const bool bAsc = rng() % 2 == 0;
        // std::stable_sort with the library's own iCompareKeys serves as the reference. For
        // descending order the comparison is reversed rather than the result, so ties stay in
        // input order.
        std::stable_sort(ref.begin(), ref.end(), [&](const auto& x, const auto& y) {
            const int c = iCompareKeys(x.first, y.first, bCase);
            return bAsc ? c < 0 : c > 0;
        });
        EXPECT_EQ(xdl.SortItem_saValue(bCase, bAsc), n > 0);
        std::vector<std::string> want;
        for (const auto& r : ref) {
            want.push_back(std::to_string(r.second));
        }
        EXPECT_EQ(Names(xdl), want);
        ExpectConsistent(xdl);
    }
}

TEST(VfcXdl, SortKeepsCursorOnSameItemAndUidsIntact) {
    VFC_XDL xdl;
    Fill(xdl, {"d", "c", "b", "a"});
    // d is item 1 with UID 1. After an ascending sort it is last, at position 4, and the cursor
    // follows it.
    ASSERT_TRUE(xdl.FoundNth(1));
    VFC_DLITEM* d = xdl.lpItem;
    ASSERT_TRUE(xdl.SortItem_saValue(true, true));
    EXPECT_EQ(xdl.lpItem, d);
    EXPECT_EQ(xdl.iNN, 4);
    EXPECT_EQ(xdl.Item_UID(), 1);

    std::vector<int64_t> before;
    for (bool b = xdl.MoveFirst(); b; b = xdl.MoveNext()) {
        before.push_back(xdl.Item_UID());
    }
    // Sorting an already sorted list must not reorder or renumber items, so the UID sequence stays
    // the same.
    ASSERT_TRUE(xdl.SortItem_saValue(true, true));
    std::vector<int64_t> after;
    for (bool b = xdl.MoveFirst(); b; b = xdl.MoveNext()) {
        after.push_back(xdl.Item_UID());
    }
    EXPECT_EQ(before, after);
}

TEST(VfcXdl, SortOfEmptyListFails) {
    VFC_XDL xdl;
    EXPECT_FALSE(xdl.SortItem_saValue(true, true));
}

TEST(VfcXdl, CopyRefusesChanges) {
    VFC_XDL owner;
    Fill(owner, {"b", "a"});
    VFC_XDL copy;
    // With bCopy set, Sync makes this list share owner's items and cursor, and each changing call
    // below is refused.
    copy.bCopy = true;
    copy.Sync(&owner);
    EXPECT_EQ(copy.iItems, 2);
    EXPECT_EQ(copy.lpItem, owner.lpItem);
    EXPECT_FALSE(copy.AppendItem());
    EXPECT_FALSE(copy.DeleteItem());
    EXPECT_FALSE(copy.DeleteAll());
    EXPECT_FALSE(copy.SortItem_saValue(true, true));
    EXPECT_EQ(copy.RemoveItemFromList(), nullptr);
    EXPECT_EQ(owner.iItems, 2);
    EXPECT_EQ(Values(copy), (std::vector<std::string>{"b", "a"}));
}

TEST(VfcXdl, AppendingNullIsRefused) {
    VFC_XDL xdl;
    EXPECT_FALSE(xdl.AppendItemToList(nullptr));
    EXPECT_EQ(xdl.iItems, 0);
}

class NestedDestruction : public ::testing::TestWithParam<bool> {};

TEST_P(NestedDestruction, FollowsTheFlag) {
    const bool bDestroy = GetParam();
    int live = 0;
    // live counts only CountedItem objects: two in inner and one in deeper, 3 in all. outer's own
    // item is a plain VFC_XDLITEM and is not counted.
    auto* inner = new CountedXDL(live);
    ASSERT_TRUE(inner->AppendItem());
    ASSERT_TRUE(inner->AppendItem());
    auto* deeper = new CountedXDL(live);
    ASSERT_TRUE(deeper->AppendItem());
    // inner always destroys its nested lists, so deeper goes whenever inner does. The parameter
    // decides only whether outer destroys inner.
    inner->bDestroyNestedLists = true;
    // The list is converted to VFC_DL* before it is stored as an untyped pointer, so the stored
    // address is that of the VFC_DL base.
    inner->Item_lpPTR(static_cast<VFC_DL*>(deeper));
    {
        VFC_XDL outer;
        outer.bDestroyNestedLists = bDestroy;
        ASSERT_TRUE(outer.AppendItem());
        outer.Item_lpPTR(static_cast<VFC_DL*>(inner));
        EXPECT_EQ(live, 3);
    }
    if (bDestroy) {
        EXPECT_EQ(live, 0);
    } else {
        // outer did not destroy inner, so the test deletes it. That also takes deeper with it and
        // brings the count to zero.
        EXPECT_EQ(live, 3);
        delete inner;
        EXPECT_EQ(live, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, NestedDestruction, ::testing::Bool());

TEST(VfcDl, PlainListHoldsPointers) {
    VFC_DL dl;
    EXPECT_EQ(dl.saClassName, "VFC_DL");
    int x = 0;
    ASSERT_TRUE(dl.AppendItem());
    dl.Item_lpPTR(&x);
    ASSERT_TRUE(dl.AppendItem());
    // A newly appended item holds a null pointer until one is set.
    EXPECT_EQ(dl.Item_lpPTR(), nullptr);
    EXPECT_EQ(dl.lpFirst->saClassName, "VFC_DLITEM");
    EXPECT_TRUE(dl.FoundItem_lpPTR(&x));
    EXPECT_EQ(dl.iNN, 1);
    // AutoNumber counts from 1 and rises by one per call.
    EXPECT_EQ(dl.AutoNumber(), 1);
    EXPECT_EQ(dl.AutoNumber(), 2);
}

TEST(VfcXdl, ItemsCarryACreationTimeStamp) {
    VFC_XDL xdl;
    ASSERT_TRUE(xdl.AppendItem());
    const VFC_TIMESTAMP ts = xdl.Item_TS();
    EXPECT_GT(ts.i4Date, 730000); // after the year 2000
    EXPECT_GE(ts.i4Time, 0);
    // i4Time is milliseconds since midnight, so it lies in [0, 86400000).
    EXPECT_LT(ts.i4Time, 24 * 3600 * 1000);
}

TEST(VfcXdl, TimeStampFormat) {
    // Day 1 is 1 January of year 1; 2024-03-05 is day 738950.
    EXPECT_EQ(saFormatTimeStamp({(13 * 3600 + 4 * 60 + 5) * 1000 + 999, 738950}),
              "2024-03-05 13:04:05");
    EXPECT_EQ(saFormatTimeStamp({0, 1}), "0001-01-01 00:00:00");
}
