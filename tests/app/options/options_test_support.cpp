/*
 * Helpers that drive Qt widgets as a user would and report the result through gtest: mouse clicks
 * on buttons and tabs, typed keys, drop-down picks and tree selection. Each helper first asserts
 * that its target exists, is enabled or was found, so a test fails at the step that could not be
 * taken. The options dialog reacts to the signals that user actions send, so the helpers work
 * through events, or through the signal a real pick would send, rather than by setting fields. Two
 * more helpers snapshot an options object as file text and find a working-copy language by its
 * display name.
 */
#include "tests/app/options/options_test_support.h"

#include "app/dialogs/frmyesno.h"
#include "settings/editor_options.h"
#include "tests/support/files.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

// The enabled check comes first because Qt silently ignores a click on a disabled widget, and a
// test would then go on as if the click had happened.
void Click(QWidget* P_W) {
    ASSERT_TRUE(P_W->isEnabled()) << P_W->objectName().toStdString();
    QTest::mouseClick(P_W, Qt::LeftButton);
}

void Type(QLineEdit* P_EDIT, const std::string& P_SA) {
    P_EDIT->setFocus();
    // Select-all followed by Delete clears the old text through key events, so the edit's change
    // signals fire just as they do for a user.
    P_EDIT->selectAll();
    QTest::keyClick(P_EDIT, Qt::Key_Delete);
    QTest::keyClicks(P_EDIT, qsFromBytes(P_SA));
}

void Choose(QComboBox* P_BOX, const std::string& P_SATEXT) {
    // setCurrentIndex on its own never emits activated, because Qt sends that signal only for user
    // choices; it is emitted here by hand so that the dialog reacts as it would to a real pick.
    const int i = P_BOX->findText(qsFromBytes(P_SATEXT));
    ASSERT_GE(i, 0) << P_SATEXT;
    P_BOX->setCurrentIndex(i);
    emit P_BOX->activated(i);
}

void SelectPage(TfrmOptions& P_DLG, const std::string& P_SACAPTION) {
    QTabBar* bar = P_DLG.Notebook1->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabText(i) == qsFromBytes(P_SACAPTION)) {
            // The click lands on the centre of the tab's rectangle, and the index check then
            // confirms that the notebook really switched pages.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            ASSERT_EQ(P_DLG.Notebook1->currentIndex(), i);
            return;
        }
    }
    FAIL() << "no page " << P_SACAPTION;
}

void SelectNode(QTreeWidget* P_TREE, const std::vector<std::string>& P_PATH) {
    QTreeWidgetItem* item = nullptr;
    for (const std::string& caption : P_PATH) {
        const int n = item ? item->childCount() : P_TREE->topLevelItemCount();
        QTreeWidgetItem* found = nullptr;
        for (int i = 0; i < n && !found; ++i) {
            QTreeWidgetItem* c = item ? item->child(i) : P_TREE->topLevelItem(i);
            if (c->text(0) == qsFromBytes(caption)) {
                found = c;
            }
        }
        ASSERT_NE(found, nullptr) << caption;
        item = found;
    }
    // The node becomes the tree's current item as a click or the arrow keys make it; the
    // dialog reacts to that change alone.
    P_TREE->scrollToItem(item);
    // scrollToItem first makes sure the node is on screen, as a user could only pick it that way.
    P_TREE->setCurrentItem(item);
    ASSERT_EQ(P_TREE->currentItem(), item);
}

std::string saConfigText(const TQXEditorOptions& P_OPTIONS, const Scratch& P_SCRATCH) {
    // The options are written by their own save routine to a scratch file and read back raw, so
    // the text matches what the real file would hold.
    const std::string path = P_SCRATCH.File("snapshot.cfg");
    EXPECT_TRUE(P_OPTIONS.bSaveEditorOptionsToFile(nullptr, path));
    return saReadRaw(path);
}

TQXLangOptions* OptionsTest::Lang(const std::string& P_SADISPLAY) {
    // A successful lookup leaves the found item current in the list, and lpItem then points at it.
    if (!TempOptions->LangXDL.FoundItem_saValue(P_SADISPLAY)) {
        return nullptr;
    }
    return TQXEditorOptions::LangOptionsOf(TempOptions->LangXDL.lpItem);
}
