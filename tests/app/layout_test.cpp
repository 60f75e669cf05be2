/*
 * Checks the window and print layout arithmetic. FormLayout places the editor rectangle rSE below
 * a 32-unit top strip; when its flag is set, it also places a pane rectangle rSECO that runs to
 * the bottom of the client area. The print helpers give the lines per page, the page count, and
 * each line's page and vertical position, with the top margin as every page's first position.
 */
#include "app/window/form_layout.h"
#include "features/documents/print_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(FormLayout, WithoutPaneTheEditorFillsTheClientAreaBelowTheTopStrip) {
    const TFormLayout r = FormLayout(1600, 900, false);
    EXPECT_EQ(r.rSE, QRect(0, 32, 1600, 868));
}

struct PaneCase {
    int width, height;
    int seHeight, secoTop, secoHeight;
};

class FormLayoutWithPane : public ::testing::TestWithParam<PaneCase> {};

TEST_P(FormLayoutWithPane, EditorKeepsTwoThirdsAndThePaneTheRest) {
    const PaneCase& c = GetParam();
    const TFormLayout r = FormLayout(c.width, c.height, true);
    EXPECT_EQ(r.rSE, QRect(0, 32, c.width, c.seHeight));
    EXPECT_EQ(r.rSECO, QRect(0, c.secoTop, c.width, c.secoHeight));
    // The pane ends at the bottom of the client area.
    EXPECT_EQ(r.rSECO.top() + r.rSECO.height(), c.height);
}

// Worked example for the second case: client 632-32=600, 600/3=200, editor 600-200=400, pane top
// 32+400+1=433, pane height 632-433=199. In the third case the client area is 3, the editor gets
// 3-1=2 and the pane starts at 35 with height 0.
INSTANTIATE_TEST_SUITE_P(Sizes, FormLayoutWithPane,
                         ::testing::Values(
                             // 868 - 868/3 = 868 - 289 = 579; pane from 32+579+1 = 612
                             PaneCase{1600, 900, 579, 612, 288},
                             // 600 - 200 = 400; pane from 433
                             PaneCase{800, 632, 400, 433, 199},
                             // 3 - 1 = 2; the pane has no room left
                             PaneCase{100, 35, 2, 35, 0}));

// A window shorter than the 32-unit strip yields zero heights, not negative ones.
TEST(FormLayout, ATinyWindowGivesNoNegativeSizes) {
    const TFormLayout r = FormLayout(10, 5, true);
    EXPECT_EQ(r.rSE.height(), 0);
    EXPECT_EQ(r.rSECO.height(), 0);
}

TEST(PrintLayout, LinesFillPagesInOrderAndNoneIsLost) {
    // A 1000-unit page with margins of 25 and 10-unit lines holds 95 lines.
    const int64_t per = iLinesPerPage(1000, 10, 25);
    // 1000 minus both margins of 25 leaves 950, and 950 divided by 10 gives 95.
    ASSERT_EQ(per, 95);
    EXPECT_EQ(iPageCount(1, per), 1);
    EXPECT_EQ(iPageCount(95, per), 1);
    EXPECT_EQ(iPageCount(96, per), 2);
    // An empty document still prints one page.
    EXPECT_EQ(iPageCount(0, per), 1);
    const TPrintPlacement first = PrintPlacement(0, per, 10, 25);
    const TPrintPlacement last = PrintPlacement(94, per, 10, 25);
    const TPrintPlacement next = PrintPlacement(95, per, 10, 25);
    EXPECT_EQ(first.i8Page, 0);
    EXPECT_EQ(first.i8Y, 25);
    EXPECT_EQ(last.i8Page, 0);
    // Index 94 is the 95th and last line of page 0, so it must end inside the bottom margin.
    EXPECT_LE(last.i8Y + 10, 1000 - 25);
    EXPECT_EQ(next.i8Page, 1);
    EXPECT_EQ(next.i8Y, 25);
}

TEST(PrintLayout, ALineTallerThanThePageStillGetsAPageOfItsOwn) {
    // The line count is held at one even when a line is taller than the page.
    EXPECT_EQ(iLinesPerPage(100, 500, 25), 1);
    EXPECT_EQ(iPageCount(3, 1), 3);
}

} // namespace
