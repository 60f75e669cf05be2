// The window titles as the X server holds them. Window systems append Qt's application display
// name to every title; the offscreen platform does not, so these tests run under Xvfb.
#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/app_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The title of X window P_WID, as a window manager would read it.
std::string saXTitle(WId P_WID) {
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(P_WID), "-notype", "_NET_WM_NAME"});
    if (!xprop.waitForFinished(5000)) {
        return "<xprop did not answer>";
    }
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype first = out.indexOf('"');
    const qsizetype last = out.lastIndexOf('"');
    return first >= 0 && last > first ? out.mid(first + 1, last - first - 1).toStdString()
                                      : "<no title: " + out.toStdString() + ">";
}

// Waits for the title P_SAWANT to reach the server; returns the title it has in the end.
std::string saXTitleOnceSettled(QWidget& P_W, const std::string& P_SAWANT) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&P_W));
    QElapsedTimer t;
    t.start();
    std::string sa = saXTitle(P_W.winId());
    while (sa != P_SAWANT && t.elapsed() < 3000) {
        QTest::qWait(50);
        sa = saXTitle(P_W.winId());
    }
    return sa;
}

// Reads the title of the modal window P_RUN opens, then closes it with P_CLOSE.
std::string saXTitleOfModal(const std::function<void()>& P_RUN, const std::string& P_SAWANT,
                            const std::function<void(QWidget&)>& P_CLOSE) {
    std::string sa = "<no modal window>";
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        for (int i = 0; !w && i < 100; ++i) {
            QTest::qWait(20);
            w = QApplication::activeModalWidget();
        }
        if (w) {
            sa = saXTitleOnceSettled(*w, P_SAWANT);
            P_CLOSE(*w);
        }
    });
    P_RUN();
    return sa;
}

TEST(XWindowTitles, EveryTitleIsExactlyItsOwnText) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under an X server";
    Scratch scratch;
    TfrmEditor frm({scratch.Write("out.py", "print(1)\n")});
    frm.show();
    EXPECT_EQ(saXTitleOnceSettled(frm, "out.py"), "out.py");

    EXPECT_EQ(saXTitleOfModal([&] { frm.Editor_DocInfo(); }, "Document Info: ",
                              [](QWidget& w) { static_cast<TfrmYesNo&>(w).bbtnYes->click(); }),
              "Document Info: ");

    frm.SE->SelText("x");
    ASSERT_TRUE(frm.QazVare->FileChanged());
    EXPECT_EQ(saXTitleOfModal([&] { EXPECT_TRUE(frm.bEditor_FileNew()); }, "Save Changes?",
                              [](QWidget& w) { static_cast<TfrmYesNo&>(w).bbtnNo->click(); }),
              "Save Changes?");
    EXPECT_EQ(saXTitleOnceSettled(frm, "No Name"), "No Name");

    // The plain message box is captioned with the application title, which follows the
    // document's name.
    EXPECT_EQ(saXTitleOfModal([&] { ShowMessage(&frm, "Hello"); }, "No Name",
                              [](QWidget& w) { static_cast<QDialog&>(w).accept(); }),
              "No Name");
}

TEST(XWindowTitles, TheMainWindowAtStartUpIsCaptionedVeskoTextEditor) {
    Scratch scratch;
    TfrmEditor frm;
    frm.show();
    EXPECT_EQ(saXTitleOnceSettled(frm, "Vesko Text Editor"), "Vesko Text Editor");
}

} // namespace
