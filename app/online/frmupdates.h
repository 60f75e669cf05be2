#pragma once
// Help > Updates...: asks the vendor's server for the newest version and offers the product
// page when it is newer. Kept for the program's life, so its texts and buttons persist.
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

class TfrmUpdates : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUpdates(QWidget* P_OWNER);

    QPushButton* bbtnCheckForUpdates;
    QPushButton* bbtnCancel;
    QPushButton* bbtnGetNew;
    QLabel* lblMsg;
    bool bDebug = false;
    int32_t iZarorEvadVersion = 0;
    int32_t iZarorEvadRevision = 0;

    void bbtnCheckForUpdatesClick();
    // Opens the build's product page; nothing the server sent is opened, run or saved.
    void bbtnGetNewClick();
};
