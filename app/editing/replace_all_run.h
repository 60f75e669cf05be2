#pragma once
// Replace All in an editor: found in one pass over the editor's buffer, made in a few large edits
// that form one undo step. A long one shows its progress, keeps the window painting, and can be
// cancelled with Esc while it searches, leaving the text as it was.
#include "features/search/text_search.h"

#include <cstdint>
#include <optional>
#include <string>

class QWidget;
class VareEditor;

struct TReplaceAllRequest {
    std::string saFind;
    std::string saReplace;
    TSearchOptions opt;
    TSpan sel;    // where it starts: see ReplaceAllOccurrences
    TSpan bounds; // what it may touch
};

struct TReplaceAllResult {
    int64_t i8Count = 0;
    bool bChanged = false; // some byte of the text changed
    int64_t i8Growth = 0;  // how much longer the text became
    int64_t i8Caret = 0;   // where the caret goes: after the last replacement going down, before
                           // the last one going up; 0 when nothing was replaced
};

// Nothing when the user cancelled.
std::optional<TReplaceAllResult> RunReplaceAll(QWidget* P_OWNER, VareEditor& P_E,
                                               const TReplaceAllRequest& P_REQ);
