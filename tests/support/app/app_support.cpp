/*
 * While a Scratch lives, the process's XDG configuration and state folders point at two temporary
 * folders, and test files go into the first of them. The key helpers make the TfrmEditor window
 * active and then send QTest keys to whatever has the focus.
 */
#include "tests/support/app/app_support.h"

#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// The old values are read in the initializer list, before the body changes them. PVT_Dir and
// PVT_StateDir are declared first, so both folders exist by then.
Scratch::Scratch()
    : PVT_OldConfigHome(qgetenv("XDG_CONFIG_HOME")), PVT_OldStateHome(qgetenv("XDG_STATE_HOME")) {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(PVT_Dir / "config"));
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(PVT_StateDir.Path()));
}

// Restores the saved values for the next test.
Scratch::~Scratch() {
    qputenv("XDG_CONFIG_HOME", PVT_OldConfigHome);
    qputenv("XDG_STATE_HOME", PVT_OldStateHome);
}

std::string Scratch::File(const std::string& P_SANAME) const {
    return PVT_Dir / P_SANAME;
}

std::string Scratch::Write(const std::string& P_SANAME, const std::string& P_SADATA) const {
    const std::string path = File(P_SANAME);
    WriteRaw(path, P_SADATA);
    return path;
}

std::string saCurrentEditorName(const TfrmEditor& P_FRM) {
    return P_FRM.SE->objectName().toStdString();
}

void ShowActive(TfrmEditor& P_FRM) {
    if (!P_FRM.isVisible()) {
        P_FRM.show();
    }
    if (!P_FRM.isActiveWindow()) {
        P_FRM.activateWindow();
        // A failed ASSERT returns from ShowActive only; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&P_FRM));
    }
}

void TypeText(TfrmEditor& P_FRM, const std::string& P_SA) {
    ShowActive(P_FRM);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    // fromLatin1 maps each byte to one character, so the text is typed byte for byte.
    QTest::keyClicks(focus, QString::fromLatin1(P_SA.data(), static_cast<qsizetype>(P_SA.size())));
}

void PressKey(TfrmEditor& P_FRM, int P_IKEY, Qt::KeyboardModifiers P_MODIFIERS) {
    ShowActive(P_FRM);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    QTest::keyClick(focus, static_cast<Qt::Key>(P_IKEY), P_MODIFIERS);
}
