// The main window with a document, driven as a user drives find and replace: keys to the
// focused widget, mouse clicks on the dialogs' buttons.
#pragma once
#include "app/editing/search_replace.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <gtest/gtest.h>
#include <string>

class QAbstractButton;

class SearchWindow : public WindowTest {
protected:
    void SetUp() override;

    // Puts P_SA into the current editor as a loaded document, with the selection from 1-based
    // P_I8START up to P_I8END, and gives the editor the keyboard focus.
    void Document(const std::string& P_SA, int64_t P_I8START = 1, int64_t P_I8END = 0);
    // The current editor's text and selection.
    std::string Text() const { return frm.SE->Text(); }
    std::pair<int64_t, int64_t> Sel() const { return {frm.SE->SelStart(), frm.SE->SelEnd()}; }

    // The commands as the user gives them.
    void OpenFind();
    void OpenReplace();
    void FindNextKey();
    void FindPreviousKey();
    void TogglePane();

    // Types into whatever has the keyboard focus.
    void Type(const std::string& P_SA);
    void Key(int P_IKEY, Qt::KeyboardModifiers P_MODS = {});
    // Fills the focused dialog's find text (and replace text when P_SAREPLACE is given) by
    // typing, as a user does: select all, type, Tab to the next field.
    void TypeFields(const std::string& P_SAFIND, const char* P_SAREPLACE = nullptr);
    void Click(QAbstractButton* P_BUTTON);
    // In the replace dialog: types both texts, clicks "Up" when P_BUP, then "Replace all".
    void ReplaceAllTyped(const std::string& P_SAFIND, const char* P_SAREPLACE, bool P_BUP);
    // Waits until P_W is the active window.
    void WaitActive(QWidget& P_W);
    // Back to the editor, as a click into it would (without moving the caret).
    void FocusEditor();

    TFindDialog& FD() const { return *frm.SearchReplace->FD; }
    TReplaceDialog& RD() const { return *frm.SearchReplace->RD; }
};
