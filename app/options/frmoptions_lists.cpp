// The options dialog's "File Extentions" and "Languages" pages: they change the working copy's
// extension map and language list directly.
#include "app/dialogs/frmyesno.h"
#include "app/options/frmoptions.h"
#include "features/options/option_checks.h"
#include "foundation/strings.h"
#include "settings/editor_options.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// The display names of the working copy's languages, in list order.
QStringList LanguageNames() {
    // Walks LangXDL with its own cursor, which leaves the list's current item moved. Item_saValue
    // holds the display name; Item_saName holds the short name.
    QStringList names;
    VFC_XDL& langs = TempOptions->LangXDL;
    for (bool ok = langs.MoveFirst(); ok; ok = langs.MoveNext()) {
        names << qsFromBytes(langs.Item_saValue());
    }
    return names;
}

// Takes the list by value and returns a sorted copy with case ignored. For example, "perl", "C",
// "Bash" become "Bash", "C", "perl".
QStringList Sorted(QStringList P_NAMES) {
    P_NAMES.sort(Qt::CaseInsensitive);
    return P_NAMES;
}

// Sets an object name and returns the same pointer, so a widget can be made and named in one
// expression.
template <class W> W* Named(W* P_W, const char* P_SANAME) {
    P_W->setObjectName(P_SANAME);
    return P_W;
}

// The trimmed text of an edit.
std::string saTrimmed(const QLineEdit* P_EDIT) {
    return saTrim(saFromQs(P_EDIT->text()));
}
} // namespace

QWidget* TfrmOptions::PVT_MakeFileExtPage() {
    auto* page = Named(new QWidget, "pageFileExt");
    auto* grid = new QGridLayout(page);
    FileExt_cboLanguage = Named(new QComboBox, "FileExt_cboLanguage");
    FileExt_cboLanguage->setToolTip(
        "Use to look at which file extensions are associated with each language");
    FileExt_Listbox = Named(new QListWidget, "FileExt_Listbox");
    vareNewExt = Named(new QLineEdit, "vareNewExt");
    vareNewExt->setToolTip("Enter new file extension here");
    FileExt_btnAdd = Named(new QPushButton("Add New File Extension"), "FileExt_btnAdd");
    FileExt_btnAdd->setToolTip("Add new file extension to this language");
    FileExt_btnDelete = Named(new QPushButton("Delete File Extension"), "FileExt_btnDelete");
    // Both buttons start disabled; UpdateFileExtPage enables them as the edit, the filter and the
    // selection allow.
    FileExt_btnAdd->setEnabled(false);
    FileExt_btnDelete->setEnabled(false);
    grid->addWidget(new QLabel("Language Filter"), 0, 0);
    grid->addWidget(FileExt_cboLanguage, 1, 0);
    grid->addWidget(new QLabel("Associated File Extentions"), 2, 0);
    // The list spans rows 3 to 6 of column 0, while the delete and add controls stack in column 1
    // beside it.
    grid->addWidget(FileExt_Listbox, 3, 0, 4, 1);
    grid->addWidget(new QLabel("<-- Select Extension to Delete -->"), 3, 1);
    grid->addWidget(FileExt_btnDelete, 4, 1);
    grid->addWidget(new QLabel("New File Extension"), 5, 1);
    grid->addWidget(vareNewExt, 6, 1);
    grid->addWidget(FileExt_btnAdd, 7, 1);
    // activated fires only on a user's choice, not on setCurrentIndex, so InitFileExtPage's reset
    // does not run FileExt_cboLanguageSelect.
    connect(FileExt_cboLanguage, &QComboBox::activated, this,
            [this] { FileExt_cboLanguageSelect(); });
    connect(FileExt_Listbox, &QListWidget::itemSelectionChanged, this,
            [this] { UpdateFileExtPage(); });
    // Every edit of the text reruns UpdateFileExtPage, so Add follows the trimmed text.
    connect(vareNewExt, &QLineEdit::textChanged, this, [this] { UpdateFileExtPage(); });
    connect(FileExt_btnAdd, &QPushButton::clicked, this, [this] { FileExt_btnAddClick(); });
    connect(FileExt_btnDelete, &QPushButton::clicked, this, [this] { FileExt_btnDeleteClick(); });
    return page;
}

QWidget* TfrmOptions::PVT_MakeLanguagePage() {
    auto* page = Named(new QWidget, "pageLanguage");
    auto* grid = new QGridLayout(page);
    Language_cboDefaultHighlight = Named(new QComboBox, "Language_cboDefaultHighlight");
    Language_cboDefaultHighlight->setToolTip(
        "Set default language for when editor can not tell based on file extension.");
    Language_List = Named(new QListWidget, "Language_List");
    Language_vareNew = Named(new QLineEdit, "Language_vareNew");
    Language_vareNewDesc = Named(new QLineEdit, "Language_vareNewDesc");
    Language_btnAdd = Named(new QPushButton("Add New Language"), "Language_btnAdd");
    Language_btnDelete = Named(new QPushButton("Delete Language"), "Language_btnDelete");
    Language_btnAdd->setEnabled(false);
    Language_btnDelete->setEnabled(false);
    grid->addWidget(new QLabel("Default Syntax Highlight"), 0, 0);
    grid->addWidget(Language_cboDefaultHighlight, 1, 0);
    grid->addWidget(new QLabel("Languages"), 2, 0);
    // The list spans rows 3 to 8 beside the delete, name, description and add controls.
    grid->addWidget(Language_List, 3, 0, 6, 1);
    grid->addWidget(new QLabel("<-- Select Language to Delete -->"), 3, 1);
    grid->addWidget(Language_btnDelete, 4, 1);
    grid->addWidget(new QLabel("New Language Short Name"), 5, 1);
    grid->addWidget(Language_vareNew, 6, 1);
    grid->addWidget(new QLabel("New Language Description"), 7, 1);
    grid->addWidget(Language_vareNewDesc, 8, 1);
    grid->addWidget(Language_btnAdd, 9, 1);
    // activated fires only on a user's choice, so InitLanguagePage's setCurrentIndex does not
    // rewrite saDefaultLang.
    connect(Language_cboDefaultHighlight, &QComboBox::activated, this,
            [this] { Language_cboDefaultHighlightChange(); });
    connect(Language_List, &QListWidget::itemSelectionChanged, this,
            [this] { UpdateLanguagePage(); });
    connect(Language_vareNew, &QLineEdit::textChanged, this, [this] { UpdateLanguagePage(); });
    connect(Language_btnAdd, &QPushButton::clicked, this, [this] { Language_btnAddClick(); });
    connect(Language_btnDelete, &QPushButton::clicked, this, [this] { Language_btnDeleteClick(); });
    return page;
}

void TfrmOptions::InitAllPages() {
    {
        // Blocks the filter's signals during the refill, so clearing and resetting it does not run
        // cboLanguageChange. InitSyntaxPage below runs once instead.
        const QSignalBlocker block(cboLanguage);
        cboLanguage->clear();
        cboLanguage->addItems(Sorted(LanguageNames()));
        // Index -1 leaves no language chosen, so the Syntax page enters no panel until the user
        // picks one.
        cboLanguage->setCurrentIndex(-1);
    }
    InitFileExtPage();
    InitLanguagePage();
    InitSyntaxPage();
}

// The extensions of the language chosen in the filter, sorted.
void TfrmOptions::PVT_ListExtensions() {
    FileExt_Listbox->clear();
    // FoundItem_saValue both checks the display name and moves LangXDL's cursor to it, and
    // Item_saName then reads that item's short name. For example, a display name whose short name
    // is N lists the value of every ExtXDL item named N.
    if (FileExt_cboLanguage->currentIndex() < 0 ||
        !TempOptions->LangXDL.FoundItem_saValue(saFromQs(FileExt_cboLanguage->currentText()))) {
        return;
    }
    const std::string name = TempOptions->LangXDL.Item_saName();
    QStringList exts;
    VFC_XDL& map = TempOptions->ExtXDL;
    for (bool ok = map.MoveFirst(); ok; ok = map.MoveNext()) {
        if (map.Item_saName() == name) {
            exts << qsFromBytes(map.Item_saValue());
        }
    }
    FileExt_Listbox->addItems(Sorted(exts));
}

void TfrmOptions::InitFileExtPage() {
    FileExt_cboLanguage->clear();
    FileExt_cboLanguage->addItems(Sorted(LanguageNames()));
    // With the filter reset, PVT_ListExtensions empties the list and Add stays disabled until a
    // language is chosen.
    FileExt_cboLanguage->setCurrentIndex(-1);
    PVT_ListExtensions();
    UpdateFileExtPage();
}

void TfrmOptions::UpdateFileExtPage() {
    // Add needs a non-blank extension and a chosen language. Text of only spaces trims to empty
    // and keeps Add off.
    FileExt_btnAdd->setEnabled(!saTrimmed(vareNewExt).empty() &&
                               FileExt_cboLanguage->currentIndex() >= 0);
    FileExt_btnDelete->setEnabled(!FileExt_Listbox->selectedItems().isEmpty());
}

void TfrmOptions::FileExt_cboLanguageSelect() {
    // An unknown name leaves the list showing what it showed before.
    if (TempOptions->LangXDL.FoundItem_saValue(saFromQs(FileExt_cboLanguage->currentText()))) {
        PVT_ListExtensions();
        UpdateFileExtPage();
    }
}

void TfrmOptions::FileExt_btnAddClick() {
    const std::string ext = saTrimmed(vareNewExt);
    // The edit shows the trimmed text before the checks, so a refused entry appears exactly as it
    // was tested.
    vareNewExt->setText(qsFromBytes(ext));
    // An empty reply accepts the extension. Any other text is shown as the reason, and nothing is
    // added.
    const std::string refusal = saRefuseExtension(*TempOptions, ext);
    if (!refusal.empty()) {
        PVT_Message(refusal);
        return;
    }
    // Looks up the filter's language again, which also places LangXDL's cursor for the Item_saName
    // read on the next line.
    if (FileExt_cboLanguage->currentIndex() < 0 ||
        !TempOptions->LangXDL.FoundItem_saValue(saFromQs(FileExt_cboLanguage->currentText()))) {
        PVT_Message("ERROR: 201008150336 - Unable to place new extension.");
        return;
    }
    // Each extension is stored as one ExtXDL item: the language's short name as its name and the
    // extension as its value.
    TempOptions->ExtXDL.AppendItem_saName_N_saValue(TempOptions->LangXDL.Item_saName(), ext);
    PVT_ListExtensions();
    vareNewExt->clear();
    UpdateFileExtPage();
}

void TfrmOptions::FileExt_btnDeleteClick() {
    const QList<QListWidgetItem*> selected = FileExt_Listbox->selectedItems();
    // The selected extension is found by its text alone across all of ExtXDL, not only under the
    // filtered language. The item FoundItem_saValue lands on is the one deleted.
    if (!selected.isEmpty() &&
        TempOptions->ExtXDL.FoundItem_saValue(saFromQs(selected[0]->text()))) {
        TempOptions->ExtXDL.DeleteItem();
    }
    PVT_ListExtensions();
    UpdateFileExtPage();
}

void TfrmOptions::InitLanguagePage() {
    Language_vareNew->clear();
    Language_vareNewDesc->clear();
    Language_cboDefaultHighlight->clear();
    Language_List->clear();
    // chosen becomes the combo position of the first language whose short name equals
    // saDefaultLang. When none matches it stays -1, and the combo shows no choice.
    int chosen = -1;
    VFC_XDL& langs = TempOptions->LangXDL;
    for (bool ok = langs.MoveFirst(); ok; ok = langs.MoveNext()) {
        if (chosen < 0 && langs.Item_saName() == TempOptions->saDefaultLang) {
            // This combo keeps LangXDL's order unsorted, so its count at this point equals the
            // position of the item being added.
            chosen = Language_cboDefaultHighlight->count();
        }
        Language_cboDefaultHighlight->addItem(qsFromBytes(langs.Item_saValue()));
    }
    Language_cboDefaultHighlight->setCurrentIndex(chosen);
    // The Languages list also keeps LangXDL's order, unlike the two sorted filters.
    Language_List->addItems(LanguageNames());
    UpdateLanguagePage();
}

void TfrmOptions::UpdateLanguagePage() {
    // Add needs only a short name; an empty description takes the name.
    Language_btnAdd->setEnabled(!saTrimmed(Language_vareNew).empty());
    Language_btnDelete->setEnabled(!Language_List->selectedItems().isEmpty());
}

void TfrmOptions::Language_cboDefaultHighlightChange() {
    if (Language_cboDefaultHighlight->currentIndex() >= 0 &&
        TempOptions->LangXDL.FoundItem_saValue(
            saFromQs(Language_cboDefaultHighlight->currentText()))) {
        // Stores the short name of the chosen language, not the description the combo shows.
        TempOptions->saDefaultLang = TempOptions->LangXDL.Item_saName();
    }
    UpdateLanguagePage();
}

void TfrmOptions::Language_btnAddClick() {
    const std::string name = saTrimmed(Language_vareNew);
    Language_vareNew->setText(qsFromBytes(name));
    // A blank description falls back to the name, so a new language always has a display name.
    std::string desc = saTrimmed(Language_vareNewDesc);
    if (desc.empty()) {
        desc = name;
    }
    // An empty reply accepts the name and description. Any other text is shown, and nothing is
    // added.
    const std::string refusal = saRefuseLanguage(*TempOptions, name, desc);
    if (!refusal.empty()) {
        PVT_Message(refusal);
        return;
    }
    // The description edit is rewritten only once the language is accepted.
    Language_vareNewDesc->setText(qsFromBytes(desc));
    VFC_XDL& langs = TempOptions->LangXDL;
    langs.AppendItem_saName_N_saValue(name, desc);
    // A new TQXLangOptions, built from the name and the current item's Item_saDesc, is attached to
    // LangXDL's current item through Item_lpPTR.
    langs.Item_lpPTR(new TQXLangOptions(name, langs.Item_saDesc()));
    // Refills both filters, the Languages page and the Syntax page, so the new language shows
    // everywhere.
    InitAllPages();
}

void TfrmOptions::Language_btnDeleteClick() {
    const QList<QListWidgetItem*> selected = Language_List->selectedItems();
    VFC_XDL& langs = TempOptions->LangXDL;
    if (!selected.isEmpty() && langs.FoundItem_saValue(saFromQs(selected[0]->text()))) {
        // The language's settings object is deleted here. TempSyntax is cleared first if it points
        // at that object, so it does not refer to freed settings.
        auto* lang = TQXEditorOptions::LangOptionsOf(langs.lpItem);
        if (lang == TempSyntax) {
            TempSyntax = nullptr;
        }
        delete lang;
        // The item's pointer is cleared before DeleteItem, so the list item no longer refers to
        // the deleted object.
        langs.Item_lpPTR(nullptr);
        langs.DeleteItem();
    }
    // Only LangXDL changes here; ExtXDL is not touched before the pages are refilled.
    InitAllPages();
}
