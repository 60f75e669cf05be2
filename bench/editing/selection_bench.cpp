// The status labels on a 200 MB, 4-million-line document: their update on its own and a whole
// typed key (window preview, editor handlers, the insertion) in the middle of the document.
// Neither may grow with the document.
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// A window holding the document, with a configuration folder of its own.
struct Window {
    QTemporaryDir dir;
    std::unique_ptr<TfrmEditor> frm;

    explicit Window(int64_t P_I8BYTES) {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        frm = std::make_unique<TfrmEditor>();
        frm->show();
        frm->activateWindow();
        std::string sa;
        sa.reserve(static_cast<size_t>(P_I8BYTES));
        const std::string line = std::string(49, 'q') + '\n';
        while (static_cast<int64_t>(sa.size()) + 50 <= P_I8BYTES) {
            sa += line;
        }
        const auto i8Size = static_cast<int64_t>(sa.size());
        frm->SE->LoadBytes(std::move(sa));
        while (frm->SE->GetTextLen() < i8Size) {
            QCoreApplication::processEvents();
        }
        frm->SE->setFocus();
        frm->SE->SelStart(i8Size / 2);
        QCoreApplication::processEvents();
    }
};

Window* gBig = nullptr;

// Made once; gone with the application object, before Qt's own statics.
Window& Big() {
    if (!gBig) {
        gBig = new Window(200'000'000);
        qAddPostRoutine([] {
            delete gBig;
            gBig = nullptr;
        });
    }
    return *gBig;
}

void BM_UpdateSelection_200MB(benchmark::State& state) {
    TfrmEditor& frm = *Big().frm;
    for (auto _ : state) {
        frm.UpdateSelection(true, ssShift);
    }
    state.counters["doc_MB"] = double(frm.SE->GetTextLen()) / 1e6;
}

void BM_TypedKey_200MB(benchmark::State& state) {
    TfrmEditor& frm = *Big().frm;
    QWidget* focus = QApplication::focusWidget();
    if (focus != frm.SE) {
        state.SkipWithError("the editor does not have the focus");
        return;
    }
    QTest::keyClick(focus, Qt::Key_X); // the first key moves the buffer's gap here
    for (auto _ : state) {
        QTest::keyClick(focus, Qt::Key_X);
    }
    state.counters["doc_MB"] = double(frm.SE->GetTextLen()) / 1e6;
}

BENCHMARK(BM_UpdateSelection_200MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypedKey_200MB)->Unit(benchmark::kMicrosecond);

} // namespace
