// The selection conversions through the window: keys, menu items and the popup menu on the
// focused editor, the document read back from the control.
#include "app/dialogs/dialog_hooks.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Fixture that drives the selection conversions through the shown window; each helper works on frm
// and its current editor SE, and Popup is the only way the tests reach the popup menu's items.
class Convert : public WindowTest {
protected:
    // Types P_SATEXT and selects its last P_ISELECT characters with Shift+Left.
    void TypeAndSelect(const std::string& P_SATEXT, int P_ISELECT) {
        TypeText(frm, P_SATEXT);
        for (int i = 0; i < P_ISELECT; ++i) {
            PressKey(frm, Qt::Key_Left, Qt::ShiftModifier);
        }
    }
    std::string Text() const { return frm.SE->Text(); }

    // Opens the popup menu with a right click on the focused editor, hands the open menu to
    // P_INSPECT, then triggers the item named P_SAITEM if it is given.
    void Popup(const std::function<void(QMenu&)>& P_INSPECT, const char* P_SAITEM = nullptr) {
        ASSERT_TRUE(EditorHasFocus());
        bool bOpened = false;
        // The zero-delay timer fires inside the event loop that the open popup menu runs, so the
        // lambda sees the menu while it is shown; an ASSERT in it only leaves the lambda, which is
        // why bOpened is checked after the click.
        QTimer::singleShot(0, &frm, [&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return frm.PopupMenu1->isVisible(); }));
            bOpened = true;
            P_INSPECT(*frm.PopupMenu1);
            // The item is looked up by object name while the menu is open, but it is triggered
            // only after close(), so the command runs with the menu already hidden.
            QAction* a = P_SAITEM ? frm.findChild<QAction*>(P_SAITEM) : nullptr;
            frm.PopupMenu1->close();
            if (a) {
                a->trigger();
            }
        });
        // Through the window, as the window system delivers it: that is what makes Qt send the
        // editor its context-menu event.
        QTest::mouseClick(frm.windowHandle(), Qt::RightButton, {},
                          frm.SE->viewport()->mapTo(&frm, QPoint(5, 5)));
        // False when the right click did not open the menu, or when the menu did not become
        // visible within qWaitFor's wait.
        EXPECT_TRUE(bOpened) << "no popup menu";
        // The closed menu hands the activation back to the window later, as with a user.
        ShowActive(frm);
        // The test helpers send keys to QApplication's focus widget, so the next step needs one to
        // exist again.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
    }
};

// The three commands run in turn on the same selected word "wORlD", each undone before the next,
// so each expected text differs from the typed one only in that word.
TEST_F(Convert, CaseKeysAndMenuItemChangeTheSelectionOnlyInOneUndoStep) {
    struct Case {
        std::function<void(TfrmEditor&)> Run;
        std::string saOut;
    };
    // Ctrl+U gives "WORLD", Ctrl+L gives "world", and Proper Case, reached only through its menu
    // action, gives "World".
    const std::vector<Case> cases = {
        {[](TfrmEditor& f) { PressKey(f, Qt::Key_U, Qt::ControlModifier); }, "keep Hello WORLD"},
        {[](TfrmEditor& f) { PressKey(f, Qt::Key_L, Qt::ControlModifier); }, "keep Hello world"},
        {[](TfrmEditor& f) { f.mnuVare_ProperCase->trigger(); }, "keep Hello World"},
    };
    ShowActive(frm);
    TypeAndSelect("keep Hello wORlD", 5);
    for (const Case& c : cases) {
        c.Run(frm);
        EXPECT_EQ(Text(), c.saOut);
        // A conversion marks the document changed; after the undo below only the text is checked.
        EXPECT_TRUE(frm.QazVare->FileChanged());
        frm.SE->undo();
        EXPECT_EQ(Text(), "keep Hello wORlD") << "not one undo step";
        // The user selects the word again, so the commands follow the selection.
        PressKey(frm, Qt::Key_End);
        // End and five Shift+Left select "wORlD" again, so the next command does not depend on
        // where undo left the selection.
        for (int i = 0; i < 5; ++i) {
            PressKey(frm, Qt::Key_Left, Qt::ShiftModifier);
        }
    }
}

// With only a caret after "abc", at 1-based position 4, neither Ctrl+U nor Proper Case changes the
// text or moves the caret.
TEST_F(Convert, CaseConversionsWithoutSelectionChangeNothing) {
    ShowActive(frm);
    TypeText(frm, "abc");
    PressKey(frm, Qt::Key_U, Qt::ControlModifier);
    frm.mnuVare_ProperCase->trigger();
    EXPECT_EQ(Text(), "abc");
    EXPECT_EQ(frm.SE->SelStart(), 4);
}

// Records the enabled state of six items and the visibility of four while each popup is open,
// first on an empty document, then with the "b" of "ab" selected.
TEST_F(Convert, PopupMenuOffersItemsByTheSelectionAndText) {
    ShowActive(frm);
    std::map<std::string, bool> seen;
    const auto Look = [&](QMenu&) {
        for (const char* name : {"mnuPop_Cut", "mnuPop_Copy", "mnuPop_HexToInt",
                                 "mnuPop_IntegerToHex", "mnuPop_ColorHex", "mnuPop_ColorRGB"}) {
            // Items are found by object name among the window's children; seen keeps the values
            // from the most recently opened popup.
            seen[std::string(name) + " enabled"] = frm.findChild<QAction*>(name)->isEnabled();
        }
        for (const char* name :
             {"mnuPop_Uppercase", "mnuPop_Lowercase", "mnuPop_ProperCase", "mnuPop_GotoLine"}) {
            seen[std::string(name) + " visible"] = frm.findChild<QAction*>(name)->isVisible();
        }
    };
    Popup(Look);
    // Copy is not listed here, so for the empty document only these seven states are checked.
    for (const auto& [item, expected] : std::map<std::string, bool>{
             {"mnuPop_Cut enabled", false},
             {"mnuPop_HexToInt enabled", false},
             {"mnuPop_IntegerToHex enabled", false},
             {"mnuPop_ColorHex enabled", true},
             {"mnuPop_ColorRGB enabled", true},
             {"mnuPop_Uppercase visible", false},
             {"mnuPop_GotoLine visible", false},
         }) {
        EXPECT_EQ(seen[item], expected) << "empty document: " << item;
    }
    TypeAndSelect("ab", 1);
    Popup(Look);
    // The second popup overwrites all ten keys, so every one of them must be true with a
    // selection.
    for (const auto& [item, b] : seen) {
        EXPECT_TRUE(b) << "with a selection: " << item;
    }
}

TEST_F(Convert, PopupNumberConversionsReplaceTheSelection) {
    struct Case {
        const char* saItem;
        std::string saSel;
        std::string saOut;
    };
    // Worked numbers: hex 1F is 31 and 255 is hex FF; "x " is typed before each selection so the
    // result shows the replacement stays in place.
    for (const Case& c : std::vector<Case>{{"mnuPop_HexToInt", "1F", "x 31"},
                                           {"mnuPop_IntegerToHex", "255", "x FF"},
                                           {"mnuPop_IntegerToHex", "0", "x "},
                                           {"mnuPop_HexToInt", "#FF", "x 18446744073709551615"}}) {
        frm.SE->ClearAll();
        ShowActive(frm);
        TypeAndSelect("x " + c.saSel, static_cast<int>(c.saSel.size()));
        Popup([](QMenu&) {}, c.saItem);
        EXPECT_EQ(Text(), c.saOut) << c.saItem << " " << c.saSel;
        // One undo brings back the typed selection, so each conversion is a single undo step.
        frm.SE->undo();
        EXPECT_EQ(Text(), "x " + c.saSel);
    }
}

// The colour dialog is replaced by a hook, so each case checks both the colour the selection was
// turned into and the text written back from the answer.
TEST_F(Convert, ColoursGoThroughTheColourDialogInBothDirections) {
    struct Case {
        const char* saItem;
        std::string saSel;
        uint32_t u4Preset;                // what the dialog must be shown with
        std::optional<uint32_t> u4Answer; // what the user picks, or cancel
        std::string saOut;
    };
    // The preset holds the hex text's bytes in reverse order, "FF8000" giving 0x0080FF; "1 2" read
    // as red 1 and green 2 gives 0x000201, and an answer of 0x030201 is written back as "1,2,3".
    const std::vector<Case> cases = {
        {"mnuPop_ColorHex", "FF8000", 0x0080FF, 0x0080FF, "FF8000"},
        {"mnuPop_ColorHex", "FF8000", 0x0080FF, 0xFF0000, "FF"},
        {"mnuPop_ColorHex", "FF8000", 0x0080FF, std::nullopt, "FF8000"},
        {"mnuPop_ColorHex", "#FF8000", 0x0080FF, 0x000000, ""},
        {"mnuPop_ColorRGB", "255, 0,128", 0x8000FF, 0x8000FF, "255,0,128"},
        {"mnuPop_ColorRGB", "1 2", 0x000201, 0x030201, "1,2,3"},
        {"mnuPop_ColorRGB", "", 0, 0x00FF10, "16,255,0"},
    };
    for (const Case& c : cases) {
        frm.SE->ClearAll();
        ShowActive(frm);
        TypeAndSelect("x " + c.saSel, static_cast<int>(c.saSel.size()));
        std::optional<uint32_t> shown;
        // The hook gets the preset by reference, records it in shown, overwrites it with the
        // answer and returns true, or leaves it and returns false to act as Cancel.
        DialogHooks().colorDialog = [&](uint32_t& u4) {
            shown = u4;
            if (c.u4Answer) {
                u4 = *c.u4Answer;
            }
            return c.u4Answer.has_value();
        };
        Popup([](QMenu&) {}, c.saItem);
        EXPECT_EQ(shown, c.u4Preset) << c.saItem << " " << c.saSel;
        // On cancel the selected text is expected back as it was typed.
        EXPECT_EQ(Text(), "x " + (c.u4Answer ? c.saOut : c.saSel)) << c.saItem << " " << c.saSel;
    }
}

} // namespace
