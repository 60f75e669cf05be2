/*
 * Builds the Status dialog at fixed pixel positions: six captions down the left, a read-only
 * filename edit, four value labels and a debug check box, all children of the dialog. Fill copies
 * a prepared set of texts into the value widgets and sets the check box. The caller reads the
 * check box back once the dialog has closed.
 */
#include "app/online/frmstatus.h"

#include "app/dialogs/frmyesno.h"
#include "features/online/info_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

TfrmStatus::TfrmStatus(QWidget* P_OWNER) : QDialog(P_OWNER) {
    setWindowTitle("Status");
    setFixedSize(396, 154);
    // Each caption's top matches the top given to its value widget below, so the rows line up. For
    // example, "Current Language:" at 40 pairs with lblCurrentLang at 40.
    const struct {
        const char* caption;
        int left, top;
    } captions[] = {{"Filename:", 8, 8},
                    {"Current Language:", 9, 40},
                    {"Current Syntax Editor:", 9, 56},
                    {"File Has Changes:", 9, 72},
                    {"Compile Exit status code:", 9, 88},
                    {"Debug Mode:", 9, 112}};
    for (const auto& c : captions) {
        auto* l = new QLabel(c.caption, this);
        l->move(c.left, c.top);
    }
    vareFilename = new QLineEdit(this);
    vareFilename->setObjectName("vareFilename");
    vareFilename->setReadOnly(true);
    vareFilename->setGeometry(136, 8, 255, 21);
    // Makes one value label in the shared column at x 192, width 200, at the given row's top.
    auto value = [this](const char* P_SANAME, int P_ITOP) {
        auto* l = new QLabel(this);
        l->setObjectName(P_SANAME);
        l->setGeometry(192, P_ITOP, 200, 16);
        return l;
    };
    lblCurrentLang = value("lblCurrentLang", 40);
    lblCurrentSyntaxEditor = value("lblCurrentSyntaxEditor", 56);
    lblChanges = value("lblChanges", 72);
    lblCompileExitStatus = value("lblCompileExitStatus", 88);
    chkDebug = new QCheckBox("Toggle Debug Mode", this);
    chkDebug->setObjectName("chkDebug");
    chkDebug->move(136, 112);
    setTabOrder(vareFilename, chkDebug);
    // The filename edit takes the focus because the labels cannot hold it; Tab moves only between
    // the edit and the check box.
    vareFilename->setFocus();
}

void TfrmStatus::Fill(const TStatusValues& P_VALUES, bool P_BDEBUG) {
    vareFilename->setText(qsFromBytes(P_VALUES.saFilename));
    lblCurrentLang->setText(qsFromBytes(P_VALUES.saCurrentLang));
    lblCurrentSyntaxEditor->setText(qsFromBytes(P_VALUES.saSyntaxEditor));
    lblChanges->setText(qsFromBytes(P_VALUES.saChanges));
    lblCompileExitStatus->setText(qsFromBytes(P_VALUES.saCompileStatus));
    chkDebug->setChecked(P_BDEBUG);
}
