/*
 * A fixed-size yes/no dialog reused for questions, one-button messages and a button-less wait
 * notice, each made by hiding or relabelling its buttons. ShowModal and ShowMessage check
 * DialogHooks first, so a set hook answers and no window appears. The file also holds the
 * byte-string conversions through the local 8-bit encoding and the stored application title.
 */
#include "app/dialogs/frmyesno.h"

#include "app/dialogs/dialog_hooks.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

// Bytes are read as the system's local 8-bit encoding; saFromQs goes back through the same
// encoding.
QString qsFromBytes(const std::string& P_SA) {
    return QString::fromLocal8Bit(P_SA.data(), static_cast<qsizetype>(P_SA.size()));
}

std::string saFromQs(const QString& P_QS) {
    const QByteArray ba = P_QS.toLocal8Bit();
    return std::string(ba.constData(), static_cast<size_t>(ba.size()));
}

namespace {

// A function-local static, so the title exists on first use whatever the order of static
// initialisation.
std::string& gsaApplicationTitle() {
    static std::string sa;
    return sa;
}

} // namespace

void SetApplicationTitle(const std::string& P_SA) {
    gsaApplicationTitle() = P_SA;
}

const std::string& saApplicationTitle() {
    return gsaApplicationTitle();
}

TfrmYesNo::TfrmYesNo(QWidget* P_OWNER) : QDialog(P_OWNER) {
    // A dialog border with the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    setWindowTitle("Save Changes?");
    setFixedSize(728, 162);

    bbtnYes = new QPushButton("&Yes", this);
    bbtnYes->setGeometry(28, 104, 128, 50);
    bbtnYes->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    bbtnNo = new QPushButton("&No", this);
    bbtnNo->setGeometry(176, 104, 128, 50);
    bbtnNo->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
    setTabOrder(bbtnYes, bbtnNo);
    bbtnYes->setDefault(true);

    Label1 = new QLabel("Save Changes?", this);
    Label1->setGeometry(25, 9, 691, 87);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);

    connect(bbtnYes, &QPushButton::clicked, this, &TfrmYesNo::bbtnYesClick);
    connect(bbtnNo, &QPushButton::clicked, this, &TfrmYesNo::bbtnNoClick);
    FormCreate();
}

void TfrmYesNo::FormCreate() {
    // Stays -1 until a button is pressed, so closing by the title bar or Escape returns -1.
    iResult = -1;
}

void TfrmYesNo::bbtnYesClick() {
    iResult = 1;
    // Closing ends exec() in ShowModal, which then returns this value.
    close();
}

void TfrmYesNo::bbtnNoClick() {
    iResult = 0;
    close();
}

int32_t TfrmYesNo::ShowModal() {
    if (DialogHooks().yesNo) {
        // The hook's answer is also stored in iResult, as if the user had clicked.
        iResult = DialogHooks().yesNo(*this);
        return iResult;
    }
    // Centred on the screen rather than on the owner.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    exec();
    return iResult;
}

void ShowMessageDialog(QWidget* P_OWNER, const std::string& P_SACAPTION,
                       const std::string& P_SATEXT, const std::string& P_SABUTTONCAPTION) {
    TfrmYesNo dlg(P_OWNER);
    dlg.setWindowTitle(qsFromBytes(P_SACAPTION));
    // No is hidden and Yes relabelled; the result is ignored, so only the closing matters.
    dlg.bbtnNo->hide();
    dlg.bbtnYes->setText(qsFromBytes(P_SABUTTONCAPTION));
    dlg.bbtnYes->setIcon(dlg.style()->standardIcon(QStyle::SP_DialogOkButton));
    dlg.Label1->setText(qsFromBytes(P_SATEXT));
    dlg.ShowModal();
}

int32_t AskYesNo(QWidget* P_OWNER, const std::optional<std::string>& P_SACAPTION,
                 const std::optional<std::string>& P_SATEXT) {
    TfrmYesNo dlg(P_OWNER);
    if (P_SACAPTION) {
        dlg.setWindowTitle(qsFromBytes(*P_SACAPTION));
    }
    if (P_SATEXT) {
        dlg.Label1->setText(qsFromBytes(*P_SATEXT));
    }
    // 1 for Yes, 0 for No, -1 when closed without an answer.
    return dlg.ShowModal();
}

std::unique_ptr<TfrmYesNo> ShowWaitNotice(QWidget* P_OWNER, const std::string& P_SACAPTION,
                                          const std::string& P_SATEXT) {
    auto dlg = std::make_unique<TfrmYesNo>(P_OWNER);
    dlg->bbtnNo->hide();
    // With no buttons, the notice closes only by its close box or when the returned pointer is
    // destroyed.
    dlg->bbtnYes->hide();
    dlg->setWindowTitle(qsFromBytes(P_SACAPTION));
    dlg->Label1->setText(qsFromBytes(P_SATEXT));
    // Non-modal and shown, not exec'd, so the call returns at once.
    dlg->setModal(false);
    dlg->show();
    // The caller blocks the event loop with its work next; paint the notice first.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return dlg;
}

void ShowMessage(QWidget* P_OWNER, const std::string& P_SATEXT) {
    if (DialogHooks().plainMessage) {
        DialogHooks().plainMessage(P_SATEXT);
        return;
    }
    // The box's title is the stored application title, not the owner's.
    QMessageBox box(QMessageBox::NoIcon, qsFromBytes(saApplicationTitle()), qsFromBytes(P_SATEXT),
                    QMessageBox::Ok, P_OWNER);
    box.exec();
}
