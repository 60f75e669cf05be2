/*
 * Runs Find, Replace and Replace All for the main window on the current editor SE, started by the
 * find and replace dialogs' signals. Each search first fixes its start point: entire scope moves
 * the caret to one end and is then cleared. It then finds the next occurrence from the current
 * selection and selects it. A multi-line normal selection at Editor_Replace starts special mode in
 * one of two variants. The range variant keeps searches and replacements inside
 * iSpecSelStart..iSpecSelEnd, which follow the edits. The pane variant, chosen by the bSpecialSNR
 * option, copies the selection into the output pane SECO, and LeavePaneVariant writes it back.
 */
#include "app/editing/search_replace.h"

#include "app/dialogs/frmyesno.h"
#include "app/editing/replace_all_run.h"
#include "app/window/frmeditor.h"
#include "features/search/replace_all.h"
#include "platform/editor/vare_editor.h"
#include "settings/editor_options.h"

#include <string_view>

// Shown only the first time the pane variant starts while bSpecialSNRMsgRead is clear.
const char* const gsaSpecialSNRExplanation =
    "You have just selected text in such a way that you invoked SPECIAL SEARCH-N-REPLACE. This "
    "mode uses the Compiler Output Window pane to do your work. Once you are done modifying the "
    "text in the lower window pane, you need to either USE it or Discard. Here is How: \r\n\r\n"
    "To Use: Click right most button on tool bar to close the pane (Toggle Compiler Output "
    "Pane). The selected text in the top window pane will be replaced with the text in the "
    "bottom window pane.\r\n\r\n"
    "To Use Fancy: Highlight text in TOP PANE you wish to be replaced with text in the bottom "
    "pane (at least one character needs to be selected) and THEN click the right most tool bar "
    "button (Toggle Compiler Output Pane).\r\n\r\n"
    "To DISCARD: Click anywhere in the top pane so that NOTHING IS SELECTED  and then click the "
    "right most tool bar button (Toggle Compiler Output Pane).\r\n\r\n"
    "(You won't see this message again this session. To completely remove save your "
    "configuration in options after seeing this message.)";

namespace {

TTextPieces Pieces(const VareEditor& P_E) {
    const auto [head, tail] = P_E.TextPieces();
    return {head, tail};
}

TSearchOptions SearchOptions(const TFindOptions& P_OPT) {
    return {P_OPT.bDown, P_OPT.bMatchCase, P_OPT.bWholeWord};
}

TSpan Selection(const VareEditor& P_E) {
    return {P_E.SelStart(), P_E.SelEnd()};
}

void Caret(VareEditor& P_E, int64_t P_I8POS) {
    P_E.SelStart(P_I8POS);
    P_E.SelEnd(P_I8POS);
}

// Only a selection without CR or LF becomes the find text: "foo" does, while "a\r\nb" does not
// and, in Editor_Replace, starts special mode instead when the selection mode is normal.
bool bOneLine(const std::string& P_SA) {
    return P_SA.find_first_of("\r\n") == std::string::npos;
}

} // namespace

TSearchReplace::TSearchReplace(TfrmEditor& P_FRM)
    : QObject(&P_FRM), FD(new TFindDialog(&P_FRM)), RD(new TReplaceDialog(&P_FRM)), PVT_frm(P_FRM) {
    connect(FD, &TFindDialog::Find, this, &TSearchReplace::FDFind_OnFind);
    connect(RD, &TFindDialog::Find, this, &TSearchReplace::RDReplace_OnFind);
    connect(RD, &TReplaceDialog::Replace, this, &TSearchReplace::RDReplace_OnReplace);
}

// The two variants exclude each other: both need bSpecialSNRMode, and the pane variant also needs
// the option set, while the range variant needs it clear or no options at all.
bool TSearchReplace::PVT_bPaneVariant() const {
    return bSpecialSNRMode && EditorOptions && EditorOptions->bSpecialSNR;
}

bool TSearchReplace::PVT_bRangeVariant() const {
    return bSpecialSNRMode && !(EditorOptions && EditorOptions->bSpecialSNR);
}

// --- Find -------------------------------------------------------------------------------------

void TSearchReplace::Editor_Find(bool p_bUseCurrentSettings) {
    // With current settings the search runs at once and the dialog is not shown.
    if (p_bUseCurrentSettings) {
        FDFind_OnFind();
        return;
    }
    VareEditor& se = *PVT_frm.SE;
    if (se.SelAvail()) {
        const std::string sa = se.SelText();
        if (bOneLine(sa)) {
            FD->FindText(sa);
        }
    }
    FD->Execute();
}

// The direction is written back to the dialog, so it stays changed after this search.
void TSearchReplace::FindNext() {
    TFindOptions opt = FD->Options();
    opt.bDown = true;
    FD->Options(opt);
    Editor_Find(true);
}

void TSearchReplace::FindPrevious() {
    TFindOptions opt = FD->Options();
    opt.bDown = false;
    FD->Options(opt);
    Editor_Find(true);
}

void TSearchReplace::FDFind_OnFind() {
    PVT_iSearch(*PVT_frm.SE, *FD, false, true);
}

int64_t TSearchReplace::iFind() {
    return PVT_iSearch(*PVT_frm.SE, *RD, PVT_bRangeVariant(), true);
}

int64_t TSearchReplace::iFindSpecial() {
    return PVT_iSearch(*PVT_frm.SECO, *RD, false, false);
}

// Entire scope puts the caret at the scope's start going down or its end going up: for 50 bytes of
// text going up, the caret goes to 51. The option is then cleared, so only the first search after
// ticking it restarts. In the range variant the scope is the special range. Returns whether the
// find text can be searched for in text of this length.
bool TSearchReplace::PVT_bStartPoint(VareEditor& P_E, TFindDialog& P_D, bool P_BRANGE) {
    TFindOptions opt = P_D.Options();
    if (opt.bEntireScope) {
        const int64_t i8Start = P_BRANGE ? iSpecSelStart : 1;
        const int64_t i8End = P_BRANGE ? iSpecSelEnd : P_E.GetTextLen() + 1;
        Caret(P_E, opt.bDown ? i8Start : i8End);
        opt.bEntireScope = false;
        P_D.Options(opt);
    } else if (P_BRANGE && P_E.SelStart() == iSpecSelStart && P_E.SelEnd() == iSpecSelEnd) {
        // The selection that started the mode: the first search begins at its edge.
        Caret(P_E, opt.bDown ? iSpecSelStart : iSpecSelEnd);
    }
    return bSearchable(P_D.FindText(), P_E.GetTextLen());
}

int64_t TSearchReplace::PVT_iSearch(VareEditor& P_E, TFindDialog& P_D, bool P_BRANGE,
                                    bool P_BFOCUS) {
    // The blank test comes after entire scope has moved the caret, as the user asked for that.
    if (!PVT_bStartPoint(P_E, P_D, P_BRANGE)) {
        return 0;
    }
    const std::string saFind = P_D.FindText();
    const TSpan bounds = P_BRANGE ? TSpan{iSpecSelStart, iSpecSelEnd} : WholeText(P_E.GetTextLen());
    const int64_t k =
        i8FindOccurrence(Pieces(P_E), saFind, SearchOptions(P_D.Options()), Selection(P_E), bounds);
    // A k of 0 or less finds nothing and leaves the selection as it is.
    if (k > 0) {
        P_E.SelStart(k);
        P_E.SelEnd(k + static_cast<int64_t>(saFind.size()));
        if (P_BFOCUS) {
            P_E.activateWindow();
            P_E.setFocus();
        }
    }
    // Called whether or not anything was found.
    if (OnSelectionMoved) {
        OnSelectionMoved();
    }
    return k;
}

// --- Replace ----------------------------------------------------------------------------------

void TSearchReplace::Editor_Replace() {
    // Each opening leaves special mode and makes SECO read-only. A one-line selection becomes the
    // find text, and a multi-line one in normal selection mode starts special mode; line and
    // column selections change neither.
    RD->setWindowTitle("Search-N-Replace");
    bSpecialSNRMode = false;
    PVT_frm.SECO->ReadOnly(true);
    VareEditor& se = *PVT_frm.SE;
    if (se.SelAvail()) {
        const std::string sa = se.SelText();
        if (bOneLine(sa)) {
            RD->FindText(sa);
        } else if (se.SelectionMode() == TSelectionMode::smNormal) {
            PVT_EnterSpecialMode();
        }
    }
    RD->Execute();
}

// Both variants record the selection's bounds. Only the pane variant then retitles the dialog,
// copies the selection into SECO, shows SECO and makes it editable.
void TSearchReplace::PVT_EnterSpecialMode() {
    VareEditor& se = *PVT_frm.SE;
    const bool bPane = EditorOptions && EditorOptions->bSpecialSNR;
    if (bPane) {
        RD->setWindowTitle("Special Selection Search-N-Replace");
    }
    bSpecialSNRMode = true;
    iSpecSelStart = se.SelStart();
    iSpecSelEnd = se.SelEnd();
    if (!bPane) {
        return;
    }
    VareEditor& seco = *PVT_frm.SECO;
    seco.ClearAll();
    seco.SetText(se.SelText());
    seco.show();
    // Laid out again after the pane is shown, so that the pane takes its space.
    PVT_frm.FormResize();
    seco.ReadOnly(false);
    if (!EditorOptions->bSpecialSNRMsgRead) {
        ShowMessage(&PVT_frm, gsaSpecialSNRExplanation);
        EditorOptions->bSpecialSNRMsgRead = true;
    }
}

void TSearchReplace::RDReplace_OnFind() {
    if (PVT_bPaneVariant()) {
        iFindSpecial();
    } else {
        iFind();
    }
}

void TSearchReplace::ReplaceSelection() {
    PVT_ReplaceIn(*PVT_frm.SE, PVT_bRangeVariant());
}

// Works only while the top editor's selection is in normal mode, and replaces SECO's selection.
void TSearchReplace::ReplaceSelectionSpecial() {
    if (PVT_frm.SE->SelectionMode() == TSelectionMode::smNormal) {
        PVT_ReplaceIn(*PVT_frm.SECO, false);
    }
}

// An empty selection is left alone. Example: a selection at 10..13 replaced by "abcde" puts the
// caret at 15 going down and at 10 going up.
void TSearchReplace::PVT_ReplaceIn(VareEditor& P_E, bool P_BRANGE) {
    const int64_t s = P_E.SelStart();
    const int64_t e = P_E.SelEnd();
    if (e - s <= 0) {
        return;
    }
    const std::string saReplace = RD->ReplaceText();
    const auto i8R = static_cast<int64_t>(saReplace.size());
    P_E.BeginUpdate();
    P_E.SelText(saReplace);
    P_E.EndUpdate();
    // Going up the caret goes before the new text, so the next search up starts there and
    // neither meets the new text nor passes over text just before it.
    P_E.SelStart(RD->Options().bDown ? s + i8R : s);
    // The range's ends are recomputed from the replaced span s..e and the new text's length.
    if (P_BRANGE) {
        iSpecSelStart = i8MovedPosition(iSpecSelStart, s, e, i8R, false);
        iSpecSelEnd = i8MovedPosition(iSpecSelEnd, s, e, i8R, true);
    }
}

// When there is nothing to search, this returns an empty result rather than nothing, so the caller
// still reports 0 replacements. Nothing is returned only on cancel, and then the caret and the
// range stay as they were.
std::optional<TReplaceAllResult> TSearchReplace::PVT_ReplaceAll(VareEditor& P_E, bool P_BRANGE) {
    if (!PVT_bStartPoint(P_E, *RD, P_BRANGE)) {
        return TReplaceAllResult{};
    }
    const TFindOptions opt = RD->Options();
    const TReplaceAllRequest req{
        RD->FindText(), RD->ReplaceText(), SearchOptions(opt), Selection(P_E),
        P_BRANGE ? TSpan{iSpecSelStart, iSpecSelEnd} : WholeText(P_E.GetTextLen())};
    const std::optional<TReplaceAllResult> r = RunReplaceAll(&PVT_frm, P_E, req);
    if (!r) {
        return r;
    }
    if (r->i8Count > 0) {
        Caret(P_E, r->i8Caret);
    }
    if (P_BRANGE) {
        // Only the end moves: for example, 3 replacements of 4 bytes by 6 bytes make the range 6
        // bytes longer.
        iSpecSelEnd += r->i8Growth;
    }
    if (OnSelectionMoved) {
        OnSelectionMoved();
    }
    return r;
}

// The file's changed flag is only ever raised here, never cleared. Edits made in the pane do not
// raise it, since they change SECO and not SE.
void TSearchReplace::RDReplace_OnReplace() {
    VareEditor& se = *PVT_frm.SE;
    const bool bWasChanged = PVT_frm.QazVare->FileChanged();
    const bool bPane = PVT_bPaneVariant();
    // Whether the current editor's text changed, known from the replacements themselves
    // rather than from a copy of the whole text taken before.
    bool bTextChanged = false;
    if (RD->Options().bReplaceAll) {
        const auto r = PVT_ReplaceAll(bPane ? *PVT_frm.SECO : se, PVT_bRangeVariant());
        if (r) {
            bTextChanged = !bPane && r->bChanged;
            ShowMessage(&PVT_frm,
                        std::string(bSpecialSNRMode ? "Special Selection Replacements Made: "
                                                    : "Replacements Made: ") +
                            std::to_string(r->i8Count));
        }
    } else if (bPane) {
        ReplaceSelectionSpecial();
    } else {
        // Worked out before the replace, which removes the selection; replacing text with the same
        // text counts as no change.
        bTextChanged = se.SelAvail() && se.SelText() != RD->ReplaceText();
        ReplaceSelection();
    }
    PVT_frm.QazVare->FileChanged(bTextChanged || bWasChanged);
}

// --- The output pane --------------------------------------------------------------------------

void TSearchReplace::LeavePaneVariant() {
    if (!PVT_bPaneVariant()) {
        return;
    }
    VareEditor& seco = *PVT_frm.SECO;
    VareEditor& se = *PVT_frm.SE;
    if (se.SelAvail()) {
        se.SelText(seco.Text());
    }
    bSpecialSNRMode = false;
    seco.ReadOnly(true);
}
