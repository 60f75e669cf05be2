#include "platform/editor/background_append.h"

#include "platform/editor/control_loader.h"
#include "platform/editor/vare_editor.h"

#include <algorithm>

namespace {

using B = QsciScintillaBase;

// While text comes, the window thread appends its first kShownBytes, at most kShowStep a turn:
// enough for every screen. Text up to kOwnDocumentBytes is kept and appended whole at the end
// (about 10 ms for 8 MB); only larger text gets a document of its own.
constexpr size_t kShownBytes = 1 << 20;
constexpr size_t kShowStep = 256 << 10;
constexpr size_t kOwnDocumentBytes = 8 << 20;
constexpr int kShowMs = 15;
// The new document's room. Each time the control grows a document it copies it whole into new
// memory, by a sixth to a third of its size, which for 100 MB of text took twice as long as
// copying the text in; this room takes a 100 MB output without growing.
constexpr int64_t kRoom = int64_t{128} << 20;

} // namespace

TBackgroundAppend::TBackgroundAppend(VareEditor& P_EDITOR)
    : PVT_editor(P_EDITOR),
      PVT_iOptions(static_cast<int>(P_EDITOR.SendScintilla(B::SCI_GETDOCUMENTOPTIONS))),
      PVT_saHead(P_EDITOR.Text()), PVT_shown(PVT_saHead.size()) {
    QObject::connect(&PVT_timer, &QTimer::timeout, [this] { PVT_Show(kShownBytes, kShowStep); });
    PVT_timer.start(kShowMs);
}

TBackgroundAppend::~TBackgroundAppend() {
    if (PVT_loader != nullptr) {
        PVT_loader->Release();
    }
}

void TBackgroundAppend::Add(std::string_view P_SA) {
    if (PVT_bFailed) {
        return;
    }
    if (PVT_loader == nullptr) {
        {
            const std::lock_guard<std::mutex> lock(PVT_lock);
            PVT_saHead += P_SA;
            if (PVT_saHead.size() <= kOwnDocumentBytes) {
                return;
            }
        }
        // The new document's buffers are allocated and touched here, not on the window thread.
        PVT_loader = PVT_maker.Make(kRoom, PVT_iOptions);
        PVT_bFailed = PVT_loader == nullptr;
        // The head grows no more, so the window thread may read it meanwhile.
        P_SA = PVT_saHead;
    }
    if (!PVT_bFailed &&
        PVT_loader->AddData(P_SA.data(), static_cast<ptrdiff_t>(P_SA.size())) != 0) {
        PVT_loader->Release();
        PVT_loader = nullptr;
        PVT_bFailed = true;
    }
}

void TBackgroundAppend::Finish() {
    PVT_timer.stop();
    if (PVT_loader != nullptr) {
        PVT_editor.ContinueInDocument(std::exchange(PVT_loader, nullptr)->ConvertToDocument());
    } else {
        PVT_Show(SIZE_MAX, SIZE_MAX);
    }
}

void TBackgroundAppend::PVT_Show(size_t P_UPTO, size_t P_STEP) {
    const std::lock_guard<std::mutex> lock(PVT_lock);
    const size_t upto = std::min(PVT_saHead.size(), P_UPTO);
    if (upto > PVT_shown) {
        const size_t count = std::min(upto - PVT_shown, P_STEP);
        PVT_editor.Append(std::string_view(PVT_saHead).substr(PVT_shown, count));
        PVT_shown += count;
    }
}
