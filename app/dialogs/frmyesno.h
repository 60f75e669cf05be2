#pragma once
// The program's own message box and yes/no question, and the non-modal wait notice.
#include <QDialog>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

class TfrmYesNo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmYesNo(QWidget* P_OWNER);

    QPushButton* bbtnYes;
    QPushButton* bbtnNo;
    QLabel* Label1;
    int32_t iResult;

    // Shows the window modally and returns iResult: 1 yes, 0 no, -1 closed without an answer.
    int32_t ShowModal();

    void bbtnYesClick();
    void bbtnNoClick();

private:
    void FormCreate();
};

// An information box with one button.
void ShowMessageDialog(QWidget* P_OWNER, const std::string& P_SACAPTION,
                       const std::string& P_SATEXT, const std::string& P_SABUTTONCAPTION = "Ok");

// A question with "&Yes" and "&No"; without caption or text the design texts stand.
int32_t AskYesNo(QWidget* P_OWNER, const std::optional<std::string>& P_SACAPTION = std::nullopt,
                 const std::optional<std::string>& P_SATEXT = std::nullopt);

// A notice without buttons, shown without waiting; destroying it closes it.
std::unique_ptr<TfrmYesNo> ShowWaitNotice(QWidget* P_OWNER, const std::string& P_SACAPTION,
                                          const std::string& P_SATEXT);

// The window framework's plain message box: the application title and one OK button.
void ShowMessage(QWidget* P_OWNER, const std::string& P_SATEXT);

// The application title: "Vesko Vare" at start-up, then the document's name. It is kept here,
// not as Qt's application display name, which X11 and Wayland append to every window title.
void SetApplicationTitle(const std::string& P_SA);
const std::string& saApplicationTitle();

// Byte strings of the system code page to and from Qt's strings.
QString qsFromBytes(const std::string& P_SA);
std::string saFromQs(const QString& P_QS);
