// The command table of the main window and the binding of its rows.
#include "app/window/commands.h"

#include "app/editing/convert.h"
#include "app/editing/goto_line.h"
#include "app/editing/insert_file.h"
#include "app/editing/macros.h"
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"

#include <QAction>
#include <QShortcut>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

namespace {

using F = TfrmEditor;
using C = TCommand;
constexpr TCommandItem gNone = nullptr;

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
         nullptr},
        {C::FindPrevious, &F::mnuVare_FindPrevious, gNone, gNone, {Qt::SHIFT | Qt::Key_F3},
         " (Shift+F3)", nullptr},
        {C::FindNext, &F::mnuVare_FindNext, gNone, gNone, {QKeyCombination(Qt::Key_F3)}, " (F3)",
         nullptr},
        {C::Replace, &F::mnuVare_Replace, gNone, gNone, {Qt::CTRL | Qt::Key_H}, " (Cntl+H)",
         nullptr},
        {C::GotoLine, &F::mnuVare_GotoLine, &F::mnuPop_GotoLine, gNone, {Qt::CTRL | Qt::Key_G},
         " (Cntl+G)", Editor_GotoLine},
        {C::InsertFile, &F::mnuVare_InsertFile, gNone, gNone, {Qt::CTRL | Qt::Key_I}, " (Cntl+I)",
         mnuVare_InsertFileClick},
        {C::MacroRecord, gNone, gNone, &F::tbStopRecord, {Qt::CTRL | Qt::SHIFT | Qt::Key_R}, "",
         tbStopRecordClick},
        {C::MacroPlayback, gNone, gNone, gNone, {Qt::SHIFT | Qt::Key_F5}, "",
         MacroPlaybackKey},
        {C::BeautifySQL, &F::mnuBea_SQL, gNone, gNone, {}, "", nullptr},
        {C::BeautifyXML, &F::mnuBea_XML, gNone, gNone, {}, "", nullptr},
        {C::Calculator, &F::mnuTools_Calculator, gNone, gNone, {}, "",
         [](F& f) { f.mnuTools_CalculatorClick(); }},
        {C::OpenConfig, &F::mnuTool_OpenConfig, gNone, gNone, {}, "",
         [](F& f) { f.mnuTool_OpenConfigClick(); }},
        {C::Options, &F::mnuTools_Options, gNone, gNone, {}, "", nullptr},
        {C::Compile, &F::mnuRun_Compile, gNone, &F::tbCompile, {Qt::SHIFT | Qt::Key_F9},
         " (Shift+F9)", nullptr},
        {C::Run, &F::mnuRun_Run, gNone, &F::tbRun, {QKeyCombination(Qt::Key_F9)}, " (F9)",
         nullptr},
        {C::Browser, &F::mnuRun_Browser, gNone, &F::tbBrowser, {Qt::CTRL | Qt::Key_B},
         " (Cntl+B)", nullptr},
        {C::User1, &F::mnuRun_User1, gNone, &F::tbUser1, {}, "", nullptr},
        {C::User2, &F::mnuRun_User2, gNone, &F::tbUser2, {}, "", nullptr},
        {C::User3, &F::mnuRun_User3, gNone, &F::tbUser3, {}, "", nullptr},
        {C::User4, &F::mnuRun_User4, gNone, &F::tbUser4, {}, "", nullptr},
        {C::User5, &F::mnuRun_User5, gNone, &F::tbUser5, {}, "", nullptr},
        {C::CompilerWindowToggle, gNone, gNone, &F::tbCompilerWindowToggle, {}, "", nullptr},
        {C::HelpAbout, &F::mnuHelp_About, gNone, gNone, {}, "", nullptr},
        {C::HelpStatus, &F::mnuHelp_Status, gNone, gNone, {}, "", nullptr},
        {C::HelpUpdate, &F::mnuHelp_Update, gNone, gNone, {}, "", nullptr},
        {C::HelpFeedback, &F::mnuHelp_Feedback, gNone, gNone, {}, "", nullptr},
        {C::HelpBugReport, &F::mnuHelp_BugReport, gNone, gNone, {}, "", nullptr},
        {C::HelpHelp, &F::mnuHelp_Help, gNone, gNone, {}, "", nullptr},
    };
    // clang-format on
    return rows;
}

} // namespace

const std::vector<TCommandRow>& CommandTable() {
    static const std::vector<TCommandRow> table = BuildTable();
    return table;
}

const TCommandRow& CommandRow(TCommand P_ECOMMAND) {
    return CommandTable()[static_cast<size_t>(P_ECOMMAND)];
}

void TCommands::Bind(TfrmEditor& P_FRM) {
    PVT_Frm = &P_FRM;
    PVT_aKeysEnabled.fill(true);
    for (const TCommandRow& row : CommandTable()) {
        if (!row.Handler) {
            continue;
        }
        const TCommandHandler handler = row.Handler;
        for (QAction* a : PVT_Widgets(row.eCommand, cpAll)) {
            QObject::connect(a, &QAction::triggered, &P_FRM, [&P_FRM, handler] { handler(P_FRM); });
        }
        // The captions carry the shortcut texts themselves, so the keys are bound apart from
        // the menu items (an item's own shortcut would be shown a second time beside it).
        for (const QKeyCombination key : row.aKeys) {
            // A key the editor control binds itself (QScintilla's Ctrl+U and Ctrl+L change
            // case) never reaches the window's shortcut, so the window takes it from them.
            for (VareEditor* se : P_FRM.LanguageEditors) {
                QsciCommand* cmd = se->standardCommands()->boundTo(key.toCombined());
                if (cmd && cmd->key() == key.toCombined()) {
                    cmd->setKey(0);
                } else if (cmd) {
                    cmd->setAlternateKey(0);
                }
            }
            auto* sc = new QShortcut(QKeySequence(key), &P_FRM);
            const TCommand e = row.eCommand;
            QObject::connect(sc, &QShortcut::activated, &P_FRM, [this, &P_FRM, handler, e] {
                if (bEnabled(e)) {
                    handler(P_FRM);
                }
            });
        }
    }
}

void TCommands::AppendSuffixes() {
    for (const TCommandRow& row : CommandTable()) {
        if (row.lpMenu && *row.saSuffix) {
            QAction* a = PVT_Frm->*row.lpMenu;
            a->setText(a->text() + QString::fromLatin1(row.saSuffix));
        }
    }
}

void TCommands::SetEnabled(TCommand P_ECOMMAND, bool P_BENABLED, uint8_t P_U1PARTS) {
    for (QAction* a : PVT_Widgets(P_ECOMMAND, P_U1PARTS)) {
        a->setEnabled(P_BENABLED);
    }
    if (P_U1PARTS & cpKeys) {
        PVT_aKeysEnabled[static_cast<size_t>(P_ECOMMAND)] = P_BENABLED;
    }
}

void TCommands::SetVisible(TCommand P_ECOMMAND, bool P_BVISIBLE, uint8_t P_U1PARTS) {
    for (QAction* a : PVT_Widgets(P_ECOMMAND, P_U1PARTS)) {
        a->setVisible(P_BVISIBLE);
    }
}

bool TCommands::bEnabled(TCommand P_ECOMMAND) const {
    return PVT_aKeysEnabled[static_cast<size_t>(P_ECOMMAND)];
}

QAction* TCommands::MenuItem(TCommand P_ECOMMAND) const {
    const TCommandItem item = CommandRow(P_ECOMMAND).lpMenu;
    return item ? PVT_Frm->*item : nullptr;
}

std::vector<QAction*> TCommands::PVT_Widgets(TCommand P_ECOMMAND, uint8_t P_U1PARTS) const {
    const TCommandRow& row = CommandRow(P_ECOMMAND);
    std::vector<QAction*> out;
    for (const auto& [part, item] : {std::pair{cpMenu, row.lpMenu}, std::pair{cpPopup, row.lpPopup},
                                     std::pair{cpToolbar, row.lpToolbar}}) {
        if ((P_U1PARTS & part) && item) {
            out.push_back(PVT_Frm->*item);
        }
    }
    return out;
}
