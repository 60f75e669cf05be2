// Bringing the settings and the document's name to the screen: the language choice, the Run
// menu, the switch between language editors and the settings of the current editor.
#include "app/dialogs/frmyesno.h"
#include "app/options/frmoptions.h"
#include "app/tools/tools.h"
#include "app/window/frmeditor.h"
#include "features/documents/language_choice.h"
#include "foundation/strings.h"
#include "platform/apply/apply_settings.h"
#include "platform/editor/vare_editor.h"
#include "platform/qt_bytes.h"
#include "settings/config_path.h"
#include "settings/editor_options.h"

#include <QMenu>
#include <QSpinBox>

void TfrmEditor::PVT_LoadSettings() {
    const std::string path = saConfigFilePath();
    if (!bFileExists(path) || !EditorOptions->bLoadEditorOptionsFromFile(this, path)) {
        // A failed load leaves the tree emptied; the defaults expect it so.
        EditorOptions->EmptyThisClassOfData();
        EditorOptions->LoadDefaults();
    }
    ApplyOptions();
}

VareEditor* TfrmEditor::PVT_EditorFor(const std::string& P_SAFILENAME) const {
    if (!EditorOptions) {
        return SE;
    }
    const TLanguageChoice choice = ChooseLanguage(*EditorOptions, P_SAFILENAME, QazVare->bDebug);
    return LanguageEditors[static_cast<size_t>(iLanguageEditorIndex(choice.saLanguage))];
}

void TfrmEditor::PVT_MakeCurrent(VareEditor* P_SE, bool P_BMOVETEXT) {
    if (P_SE == SE) {
        return;
    }
    if (P_BMOVETEXT) {
        // The document itself changes editors: nothing is copied, whatever its size.
        P_SE->TakeDocument(*SE);
    }
    VareEditor* old = SE;
    SE = P_SE;
    // The new editor takes the old one's place and the keyboard focus before the old one is
    // hidden. An editor hidden with the focus keeps it while the window is inactive (behind a
    // file dialog, say), gets it back when the window is activated again, and swallows what the
    // user types. In an inactive window setFocus only marks the editor for the next activation.
    SE->setGeometry(old->geometry());
    SE->show();
    SE->setFocus();
    old->hide();
    old->ClearAll();
}

void TfrmEditor::ApplyOptions() {
    if (!EditorOptions) {
        return;
    }
    TQazVare& q = *QazVare;
    q.LangOptions = nullptr;
    Debug("ApplyOptions - Begin");
    const TLanguageChoice choice = ChooseLanguage(*EditorOptions, q.saFileName, q.bDebug);
    if (choice.bForcedDefault) {
        Debug("ApplyOptions - Needed to Force DefaultLang to FPC because "
              "EditorOptions.saDefaultLang was empty.");
    }
    Debug("ApplyOptions - (Step1) CurrentLang: " + choice.saDefault);
    if (!q.saFileName.empty() && !choice.bExtFound && q.bDebug) {
        Debug("ApplyOptions - (Step2) Ext: " + choice.saExt + " Not found in ExtXDL.");
        // The map goes into a message; the user's document stays as it is.
        Debug(EditorOptions->ExtXDL.saHTMLTable());
    }
    q.saCurrentLang = choice.saLanguage;
    if (EditorOptions->LangXDL.FoundItem_saName(q.saCurrentLang, false)) {
        q.LangOptions = TQXEditorOptions::LangOptionsOf(EditorOptions->LangXDL.lpItem);
    }
    Debug("ApplyOptions - (Step3) Filename:" + q.saFileName + " Ext: " + choice.saExt +
          " CurrentLang: " + q.saCurrentLang);
    PVT_ApplyRunMenu();

    const bool bWasChanged = q.FileChanged();
    PVT_MakeCurrent(LanguageEditors[static_cast<size_t>(iLanguageEditorIndex(q.saCurrentLang))],
                    true);
    q.FileChanged(bWasChanged);

    ApplyEditorOptions(*SE, *EditorOptions);
    if (q.LangOptions) {
        ApplyLanguageOptions(*SE, *q.LangOptions);
    }
    sedtRightEdge->setValue(EditorOptions->RightEdge);
    FormResize();
}

void TfrmEditor::PVT_ApplyRunMenu() {
    TQXLangOptions* lang = QazVare->LangOptions;
    // Hidden while the language has no settings, shown again as soon as it has.
    mnuRun->menuAction()->setVisible(lang != nullptr);
    if (!lang) {
        return;
    }
    for (size_t i = 0; i < 5; ++i) {
        const auto [name, command] = UserCommandSettings(*lang, i);
        const auto e = static_cast<TCommand>(static_cast<size_t>(TCommand::User1) + i);
        Commands.MenuItem(e)->setText(qsFromBytes(name->empty() ? *command : *name));
        // The toolbar's user buttons stay as they are.
        Commands.SetVisible(e, !command->empty(), cpMenu);
    }
}

void TfrmEditor::mnuTools_OptionsClick() {
    int32_t r = 0;
    {
        TfrmOptions frm(this);
        frm.bDebug = QazVare->bDebug;
        r = frm.ShowModal();
    }
    if (r == 1) {
        if (QazVare->bDebug) {
            ShowMessageDialog(this, "Information",
                              "Back from options - going to applyoptions now.");
        }
        ApplyOptions();
    }
}
