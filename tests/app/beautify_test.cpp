// Tools > Beautify > XML/HTML on the main window's document, through its menu item.
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <gtest/gtest.h>

namespace {

// The Beautify submenu is hidden: its items are triggered as the menu would.
class Beautify : public WindowTest {};

// The input has no whitespace between its tags. The beautified form puts each child on its own
// line, indented by two spaces, and writes <c/> as <c />.
const char* const kDocument = "<?xml version=\"1.0\"?>\n<a><b x=\"1\">t</b><c/></a>\n";
const char* const kBeautified = "<?xml version=\"1.0\"?>\n<a>\n  <b x=\"1\">t</b>\n  <c />\n</a>\n";

TEST_F(Beautify, ReindentsTheSavedDocumentAsOneUndoableStep) {
    Open(scratch.Write("d.xml", kDocument));
    ASSERT_EQ(frm.SE->Text(), kDocument);
    Trigger("mnuBea_XML");
    // No dialog was shown: a saved, well-formed document is reformatted without any question.
    EXPECT_TRUE(script.Seen.empty());
    EXPECT_EQ(frm.SE->Text(), kBeautified);
    EXPECT_TRUE(frm.QazVare->FileChanged());
    // One Ctrl+Z from the user gives the document back as it was.
    PressKey(frm, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(frm.SE->Text(), kDocument);
    // With nothing left to undo, the beautify was a single step on top of a freshly opened file.
    EXPECT_FALSE(frm.SE->CanUndo());
}

TEST_F(Beautify, RefusesUnsavedChangesAndUnreadableXmlLeavingTheText) {
    struct Case {
        const char* text;
        bool bEdit;
        const char* caption;
    };
    // The first case is a valid document with an unsaved blank typed into it. The second is XML
    // whose <a> is never closed, opened unedited.
    const Case cases[] = {
        {kDocument, true, "Please save your work first."},
        {"<a><b>t</b>\n", false, "XML/HTML Parsing Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Open(scratch.Write("e.xml", c.text));
        if (c.bEdit) {
            TypeText(frm, " ");
        }
        const std::string before = frm.SE->Text();
        script.Seen.clear();
        // Each refusal shows one message with an Ok button, and the 1 answers it.
        script.YesNoAnswers = {1};
        Trigger("mnuBea_XML");
        ASSERT_EQ(script.Seen.size(), 1u);
        EXPECT_EQ(script.Seen[0].saCaption, c.caption);
        EXPECT_EQ(script.Seen[0].saYesCaption, "Ok");
        EXPECT_EQ(frm.SE->Text(), before);
        // Clearing undo and the modified flag lets the next Open replace the document without a
        // save question, which the script would fail.
        frm.SE->ClearUndo();
        frm.QazVare->FileChanged(false);
    }
}

TEST_F(Beautify, SqlItemSaysItIsNotAvailable) {
    script.YesNoAnswers = {1};
    Trigger("mnuBea_SQL");
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "SQL Beautifer Not Implemented Yet");
    EXPECT_EQ(script.Seen[0].saText, "Sorry, we definitely want to get his bit done but we haven't "
                                     "got around to it yet.");
}

} // namespace
