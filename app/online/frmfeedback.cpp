#include "app/online/frmfeedback.h"

#include "app/dialogs/frmyesno.h"
#include "features/online/feedback.h"
#include "platform/services/web.h"
#include "platform/services/web_addresses.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QLabel* AddLabel(QWidget* P_PARENT, const char* P_SANAME, const char* P_SATEXT, int P_ILEFT,
                 int P_ITOP, bool P_BBOLD) {
    auto* l = new QLabel(P_SATEXT, P_PARENT);
    l->setObjectName(P_SANAME);
    QFont f = l->font();
    f.setBold(P_BBOLD);
    l->setFont(f);
    l->move(P_ILEFT, P_ITOP);
    l->adjustSize();
    return l;
}

QLineEdit* AddEdit(QWidget* P_PARENT, const char* P_SANAME, int P_ILEFT, int P_ITOP, int P_IWIDTH) {
    auto* e = new QLineEdit(P_PARENT);
    e->setObjectName(P_SANAME);
    e->setGeometry(P_ILEFT, P_ITOP, P_IWIDTH, 21);
    return e;
}

std::string saText(const QLineEdit* P_EDIT) {
    return saFromQs(P_EDIT->text());
}

void SetRequired(QLabel* P_LABEL, bool P_BFILLED) {
    QPalette p = P_LABEL->palette();
    p.setColor(QPalette::WindowText,
               P_BFILLED ? P_LABEL->parentWidget()->palette().color(QPalette::WindowText)
                         : QColor(128, 0, 0));
    P_LABEL->setPalette(p);
}

} // namespace

TfrmFeedBack::TfrmFeedBack(QWidget* P_OWNER) : QDialog(P_OWNER) {
    setFixedSize(625, 448);
    // The instructions span the form's width (inside its margins).
    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setGeometry(8, 8, 609, 40);
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblName = AddLabel(this, "lblName", "Name:", 8, 56, true);
    VareName = AddEdit(this, "VareName", 104, 56, 178);
    lblEmail = AddLabel(this, "lblEmail", "Email:", 392, 56, true);
    VareEmail = AddEdit(this, "VareEmail", 440, 56, 178);
    Label3 = AddLabel(this, "Label3", "Phone1:", 8, 80, false);
    VarePhone1 = AddEdit(this, "VarePhone1", 104, 80, 178);
    Label4 = AddLabel(this, "Label4", "Phone2:", 392, 81, false);
    VarePhone2 = AddEdit(this, "VarePhone2", 440, 80, 178);
    Label5 = AddLabel(this, "Label5", "Address1:", 8, 104, false);
    VareAddress1 = AddEdit(this, "VareAddress1", 104, 104, 268);
    Label9 = AddLabel(this, "Label9", "Address2:", 8, 128, false);
    VareAddress2 = AddEdit(this, "VareAddress2", 104, 128, 268);
    lblCityStZip = AddLabel(this, "lblCityStZip", "City, State, Zip:", 8, 153, true);
    VareCity = AddEdit(this, "VareCity", 104, 153, 130);
    VareState = AddEdit(this, "VareState", 240, 153, 42);
    VareZip = AddEdit(this, "VareZip", 295, 153, 77);
    const bool bEncrypted = saServerAddress().rfind("https://", 0) == 0;
    Label1 = new QLabel(qsFromBytes(saFeedbackNote(bEncrypted)), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(384, 104, 232, 96);
    Label1->setWordWrap(true);
    lblMemo = AddLabel(this, "lblMemo", "Enter your message below", 8, 192, true);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setGeometry(8, 208, 611, 188);
    bbtnSubmit = new QPushButton("Submit...", this);
    bbtnSubmit->setObjectName("bbtnSubmit");
    bbtnSubmit->setGeometry(392, 400, 122, 39);
    bbtnCancel = new QPushButton("&Cancel", this);
    bbtnCancel->setObjectName("bbtnCancel");
    bbtnCancel->setGeometry(536, 400, 82, 39);
    bbtnSubmit->setAutoDefault(false);
    bbtnCancel->setAutoDefault(false);

    QWidget* order[] = {VareName, VareEmail, VarePhone1, VarePhone2, VareAddress1, VareAddress2,
                        VareCity, VareState, VareZip,    Memo,       bbtnSubmit,   bbtnCancel};
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    // The phone and address fields are optional, so their changes need no new check.
    for (QLineEdit* e : {VareName, VareEmail, VareCity, VareState, VareZip}) {
        connect(e, &QLineEdit::textChanged, this, &TfrmFeedBack::UpdateForm);
    }
    connect(Memo, &QPlainTextEdit::textChanged, this, &TfrmFeedBack::UpdateForm);
    connect(bbtnSubmit, &QPushButton::clicked, this, &TfrmFeedBack::bbtnSubmitClick);
    connect(bbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFeedBack::showEvent(QShowEvent* P_EV) {
    setWindowTitle(qsFromBytes(saCaption));
    lblMsg->setText(qsFromBytes(saMsg));
    UpdateForm();
    QDialog::showEvent(P_EV);
}

TFeedbackFields TfrmFeedBack::Fields() const {
    std::string saMemo = saFromQs(Memo->toPlainText());
    std::string saCRLF;
    for (const char ch : saMemo) {
        saCRLF += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    }
    return {saText(VareName),     saText(VareEmail),
            saText(VarePhone1),   saText(VarePhone2),
            saText(VareAddress1), saText(VareAddress2),
            saText(VareCity),     saText(VareState),
            saText(VareZip),      saCRLF};
}

void TfrmFeedBack::UpdateForm() {
    const TFeedbackCheck r = CheckFeedbackFields(Fields());
    SetRequired(lblName, r.bName);
    SetRequired(lblEmail, r.bEmail);
    SetRequired(lblCityStZip, r.bCityStZip);
    SetRequired(lblMemo, r.bMemo);
    bbtnSubmit->setEnabled(r.bComplete());
}

void TfrmFeedBack::bbtnSubmitClick() {
    const std::string saAddress = saServerAddress();
    int32_t iCode = 0;
    std::string saReply;
    if (bFeedbackAddressAllowed(saAddress, bServerAddressBuiltIn())) {
        saReply = saHTTP_Send(
            saAddress, gsaFeedbackPath, true,
            saFeedbackBody(Fields(), saCaption, iZarorEvadVersion, iZarorEvadRevision), iCode);
    }
    if (bDebug) {
        ShowMessage(this, "iResultCode: " + std::to_string(iCode) + "\r\n\r\n" + saReply);
    }
    ShowMessage(this, bFeedbackSent(iCode) ? gsaFeedbackThanks : gsaFeedbackProblem);
}
