// The seventeen editors: creation, tab order, and the editor events the window handles itself.
#include "app/window/frmeditor.h"
#include "features/documents/language_choice.h"
#include "platform/editor/vare_editor.h"
#include "platform/highlighters/highlighters.h"

#include <QLabel>
#include <QMenu>

void TfrmEditor::PVT_BuildEditors() {
    // Entry i of gLanguages gets the hidden editor LanguageEditors[i], which is shown only when
    // its language is chosen.
    for (size_t i = 0; i < gLanguages.size(); ++i) {
        auto* se = new VareEditor(pnlClient);
        se->setObjectName(QString::fromLatin1(gLanguages[i].saEditor.data(),
                                              qsizetype(gLanguages[i].saEditor.size())));
        se->hide();
        LanguageEditors[i] = se;
        // Only the entry at giAnyEditor stays without a highlighter.
        if (static_cast<int>(i) != giAnyEditor) {
            InstallHighlighter(*se, std::string(gLanguages[i].saName));
        }
        PVT_WireEditor(se);
    }
    // SECO is kept outside LanguageEditors and is not wired, so it has no popup menu and sends no
    // change events.
    SECO = new VareEditor(pnlClient);
    SECO->setObjectName("SECO");
    SECO->hide();
    SECO->setContextMenuPolicy(Qt::NoContextMenu);
    // Tab order: the language editors in the design's order with SECO second.
    QWidget::setTabOrder(SEANY, SECO);
    QWidget* prev = SECO;
    // SEANY is skipped because it already heads the chain, giving SEANY, SECO, then the other
    // editors in table order.
    for (VareEditor* se : LanguageEditors) {
        if (se != SEANY) {
            QWidget::setTabOrder(prev, se);
            prev = se;
        }
    }
}

void TfrmEditor::PVT_WireEditor(VareEditor* P_SE) {
    P_SE->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(P_SE, &QWidget::customContextMenuRequested, this,
            [this, P_SE](const QPoint& pt) { PopupMenu1->exec(P_SE->mapToGlobal(pt)); });
    connect(P_SE, &VareEditor::Change, this, &TfrmEditor::SEChange);
    connect(P_SE, &VareEditor::LoadProgress, this, &TfrmEditor::PVT_OnLoadProgress);
    connect(P_SE, &VareEditor::DropFiles, this,
            [this](int32_t x, int32_t y, const QStringList&) { SEDropFiles(x, y); });
    // The filter goes on the viewport because that widget, not the editor itself, receives the
    // mouse events of a scroll area.
    P_SE->viewport()->installEventFilter(this);
}

void TfrmEditor::SEChange() {
    // While QazVare is null, edits are not recorded as unsaved changes.
    if (QazVare) {
        QazVare->FileChanged(true);
    }
}

void TfrmEditor::SEDropFiles(int32_t P_IX, int32_t P_IY) {
    // A drop only shows its coordinates in the Mouse label; the dropped file list is ignored.
    lblMouseValue->setText(QString::number(P_IX) + "," + QString::number(P_IY));
}
