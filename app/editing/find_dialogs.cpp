/*
 * Non-modal find and replace dialogs whose search and replacement strings are kept as bytes beside
 * the line edits rather than read back from them. Text set from code is stored as given and shown
 * as UTF-8; typing overwrites the stored bytes with the edit's UTF-8. The buttons only record
 * whether Replace all was meant and emit Find or Replace. The search itself is left to whatever
 * handles those signals.
 */
#include "app/editing/find_dialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The dialogs show the document's bytes as the editor does: as UTF-8.
QString qsShown(const std::string& P_SA) {
    // Invalid UTF-8 shows as replacement characters, but the stored bytes stay as they were until
    // the user types.
    return QString::fromUtf8(P_SA.data(), static_cast<qsizetype>(P_SA.size()));
}

std::string saTyped(const QString& P_QS) {
    const QByteArray ba = P_QS.toUtf8();
    return std::string(ba.constData(), static_cast<size_t>(ba.size()));
}

// A line edit whose bytes are kept in P_SA: set from outside they stay as given, typed they
// follow the typing.
QLineEdit* BytesEdit(QWidget* P_PARENT, const char* P_SANAME, std::string& P_SA) {
    auto* e = new QLineEdit(P_PARENT);
    e->setObjectName(QString::fromLatin1(P_SANAME));
    // textEdited fires only for typing, not for setText, so bytes set by FindText are not replaced
    // by their shown form. The lambda holds a reference to P_SA, which must outlive the edit; here
    // it is a member of the dialog that owns the edit.
    QObject::connect(e, &QLineEdit::textEdited, e,
                     [&P_SA](const QString& s) { P_SA = saTyped(s); });
    return e;
}

QPushButton* Button(QWidget* P_PARENT, const char* P_SANAME, const char* P_SACAPTION) {
    auto* b = new QPushButton(QString::fromLatin1(P_SACAPTION), P_PARENT);
    b->setObjectName(QString::fromLatin1(P_SANAME));
    // Without auto-default, Enter triggers only the one default button, "Find more".
    b->setAutoDefault(false);
    // Added to the parent's layout, so the buttons stack in creation order.
    P_PARENT->layout()->addWidget(b);
    return b;
}

} // namespace

TFindDialog::TFindDialog(QWidget* P_OWNER) : QDialog(P_OWNER) {
    setObjectName("FD");
    setWindowTitle("Find...");
    setModal(false);
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    outer->addLayout(left);

    PVT_Fields = new QFormLayout();
    left->addLayout(PVT_Fields);
    edtFind = BytesEdit(this, "edtFind", PVT_saFind);
    PVT_Fields->addRow("Find what:", edtFind);

    auto* options = new QHBoxLayout();
    left->addLayout(options);
    auto* checks = new QVBoxLayout();
    options->addLayout(checks);
    chkWholeWord = new QCheckBox("Whole word", this);
    chkWholeWord->setObjectName("chkWholeWord");
    chkMatchCase = new QCheckBox("Match case", this);
    chkMatchCase->setObjectName("chkMatchCase");
    chkEntireScope = new QCheckBox("Search entire file", this);
    chkEntireScope->setObjectName("chkEntireScope");
    for (QCheckBox* c : {chkWholeWord, chkMatchCase, chkEntireScope}) {
        checks->addWidget(c);
    }
    auto* direction = new QGroupBox("Direction", this);
    auto* dirLayout = new QVBoxLayout(direction);
    rbUp = new QRadioButton("Up", direction);
    rbUp->setObjectName("rbUp");
    rbDown = new QRadioButton("Down", direction);
    rbDown->setObjectName("rbDown");
    rbDown->setChecked(true);
    dirLayout->addWidget(rbUp);
    dirLayout->addWidget(rbDown);
    options->addWidget(direction);

    PVT_Buttons = new QWidget(this);
    new QVBoxLayout(PVT_Buttons);
    PVT_Buttons->layout()->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(PVT_Buttons, 0, Qt::AlignTop);
    btnFind = Button(PVT_Buttons, "btnFind", "Find more");
    btnFind->setDefault(true);
    btnCancel = Button(PVT_Buttons, "btnCancel", "Cancel");
    connect(btnFind, &QPushButton::clicked, this, [this] {
        // Cleared before each Find, so Options() never reports a Replace all left over from an
        // earlier click.
        PVT_bReplaceAll = false;
        emit Find();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::close);
}

void TFindDialog::FindText(const std::string& P_SA) {
    PVT_saFind = P_SA;
    edtFind->setText(qsShown(P_SA));
}

TFindOptions TFindDialog::Options() const {
    return {rbDown->isChecked(), chkMatchCase->isChecked(), chkWholeWord->isChecked(),
            chkEntireScope->isChecked(), PVT_bReplaceAll};
}

void TFindDialog::Options(const TFindOptions& P_OPT) {
    (P_OPT.bDown ? rbDown : rbUp)->setChecked(true);
    chkMatchCase->setChecked(P_OPT.bMatchCase);
    chkWholeWord->setChecked(P_OPT.bWholeWord);
    chkEntireScope->setChecked(P_OPT.bEntireScope);
    PVT_bReplaceAll = P_OPT.bReplaceAll;
}

void TFindDialog::Execute() {
    // Shown non-modally and brought to the front each time, with focus in the search field.
    show();
    raise();
    activateWindow();
    edtFind->setFocus();
}

TReplaceDialog::TReplaceDialog(QWidget* P_OWNER) : TFindDialog(P_OWNER) {
    setObjectName("RD");
    setWindowTitle("Search-N-Replace");
    edtReplace = BytesEdit(this, "edtReplace", PVT_saReplace);
    PVT_Fields->addRow("Replace with:", edtReplace);
    // Tab moves from the search text to the replacement text.
    QWidget::setTabOrder(edtFind, edtReplace);
    btnReplace = Button(PVT_Buttons, "btnReplace", "Replace");
    btnReplaceAll = Button(PVT_Buttons, "btnReplaceAll", "Replace all");
    // Cancel stays last.
    PVT_Buttons->layout()->removeWidget(btnCancel);
    PVT_Buttons->layout()->addWidget(btnCancel);
    connect(btnReplace, &QPushButton::clicked, this, [this] {
        PVT_bReplaceAll = false;
        emit Replace();
    });
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] {
        // Replace all emits the same Replace signal with the flag set; a handler tells the two
        // apart through Options().bReplaceAll.
        PVT_bReplaceAll = true;
        emit Replace();
    });
}

void TReplaceDialog::ReplaceText(const std::string& P_SA) {
    // Same byte-keeping as FindText: stored as given, shown as UTF-8.
    PVT_saReplace = P_SA;
    edtReplace->setText(qsShown(P_SA));
}
