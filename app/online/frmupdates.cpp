/*
 * Runs a fixed-size dialog that asks the server for its newest version and reports the verdict.
 * The check button sends one request and hands the status code and reply to EvaluateUpdateReply,
 * with the version and revision the caller set beforehand. It then shows the verdict text. When a
 * newer version is reported, the check button is swapped for one that opens the product page. Both
 * buttons share one place, with only one visible at a time.
 */
#include "app/online/frmupdates.h"

#include "app/dialogs/frmyesno.h"
#include "features/online/update_check.h"
#include "platform/services/web.h"
#include "platform/services/web_addresses.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

TfrmUpdates::TfrmUpdates(QWidget* P_OWNER) : QDialog(P_OWNER) {
    setObjectName("frmUpdates");
    setWindowTitle("Vesko Vare Updates");
    setFixedSize(289, 220);
    // The button names only the host part of the product page's address, without scheme or path.
    const QString domain = QUrl(QString::fromStdString(saProductPage())).host();
    bbtnCheckForUpdates = new QPushButton("Check " + domain + " for updates", this);
    bbtnCheckForUpdates->setObjectName("bbtnCheckForUpdates");
    bbtnCheckForUpdates->setGeometry(8, 8, 272, 39);
    bbtnGetNew = new QPushButton("&Go to Product Web Page", this);
    bbtnGetNew->setObjectName("bbtnGetNew");
    // Uses the same geometry as bbtnCheckForUpdates, so it takes that button's place; it stays
    // hidden until a newer version is reported.
    bbtnGetNew->setGeometry(8, 8, 272, 38);
    bbtnGetNew->hide();
    lblMsg = new QLabel(gsaUpdateFirewallNote, this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setGeometry(8, 56, 272, 119);
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bbtnCancel = new QPushButton("&Close", this);
    bbtnCancel->setObjectName("bbtnCancel");
    bbtnCancel->setGeometry(192, 176, 88, 38);
    setTabOrder(bbtnCheckForUpdates, bbtnCancel);
    setTabOrder(bbtnCancel, bbtnGetNew);
    connect(bbtnCheckForUpdates, &QPushButton::clicked, this,
            &TfrmUpdates::bbtnCheckForUpdatesClick);
    connect(bbtnGetNew, &QPushButton::clicked, this, &TfrmUpdates::bbtnGetNewClick);
    connect(bbtnCancel, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmUpdates::bbtnCheckForUpdatesClick() {
    lblMsg->setText("Please wait...");
    // Both buttons are off while the request runs, so no second check or close can start during
    // it. They are turned back on after the verdict is shown.
    bbtnCheckForUpdates->setEnabled(false);
    bbtnCancel->setEnabled(false);
    int32_t iCode = 0;
    const std::string saReply = saHTTP_Send(saServerAddress(), gsaUpdatesPath, false, "", iCode);
    const TUpdateCheck r =
        EvaluateUpdateReply(iCode, saReply, iZarorEvadVersion, iZarorEvadRevision);
    // Brings the dialog to the front after the request, before any of the message boxes below.
    activateWindow();
    if (bDebug) {
        for (const std::string& sa : r.DebugMessages) {
            ShowMessage(this, sa);
        }
    }
    // On failure, lblMsg keeps "Please wait..." and the failure text appears in a message box
    // instead.
    if (r.Verdict == TUpdateVerdict::Failure) {
        ShowMessage(this, saUpdateFailureText());
    } else {
        lblMsg->setText(qsFromBytes(saUpdateVerdictText(r.Verdict)));
        if (r.Verdict == TUpdateVerdict::NewVersion) {
            // The swap is one-way for this window's life: no path here shows the check button
            // again.
            bbtnGetNew->show();
            bbtnCheckForUpdates->hide();
        }
    }
    bbtnCheckForUpdates->setEnabled(true);
    bbtnCancel->setEnabled(true);
    // Disabling the focused button took the keyboard focus away: it goes to the button shown.
    (bbtnGetNew->isVisible() ? bbtnGetNew : bbtnCheckForUpdates)->setFocus();
}

void TfrmUpdates::bbtnGetNewClick() {
    std::string saError;
    if (!RunBrowser(saProductPage(), saError)) {
        ShowMessage(this, saError);
    }
}
