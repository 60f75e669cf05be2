// The two rows of status labels in the top strip, the progress bar that covers them while a
// large document loads, and the note that a document is too large to highlight.
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

void TfrmEditor::PVT_BuildStatusLabels() {
    struct TStatus {
        const char* caption;
        int captionLeft;
        QLabel** value;
        const char* valueName;
        int valueLeft;
        int top;
    };
    // Each caption is right-aligned against its value label.
    const TStatus items[] = {
        {"SelLen:", 544, &lblsellenvalue, "lblsellenvalue", 609, 0},
        {"Shift State:", 684, &lblShiftStateValue, "lblShiftStateValue", 752, 0},
        {"Selection Mode:", 865, &lblselectionmodevalue, "lblselectionmodevalue", 977, 0},
        {"ColStartXY:", 1058, &lblcolmodestartxyvalue, "lblcolmodestartxyvalue", 1153, 0},
        {"Mouse:", 1264, &lblMouseValue, "lblMouseValue", 1345, 0},
        {"Key:", 1425, &lblKeyValue, "lblKeyValue", 1481, 0},
        {"SelStart:", 544, &lblSelStartValue, "lblSelStartValue", 608, 16},
        {"SelEnd:", 684, &lblSelEndValue, "lblSelEndValue", 752, 16},
        {"Selection Available:", 825, &lblselavailvalue, "lblselavailvalue", 977, 16},
        {"Col Mode On:", 1052, &lblcolumnmodevalue, "lblcolumnmodevalue", 1153, 16},
        {"ColEndXY:", 1251, &lblcolmodeendxyvalue, "lblcolmodeendxyvalue", 1345, 16},
        {"KeyPress:", 1401, &lblKeyPressValue, "lblKeyPressValue", 1481, 16},
    };
    QFont small = font();
    small.setPixelSize(11);
    // A value label reaches to the text of the next caption of its row (captions are
    // right-aligned), so that the longest event names ("OnGutterClick Event") are shown whole.
    const QFontMetrics metrics(small);
    const auto valueWidth = [&items, &metrics](const TStatus& P_S) {
        int right = P_S.valueLeft + 120;
        for (const TStatus& other : items) {
            if (other.top == P_S.top && other.captionLeft > P_S.captionLeft) {
                const int textLeft = other.valueLeft - 4 -
                                     metrics.horizontalAdvance(QString::fromLatin1(other.caption));
                right = std::min(right, textLeft - 6);
            }
        }
        return right - P_S.valueLeft;
    };
    for (const TStatus& s : items) {
        auto* caption = new QLabel(QString::fromLatin1(s.caption), pnlClient);
        caption->setFont(small);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(s.captionLeft, s.top, s.valueLeft - s.captionLeft - 4, 16);
        auto* value = new QLabel(pnlClient);
        value->setObjectName(QString::fromLatin1(s.valueName));
        value->setFont(small);
        value->setGeometry(s.valueLeft, s.top, valueWidth(s), 16);
        *s.value = value;
    }
}

void TfrmEditor::PVT_OnLoadProgress(int64_t P_I8DONE, int64_t P_I8TOTAL) {
    if (!PVT_LoadBar) {
        // Over the status labels, which say nothing useful while a document loads.
        PVT_LoadBar = new QProgressBar(pnlClient);
        PVT_LoadBar->setRange(0, 1000);
        PVT_LoadBar->setGeometry(560, 4, 400, 22);
        PVT_LoadBar->setFormat("Loading %p%");
    }
    const bool bDone = P_I8DONE >= P_I8TOTAL || P_I8TOTAL <= 0;
    PVT_LoadBar->setValue(bDone ? 1000 : static_cast<int>(P_I8DONE * 1000 / P_I8TOTAL));
    PVT_LoadBar->setVisible(!bDone);
    PVT_LoadBar->raise();
}

void TfrmEditor::PVT_ShowHighlightNote() {
    if (!PVT_HighlightNote) {
        PVT_HighlightNote = new QLabel(pnlClient);
        PVT_HighlightNote->setObjectName("lblHighlightOff");
        PVT_HighlightNote->setStyleSheet("QLabel { background: #fff3c4; color: black; "
                                         "border: 1px solid #c8a800; padding: 0 4px; }");
    }
    const bool bOff = SE != nullptr && SE->bHighlightingOff();
    if (bOff) {
        PVT_HighlightNote->setText(
            QString("Highlighting off: file larger than %1 MB").arg(SE->HighlightLimit() >> 20));
        PVT_HighlightNote->adjustSize();
        // At the strip's right end, over the last status labels when the window is narrow.
        PVT_HighlightNote->move(std::max(0, pnlClient->width() - PVT_HighlightNote->width() - 4),
                                7);
        PVT_HighlightNote->raise();
    }
    PVT_HighlightNote->setVisible(bOff);
}
