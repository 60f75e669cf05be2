/*
 * Shows a feedback form that collects name, contact details, address and a message, laid out in a
 * grid whose sizes come from the fonts. Every change to a required field reruns the check, which
 * colours the labels and enables or disables Submit. Fields() gathers all the edits, with the
 * message turned into CRLF line ends. The check and the request body are both built from it.
 * Submit sends only to an allowed server address, then reports thanks or a problem from the result
 * code.
 */
#include "app/online/frmfeedback.h"

#include "app/dialogs/frmyesno.h"
#include "features/online/feedback.h"
#include "platform/services/web.h"
#include "platform/services/web_addresses.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QLabel* AddLabel(QWidget* P_PARENT, const char* P_SANAME, const char* P_SATEXT, bool P_BBOLD) {
    // Exactly the labels of required fields are created bold; SetRequired later changes only their
    // colour.
    auto* l = new QLabel(P_SATEXT, P_PARENT);
    l->setObjectName(P_SANAME);
    QFont f = l->font();
    f.setBold(P_BBOLD);
    l->setFont(f);
    return l;
}

// An edit wide enough for about P_ICHARS characters of its font.
QLineEdit* AddEdit(QWidget* P_PARENT, const char* P_SANAME, int P_ICHARS) {
    auto* e = new QLineEdit(P_PARENT);
    e->setObjectName(P_SANAME);
    // The size hint is 17 "x" wide plus the frame.
    const QFontMetrics fm = e->fontMetrics();
    // For example, with an average width of 7, x advance 7 and a hint of 125, the frame is
    // 125-119=6. For 26 characters the minimum width is then 182+6=188.
    e->setMinimumWidth(fm.averageCharWidth() * P_ICHARS + e->sizeHint().width() -
                       fm.horizontalAdvance(QLatin1Char('x')) * 17);
    return e;
}

std::string saText(const QLineEdit* P_EDIT) {
    return saFromQs(P_EDIT->text());
}

void SetRequired(QLabel* P_LABEL, bool P_BFILLED) {
    QPalette p = P_LABEL->palette();
    // An unfilled required field's label turns dark red. A filled one takes the parent's text
    // colour again, so it follows the dialog's palette.
    p.setColor(QPalette::WindowText,
               P_BFILLED ? P_LABEL->parentWidget()->palette().color(QPalette::WindowText)
                         : QColor(128, 0, 0));
    P_LABEL->setPalette(p);
}

} // namespace

TfrmFeedBack::TfrmFeedBack(QWidget* P_OWNER) : QDialog(P_OWNER) {
    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblName = AddLabel(this, "lblName", "Name:", true);
    VareName = AddEdit(this, "VareName", 26);
    lblEmail = AddLabel(this, "lblEmail", "Email:", true);
    VareEmail = AddEdit(this, "VareEmail", 26);
    Label3 = AddLabel(this, "Label3", "Phone1:", false);
    VarePhone1 = AddEdit(this, "VarePhone1", 26);
    Label4 = AddLabel(this, "Label4", "Phone2:", false);
    VarePhone2 = AddEdit(this, "VarePhone2", 26);
    Label5 = AddLabel(this, "Label5", "Address1:", false);
    VareAddress1 = AddEdit(this, "VareAddress1", 38);
    Label9 = AddLabel(this, "Label9", "Address2:", false);
    VareAddress2 = AddEdit(this, "VareAddress2", 38);
    lblCityStZip = AddLabel(this, "lblCityStZip", "City, State, Zip:", true);
    VareCity = AddEdit(this, "VareCity", 18);
    VareState = AddEdit(this, "VareState", 5);
    VareZip = AddEdit(this, "VareZip", 10);
    const bool bEncrypted = saServerAddress().rfind("https://", 0) == 0;
    Label1 = new QLabel(qsFromBytes(saFeedbackNote(bEncrypted)), this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMemo = AddLabel(this, "lblMemo", "Enter your message below", true);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    // Tab goes on to Submit, as in every other field of the form.
    Memo->setTabChangesFocus(true);
    bbtnSubmit = new QPushButton("Submit...", this);
    bbtnSubmit->setObjectName("bbtnSubmit");
    bbtnCancel = new QPushButton("&Cancel", this);
    bbtnCancel->setObjectName("bbtnCancel");
    // Neither button becomes the default that Enter presses just because it has focus.
    bbtnSubmit->setAutoDefault(false);
    bbtnCancel->setAutoDefault(false);
    // The buttons are at least as large as the form's classic ones, and grow with their texts.
    bbtnSubmit->setMinimumSize(122, 39);
    bbtnCancel->setMinimumSize(82, 39);

    // Labels left of their edits; the note beside the address rows; the message below. Every
    // size comes from the fonts, so no text is cut whatever the font.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    // Column 2 is used only by the address and city spans, which lets the right-hand fields line
    // up beyond them.
    grid->addWidget(lblMsg, 0, 0, 1, 5);
    grid->addWidget(lblName, 1, 0);
    grid->addWidget(VareName, 1, 1);
    grid->addWidget(lblEmail, 1, 3);
    grid->addWidget(VareEmail, 1, 4);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(VarePhone1, 2, 1);
    grid->addWidget(Label4, 2, 3);
    grid->addWidget(VarePhone2, 2, 4);
    grid->addWidget(Label5, 3, 0);
    grid->addWidget(VareAddress1, 3, 1, 1, 2);
    grid->addWidget(Label9, 4, 0);
    grid->addWidget(VareAddress2, 4, 1, 1, 2);
    grid->addWidget(lblCityStZip, 5, 0);
    auto* cityRow = new QHBoxLayout;
    cityRow->addWidget(VareCity, 3);
    cityRow->addWidget(VareState, 1);
    cityRow->addWidget(VareZip, 2);
    grid->addLayout(cityRow, 5, 1, 1, 2);
    // The note fills rows 3 to 6 in columns 3 and 4, beside the address, city and message-label
    // rows, where the phone fields end.
    grid->addWidget(Label1, 3, 3, 4, 2);
    grid->addWidget(lblMemo, 6, 0, 1, 3, Qt::AlignBottom);
    grid->addWidget(Memo, 7, 0, 1, 5);
    // Only the message row stretches, so all extra height goes to the memo.
    grid->setRowStretch(7, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbtnSubmit);
    buttons->addWidget(bbtnCancel);
    grid->addLayout(buttons, 8, 0, 1, 5);
    // The layout's minimum becomes the dialog's minimum, which showEvent reads.
    grid->setSizeConstraint(QLayout::SetMinimumSize);

    QWidget* order[] = {VareName, VareEmail, VarePhone1, VarePhone2, VareAddress1, VareAddress2,
                        VareCity, VareState, VareZip,    Memo,       bbtnSubmit,   bbtnCancel};
    // Consecutive entries are chained from Name to Cancel; the labels and the note take no focus
    // here.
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
    // The caption and message are read from saCaption and saMsg at each show, so callers set them
    // beforehand. UpdateForm then colours the labels for the current content.
    setWindowTitle(qsFromBytes(saCaption));
    lblMsg->setText(qsFromBytes(saMsg));
    UpdateForm();
    // The classic size unless the texts need more.
    layout()->activate();
    // activate() first brings minimumSize up to date. Each side takes the larger value, so a
    // minimum of 600x500 gives 625x500.
    resize(minimumSize().expandedTo(QSize(625, 448)));
    QDialog::showEvent(P_EV);
}

TFeedbackFields TfrmFeedBack::Fields() const {
    std::string saMemo = saFromQs(Memo->toPlainText());
    std::string saCRLF;
    for (const char ch : saMemo) {
        // Every "\n" becomes "\r\n": "a\nb" becomes "a\r\nb". The single-line edits are taken as
        // they are.
        saCRLF += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    }
    return {saText(VareName),     saText(VareEmail),
            saText(VarePhone1),   saText(VarePhone2),
            saText(VareAddress1), saText(VareAddress2),
            saText(VareCity),     saText(VareState),
            saText(VareZip),      saCRLF};
}

void TfrmFeedBack::UpdateForm() {
    // Runs on show and on each change to a required field. Each flag of the check colours its
    // label, and Submit is enabled only when bComplete() holds.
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
    // When the address is not allowed, no request is made: iCode stays 0 and the reply stays
    // empty. The final message then comes from bFeedbackSent(0).
    if (bFeedbackAddressAllowed(saAddress, bServerAddressBuiltIn())) {
        saReply = saHTTP_Send(
            saAddress, gsaFeedbackPath, true,
            saFeedbackBody(Fields(), saCaption, iZarorEvadVersion, iZarorEvadRevision), iCode);
    }
    // In debug mode the raw code and reply are shown before the result message.
    if (bDebug) {
        ShowMessage(this, "iResultCode: " + std::to_string(iCode) + "\r\n\r\n" + saReply);
    }
    ShowMessage(this, bFeedbackSent(iCode) ? gsaFeedbackThanks : gsaFeedbackProblem);
}
