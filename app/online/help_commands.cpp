/*
 * Carries out the Help menu's commands on the editor window. Each command opens its dialog, fills
 * it from the editor's state and the build's version and revision, and runs it modally. The About,
 * Status, Feedback and Help dialogs live on the stack for one call. The Updates dialog is a child
 * of the editor and is reused.
 */
#include "app/online/help_commands.h"

#include "app/online/frmabout.h"
#include "app/online/frmfeedback.h"
#include "app/online/frmhelp.h"
#include "app/online/frmstatus.h"
#include "app/online/frmupdates.h"
#include "app/window/frmeditor.h"
#include "features/online/feedback.h"
#include "features/online/info_texts.h"
#include "features/online/product_version.h"
#include "platform/editor/vare_editor.h"
#include "platform/services/web.h"
#include "platform/services/web_addresses.h"

#include <QCheckBox>

namespace {

void OpenFeedback(TfrmEditor& P_FRM, const char* P_SACAPTION, const char* P_SAMSG) {
    // Feedback and bug report share this one form; only the caption and the instruction text
    // differ.
    TfrmFeedBack frm(&P_FRM);
    frm.saCaption = P_SACAPTION;
    frm.saMsg = P_SAMSG;
    frm.bDebug = P_FRM.QazVare->bDebug;
    frm.iZarorEvadVersion = iZarorEvadVersion();
    frm.iZarorEvadRevision = iZarorEvadRevision();
    frm.exec();
}

} // namespace

void mnuHelp_AboutClick(TfrmEditor& P_FRM) {
    TfrmAbout frm(&P_FRM);
    frm.iVersion = iZarorEvadVersion();
    frm.iRevision = iZarorEvadRevision();
    frm.exec();
}

void mnuHelp_StatusClick(TfrmEditor& P_FRM) {
    TfrmStatus frm(&P_FRM);
    frm.Fill(StatusValues(*P_FRM.QazVare, P_FRM.SE->objectName().toStdString()),
             P_FRM.QazVare->bDebug);
    frm.exec();
    // The check box is read after exec returns, however the dialog was closed, so the switch
    // always takes the box's last state. The editor's FormResize runs afterwards.
    P_FRM.QazVare->bDebug = frm.chkDebug->isChecked();
    P_FRM.FormResize();
}

void mnuHelp_UpdateClick(TfrmEditor& P_FRM) {
    // One window for the program's life: a found new version stays on show.
    auto* frm = P_FRM.findChild<TfrmUpdates*>(QString(), Qt::FindDirectChildrenOnly);
    if (frm == nullptr) {
        frm = new TfrmUpdates(&P_FRM);
    }
    frm->bDebug = P_FRM.QazVare->bDebug;
    frm->iZarorEvadVersion = iZarorEvadVersion();
    frm->iZarorEvadRevision = iZarorEvadRevision();
    frm->exec();
}

void mnuHelp_FeedbackClick(TfrmEditor& P_FRM) {
    OpenFeedback(P_FRM, gsaFeedbackCaption, gsaFeedbackInstructions);
}

void mnuHelp_BugReportClick(TfrmEditor& P_FRM) {
    OpenFeedback(P_FRM, gsaBugReportCaption, gsaBugReportInstructions);
}

void mnuHelp_HelpClick(TfrmEditor& P_FRM) {
    std::string saError;
    // RunBrowser reports failure through its return value; the error text is not shown, and the
    // address is offered to copy instead.
    if (!RunBrowser(saHelpPage(), saError)) {
        TfrmHelp frm(&P_FRM, saHelpPage());
        frm.exec();
    }
}
