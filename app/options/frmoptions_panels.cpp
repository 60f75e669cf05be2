// The options dialog's "Editor" and "Syntax" pages: a tree of settings on each, and the panel
// beside it that edits the selected node.
#include "app/dialogs/frmyesno.h"
#include "app/options/frmoptions.h"
#include "app/options/panels/option_panel.h"
#include "features/options/option_nodes.h"
#include "settings/editor_options.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Editor nodes carry negative tags and Syntax nodes positive ones, so a tag kept from one page
// never selects a panel on the other.
int iEditorTag(size_t P_I) {
    // Index 0 gives -1 and index 2 gives -3. Subtracting one keeps the first Editor node off tag
    // 0, which the Syntax section headers carry.
    return -static_cast<int>(P_I) - 1;
}

QTreeWidget* MakeTree(const char* P_SANAME) {
    auto* tree = new QTreeWidget;
    tree->setObjectName(P_SANAME);
    tree->setHeaderHidden(true);
    return tree;
}

// The tag is kept under Qt::UserRole in column 0; PanelPageEnter reads it back into
// i8PanelNodeSelIndex to choose the syntax panel.
QTreeWidgetItem* Node(const std::string& P_SACAPTION, int P_ITAG) {
    auto* item = new QTreeWidgetItem(QStringList{qsFromBytes(P_SACAPTION)});
    item->setData(0, Qt::UserRole, P_ITAG);
    return item;
}
} // namespace

QWidget* TfrmOptions::PVT_MakeEditorPage() {
    auto* page = new QWidget;
    page->setObjectName("pageEditor");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("General Editor Behavior and Color Configuration"));
    Editor_Tree = MakeTree("Editor_Tree");
    const std::vector<TOptNode>& nodes = EditorNodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        Editor_Tree->addTopLevelItem(Node(nodes[i].saCaption, iEditorTag(i)));
    }
    layout->addWidget(Editor_Tree);
    // Leave comes first so the old node's edits are stored; Panel->Enter begins with Drop, which
    // would discard them unstored.
    connect(Editor_Tree, &QTreeWidget::currentItemChanged, this, [this] {
        PanelPageLeave();
        PanelPageEnter();
    });
    return page;
}

QWidget* TfrmOptions::PVT_MakeSyntaxPage() {
    auto* page = new QWidget;
    page->setObjectName("pageSyntax");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("Language Specific Syntax and Color Configuration"));
    auto* row = new QHBoxLayout;
    Syntax_Tree = MakeTree("Syntax_Tree");
    Syntax_lblHelp = new QLabel(
        "You need to have a Language selected in the drop down list that is on the bottom of "
        "this window to the left of the save button. If you do not have any languages in that "
        "list you can go to the languages tab and create one yourself.");
    Syntax_lblHelp->setObjectName("Syntax_lblHelp");
    Syntax_lblHelp->setWordWrap(true);
    row->addWidget(Syntax_Tree, 1);
    row->addWidget(Syntax_lblHelp, 1);
    layout->addLayout(row);
    connect(Syntax_Tree, &QTreeWidget::currentItemChanged, this, [this] {
        PanelPageLeave();
        PanelPageEnter();
    });
    return page;
}

// Drops without storing, and shows the help label again so the Syntax page shows the hint while no
// panel is open.
void TfrmOptions::HidePanels() {
    Panel->Drop();
    Syntax_lblHelp->show();
}

void TfrmOptions::InitSyntaxPage() {
    // The tree is only emptied here; PanelPageEnter refills it from TempSyntax's name while the
    // flag is set, then clears the flag.
    if (bMakeNewSyntaxTree) {
        // Emptying the tree is no selection change the user made.
        const QSignalBlocker block(Syntax_Tree);
        Syntax_Tree->clear();
    }
}

void TfrmOptions::PVT_BuildSyntaxTree(const std::string& P_SANAME) {
    // Blocked so that clearing and refilling fire no currentItemChanged, which would run
    // PanelPageLeave and PanelPageEnter in the middle of the build.
    const QSignalBlocker block(Syntax_Tree);
    Syntax_Tree->clear();
    for (const TSyntaxSection& section : SyntaxTree(P_SANAME)) {
        // Section headers carry tag 0; each child carries its own tag, which PanelPageEnter later
        // passes to SyntaxNode.
        QTreeWidgetItem* top = Node(section.saCaption, 0);
        for (const TSyntaxChild& child : section.Children) {
            top->addChild(Node(child.saCaption, child.iTag));
        }
        Syntax_Tree->addTopLevelItem(top);
    }
    Syntax_Tree->expandAll();
}

void TfrmOptions::PanelPageEnter() {
    // PanelPageLeave checks this page name to decide whether to store, then clears it.
    saPanelPage = PVT_saActivePage();
    const bool bEditor = saPanelPage == "Editor";
    QTreeWidget* tree = bEditor ? Editor_Tree : Syntax_Tree;
    // On the Syntax page with no language selected (index -1), nothing is read, so the caption,
    // tag and TempSyntax keep their previous values.
    if (bEditor || cboLanguage->currentIndex() >= 0) {
        if (QTreeWidgetItem* item = tree->currentItem()) {
            saPanelNode = saFromQs(item->text(0));
            i8PanelNodeSelIndex = item->data(0, Qt::UserRole).toInt();
        }
        if (!bEditor &&
            TempOptions->LangXDL.FoundItem_saValue(saFromQs(cboLanguage->currentText()))) {
            TempSyntax = TQXEditorOptions::LangOptionsOf(TempOptions->LangXDL.lpItem);
        }
    }
    // Editor nodes are matched by caption, not tag. Each matching node gets Enter, and each call
    // drops the one before, so the last match stays shown.
    if (bEditor) {
        for (const TOptNode& node : EditorNodes()) {
            if (node.saCaption == saPanelNode) {
                Panel->Enter(node, {TempOptions, nullptr});
            }
        }
        return;
    }
    // No panel opens here and the help label stays visible; PanelPageLeave also skips storing
    // while TempSyntax is null.
    if (!TempSyntax) {
        PVT_Message("panelpageenter: tempSyntax = nil!");
        return;
    }
    if (bDebug) {
        PVT_Message("panelpageenter - syntax name: " + TempSyntax->saName +
                    " value:" + TempSyntax->saValue);
    }
    if (bMakeNewSyntaxTree) {
        PVT_BuildSyntaxTree(TempSyntax->saName);
        bMakeNewSyntaxTree = false;
    }
    // When SyntaxNode gives no node, the panel stays hidden and the help label stays shown.
    if (const TOptNode* node = SyntaxNode(static_cast<int>(i8PanelNodeSelIndex))) {
        Panel->Enter(*node, {TempOptions, TempSyntax});
        Syntax_lblHelp->hide();
    }
}

void TfrmOptions::PanelPageLeave() {
    // Storing happens only after an enter has recorded a page. The page name is cleared at the
    // end, so a second Leave in a row stores nothing.
    bool bStore = saPanelPage == "Editor" || saPanelPage == "Syntax";
    if (saPanelPage == "Syntax" && !TempSyntax) {
        PVT_Message("panelpageleave: tempSyntax = nil!");
        bStore = false;
    } else if (saPanelPage == "Syntax" && bDebug) {
        PVT_Message("panelpageleave - syntax: " + TempSyntax->saName);
    }
    if (bStore) {
        Panel->Leave();
    }
    // Runs whether or not the panel stored, leaving the panel hidden and the help label shown.
    HidePanels();
    saPanelPage.clear();
}
