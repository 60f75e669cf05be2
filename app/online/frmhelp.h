#pragma once
// The online help page's address to copy, shown when no browser could be started for it.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;

class TfrmHelp : public QDialog {
    Q_OBJECT
public:
    TfrmHelp(QWidget* P_OWNER, const std::string& P_SAADDRESS);

    QLabel* Label1;
    QLineEdit* Vare1;
};
