// The replace dialog: Replace, Replace All, their messages, undo and the changed flag.
#include "tests/app/editing/search_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using Replace = SearchWindow;

// One Replace All from the dialog: caret is 1-based, up clicks the Up button, and message is the
// only message expected afterwards.
struct ReplaceAllCase {
    const char* name;
    std::string text;
    int64_t caret;
    bool up;
    const char* find;
    const char* replace;
    std::string expected;
    const char* message;
};

class ReplaceAllFromDialog : public SearchWindow,
                             public ::testing::WithParamInterface<ReplaceAllCase> {};

// The changed flag is expected only when the text differs, and one Ctrl+Z on the editor must
// restore the original text.
TEST_P(ReplaceAllFromDialog, ReplacesEachOccurrenceOnceInOneUndoStep) {
    const ReplaceAllCase& c = GetParam();
    Document(c.text, c.caret);
    OpenReplace();
    EXPECT_EQ(RD().windowTitle().toStdString(), "Search-N-Replace");
    ReplaceAllTyped(c.find, c.replace, c.up);
    EXPECT_EQ(Text(), c.expected);
    EXPECT_EQ(script.PlainMessages, std::vector<std::string>{c.message});
    EXPECT_EQ(frm.QazVare->FileChanged(), c.expected != c.text);
    FocusEditor();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), c.text) << "one undo step takes the whole Replace All back";
}

// In "growing_up_at_text_start" the inserted "aa" is not searched again, so there is one
// replacement; "from_the_caret_on" replaces only the occurrences at 3 and 5, ignoring case;
// "same_text" counts three although the text stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllFromDialog,
    ::testing::Values(
        ReplaceAllCase{"each_once", "aaa", 1, false, "a", "b", "bbb", "Replacements Made: 3"},
        ReplaceAllCase{"each_once_up", "aaa", 4, true, "a", "b", "bbb", "Replacements Made: 3"},
        ReplaceAllCase{"growing_up_at_text_start", "ab", 3, true, "a", "aa", "aab",
                       "Replacements Made: 1"},
        ReplaceAllCase{"from_the_caret_on", "a a a", 3, false, "A", "bc", "a bc bc",
                       "Replacements Made: 2"},
        ReplaceAllCase{"none", "xyz", 1, false, "a", "b", "xyz", "Replacements Made: 0"},
        ReplaceAllCase{"same_text", "aaa", 1, false, "a", "a", "aaa", "Replacements Made: 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Replacing "a" by "a" leaves the flag as it was set beforehand, whether true or false.
TEST_F(Replace, UnchangedTextKeepsTheChangedFlagAsItWas) {
    Document("aaa", 1);
    frm.QazVare->FileChanged(true);
    OpenReplace();
    TypeFields("a", "a");
    Click(RD().btnReplaceAll);
    EXPECT_TRUE(frm.QazVare->FileChanged());
    frm.QazVare->FileChanged(false);
    Click(RD().btnReplaceAll);
    EXPECT_FALSE(frm.QazVare->FileChanged());
}

// Replace works on the selection "xyz" although the find text is "abc"; the caret then sits at 2,
// right after "Q".
TEST_F(Replace, ReplaceButtonReplacesWhateverIsSelected) {
    Document("xyz abc", 1, 4);
    OpenReplace();
    EXPECT_EQ(RD().FindText(), "xyz");
    TypeFields("abc", "Q");
    Click(RD().btnReplace);
    EXPECT_EQ(Text(), "Q abc");
    EXPECT_EQ(Sel(), std::make_pair(int64_t{2}, int64_t{2})) << "caret after the new text";
    EXPECT_TRUE(frm.QazVare->FileChanged());
    EXPECT_TRUE(script.PlainMessages.empty());
}

// With only a caret at 2, Replace has nothing to replace and the flag stays clear.
TEST_F(Replace, ReplaceWithNothingSelectedChangesNothing) {
    Document("abc", 2);
    OpenReplace();
    TypeFields("b", "x");
    Click(RD().btnReplace);
    EXPECT_EQ(Text(), "abc");
    EXPECT_FALSE(frm.QazVare->FileChanged());
}

// Going up from the end, each Find selects the next "ab" to the left and Replace puts "abab"
// there; the fourth Find finds nothing, so the fourth Replace has no selection to work on.
TEST_F(Replace, FindMoreAndReplaceUpwardsVisitEachOccurrence) {
    Document("ab ab ab", 9);
    OpenReplace();
    TypeFields("ab", "abab");
    Click(RD().rbUp);
    for (int i = 0; i < 3; ++i) {
        Click(RD().btnFind);
        Click(RD().btnReplace);
    }
    Click(RD().btnFind); // nothing left above the caret
    Click(RD().btnReplace);
    EXPECT_EQ(Text(), "abab abab abab");
    EXPECT_EQ(Sel(), std::make_pair(int64_t{1}, int64_t{1}));
}

// A long Replace All shows its progress and Esc stops it before it changes anything.
TEST_F(Replace, EscCancelsALongReplaceAllLeavingTheText) {
    // 400000 lines of 22 bytes, 8800000 bytes in all, so that Replace All runs long enough to show
    // its progress window.
    std::string sa;
    for (int i = 0; i < 400000; ++i) {
        sa += "line with a cat in it\n";
    }
    Document(sa, 1);
    OpenReplace();
    TypeFields("cat", "dog");
    bool bSawProgress = false;
    // Once the progress window is up, Esc goes to it as the user's key would.
    QTimer poll;
    // The timer fires inside the modal progress dialog's event loop; Escape is sent only once that
    // dialog is the active window, so it reaches the dialog and not the replace dialog.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (dlg && dlg->isVisible() && QApplication::activeWindow() == dlg) {
            bSawProgress = true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
    });
    poll.start(0);
    Click(RD().btnReplaceAll);
    poll.stop();
    EXPECT_TRUE(bSawProgress);
    EXPECT_TRUE(Text() == sa) << "the text changed"; // (a diff of megabytes would take ages)
    EXPECT_FALSE(frm.QazVare->FileChanged());
    EXPECT_TRUE(script.PlainMessages.empty());
    // Without Esc it runs to the end.
    Click(RD().btnReplaceAll);
    EXPECT_EQ(script.PlainMessages, std::vector<std::string>{"Replacements Made: 400000"});
    // 44 bytes are the first two lines; "dog" is as long as "cat", so the total size is unchanged.
    EXPECT_EQ(Text().substr(0, 44), "line with a dog in it\nline with a dog in it\n");
    EXPECT_EQ(Text().size(), sa.size());
}

} // namespace
