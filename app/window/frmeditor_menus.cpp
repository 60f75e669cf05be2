// The main menu and the popup menu of the language editors: captions, order, hints and
// separators. What the items do is the command table's business (commands.cpp).
#include "app/editing/convert.h"
#include "app/window/frmeditor.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Builds one menu item from Latin-1 byte strings and gives it the object name, so a lookup by name
// finds the action itself. The caller keeps the returned pointer in the window's field for that
// item.
QAction* AddItem(QMenu* P_MENU, const char* P_SANAME, const char* P_SACAPTION,
                 const char* P_SAHINT = nullptr) {
    QAction* a = P_MENU->addAction(QString::fromLatin1(P_SACAPTION));
    a->setObjectName(QString::fromLatin1(P_SANAME));
    // The hint is optional: with nullptr, the tooltip and the status tip stay empty. A hint such
    // as "CNTL + X" is only text here, because no shortcut is set on the action.
    if (P_SAHINT) {
        a->setToolTip(QString::fromLatin1(P_SAHINT));
        a->setStatusTip(QString::fromLatin1(P_SAHINT));
    }
    return a;
}

// The menu and the action that shows it on the bar both get the same name, so a lookup by that
// name finds one or the other, depending on the type asked for.
QMenu* AddMenu(QMenuBar* P_BAR, const char* P_SANAME, const char* P_SACAPTION) {
    QMenu* m = P_BAR->addMenu(QString::fromLatin1(P_SACAPTION));
    m->setObjectName(QString::fromLatin1(P_SANAME));
    m->menuAction()->setObjectName(QString::fromLatin1(P_SANAME));
    return m;
}

} // namespace

// Each menu appears on the bar, and each item in its menu, in the order of these calls, so moving
// a call moves the entry. The mnu* fields must be filled here before any code uses them.
void TfrmEditor::PVT_BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("mnuMain");

    // The "&" before a letter makes that letter the mnemonic, so Alt+F opens this menu. A caption
    // with no "&" gets no mnemonic.
    mnuFile = AddMenu(bar, "mnuFile", "&File");
    mnuFile_New = AddItem(mnuFile, "mnuFile_New", "&New");
    mnuFile_Open = AddItem(mnuFile, "mnuFile_Open", "&Open");
    mnuFile_OpenSameDir = AddItem(mnuFile, "mnuFile_OpenSameDir", "Open from same &folder...");
    mnuFile->addSeparator();
    mnuFile_Revert = AddItem(mnuFile, "mnuFile_Revert", "&Revert");
    mnuFile->addSeparator();
    mnuFile_Save = AddItem(mnuFile, "mnuFile_Save", "&Save");
    mnuFile_SaveAs = AddItem(mnuFile, "mnuFile_SaveAs", "Save &As...");
    mnuFile->addSeparator();
    mnuFile_Print = AddItem(mnuFile, "mnuFile_Print", "&Print...");
    mnuFile->addSeparator();
    mnuFile_DocInfo = AddItem(mnuFile, "mnuFile_DocInfo", "&Document Info");
    mnuFile->addSeparator();
    mnuFile_Exit = AddItem(mnuFile, "mnuFile_Exit", "Exit");

    mnuVare = AddMenu(bar, "mnuVare", "&Vare");
    mnuVare_Undo = AddItem(mnuVare, "mnuVare_Undo", "Undo");
    mnuVare_Redo = AddItem(mnuVare, "mnuVare_Redo", "Redo");
    mnuVare_Cut = AddItem(mnuVare, "mnuVare_Cut", "&Cut", "CNTL + X");
    mnuVare_Copy = AddItem(mnuVare, "mnuVare_Copy", "&Copy", "CNTL + C");
    mnuVare_Paste = AddItem(mnuVare, "mnuVare_Paste", "&Paste", "CNTL + V");
    mnuVare_SelectAll = AddItem(mnuVare, "mnuVare_SelectAll", "Select &All");
    mnuVare_UpCase = AddItem(mnuVare, "mnuVare_UpCase", "Change to &Uppercase");
    mnuVare_LoCase = AddItem(mnuVare, "mnuVare_LoCase", "Change to &Lowercase");
    mnuVare_ProperCase = AddItem(mnuVare, "mnuVare_ProperCase", "&Proper Case");
    mnuVare_Find = AddItem(mnuVare, "mnuVare_Find", "&Find...");
    mnuVare_FindPrevious =
        AddItem(mnuVare, "mnuVare_FindPrevious", "Find &Previous...", "SHIFT + F3");
    mnuVare_FindNext = AddItem(mnuVare, "mnuVare_FindNext", "Find &Next...", "F3");
    mnuVare_Replace = AddItem(mnuVare, "mnuVare_Replace", "R&eplace", "CNTL + H");
    mnuVare_GotoLine = AddItem(mnuVare, "mnuVare_GotoLine", "&Go to line number...");
    mnuVare_InsertFile = AddItem(mnuVare, "mnuVare_InsertFile", "&Insert File");

    mnuTools = AddMenu(bar, "mnuTools", "&Tools");
    // A submenu made with QMenu::addMenu gets no name of its own, so both the submenu and its
    // action are named by hand, as AddMenu does for the bar's menus.
    mnuTools_Macros = mnuTools->addMenu("&Macros");
    mnuTools_Macros->setObjectName("mnuTools_Macros");
    mnuTools_Macros->menuAction()->setObjectName("mnuTools_Macros");
    mnuTools_Macros->addAction("&Begin Recording...");
    // The "&" goes before the last digit. For 1 to 9 the left part is empty, so 3 gives "Macro
    // &3". For 10 the left part is "1", so the caption is "Macro 1&0" and its mnemonic is 0.
    for (int i = 1; i <= 10; ++i) {
        const QString n = QString::number(i);
        mnuTools_Macros->addAction("Macro " + n.left(n.size() - 1) + "&" + n.right(1));
    }
    // Hiding the submenu's action removes the whole submenu from Tools, while its items stay in
    // place inside it.
    mnuTools_Macros->menuAction()->setVisible(false);
    mnuTools_Beautify = mnuTools->addMenu("&Beautify...");
    mnuTools_Beautify->setObjectName("mnuTools_Beautify");
    mnuTools_Beautify->menuAction()->setObjectName("mnuTools_Beautify");
    mnuBea_SQL = AddItem(mnuTools_Beautify, "mnuBea_SQL", "SQL");
    mnuBea_XML = AddItem(mnuTools_Beautify, "mnuBea_XML", "XML/HTML");
    for (const char* s : {"C", "C++", "PHP"}) {
        mnuTools_Beautify->addAction(QString::fromLatin1(s));
    }
    mnuTools_Beautify->menuAction()->setVisible(false);
    mnuTools_Calculator = AddItem(mnuTools, "mnuTools_Calculator", "Calculator");
    mnuTool_OpenConfig = AddItem(mnuTools, "mnuTool_OpenConfig", "Open &Config File Directly");
    mnuTools_Options = AddItem(mnuTools, "mnuTools_Options", "&Options...");

    mnuRun = AddMenu(bar, "mnuRun", "&Run");
    mnuRun_Compile = AddItem(mnuRun, "mnuRun_Compile", "&Compile");
    mnuRun_Run = AddItem(mnuRun, "mnuRun_Run", "&Run");
    mnuRun_Browser = AddItem(mnuRun, "mnuRun_Browser", "Open In &Browser");
    mnuRun_User1 = AddItem(mnuRun, "mnuRun_User1", "User 1");
    mnuRun_User2 = AddItem(mnuRun, "mnuRun_User2", "User 2");
    mnuRun_User3 = AddItem(mnuRun, "mnuRun_User3", "User 3");
    mnuRun_User4 = AddItem(mnuRun, "mnuRun_User4", "User 4");
    mnuRun_User5 = AddItem(mnuRun, "mnuRun_User5", "User 5");

    mnuHelp = AddMenu(bar, "mnuHelp", "&Help");
    mnuHelp_About = AddItem(mnuHelp, "mnuHelp_About", "&About...");
    mnuHelp_Status = AddItem(mnuHelp, "mnuHelp_Status", "&Status");
    mnuHelp_Update = AddItem(mnuHelp, "mnuHelp_Update", "&Updates...");
    mnuHelp->addSeparator();
    mnuHelp_Feedback = AddItem(mnuHelp, "mnuHelp_Feedback", "Send us &feedback...");
    mnuHelp_BugReport = AddItem(mnuHelp, "mnuHelp_BugReport", "Submit a &Bug Report...");
    mnuHelp->addSeparator();
    mnuHelp_Help = AddItem(mnuHelp, "mnuHelp_Help", "Online &Help ...");
}

// The popup menu has the window as its parent, so Qt deletes it with the window. Its submenu and
// items belong to the popup menu in the same way.
void TfrmEditor::PVT_BuildPopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    mnuPop_Cut = AddItem(PopupMenu1, "mnuPop_Cut", "Cut");
    mnuPop_Copy = AddItem(PopupMenu1, "mnuPop_Copy", "Copy");
    mnuPop_Paste = AddItem(PopupMenu1, "mnuPop_Paste", "Paste");
    mnuPop_SelectAll = AddItem(PopupMenu1, "mnuPop_SelectAll", "Select All");
    mnuPop_Uppercase = AddItem(PopupMenu1, "mnuPop_Uppercase", "Change to Uppercase");
    mnuPop_Lowercase = AddItem(PopupMenu1, "mnuPop_Lowercase", "Change to Lowercase");
    mnuPop_ProperCase = AddItem(PopupMenu1, "mnuPop_ProperCase", "Proper Case");
    PopupMenu1->addSeparator();
    // Unlike AddMenu, only the submenu gets this name here, not its menuAction.
    mnuPop_Convert = PopupMenu1->addMenu("Convert...");
    mnuPop_Convert->setObjectName("mnuPop_Convert");
    mnuPop_HexToInt = AddItem(mnuPop_Convert, "mnuPop_HexToInt", "Hex to Integer");
    mnuPop_IntegerToHex = AddItem(mnuPop_Convert, "mnuPop_IntegerToHex", "Integer to Hex");
    mnuPop_Convert->addAction("Integer to Binary")->setVisible(false);
    mnuPop_Convert->addAction("Binary to Integer")->setVisible(false);
    mnuPop_ColorHex = AddItem(mnuPop_Convert, "mnuPop_ColorHex", "Color (Hex)");
    mnuPop_ColorRGB = AddItem(mnuPop_Convert, "mnuPop_ColorRGB", "Color (RGB)");
    PopupMenu1->addSeparator();
    mnuPop_GotoLine = AddItem(PopupMenu1, "mnuPop_GotoLine", "Go to line number");
    // Runs each time, just before the popup menu appears, so PopupMenu1Popup can set up the items
    // for that showing. With the window as context, the connection ends when the window is
    // destroyed.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(*this); });
}
