#pragma once
// Help > Status: facts about the document and the debug-mode switch.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
struct TStatusValues;

class TfrmStatus : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStatus(QWidget* P_OWNER);

    QCheckBox* chkDebug;
    QLineEdit* vareFilename;
    QLabel *lblCompileExitStatus, *lblCurrentLang, *lblChanges, *lblCurrentSyntaxEditor;

    void Fill(const TStatusValues& P_VALUES, bool P_BDEBUG);
};
