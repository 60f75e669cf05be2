// The test program's main, and the children's parts: the real window typed into with key events
// on the focused widget, reporting on standard output, until the parent kills it.
#include "app/dialogs/dialog_hooks.h"
#include "app/dialogs/frmyesno.h"
#include "app/editing/search_replace.h"
#include "app/recovery/recovery.h"
#include "app/window/frmeditor.h"
#include "features/recovery/journal.h"
#include "platform/editor/journal_recorder.h"
#include "platform/editor/vare_editor.h"
#include "tests/app/recovery/child_process.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

namespace {

void Say(const std::string& P_SA) {
    std::fputs((P_SA + "\n").c_str(), stdout);
    std::fflush(stdout);
}

QWidget* Focus() {
    return QApplication::focusWidget();
}

void Key(int P_IKEY, Qt::KeyboardModifiers P_MODS = {}) {
    QTest::keyClick(Focus(), static_cast<Qt::Key>(P_IKEY), P_MODS);
}

// Types P_SA, each line break as the Enter key.
void Type(const std::string& P_SA) {
    for (const char c : P_SA) {
        if (c == '\n') {
            Key(Qt::Key_Return);
        } else {
            QTest::keyClick(Focus(), c);
        }
    }
}

bool bShowActive(TfrmEditor& P_FRM) {
    P_FRM.show();
    P_FRM.activateWindow();
    return QTest::qWaitForWindowActive(&P_FRM) && Focus() == P_FRM.SE;
}

void ReplaceAll(TfrmEditor& P_FRM, const std::string& P_SAFIND, const std::string& P_SAREPLACE) {
    // Replace All goes down from the caret.
    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_H, Qt::ControlModifier);
    TReplaceDialog& rd = *P_FRM.SearchReplace->RD;
    if (!QTest::qWaitFor([&rd] { return QApplication::activeWindow() == &rd; })) {
        Say("no replace dialog");
    }
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(P_SAFIND);
    Key(Qt::Key_Tab);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(P_SAREPLACE);
    QTest::mouseClick(rd.btnReplaceAll, Qt::LeftButton);
    rd.close();
    P_FRM.activateWindow();
    if (!QTest::qWaitFor([&P_FRM] { return QApplication::activeWindow() == &P_FRM; })) {
        Say("no main window");
    }
    P_FRM.SE->setFocus();
}

// Appends the document's state to the log in one write, so a kill leaves whole records only
// (a record cut short is not read).
void LogState(int P_IFD, const std::string& P_SA) {
    const std::string rec =
        std::to_string(i8NowMs()) + " " + std::to_string(P_SA.size()) + "\n" + P_SA + "\n";
    if (write(P_IFD, rec.data(), rec.size()) != static_cast<ssize_t>(rec.size())) {
        _exit(3);
    }
}

// One random edit, as keys: typing, line breaks, erasing, moving, replacing a selection, undo
// and redo.
void RandomEdit(std::mt19937& P_RNG, const VareEditor& P_SE) {
    static constexpr char saChars[] = "abcdefghijklmnopqrstuvwxyz .,;{}";
    const int r = std::uniform_int_distribution<int>(0, 99)(P_RNG);
    const bool bLarge = P_SE.GetTextLen() > 6000;
    if (bLarge && r < 10) {
        for (int i = 0; i < 5; ++i) {
            Key(Qt::Key_Up, Qt::ShiftModifier);
        }
        Key(Qt::Key_Delete);
    } else if (r < 50) {
        QTest::keyClick(
            Focus(), saChars[std::uniform_int_distribution<size_t>(0, sizeof saChars - 2)(P_RNG)]);
    } else if (r < 57) {
        Key(Qt::Key_Return);
    } else if (r < 65) {
        Key(Qt::Key_Backspace);
    } else if (r < 69) {
        Key(Qt::Key_Delete);
    } else if (r < 79) {
        static constexpr int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                       Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};
        Key(keys[std::uniform_int_distribution<int>(0, 5)(P_RNG)]);
    } else if (r < 85) {
        const int n = std::uniform_int_distribution<int>(1, 8)(P_RNG);
        for (int i = 0; i < n; ++i) {
            Key(Qt::Key_Left, Qt::ShiftModifier);
        }
        QTest::keyClick(Focus(), 'X');
    } else if (r < 91) {
        Key(Qt::Key_Z, Qt::ControlModifier);
    } else if (r < 97) {
        Key(Qt::Key_R, Qt::ControlModifier);
    } else {
        Key(Qt::Key_End, Qt::ControlModifier);
    }
}

} // namespace

int RunChild(int argc, char** argv) {
    const std::vector<std::string> a(argv + 2, argv + argc);
    const std::string mode = a.at(0);
    const std::string file = a.size() > 1 && a[1] != "-" ? a[1] : std::string();
    const bool bTorture = mode == "torture";
    // A question the parent did not expect is reported and left unanswered; the torture's
    // children answer "Yes", as its chain of kills needs.
    DialogHooks().yesNo = [bTorture](TfrmYesNo& P_DLG) {
        if (bTorture && P_DLG.windowTitle() == "Recover unsaved changes?") {
            return 1;
        }
        Say("question " + saHex(saFromQs(P_DLG.windowTitle())));
        return -1;
    };
    DialogHooks().plainMessage = [](const std::string&) {};
    TfrmEditor frm(file.empty() ? std::vector<std::string>{} : std::vector<std::string>{file});
    if (!bShowActive(frm)) {
        Say("no focus");
        return 2;
    }
    Key(Qt::Key_End, Qt::ControlModifier);
    if (mode == "type" || mode == "exit") {
        Type(a.at(2));
    } else if (mode == "replace") {
        ReplaceAll(frm, a.at(2), a.at(3));
    } else if (mode == "undo") {
        // Without the undo the text would begin "abc", without the redo lack "def".
        Type("abc");
        Key(Qt::Key_Z, Qt::ControlModifier);
        Type("def\nghi");
        Key(Qt::Key_Z, Qt::ControlModifier);
        Key(Qt::Key_R, Qt::ControlModifier);
        Type("!");
    }
    if (bTorture) {
        const int log = open(a.at(3).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        // Compact often, in small slices, so that kills also land while snapshots are written
        // and edits fall between their slices.
        frm.Recovery->Recorder().Journal().CompactionThreshold(2048);
        frm.Recovery->Recorder().Journal().SliceBytes(64);
        LogState(log, frm.SE->Text());
        // Every state the document passes through, also by edits that follow a key later (the
        // trimming of a line the caret left): each edit the editor reports to the journal is
        // logged first, with the text before and after it, so a state the journal can hold is
        // in the log before the journal has it.
        auto last = std::make_shared<std::string>(frm.SE->Text());
        const auto logNew = [last, log](std::string P_SA) {
            if (P_SA != *last) {
                LogState(log, P_SA);
                *last = std::move(P_SA);
            }
        };
        frm.SE->OnEdit = [&frm, logNew, journal = std::move(frm.SE->OnEdit)](
                             int64_t pos, int64_t removed, std::string_view inserted) {
            std::string before = frm.SE->Text();
            std::string after = before;
            // A removal is reported before it is made, an insertion once it is in.
            if (inserted.empty()) {
                after.erase(static_cast<size_t>(pos), static_cast<size_t>(removed));
            } else {
                before.erase(static_cast<size_t>(pos), inserted.size());
            }
            logNew(std::move(before));
            logNew(std::move(after));
            journal(pos, removed, inserted);
        };
        Say("started");
        auto rng = std::make_shared<std::mt19937>(std::stoul(a.at(2)));
        auto tick = std::make_shared<std::function<void()>>();
        *tick = [&frm, rng, tick] {
            RandomEdit(*rng, *frm.SE);
            QTimer::singleShot(std::uniform_int_distribution<int>(1, 15)(*rng), *tick);
        };
        QTimer::singleShot(0, *tick);
        return QApplication::exec();
    }
    Say("done " + saHex(frm.SE->Text()));
    if (mode == "exit") {
        const std::string folder = saJournalFolder();
        // The journal is on disk by now; then File > Exit, answering "No" to saving.
        QTimer::singleShot(2000, [&frm, folder] {
            Say("journals " + std::to_string(JournalFiles(folder).size()));
            DialogHooks().yesNo = [](TfrmYesNo&) { return 0; };
            frm.mnuFile_Exit->trigger();
        });
        const int rc = QApplication::exec();
        Say("after-exit " + std::to_string(JournalFiles(folder).size()));
        return rc;
    }
    return QApplication::exec();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--child") {
        return RunChild(argc, argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The font configuration library keeps its cache until the process ends; that is not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
