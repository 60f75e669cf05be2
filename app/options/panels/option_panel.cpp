/*
 * Builds, for one options tree node, a form of edit controls bound to that node's items, and
 * writes the controls back into the items' fields. Enter drops whatever was shown and creates a
 * fresh body widget. It makes one control per item through PVT_MakeControl and records each item
 * and control pair in PVT_Bound; a check-list node instead gets a single list recorded with a null
 * item. Leave runs every pair through PVT_StoreControl, then Drop deletes the body, which owns
 * every control, and clears the pairs so no control pointer outlives it. Attribute panels add a
 * sample label that follows their colour and style controls, and font panels add a button that
 * runs the replaceable FontPicker and puts its choice back into the controls.
 */
#include "app/options/panels/option_panel.h"

#include "app/dialogs/frmyesno.h"
#include "platform/apply/colors.h"
#include "platform/widgets/color_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString Qs(const std::string& P_SA) {
    return qsFromBytes(P_SA);
}
} // namespace

// The title label sits outside the body, so Drop only clears its text. The panel starts hidden
// until Enter.
TOptionPanel::TOptionPanel(QWidget* P_PARENT) : QWidget(P_PARENT) {
    PVT_Layout = new QVBoxLayout(this);
    PVT_Title = new QLabel(this);
    PVT_Title->setObjectName("panelLabel");
    PVT_Layout->addWidget(PVT_Title);
    hide();
}

std::function<bool(QFont&, QWidget*)>& TOptionPanel::FontPicker() {
    // A function-local static gives one picker per process, replaceable through the returned
    // reference. The default writes into P_FONT only when the dialog is confirmed.
    static std::function<bool(QFont&, QWidget*)> pick = [](QFont& P_FONT, QWidget* P_PARENT) {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, P_FONT, P_PARENT);
        if (ok) {
            P_FONT = f;
        }
        return ok;
    };
    return pick;
}

// Linear search over the bound pairs that skips the check list's null item; when captions repeat,
// the first match wins.
QWidget* TOptionPanel::Control(const std::string& P_SACAPTION) const {
    for (const Bound& b : PVT_Bound) {
        if (b.Item && b.Item->saCaption == P_SACAPTION) {
            return b.Control;
        }
    }
    return nullptr;
}

QWidget* TOptionPanel::PVT_MakeControl(const TOptItem& P_ITEM, const TOptTarget& P_FIELD) {
    switch (P_ITEM.eKind) {
    case TOptKind::Check: {
        auto* box = new QCheckBox(Qs(P_ITEM.saCaption));
        // Any nonzero field value shows as checked.
        box->setChecked(iFieldValue(P_FIELD) != 0);
        return box;
    }
    case TOptKind::Number:
    case TOptKind::Text:
        // Number and Text share a line edit; saFieldText turns the field into text according to
        // the kind.
        return new QLineEdit(Qs(saFieldText(P_ITEM.eKind, P_FIELD)));
    case TOptKind::List: {
        auto* list = new QComboBox;
        for (const TQXEnumName& e : P_ITEM.Choices) {
            list->addItem(QString::fromLatin1(e.saName), e.iValue);
        }
        // Selects the choice whose data equals the field value. When none matches, findData gives
        // -1 and nothing is selected, which PVT_StoreControl handles through iNoChoice.
        list->setCurrentIndex(list->findData(static_cast<int>(iFieldValue(P_FIELD))));
        return list;
    }
    case TOptKind::Color: {
        auto* box = new ColorBox;
        box->SetColor(static_cast<int32_t>(iFieldValue(P_FIELD)));
        return box;
    }
    case TOptKind::Words: {
        auto* memo = new QPlainTextEdit(Qs(saFieldText(P_ITEM.eKind, P_FIELD)));
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        return memo;
    }
    case TOptKind::FontName: {
        auto* names = new QComboBox;
        names->setEditable(true);
        // "default" is always item 0. A stored name such as "Mono" becomes item 1 and is selected;
        // an empty name or "default" leaves item 0 selected.
        names->addItem("default");
        const std::string name = saFieldText(P_ITEM.eKind, P_FIELD);
        if (!name.empty() && name != "default") {
            names->addItem(Qs(name));
        }
        names->setCurrentIndex(names->count() - 1);
        return names;
    }
    }
    return nullptr;
}

void TOptionPanel::Enter(const TOptNode& P_NODE, const TOptOwners& P_OWNERS) {
    // Any previous node's controls are discarded unstored, so callers store them with Leave first.
    Drop();
    PVT_Node = &P_NODE;
    PVT_Owners = P_OWNERS;
    PVT_Title->setText(Qs(P_NODE.saTitle.empty() ? P_NODE.saCaption : P_NODE.saTitle));
    PVT_Title->setToolTip(Qs(P_NODE.saHint));
    // Every control goes under this new body, so deleting it in Drop frees them all at once.
    PVT_Body = new QWidget(this);
    PVT_Layout->addWidget(PVT_Body, 1);
    if (P_NODE.ePanel == TOptPanel::CheckList) {
        auto* layout = new QVBoxLayout(PVT_Body);
        auto* list = new QListWidget;
        list->setObjectName("panelCheckList");
        for (const TOptItem& item : P_NODE.Items) {
            auto* entry = new QListWidgetItem(Qs(item.saCaption), list);
            entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
            entry->setCheckState(iFieldValue(item.Field(P_OWNERS)) ? Qt::Checked : Qt::Unchecked);
        }
        // Entries end up sorted by caption; PVT_StoreControl matches them back by caption, so the
        // order does not matter.
        list->sortItems();
        layout->addWidget(list);
        // The null item marks this pair as the check list for PVT_StoreControl.
        PVT_Bound.push_back({nullptr, list});
    } else {
        auto* form = new QFormLayout(PVT_Body);
        for (const TOptItem& item : P_NODE.Items) {
            QWidget* control = PVT_MakeControl(item, item.Field(P_OWNERS));
            control->setObjectName(Qs(item.saCaption));
            // Single panels and check boxes get no row label; a check box already shows its
            // caption beside the box.
            const bool bLabelled =
                P_NODE.ePanel != TOptPanel::Single && item.eKind != TOptKind::Check;
            if (bLabelled) {
                form->addRow(Qs(item.saCaption), control);
            } else {
                form->addRow(control);
            }
            // Points into P_NODE.Items, so it stays valid only while that node lives; Drop clears
            // it.
            PVT_Bound.push_back({&item, control});
        }
        if (P_NODE.ePanel == TOptPanel::Attri) {
            PVT_Sample = new QLabel("Sample: if (x > 10) { y = \"text\"; } // 123");
            PVT_Sample->setAutoFillBackground(true);
            form->addRow(PVT_Sample);
            // Connected only after all controls are bound, because PVT_UpdateSample looks each one
            // up by caption.
            for (const Bound& b : PVT_Bound) {
                if (auto* box = qobject_cast<ColorBox*>(b.Control)) {
                    connect(box, &QComboBox::currentIndexChanged, this,
                            &TOptionPanel::PVT_UpdateSample);
                } else if (auto* check = qobject_cast<QCheckBox*>(b.Control)) {
                    connect(check, &QCheckBox::toggled, this, &TOptionPanel::PVT_UpdateSample);
                }
            }
            PVT_UpdateSample();
        }
        if (P_NODE.ePanel == TOptPanel::Font) {
            auto* button = new QPushButton("Font Dialog...");
            button->setObjectName("panelfont_btn");
            connect(button, &QPushButton::clicked, this, &TOptionPanel::PVT_FontDialog);
            form->addRow(button);
        }
    }
    show();
}

void TOptionPanel::PVT_StoreControl(const Bound& P_B) {
    if (!P_B.Item) {
        // The check list: each entry finds its switch by caption, so sorting does not matter.
        auto* list = static_cast<QListWidget*>(P_B.Control);
        for (int i = 0; i < list->count(); ++i) {
            const std::string caption = saFromQs(list->item(i)->text());
            for (const TOptItem& item : PVT_Node->Items) {
                if (item.saCaption == caption) {
                    SetFieldValue(item.Field(PVT_Owners),
                                  list->item(i)->checkState() == Qt::Checked);
                }
            }
        }
        return;
    }
    const TOptItem& item = *P_B.Item;
    const TOptTarget field = item.Field(PVT_Owners);
    switch (item.eKind) {
    case TOptKind::Check:
        SetFieldValue(field, static_cast<QCheckBox*>(P_B.Control)->isChecked());
        break;
    case TOptKind::Number:
    case TOptKind::Text:
        StoreFieldText(item.eKind, field, saFromQs(static_cast<QLineEdit*>(P_B.Control)->text()));
        break;
    case TOptKind::List: {
        auto* list = static_cast<QComboBox*>(P_B.Control);
        if (list->currentIndex() >= 0) {
            SetFieldValue(field, list->currentData().toInt());
        } else if (item.iNoChoice) {
            SetFieldValue(field, *item.iNoChoice);
        }
        break;
    }
    case TOptKind::Color:
        SetFieldValue(field, static_cast<ColorBox*>(P_B.Control)->Color());
        break;
    case TOptKind::Words:
        StoreFieldText(item.eKind, field,
                       saFromQs(static_cast<QPlainTextEdit*>(P_B.Control)->toPlainText()));
        break;
    case TOptKind::FontName: {
        auto* names = static_cast<QComboBox*>(P_B.Control);
        // Stores empty only when item 0 is selected and its text is still "default". Typing "Mono"
        // into the editable box at index 0 changes currentText, so "Mono" is stored.
        const bool bDefault =
            names->currentIndex() == 0 && names->currentText() == names->itemText(0);
        StoreFieldText(item.eKind, field,
                       bDefault ? std::string() : saFromQs(names->currentText()));
        break;
    }
    }
}

void TOptionPanel::Leave() {
    // With no node shown, Leave stores nothing and only drops.
    if (PVT_Node) {
        for (const Bound& b : PVT_Bound) {
            PVT_StoreControl(b);
        }
    }
    Drop();
}

void TOptionPanel::Drop() {
    hide();
    // The pairs and the sample pointer are cleared because the body deleted below owns those
    // widgets.
    PVT_Bound.clear();
    PVT_Node = nullptr;
    PVT_Sample = nullptr;
    PVT_Title->clear();
    PVT_Title->setToolTip({});
    delete PVT_Body;
    PVT_Body = nullptr;
}

// The attribute as it will look: its colours and style over the editor's background and font.
void TOptionPanel::PVT_UpdateSample() {
    // PVT_Owners.Editor is dereferenced, so attribute panels must be entered with an editor owner.
    const TQXEditorOptions& ed = *PVT_Owners.Editor;
    // A colour that gives an invalid QColor falls back to the editor's own colour: Color for the
    // background, Font.Color for the foreground.
    auto colour = [this](const char* P_SA, int32_t P_IFALLBACK) {
        const QColor c = ColorToQColor(static_cast<ColorBox*>(Control(P_SA))->Color());
        return c.isValid() ? c : ColorToQColor(P_IFALLBACK);
    };
    auto on = [this](const char* P_SA) {
        return static_cast<QCheckBox*>(Control(P_SA))->isChecked();
    };
    QPalette pal = PVT_Sample->palette();
    pal.setColor(QPalette::Window, colour("Background", ed.Color));
    pal.setColor(QPalette::WindowText, colour("Foreground", ed.Font.Color));
    PVT_Sample->setPalette(pal);
    // Starts from the panel's font; the editor's font name and size replace it only when they are
    // set.
    QFont f = font();
    if (!ed.Font.Name.empty()) {
        f.setFamily(Qs(ed.Font.Name));
    }
    if (ed.Font.Size > 0) {
        f.setPointSize(ed.Font.Size);
    }
    f.setBold(on("Style: Bold"));
    f.setItalic(on("Style: Italic"));
    f.setStrikeOut(on("Style: Strike Out"));
    f.setUnderline(on("Style: Underline"));
    PVT_Sample->setFont(f);
}

// The font dialog starts from the panel's values and, when confirmed, puts its choice back into
// the panel; the setting changes only when the node is left.
void TOptionPanel::PVT_FontDialog() {
    // Expects the font node to have items captioned "Name", "Size", "Bold", "Italic", "Strike Out"
    // and "Underline"; Control returns null for a missing one.
    auto* names = static_cast<QComboBox*>(Control("Name"));
    auto* size = static_cast<QLineEdit*>(Control("Size"));
    auto check = [this](const char* P_SA) { return static_cast<QCheckBox*>(Control(P_SA)); };
    QFont f = font();
    // Index 0 is "default", which keeps the panel's own family.
    if (names->currentIndex() != 0) {
        f.setFamily(names->currentText());
    }
    if (size->text().toInt() > 0) {
        f.setPointSize(size->text().toInt());
    }
    f.setBold(check("Bold")->isChecked());
    f.setItalic(check("Italic")->isChecked());
    f.setStrikeOut(check("Strike Out")->isChecked());
    f.setUnderline(check("Underline")->isChecked());
    if (!FontPicker()(f, this)) {
        return;
    }
    // Item 1 holds the chosen family: it is added when only "default" exists, otherwise its text
    // is replaced.
    if (names->count() < 2) {
        names->addItem(f.family());
    }
    names->setItemText(1, f.family());
    names->setCurrentIndex(1);
    size->setText(QString::number(f.pointSize()));
    check("Bold")->setChecked(f.bold());
    check("Italic")->setChecked(f.italic());
    check("Strike Out")->setChecked(f.strikeOut());
    check("Underline")->setChecked(f.underline());
}
