// The command table of the main window and the binding of its rows.
#include "app/window/commands.h"

#include "app/beautify/beautify_commands.h"
#include "app/editing/convert.h"
#include "app/editing/goto_line.h"
#include "app/editing/insert_file.h"
#include "app/editing/macros.h"
#include "app/editing/search_replace.h"
#include "app/online/help_commands.h"
#include "app/tools/tools.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"

#include <QAction>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <algorithm>

namespace {

using F = TfrmEditor;
using C = TCommand;
// The null member pointer for a place where a command has no widget; PVT_Widgets and MenuItem test
// for it and skip that place.
constexpr TCommandItem gNone = nullptr;

// The Run menu's commands work with the document's language settings; without them they do
// nothing.
bool bHasLang(const F& P_F) {
    return P_F.QazVare->LangOptions != nullptr;
}

// P_I picks the user command (0 for User1). Only the command half of the pair is run, and without
// language settings the call does nothing.
void RunUser(F& P_F, size_t P_I) {
    if (bHasLang(P_F)) {
        P_F.ExecuteProgram(*UserCommandSettings(*P_F.QazVare->LangOptions, P_I).second);
    }
}

// Rows must follow TCommand's order, because CommandRow indexes the table by the enum's value: a
// row out of place makes every later command read the wrong row. RowOfKey takes the first row that
// holds a key, so a key belongs in one row only.
std::vector<TCommandRow> BuildTable() {
    // clang-format off
    std::vector<TCommandRow> rows = {
        {C::FileNew, &F::mnuFile_New, gNone, &F::tbNew, {Qt::CTRL | Qt::Key_N}, " (Cntl+N)",
         [](F& f) { f.bEditor_FileNew(); }},
        {C::FileOpen, &F::mnuFile_Open, gNone, &F::tbOpen, {Qt::CTRL | Qt::Key_O}, " (Cntl+O)",
         [](F& f) { f.Editor_Open(); }},
        {C::FileOpenSameDir, &F::mnuFile_OpenSameDir, gNone, gNone, {}, "",
         [](F& f) { f.bEditor_FileOpenSameDir(); }},
        {C::FileRevert, &F::mnuFile_Revert, gNone, gNone, {}, "",
         [](F& f) { f.bEditor_FileRevert(); }},
        {C::FileSave, &F::mnuFile_Save, gNone, &F::tbSave, {Qt::CTRL | Qt::Key_S}, " (Cntl+S)",
         [](F& f) { f.Editor_Save(); }},
        {C::FileSaveAs, &F::mnuFile_SaveAs, gNone, &F::tbSaveAs, {}, "",
         [](F& f) { f.bEditor_FileSaveAs(); }},
        {C::FilePrint, &F::mnuFile_Print, gNone, gNone, {Qt::CTRL | Qt::Key_P}, " (Cntl+P)",
         [](F& f) { f.bEditor_Print(); }},
        {C::FileDocInfo, &F::mnuFile_DocInfo, gNone, gNone, {}, "",
         [](F& f) { f.Editor_DocInfo(); }},
        {C::FileExit, &F::mnuFile_Exit, gNone, gNone, {}, " (Alt+F4)",
         [](F& f) { f.mnuFile_ExitClick(); }},
        {C::Undo, &F::mnuVare_Undo, gNone, &F::tbUndo, {}, " (Cntl-Z)",
         [](F& f) { f.bEditor_Undo(); }},
        {C::Redo, &F::mnuVare_Redo, gNone, &F::tbRedo, {Qt::CTRL | Qt::Key_R}, " (Cntl-R)",
         [](F& f) { f.SE->redo(); }},
        {C::Cut, &F::mnuVare_Cut, &F::mnuPop_Cut, &F::tbCut, {}, " (Cntl-X)",
         [](F& f) { f.SE->cut(); }},
        {C::Copy, &F::mnuVare_Copy, &F::mnuPop_Copy, &F::tbCopy, {}, " (Cntl-C)",
         [](F& f) { f.SE->copy(); }},
        {C::Paste, &F::mnuVare_Paste, &F::mnuPop_Paste, &F::tbPaste, {}, " (Cntl-V)",
         [](F& f) { f.SE->paste(); }},
        {C::SelectAll, &F::mnuVare_SelectAll, &F::mnuPop_SelectAll, gNone, {}, "",
         [](F& f) { f.SE->selectAll(); }},
        {C::UpperCase, &F::mnuVare_UpCase, &F::mnuPop_Uppercase, gNone, {Qt::CTRL | Qt::Key_U},
         " (Cntl-U)", Editor_UpperCase},
        {C::LowerCase, &F::mnuVare_LoCase, &F::mnuPop_Lowercase, gNone, {Qt::CTRL | Qt::Key_L},
         " (Cntl-L)", Editor_LowerCase},
        {C::ProperCase, &F::mnuVare_ProperCase, &F::mnuPop_ProperCase, gNone, {}, "",
         Editor_ProperCase},
        {C::HexToInt, gNone, &F::mnuPop_HexToInt, gNone, {}, "",
         mnuPop_HexToIntClick},
        {C::IntegerToHex, gNone, &F::mnuPop_IntegerToHex, gNone, {}, "",
         mnuPop_IntegerToHexClick},
        {C::ColorHex, gNone, &F::mnuPop_ColorHex, gNone, {}, "",
         mnuPop_ColorHexClick},
        {C::ColorRGB, gNone, &F::mnuPop_ColorRGB, gNone, {}, "",
         mnuPop_ColorRGBClick},
        {C::Find, &F::mnuVare_Find, gNone, &F::tbFind, {Qt::CTRL | Qt::Key_F}, " (Cntl-F)",
         [](F& f) { f.SearchReplace->Editor_Find(false); }},
        {C::FindPrevious, &F::mnuVare_FindPrevious, gNone, gNone, {Qt::SHIFT | Qt::Key_F3},
         " (Shift+F3)", [](F& f) { f.SearchReplace->FindPrevious(); }},
        {C::FindNext, &F::mnuVare_FindNext, gNone, gNone, {QKeyCombination(Qt::Key_F3)}, " (F3)",
         [](F& f) { f.SearchReplace->FindNext(); }},
        {C::Replace, &F::mnuVare_Replace, gNone, gNone, {Qt::CTRL | Qt::Key_H}, " (Cntl+H)",
         [](F& f) { f.SearchReplace->Editor_Replace(); }},
        {C::GotoLine, &F::mnuVare_GotoLine, &F::mnuPop_GotoLine, gNone, {Qt::CTRL | Qt::Key_G},
         " (Cntl+G)", Editor_GotoLine},
        {C::InsertFile, &F::mnuVare_InsertFile, gNone, gNone, {Qt::CTRL | Qt::Key_I}, " (Cntl+I)",
         mnuVare_InsertFileClick},
        {C::MacroRecord, gNone, gNone, &F::tbStopRecord, {Qt::CTRL | Qt::SHIFT | Qt::Key_R}, "",
         tbStopRecordClick},
        {C::MacroPlayback, gNone, gNone, gNone, {Qt::SHIFT | Qt::Key_F5}, "",
         MacroPlaybackKey},
        {C::BeautifySQL, &F::mnuBea_SQL, gNone, gNone, {}, "", mnuBea_SQLClick},
        {C::BeautifyXML, &F::mnuBea_XML, gNone, gNone, {}, "", mnuBea_XMLClick},
        {C::Calculator, &F::mnuTools_Calculator, gNone, gNone, {}, "",
         [](F& f) { f.mnuTools_CalculatorClick(); }},
        {C::OpenConfig, &F::mnuTool_OpenConfig, gNone, gNone, {}, "",
         [](F& f) { f.mnuTool_OpenConfigClick(); }},
        {C::Options, &F::mnuTools_Options, gNone, gNone, {}, "",
         [](F& f) { f.mnuTools_OptionsClick(); }},
        {C::Compile, &F::mnuRun_Compile, gNone, &F::tbCompile, {Qt::SHIFT | Qt::Key_F9},
         " (Shift+F9)", [](F& f) { if (bHasLang(f)) f.bEditor_Compile(); }},
        {C::Run, &F::mnuRun_Run, gNone, &F::tbRun, {QKeyCombination(Qt::Key_F9)}, " (F9)",
         [](F& f) { if (bHasLang(f)) f.bEditor_RunCompiled(); }},
        {C::Browser, &F::mnuRun_Browser, gNone, &F::tbBrowser, {Qt::CTRL | Qt::Key_B},
         " (Cntl+B)", [](F& f) { if (bHasLang(f)) f.bEditor_BrowserView(); }},
        {C::User1, &F::mnuRun_User1, gNone, &F::tbUser1, {}, "", [](F& f) { RunUser(f, 0); }},
        {C::User2, &F::mnuRun_User2, gNone, &F::tbUser2, {}, "", [](F& f) { RunUser(f, 1); }},
        {C::User3, &F::mnuRun_User3, gNone, &F::tbUser3, {}, "", [](F& f) { RunUser(f, 2); }},
        {C::User4, &F::mnuRun_User4, gNone, &F::tbUser4, {}, "", [](F& f) { RunUser(f, 3); }},
        {C::User5, &F::mnuRun_User5, gNone, &F::tbUser5, {}, "", [](F& f) { RunUser(f, 4); }},
        {C::CompilerWindowToggle, gNone, gNone, &F::tbCompilerWindowToggle, {}, "",
         [](F& f) { if (bHasLang(f)) f.tbCompilerWindowToggleClick(); }},
        {C::HelpAbout, &F::mnuHelp_About, gNone, gNone, {}, "", mnuHelp_AboutClick},
        {C::HelpStatus, &F::mnuHelp_Status, gNone, gNone, {}, "", mnuHelp_StatusClick},
        {C::HelpUpdate, &F::mnuHelp_Update, gNone, gNone, {}, "", mnuHelp_UpdateClick},
        {C::HelpFeedback, &F::mnuHelp_Feedback, gNone, gNone, {}, "", mnuHelp_FeedbackClick},
        {C::HelpBugReport, &F::mnuHelp_BugReport, gNone, gNone, {}, "", mnuHelp_BugReportClick},
        {C::HelpHelp, &F::mnuHelp_Help, gNone, gNone, {}, "", mnuHelp_HelpClick},
    };
    // clang-format on
    return rows;
}

} // namespace

const std::vector<TCommandRow>& CommandTable() {
    // Built on the first call and shared by every caller and every TCommands; a function-local
    // static is initialised once.
    static const std::vector<TCommandRow> table = BuildTable();
    return table;
}

const TCommandRow& CommandRow(TCommand P_ECOMMAND) {
    // There is no range check: the enum's value is the row's index, so TCommand::Undo, value 9,
    // reads table[9], the Undo row.
    return CommandTable()[static_cast<size_t>(P_ECOMMAND)];
}

void TCommands::Bind(TfrmEditor& P_FRM) {
    // The other members dereference PVT_Frm, so Bind must run before bKeyDown, AppendSuffixes,
    // SetEnabled, SetVisible or MenuItem.
    PVT_Frm = &P_FRM;
    // All keys start enabled, including the keys of rows that have no handler.
    PVT_aKeysEnabled.fill(true);
    for (const TCommandRow& row : CommandTable()) {
        // A row without a handler keeps its widgets unconnected, so clicking them does nothing.
        if (!row.Handler) {
            continue;
        }
        const TCommandHandler handler = row.Handler;
        for (QAction* a : PVT_Widgets(row.eCommand, cpAll)) {
            // The window is the connection's context, so the connection ends with it; the handler
            // pointer is captured by value. Keys get no connection here, because bKeyDown
            // dispatches them.
            QObject::connect(a, &QAction::triggered, &P_FRM, [&P_FRM, handler] { handler(P_FRM); });
        }
    }
}

namespace {

// Scintilla's code of a key with a character code: the character and the modifiers above it.
unsigned ScintillaKey(QKeyCombination P_KEY) {
    // Only Shift, Control and Alt are carried over. For Ctrl+Shift+R the result is Qt::Key_R in
    // the low bits, with SCMOD_SHIFT and SCMOD_CTRL from bit 16 up.
    const Qt::KeyboardModifiers mods = P_KEY.keyboardModifiers();
    unsigned u4Mods = 0;
    u4Mods |= (mods & Qt::ShiftModifier) ? QsciScintillaBase::SCMOD_SHIFT : 0;
    u4Mods |= (mods & Qt::ControlModifier) ? QsciScintillaBase::SCMOD_CTRL : 0;
    u4Mods |= (mods & Qt::AltModifier) ? QsciScintillaBase::SCMOD_ALT : 0;
    return static_cast<unsigned>(P_KEY.key()) | (u4Mods << 16);
}

const TCommandRow* RowOfKey(QKeyCombination P_KEY) {
    // A linear scan for an exact match of key and modifiers: Shift+F3 finds FindPrevious, not
    // FindNext, whose key is F3 alone. The result is null when no row has the key.
    for (const TCommandRow& row : CommandTable()) {
        if (std::find(row.aKeys.begin(), row.aKeys.end(), P_KEY) != row.aKeys.end()) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

bool TCommands::bKeyDown(QKeyCombination P_KEY) {
    const TCommandRow* row = RowOfKey(P_KEY);
    // This is a fallback for a Ctrl key with extra modifiers. Ctrl+Shift+N has no row, so it is
    // retried as Ctrl+N and runs FileNew. Ctrl+Shift+R matches MacroRecord exactly, so it never
    // falls back to Redo.
    if (!row && (P_KEY.keyboardModifiers() & Qt::ControlModifier)) {
        row = RowOfKey(QKeyCombination(Qt::ControlModifier, P_KEY.key()));
    }
    // A row without a handler leaves the key to others by returning false, so the editor control
    // can still act on it.
    if (!row || !row->Handler) {
        return false;
    }
    // A disabled command's key is still reported as taken, so it does nothing at all instead of
    // reaching the editor.
    if (bEnabled(row->eCommand)) {
        row->Handler(*PVT_Frm);
    }
    return true;
}

// Removes from the editor control every binding of a key the window takes, so such a key runs only
// the window's command.
void TCommands::ClearEditorKeys(QsciScintilla& P_SE) {
    for (const TCommandRow& row : CommandTable()) {
        for (const QKeyCombination key : row.aKeys) {
            std::vector<QKeyCombination> variants = {key};
            // bKeyDown's fallback sends Ctrl plus Shift, Alt or both to the plain Ctrl row, so
            // those three variants are cleared too: Ctrl+N also clears Ctrl+Shift+N, Ctrl+Alt+N
            // and Ctrl+Shift+Alt+N.
            if (key.keyboardModifiers() & Qt::ControlModifier) {
                for (const Qt::KeyboardModifiers extra : {Qt::KeyboardModifiers(Qt::ShiftModifier),
                                                          Qt::KeyboardModifiers(Qt::AltModifier),
                                                          Qt::ShiftModifier | Qt::AltModifier}) {
                    variants.emplace_back(key.keyboardModifiers() | extra, key.key());
                }
            }
            for (const QKeyCombination k : variants) {
                const int iKey = k.toCombined();
                // A command may hold the key as its main or its alternate key, and several
                // commands may hold it. Each pass clears one binding, so the loop ends when none
                // is left.
                while (QsciCommand* c = P_SE.standardCommands()->boundTo(iKey)) {
                    if (c->key() == iKey) {
                        c->setKey(0);
                    } else {
                        c->setAlternateKey(0);
                    }
                }
                // An unbound Ctrl+letter would type its letter where the platform gives the
                // key a text: bound to nothing, the control takes the key and does nothing.
                if (k.key() < 0x80) {
                    // Only character keys get here, because ScintillaKey packs the key into the
                    // low 16 bits; a key such as F3 has a Qt code far above that range.
                    P_SE.SendScintilla(QsciScintillaBase::SCI_CLEARCMDKEY,
                                       static_cast<unsigned long>(ScintillaKey(k)));
                }
            }
        }
    }
}

void TCommands::AppendSuffixes() {
    for (const TCommandRow& row : CommandTable()) {
        // Only the main-menu caption gets the text, and popup items and toolbar buttons keep
        // theirs. A row with an empty suffix is skipped. FileNew's item, for one, ends in "
        // (Cntl+N)".
        if (row.lpMenu && *row.saSuffix) {
            QAction* a = PVT_Frm->*row.lpMenu;
            a->setText(a->text() + QString::fromLatin1(row.saSuffix));
        }
    }
}

// SetEnabled(TCommand::FileSave, false) greys the menu item and the toolbar button and makes
// Ctrl+S do nothing. With P_U1PARTS = cpMenu, only the item greys and Ctrl+S still runs the
// command.
void TCommands::SetEnabled(TCommand P_ECOMMAND, bool P_BENABLED, uint8_t P_U1PARTS) {
    for (QAction* a : PVT_Widgets(P_ECOMMAND, P_U1PARTS)) {
        a->setEnabled(P_BENABLED);
    }
    // The key flag changes only when cpKeys is among the parts; bKeyDown reads it.
    if (P_U1PARTS & cpKeys) {
        PVT_aKeysEnabled[static_cast<size_t>(P_ECOMMAND)] = P_BENABLED;
    }
}

// Visibility has no key state: a hidden command's keys still act unless it was disabled with
// cpKeys.
void TCommands::SetVisible(TCommand P_ECOMMAND, bool P_BVISIBLE, uint8_t P_U1PARTS) {
    for (QAction* a : PVT_Widgets(P_ECOMMAND, P_U1PARTS)) {
        a->setVisible(P_BVISIBLE);
    }
}

bool TCommands::bEnabled(TCommand P_ECOMMAND) const {
    // Reports the key flag only; the widgets may differ after a SetEnabled call without cpKeys.
    return PVT_aKeysEnabled[static_cast<size_t>(P_ECOMMAND)];
}

QAction* TCommands::MenuItem(TCommand P_ECOMMAND) const {
    // Null for a command without a main-menu item, such as HexToInt, which has only a popup item.
    const TCommandItem item = CommandRow(P_ECOMMAND).lpMenu;
    return item ? PVT_Frm->*item : nullptr;
}

std::vector<QAction*> TCommands::PVT_Widgets(TCommand P_ECOMMAND, uint8_t P_U1PARTS) const {
    const TCommandRow& row = CommandRow(P_ECOMMAND);
    std::vector<QAction*> out;
    // Gathered in the order menu, popup, toolbar; cpKeys names no widget and adds nothing. Cut
    // with cpAll yields three actions, MacroPlayback none.
    for (const auto& [part, item] : {std::pair{cpMenu, row.lpMenu}, std::pair{cpPopup, row.lpPopup},
                                     std::pair{cpToolbar, row.lpToolbar}}) {
        if ((P_U1PARTS & part) && item) {
            out.push_back(PVT_Frm->*item);
        }
    }
    return out;
}
