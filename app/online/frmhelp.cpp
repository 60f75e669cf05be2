#include "app/online/frmhelp.h"

#include "app/dialogs/frmyesno.h"

#include <QLabel>
#include <QLineEdit>

TfrmHelp::TfrmHelp(QWidget* P_OWNER, const std::string& P_SAADDRESS) : QDialog(P_OWNER) {
    setWindowTitle("Help...");
    setFixedSize(400, 67);
    Label1 = new QLabel(
        "Please copy the link below into your browser of choice to reach the online help.", this);
    Label1->setGeometry(8, 7, 380, 20);
    Label1->setWordWrap(true);
    Vare1 = new QLineEdit(qsFromBytes(P_SAADDRESS), this);
    Vare1->setObjectName("Vare1");
    Vare1->setReadOnly(true);
    Vare1->setGeometry(8, 32, 384, 21);
}
