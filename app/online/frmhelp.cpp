#include "app/online/frmhelp.h"

#include "app/dialogs/frmyesno.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmHelp::TfrmHelp(QWidget* P_OWNER, const std::string& P_SAADDRESS) : QDialog(P_OWNER) {
    setWindowTitle("Help...");
    Label1 = new QLabel(
        "Please copy the link below into your browser of choice to reach the online help.", this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Vare1 = new QLineEdit(qsFromBytes(P_SAADDRESS), this);
    Vare1->setObjectName("Vare1");
    Vare1->setReadOnly(true);
    Vare1->setMinimumWidth(384);
    // The window is as large as the note needs at the font's size, wrapped where it must be.
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 7, 8, 8);
    box->addWidget(Label1);
    box->addWidget(Vare1);
    box->setSizeConstraint(QLayout::SetFixedSize);
}
