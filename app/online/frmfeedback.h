#pragma once
// The feedback and bug-report form: contact details and a message posted to the vendor's
// server; Submit is enabled only while the required fields are filled.
#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct TFeedbackFields;

class TfrmFeedBack : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFeedBack(QWidget* P_OWNER);

    QPushButton* bbtnSubmit;
    QPushButton* bbtnCancel;
    QLineEdit *VareName, *VareEmail, *VarePhone1, *VarePhone2, *VareAddress1, *VareAddress2,
        *VareCity, *VareState, *VareZip;
    QLabel *Label1, *lblName, *lblEmail, *Label3, *Label4, *Label5, *lblCityStZip, *lblMemo,
        *Label9, *lblMsg;
    QPlainTextEdit* Memo;
    std::string saCaption;
    std::string saMsg;
    bool bDebug = false;
    int32_t iZarorEvadVersion = 0;
    int32_t iZarorEvadRevision = 0;

    void UpdateForm();
    void bbtnSubmitClick();
    // The fields as the form would send them (the memo's line breaks as CR LF, as browsers
    // send a text area).
    TFeedbackFields Fields() const;

protected:
    void showEvent(QShowEvent* P_EV) override;
};
