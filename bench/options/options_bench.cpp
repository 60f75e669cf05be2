// Opening the options dialog and switching to the Syntax page of a language, with the panel of
// the language's first colour node shown: what a user waits for.
#include "app/options/frmoptions.h"
#include "app/options/panels/option_panel.h"
#include "app/window/frmeditor.h"
#include "settings/editor_options.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

const char* const kLanguages[] = {"C++", "HTML - HyperText Markup Language", "SQL", "XML",
                                  "Text Files"};

void BM_OpenDialogOnSyntaxPage(benchmark::State& P_STATE) {
    TQXEditorOptions options;
    options.LoadDefaults();
    EditorOptions = &options;
    const QString lang = kLanguages[P_STATE.range(0)];
    for (auto _ : P_STATE) {
        TfrmOptions dlg(nullptr);
        dlg.show();
        dlg.Notebook1->setCurrentWidget(dlg.pageSyntax);
        dlg.cboLanguage->setCurrentIndex(dlg.cboLanguage->findText(lang));
        dlg.Syntax_Tree->setCurrentItem(dlg.Syntax_Tree->topLevelItem(0)->child(0));
        benchmark::DoNotOptimize(dlg.Panel->isVisible());
    }
    EditorOptions = nullptr;
    P_STATE.SetLabel(lang.toStdString());
}
BENCHMARK(BM_OpenDialogOnSyntaxPage)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
