// The main window's part of recovering a document from its journal.
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "platform/qt_bytes.h"

void TfrmEditor::LoadRecovered(const std::string& P_SANAME, std::string P_SATEXT) {
    VareEditor* target = PVT_EditorFor(P_SANAME);
    target->LoadBytes(std::move(P_SATEXT));
    QazVare->saFileName = P_SANAME;
    PVT_MakeCurrent(target, false);
    SetCaptions(P_SANAME.empty() ? std::string("No Name") : saBareFileName(P_SANAME));
    ApplyOptions();
    // Unsaved until the user saves: nothing reaches the file before then.
    SE->Modified(true);
    QazVare->FileChanged(true);
}
