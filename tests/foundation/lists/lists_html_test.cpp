/*
 * Checks the HTML that VFC_XDL::saHTMLTable renders. With default arguments the table has a
 * caption giving the class name and row count, and a header row for eight column kinds. Each item
 * gets a row, with row classes alternating r1 and r2, a filler cell closes every row, and an empty
 * list gets a single "No Data" row. The long argument form pairs a caption with a position for
 * each column kind: positions set the column order, and a position of 0 or less drops that column.
 * Rendering leaves the list's current item where it was, and nested lists can appear inside the
 * description cell.
 */
#include "foundation/lists.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The search resumes one byte past the start of each match, so overlapping matches count: "aa"
// occurs 3 times in "aaaa".
size_t Count(const std::string& hay, const std::string& needle) {
    size_t n = 0;
    for (size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) {
        ++n;
    }
    return n;
}

} // namespace

TEST(HtmlTable, EmptyListShowsNoDataRow) {
    VFC_XDL xdl;
    EXPECT_EQ(xdl.saHTMLTable(),
              "<table class=\"gridresults\" ><caption>ClassName: VFC_XDL - Rows 0</caption>"
              "<thead><tr><td align=\"right\">Nth</td><td align=\"right\">lpPTR</td>"
              "<td align=\"left\">UID</td><td align=\"left\">saName</td>"
              "<td align=\"left\">saValue</td><td align=\"left\">saDesc</td>"
              "<td align=\"right\">i8User</td><td align=\"right\">TS</td><td>&nbsp;</td>"
              "</thead><tbody><tr class=\"r1\"><td colspan=\"9\" align=\"center\">No Data</td>"
              "</tr></tbody></table>");
}

TEST(HtmlTable, EmptyListSpansEveryPlacedColumnKind) {
    // The span counts each column kind with a position above 0, plus the filler cell; a
    // position past 8 hides the column from the rows but still counts.
    struct Case {
        int32_t aPos[8];
        int iSpan;
    };
    // Third case: the positions above 0 are 2, 1 and 9, which gives 3 columns plus the filler, a
    // span of 4. Last case: 1, 1, 1 and INT32_MAX give 4 + 1 = 5.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8}, 9},  {{0, 0, 0, 2, 1, 0, 0, 0}, 3},
        {{0, 0, 0, 2, 1, -1, 9, 0}, 4}, {{9, 10, 11, 12, 13, 14, 15, 16}, 9},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 1},  {{1, 1, 1, 0, 0, 0, 0, INT32_MAX}, 5},
    };
    const std::string e;
    for (const Case& c : cases) {
        VFC_XDL xdl;
        const std::string sa =
            xdl.saHTMLTable(e, false, e, false, false, e, c.aPos[0], e, c.aPos[1], e, c.aPos[2], e,
                            c.aPos[3], e, c.aPos[4], e, c.aPos[5], e, c.aPos[6], e, c.aPos[7]);
        EXPECT_EQ(sa, "<table class=\"gridresults\" ><tbody><tr class=\"r1\"><td colspan=\"" +
                          std::to_string(c.iSpan) +
                          "\" align=\"center\">No Data</td></tr></tbody></table>")
            << c.aPos[0] << " " << c.aPos[6] << " " << c.aPos[7];
    }
}

TEST(HtmlTable, RowsAlternateClassesAndCursorReturns) {
    VFC_XDL xdl;
    ASSERT_TRUE(xdl.AppendItem_saName_N_saValue("n1", "v1"));
    ASSERT_TRUE(xdl.AppendItem_saName_N_saValue("n2", "v2"));
    ASSERT_TRUE(xdl.AppendItem_saName_N_saValue("n3", "v3"));
    // FoundNth(2) makes the second item current. iNN still reads 2 after rendering, so walking the
    // rows did not move the cursor.
    ASSERT_TRUE(xdl.FoundNth(2));
    const std::string sa = xdl.saHTMLTable();
    EXPECT_EQ(xdl.iNN, 2);
    const size_t r1 = sa.find("<tr class=\"r1\">");
    const size_t r2 = sa.find("<tr class=\"r2\">");
    ASSERT_NE(r1, std::string::npos);
    ASSERT_NE(r2, std::string::npos);
    EXPECT_LT(r1, r2);
    EXPECT_EQ(Count(sa, "<tr class=\"r1\">"), 2u);
    EXPECT_EQ(Count(sa, "<tr class=\"r2\">"), 1u);
    EXPECT_NE(sa.find("<caption>ClassName: VFC_XDL - Rows 3</caption>"), std::string::npos);
    // The second row must hold Nth 2, lpPTR 0, UID 2, the name, the value, an empty description
    // and i8User 0. The match stops at the opening tag of the TS cell.
    EXPECT_NE(sa.find("<tr class=\"r2\"><td align=\"right\">2</td><td align=\"right\">0</td>"
                      "<td align=\"right\">2</td><td align=\"left\">n2</td>"
                      "<td align=\"left\">v2</td><td align=\"left\"></td>"
                      "<td align=\"right\">0</td><td align=\"left\">"),
              std::string::npos);
}

TEST(HtmlTable, ChosenColumnsInChosenOrder) {
    VFC_XDL xdl;
    ASSERT_TRUE(xdl.AppendItem_saName_N_saValue("jpg", "JPEG"));
    const std::string e;
    // saName is captioned "Ext" at position 2 and saValue "Lang" at position 1, so the value
    // column comes first. saDesc at -1 is dropped, i8User at 9 is hidden, and "border=1" is added
    // inside the table tag.
    const std::string sa = xdl.saHTMLTable("border=1", false, "", false, true, e, 0, e, 0, e, 0,
                                           "Ext", 2, "Lang", 1, e, -1, e, 9, e, 0);
    EXPECT_EQ(sa, "<table class=\"gridresults\" border=1><thead><tr><td align=\"left\">Lang</td>"
                  "<td align=\"left\">Ext</td><td>&nbsp;</td></thead><tbody><tr class=\"r1\">"
                  "<td align=\"left\">JPEG</td><td align=\"left\">jpg</td><td>&nbsp;</td></tr>"
                  "</tbody></table>");
}

TEST(HtmlTable, NestedListsRenderInsideDescription) {
    VFC_XDL xdl;
    xdl.bDestroyNestedLists = true;
    xdl.bShowNestedLists = true;
    ASSERT_TRUE(xdl.AppendItem_saName("outer"));
    xdl.Item_saDesc("d");
    // The inner list is attached to the outer item through lpPTR as a VFC_DL pointer and is not
    // deleted in this test.
    auto* inner = new VFC_XDL;
    ASSERT_TRUE(inner->AppendItem_saName("inner"));
    xdl.Item_lpPTR(static_cast<VFC_DL*>(inner));
    const std::string e;
    const std::string sa =
        xdl.saHTMLTable(e, false, e, false, false, e, 0, e, 0, e, 0, e, 1, e, 0, e, 2, e, 0, e, 0);
    // The nested table follows "<br />" in the description cell and uses the same column choice as
    // the outer one: name, description and filler.
    EXPECT_EQ(sa, "<table class=\"gridresults\" ><tbody><tr class=\"r1\">"
                  "<td align=\"left\">outer</td><td align=\"left\">d<br />"
                  "<table class=\"gridresults\" ><tbody><tr class=\"r1\">"
                  "<td align=\"left\">inner</td><td align=\"left\"></td><td>&nbsp;</td></tr>"
                  "</tbody></table></td><td>&nbsp;</td></tr></tbody></table>");
}
