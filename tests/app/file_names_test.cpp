// File names that are not valid text (here Latin-1 "café.txt" with its single byte 0xE9) open
// and save like any other, from the command line and through the real file dialogs.
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <dirent.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <unistd.h>

namespace {

const std::string gsaLatin1Name = "caf\xE9.txt";

// The file "café.txt" in Latin-1 in a scratch folder; removed by its bytes (the folder's own
// clean-up goes through Qt, which cannot name it).
class Latin1File {
public:
    explicit Latin1File(const Scratch& P_SCRATCH)
        : saPath(P_SCRATCH.Write(gsaLatin1Name, "bonjour\n")) {}
    ~Latin1File() { unlink(saPath.c_str()); }
    const std::string saPath;
};

// The names in folder P_SA, as bytes.
std::set<std::string> NamesIn(const std::string& P_SA) {
    std::set<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(P_SA.c_str()), &closedir);
    while (const dirent* e = dir ? readdir(dir.get()) : nullptr) {
        const std::string n = e->d_name;
        if (n != "." && n != ".." && n != "config") {
            names.insert(n);
        }
    }
    return names;
}

// Runs P_ANSWER on the next real file dialog, while P_OWNER lives; P_ANSWER closes it.
void OnTheNextFileDialog(QObject& P_OWNER, const std::function<void(QFileDialog*)>& P_ANSWER) {
    auto* poll = new QTimer(&P_OWNER);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, P_ANSWER] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        P_ANSWER(dlg);
        if (dlg->isVisible()) {
            ADD_FAILURE() << "the dialog refused the name";
            dlg->reject();
        }
    });
    poll->start(10);
}

// Answers the next real file dialog: chooses P_QSNAME, unless it is empty (the preset name
// stands), and presses Open or Save.
void AnswerTheNextFileDialog(QObject& P_OWNER, const QString& P_QSNAME) {
    OnTheNextFileDialog(P_OWNER, [P_QSNAME](QFileDialog* P_DLG) {
        if (!P_QSNAME.isEmpty()) {
            P_DLG->selectFile(P_QSNAME);
        }
        // The dialog checks the name as it would for a user.
        static_cast<QDialog*>(P_DLG)->accept();
    });
}

class Latin1FileName : public ScriptedTest {};

TEST_F(Latin1FileName, OpensFromTheCommandLine) {
    const Latin1File file(scratch);
    const std::string& path = file.saPath;
    TfrmEditor frm({path});
    EXPECT_EQ(frm.QazVare->saFileName, path);
    EXPECT_EQ(frm.SE->Text(), "bonjour\n");
    EXPECT_TRUE(script.Seen.empty());
}

TEST_F(Latin1FileName, OpensAndSavesThroughTheFileDialogs) {
    const Latin1File file(scratch);
    const std::string& path = file.saPath;
    const std::string folder = path.substr(0, path.rfind('/'));
    // The real dialogs run; the overwrite question is answered Yes.
    DialogHooks().fileDialog = nullptr;
    script.YesNoAnswers = {1};
    TfrmEditor frm;
    // Preset to a file of the folder, so the dialogs open there.
    frm.QazVare->saFileName = scratch.Write("other.txt", "");

    // Qt's dialog does not list the file; the user types its name as the characters it has in
    // Latin-1.
    AnswerTheNextFileDialog(frm, QString::fromUtf8("caf\xC3\xA9.txt"));
    ASSERT_TRUE(frm.bEditor_FileLoad());
    EXPECT_EQ(frm.QazVare->saFileName, path);
    EXPECT_EQ(frm.SE->Text(), "bonjour\n");

    // Save As offers the document's own name, shown the way Qt shows it; Save keeps it.
    frm.SE->SelText("salut, ");
    AnswerTheNextFileDialog(frm, QString());
    ASSERT_TRUE(frm.bEditor_FileSaveAs());
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].saCaption, "File exists. Overwrite?");
    EXPECT_EQ(frm.QazVare->saFileName, path);
    EXPECT_EQ(saReadRaw(path), "salut, bonjour\n");
    // Saved over the same file, not beside it under a mangled name.
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{gsaLatin1Name, "other.txt"}));
}

// Names typed into the real Save As dialog, double quotes and all, are the names saved under.
class TypedFileName : public ScriptedTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TypedFileName, SavesUnderTheNameAsTyped) {
    const std::string saName = GetParam();
    DialogHooks().fileDialog = nullptr;
    TfrmEditor frm;
    // Preset to a name in the folder, so the dialog opens there with no file chosen.
    frm.QazVare->saFileName = scratch.File("unsaved.txt");
    frm.SE->SetText("typed\n");
    OnTheNextFileDialog(frm, [saName](QFileDialog* P_DLG) {
        // The name goes into the name box as pasted, and Return accepts it.
        auto* edit = P_DLG->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromStdString(saName));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    ASSERT_TRUE(frm.bEditor_FileSaveAs());
    EXPECT_EQ(frm.QazVare->saFileName, scratch.File(saName));
    EXPECT_EQ(saReadRaw(scratch.File(saName)), "typed\n");
    EXPECT_EQ(NamesIn(scratch.File("")), (std::set<std::string>{saName}));
}

INSTANTIATE_TEST_SUITE_P(Names, TypedFileName,
                         ::testing::Values("q\"x\".txt", "new \"name\" 'x'.txt", "\"quoted\"",
                                           "odd\"one.txt", "plain name.txt"));

} // namespace
