// Driving the options dialog as a user does: clicking tabs, tree nodes and buttons, typing.
#pragma once

#include "app/options/frmoptions.h"
#include "app/window/frmeditor.h"
#include "tests/support/app/window_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

void Click(QWidget* P_W);
// Replaces the text of an edit by typing.
void Type(QLineEdit* P_EDIT, const std::string& P_SA);
// Chooses the entry P_SATEXT of a drop-down list as a user picks it.
void Choose(QComboBox* P_BOX, const std::string& P_SATEXT);
void SelectPage(TfrmOptions& P_DLG, const std::string& P_SACAPTION);
// Selects the tree node at P_PATH (captions from the top level down) of the active page.
void SelectNode(QTreeWidget* P_TREE, const std::vector<std::string>& P_PATH);
// The whole configuration text of P_OPTIONS as the file would hold it.
std::string saConfigText(const TQXEditorOptions& P_OPTIONS, const Scratch& P_SCRATCH);

class OptionsTest : public WindowTest {
protected:
    TfrmOptions dlg{&frm};

    void Open() {
        dlg.show();
        ASSERT_NE(TempOptions, nullptr);
    }
    // The language of the working copy with display name P_SA.
    TQXLangOptions* Lang(const std::string& P_SADISPLAY);
};
