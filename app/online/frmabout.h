#pragma once
// Help > About...: the product picture, the title with its shadow, the version and credits.
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* P_OWNER);

    QPushButton* BitBtn1; // "Close"
    QPushButton* BitBtn2; // "Visit us online..."
    QLabel* Image1;
    QLabel* Label1;
    QLabel* lblTitleBottom;
    QLabel* lblTitleTop;
    int32_t iVersion = 0;
    int32_t iRevision = 0;

    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* P_EV) override;
};

// The product picture, drawn rather than stored.
QPixmap AboutPicture();
