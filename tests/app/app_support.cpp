#include "app_support.h"

#include "app/frmeditor.h"
#include "app/frmyesno.h"
#include "platform/vare_editor.h"

#include <QLabel>
#include <QPushButton>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

DialogScript::DialogScript() {
    DialogHooks().yesNo = [this](TfrmYesNo& dlg) {
        Seen.push_back({saFromQs(dlg.windowTitle()), saFromQs(dlg.Label1->text()),
                        !dlg.bbtnYes->isHidden(), !dlg.bbtnNo->isHidden(),
                        saFromQs(dlg.bbtnYes->text()), saFromQs(dlg.bbtnNo->text())});
        if (YesNoAnswers.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << Seen.back().saCaption << " / "
                          << Seen.back().saText;
            return -1;
        }
        const int32_t r = YesNoAnswers.front();
        YesNoAnswers.pop_front();
        return r;
    };
    DialogHooks().plainMessage = [this](const std::string& s) { PlainMessages.push_back(s); };
    DialogHooks().fileDialog = [this](TFileDialogRequest& req) {
        FileRequests.push_back(req);
        if (FileAnswers.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return false;
        }
        const std::optional<std::string> a = FileAnswers.front();
        FileAnswers.pop_front();
        if (!a) {
            return false;
        }
        req.saChosen = *a;
        return true;
    };
}

DialogScript::~DialogScript() {
    EXPECT_TRUE(YesNoAnswers.empty()) << "a scripted answer was not asked for";
    EXPECT_TRUE(FileAnswers.empty()) << "a scripted file answer was not asked for";
    DialogHooks() = TDialogHooks{};
}

Scratch::Scratch() : PVT_OldConfigHome(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", PVT_Dir.path().toLocal8Bit() + "/config");
}

Scratch::~Scratch() {
    qputenv("XDG_CONFIG_HOME", PVT_OldConfigHome);
}

std::string Scratch::File(const std::string& P_SANAME) const {
    return PVT_Dir.path().toStdString() + "/" + P_SANAME;
}

std::string Scratch::Write(const std::string& P_SANAME, const std::string& P_SADATA) const {
    const std::string path = File(P_SANAME);
    std::ofstream(path, std::ios::binary) << P_SADATA;
    return path;
}

std::string saReadFile(const std::string& P_SAPATH) {
    std::ifstream in(P_SAPATH, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string saCurrentEditorName(const TfrmEditor& P_FRM) {
    return P_FRM.SE->objectName().toStdString();
}

void TypeText(TfrmEditor& P_FRM, const std::string& P_SA) {
    P_FRM.SE->SelText(P_SA);
}
