/*
 * Tests the update check's decision logic without a network. EvaluateUpdateReply takes an HTTP
 * code and the reply text plus the running version and revision. It parses the XML, walks the
 * children of the updates node for the program's entry, and returns a verdict, the published
 * numbers and a trail of debug messages. In every shown case the first of those messages echoes
 * the code and the reply. bNewerVersion compares version pairs, and the text helpers give the
 * message for each verdict.
 */
#include "features/online/update_check.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Wraps entries in a top element and an updates element; P_SATOP lets the top element's letter
// case vary.
std::string saList(const std::string& P_SAPROGRAMS, const char* P_SATOP = "xml") {
    return std::string("<") + P_SATOP + "><updates>" + P_SAPROGRAMS + "</updates></" + P_SATOP +
           ">";
}

// One entry element carrying a name attribute and version and revision children; element and name
// can be varied.
std::string saEntry(const std::string& P_SAVERSION, const std::string& P_SAREVISION,
                    const char* P_SAELEMENT = "program", const char* P_SANAME = "zarorevad") {
    return std::string("<") + P_SAELEMENT + " name=\"" + P_SANAME + "\"><version>" + P_SAVERSION +
           "</version><revision>" + P_SAREVISION + "</revision></" + P_SAELEMENT + ">";
}

} // namespace

// The version decides first, and the revision counts only when versions are equal. So 3.-1 is
// newer than 2.5, and -1.1000 is not newer than 0.67.
TEST(UpdateCheck, VersionComparison) {
    struct Case {
        int v, r, pv, pr;
        bool newer;
    };
    const Case cases[] = {
        {0, 67, 0, 67, false}, {0, 67, 0, 68, true}, {0, 67, 1, 0, true}, {0, 67, 0, 66, false},
        {1, 0, 0, 99, false},  {2, 5, 2, 4, false},  {2, 5, 3, -1, true}, {0, 67, -1, 1000, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bNewerVersion(c.v, c.r, c.pv, c.pr), c.newer)
            << c.v << "." << c.r << " against " << c.pv << "." << c.pr;
    }
}

TEST(UpdateCheck, Replies) {
    struct Case {
        const char* what;
        int32_t code;
        std::string reply;
        TUpdateVerdict verdict;
        std::string lastDebug;
    };
    // Any code other than 200, including 0, fails. The entry element and its name attribute must
    // match exactly, while the top element matches in any case. Only the first matching entry
    // counts, and an entry without numbers reads as 0.0.
    const Case cases[] = {
        {"404", 404, "<html>Not Found</html>", TUpdateVerdict::Failure,
         "Resultcode causes error condition:404\r\n"},
        {"no server", 0, "", TUpdateVerdict::Failure, "Resultcode causes error condition:0\r\n"},
        {"equal", 200, saList(saEntry("0", "67")), TUpdateVerdict::NoNewVersion,
         "node2.item_saname:program"},
        {"revision newer", 200, saList(saEntry("0", "68")), TUpdateVerdict::NewVersion,
         "node2.item_saname:program"},
        {"version newer", 200, saList(saEntry("1", "0")), TUpdateVerdict::NewVersion, ""},
        {"revision older", 200, saList(saEntry("0", "66")), TUpdateVerdict::NoNewVersion, ""},
        {"Program capitalised", 200, saList(saEntry("9", "9", "Program")),
         TUpdateVerdict::NotListed, "node2.item_saname:Program"},
        {"other program", 200, saList(saEntry("9", "9", "program", "Zarorevad")),
         TUpdateVerdict::NotListed, ""},
        {"XML capitalised", 200, saList(saEntry("0", "68"), "XML"), TUpdateVerdict::NewVersion, ""},
        {"first of two entries", 200, saList(saEntry("0", "60") + saEntry("5", "0")),
         TUpdateVerdict::NoNewVersion, "node2.item_saname:program"},
        {"entry without numbers", 200, saList("<program name=\"zarorevad\"/>"),
         TUpdateVerdict::NoNewVersion, ""},
        {"not XML", 200, "<xml><updates>", TUpdateVerdict::Failure, "xml.bParseXML failed"},
        {"no xml node", 200, "<list><updates/></list>", TUpdateVerdict::Failure,
         "unable to locate xml node"},
        {"no updates node", 200, "<xml><other/></xml>", TUpdateVerdict::Failure,
         "unable to locate updates node"},
        {"empty updates", 200, "<xml><updates></updates></xml>", TUpdateVerdict::Failure,
         "zero nodes in node2 (updates)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TUpdateCheck r = EvaluateUpdateReply(c.code, c.reply, 0, 67);
        EXPECT_EQ(r.Verdict, c.verdict);
        ASSERT_FALSE(r.DebugMessages.empty());
        EXPECT_EQ(r.DebugMessages.front(),
                  "Resultcode:" + std::to_string(c.code) + "\r\n" + c.reply);
        // An empty expectation leaves the last debug message unchecked.
        if (!c.lastDebug.empty()) {
            EXPECT_EQ(r.DebugMessages.back(), c.lastDebug);
        }
    }
}

// Children are visited in order, and the walk stops at the first matching entry, so the 7.7 entry
// is never logged.
TEST(UpdateCheck, PublishedNumbersAndTheWalk) {
    const TUpdateCheck r = EvaluateUpdateReply(
        200,
        saList("<tool/>" + saEntry(" 2", "x", "Program") + saEntry("3", "14") + saEntry("7", "7")),
        0, 67);
    EXPECT_EQ(r.Verdict, TUpdateVerdict::NewVersion);
    EXPECT_EQ(r.iVersion, 3);
    EXPECT_EQ(r.iRevision, 14);
    // Every child visited up to the entry, none after it.
    const std::vector<std::string> expected = {
        "Resultcode:200\r\n" + saList("<tool/>" + saEntry(" 2", "x", "Program") +
                                      saEntry("3", "14") + saEntry("7", "7")),
        "node2.item_saname:tool", "node2.item_saname:Program", "node2.item_saname:program"};
    EXPECT_EQ(r.DebugMessages, expected);

    // Text that is not a number, or is empty, yields 0 for the published version and revision.
    const TUpdateCheck bad = EvaluateUpdateReply(200, saList(saEntry("abc", "")), 0, 67);
    EXPECT_EQ(bad.iVersion, 0);
    EXPECT_EQ(bad.iRevision, 0);
}

TEST(UpdateCheck, Texts) {
    EXPECT_EQ(saUpdateVerdictText(TUpdateVerdict::NewVersion),
              "There is a NEW VERSION!\r\n\r\nIf you want the new version, click the button "
              "provided above to go to the product page.");
    const std::string nope = saUpdateVerdictText(TUpdateVerdict::NoNewVersion);
    EXPECT_EQ(nope,
              "Nope.. no new version yet.\r\n\r\nHowever... if you think it is time for a new "
              "version, send us some feedback so we know people are using the program and "
              "are interested in it being maintained!");
    // The not-listed text is the no-new-version text with one more "!".
    EXPECT_EQ(saUpdateVerdictText(TUpdateVerdict::NotListed), nope + "!");
    EXPECT_EQ(saUpdateFailureText(),
              "We're sorry...\r\n\r\nVesko Vare had a problem communicating with the "
              "server...\r\n\r\nPlease try again later.\r\n\r\nIf this problem persists and you "
              "have a minute, we would appreciate it if you could report the issue to us.");
}
