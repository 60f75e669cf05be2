#include "app/editing/convert.h"

#include "app/dialogs/dialog_hooks.h"
#include "app/window/frmeditor.h"
#include "features/convert/conversions.h"
#include "platform/editor/vare_editor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <string>

namespace {

using TConvert = std::string (*)(std::string);

// The case conversions leave an editor without a selection alone.
void ConvertSelection(TfrmEditor& P_FRM, TConvert P_CONVERT) {
    if (P_FRM.SE->SelAvail()) {
        P_FRM.SE->SelText(P_CONVERT(P_FRM.SE->SelText()));
    }
}

// A large selection in one piece keeps its length and line breaks, so its letters change
// where they lie; smaller ones and column selections are replaced.
void ConvertLetters(TfrmEditor& P_FRM, TConvert P_CONVERT, bool P_BUPPER) {
    VareEditor& se = *P_FRM.SE;
    if (se.SelEnd() - se.SelStart() >= gi8CaseInPlaceBytes &&
        se.SelectionMode() != TSelectionMode::smColumn) {
        se.ConvertCase(se.SelStart() - 1, se.SelEnd() - 1, P_BUPPER);
        return;
    }
    ConvertSelection(P_FRM, P_CONVERT);
}

// The colour dialog, preset with P_RGB; false when cancelled.
bool bPickColour(TfrmEditor& P_FRM, TRgb& P_RGB) {
    uint32_t u4 = P_RGB.u1Red | (uint32_t{P_RGB.u1Green} << 8) | (uint32_t{P_RGB.u1Blue} << 16);
    if (DialogHooks().colorDialog) {
        if (!DialogHooks().colorDialog(u4)) {
            return false;
        }
    } else {
        const QColor c =
            QColorDialog::getColor(QColor(P_RGB.u1Red, P_RGB.u1Green, P_RGB.u1Blue), &P_FRM);
        if (!c.isValid()) {
            return false;
        }
        u4 = uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
    }
    P_RGB = {uint8_t(u4), uint8_t(u4 >> 8), uint8_t(u4 >> 16)};
    return true;
}

void ConvertColour(TfrmEditor& P_FRM, TRgb (*P_READ)(const std::string&),
                   std::string (*P_WRITE)(TRgb)) {
    TRgb rgb = P_READ(P_FRM.SE->SelText());
    if (bPickColour(P_FRM, rgb)) {
        P_FRM.SE->SelText(P_WRITE(rgb));
    }
}

} // namespace

void Editor_UpperCase(TfrmEditor& P_FRM) {
    ConvertLetters(P_FRM, saConvertUpperCase, true);
}

void Editor_LowerCase(TfrmEditor& P_FRM) {
    ConvertLetters(P_FRM, saConvertLowerCase, false);
}

void Editor_ProperCase(TfrmEditor& P_FRM) {
    ConvertSelection(P_FRM, saConvertProperCase);
}

// The number conversions are offered only with a selection (PopupMenu1Popup), so they act on
// what is selected, as it is.
void mnuPop_HexToIntClick(TfrmEditor& P_FRM) {
    P_FRM.SE->SelText(saConvertHexToInt(P_FRM.SE->SelText()));
}

void mnuPop_IntegerToHexClick(TfrmEditor& P_FRM) {
    P_FRM.SE->SelText(saConvertIntegerToHex(P_FRM.SE->SelText()));
}

void mnuPop_ColorHexClick(TfrmEditor& P_FRM) {
    ConvertColour(P_FRM, RgbFromHex, saRgbToHex);
}

void mnuPop_ColorRGBClick(TfrmEditor& P_FRM) {
    ConvertColour(P_FRM, RgbFromDecimals, saRgbToDecimals);
}

void PopupMenu1Popup(TfrmEditor& P_FRM) {
    const bool bSel = P_FRM.SE->SelAvail();
    P_FRM.mnuPop_Cut->setEnabled(bSel);
    P_FRM.mnuPop_Copy->setEnabled(bSel);
    P_FRM.mnuPop_Paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    P_FRM.mnuPop_SelectAll->setEnabled(true);
    for (QAction* a : {P_FRM.mnuPop_Uppercase, P_FRM.mnuPop_Lowercase, P_FRM.mnuPop_ProperCase}) {
        a->setVisible(bSel);
    }
    P_FRM.mnuPop_GotoLine->setVisible(P_FRM.SE->GetTextLen() > 0);
    P_FRM.mnuPop_ColorHex->setEnabled(true);
    P_FRM.mnuPop_ColorRGB->setEnabled(true);
    P_FRM.mnuPop_HexToInt->setEnabled(bSel);
    P_FRM.mnuPop_IntegerToHex->setEnabled(bSel);
}
