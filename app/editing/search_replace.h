#pragma once
// Find and replace on the main window's current editor, and search-and-replace confined to a
// multi-line selection: in place (the range variant) or in the output pane (the pane variant).
// The window owns one; the two dialogs live as long as it does.
#include "app/editing/find_dialogs.h"
#include "app/editing/replace_all_run.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TfrmEditor;
class VareEditor;

class TSearchReplace : public QObject {
    Q_OBJECT
public:
    explicit TSearchReplace(TfrmEditor& P_FRM);

    TFindDialog* FD = nullptr;
    TReplaceDialog* RD = nullptr;

    // The special selection mode: on while search and replace are confined to the selection
    // that was there when the replace dialog opened; in the range variant the range follows
    // the replacements made in it.
    bool bSpecialSNRMode = false;
    int64_t iSpecSelStart = 0;
    int64_t iSpecSelEnd = 0;

    // Called after every search that looked at the text, so the status labels and the Vare menu
    // can follow the new selection.
    std::function<void()> OnSelectionMoved;

    // Opens the find dialog (false) or repeats the last find with its options (true).
    void Editor_Find(bool p_bUseCurrentSettings);
    // F3 and Shift+F3: the direction they set stays the find dialog's.
    void FindNext();
    void FindPrevious();
    void FDFind_OnFind();

    // Opens the replace dialog, entering the special mode for a multi-line normal selection.
    void Editor_Replace();
    void RDReplace_OnFind();
    void RDReplace_OnReplace();
    // One search with the replace dialog's options in the current editor / the output pane;
    // the start of the selected match, 0 when none was selected.
    int64_t iFind();
    int64_t iFindSpecial();
    // Puts the replace text in place of the selection of the current editor / the output pane.
    void ReplaceSelection();
    void ReplaceSelectionSpecial();

    // Called when the output pane is toggled: in the pane variant, writes the pane's text over
    // the current editor's selection (if any) and ends the mode.
    void LeavePaneVariant();

private:
    // The searches of both dialogs: E searched with D's options; range checks while the range
    // variant is on.
    int64_t PVT_iSearch(VareEditor& P_E, TFindDialog& P_D, bool P_BRANGE, bool P_BFOCUS);
    // Entire scope and the range's edges: where a search of P_E starts. False when there is
    // nothing to search.
    bool PVT_bStartPoint(VareEditor& P_E, TFindDialog& P_D, bool P_BRANGE);
    void PVT_ReplaceIn(VareEditor& P_E, bool P_BRANGE);
    // Replace All in P_E; nothing when the user cancelled it.
    std::optional<TReplaceAllResult> PVT_ReplaceAll(VareEditor& P_E, bool P_BRANGE);
    void PVT_EnterSpecialMode();
    bool PVT_bPaneVariant() const;
    bool PVT_bRangeVariant() const;

    TfrmEditor& PVT_frm;
};

// The explanation shown the first time the pane variant starts.
extern const char* const gsaSpecialSNRExplanation;
