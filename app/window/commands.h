#pragma once
// The main window's commands: one row per command binds its handler, its main-menu item, its
// popup item, its toolbar button, the keys the window takes for it and the shortcut text of its
// caption. A command whose feature is not built yet has a row without a handler, so adding the
// feature means filling in the handler, not wiring its widgets again.
#include <QKeyCombination>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class QAction;
class TfrmEditor;

enum class TCommand : uint8_t {
    FileNew,
    FileOpen,
    FileOpenSameDir,
    FileRevert,
    FileSave,
    FileSaveAs,
    FilePrint,
    FileDocInfo,
    FileExit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    UpperCase,
    LowerCase,
    ProperCase,
    HexToInt,
    IntegerToHex,
    ColorHex,
    ColorRGB,
    Find,
    FindPrevious,
    FindNext,
    Replace,
    GotoLine,
    InsertFile,
    MacroRecord,
    MacroPlayback,
    BeautifySQL,
    BeautifyXML,
    Calculator,
    OpenConfig,
    Options,
    Compile,
    Run,
    Browser,
    User1,
    User2,
    User3,
    User4,
    User5,
    CompilerWindowToggle,
    HelpAbout,
    HelpStatus,
    HelpUpdate,
    HelpFeedback,
    HelpBugReport,
    HelpHelp,
};
inline constexpr size_t giCommandCount = static_cast<size_t>(TCommand::HelpHelp) + 1;

// The widgets and keys of a command, as flags, so a state can be given to some of them only
// (the Run menu's user items show and hide without their toolbar buttons).
enum TCommandPart : uint8_t {
    cpMenu = 1,
    cpPopup = 2,
    cpToolbar = 4,
    cpKeys = 8,
    cpAll = cpMenu | cpPopup | cpToolbar | cpKeys,
};

using TCommandItem = QAction* TfrmEditor::*;
using TCommandHandler = void (*)(TfrmEditor&);

struct TCommandRow {
    TCommand eCommand;
    TCommandItem lpMenu;    // main-menu item, or null
    TCommandItem lpPopup;   // popup-menu item, or null
    TCommandItem lpToolbar; // toolbar button, or null
    // The keys the window itself takes for the command. Keys the editor control handles itself
    // (Ctrl+Z, Ctrl+X, ...) are not here; their captions still name them.
    std::vector<QKeyCombination> aKeys;
    // Appended to the menu caption at start-up: the shortcut as the user reads it.
    const char* saSuffix;
    TCommandHandler Handler; // null until the command's feature exists
};

// Every command, in the order of TCommand.
const std::vector<TCommandRow>& CommandTable();
const TCommandRow& CommandRow(TCommand P_ECOMMAND);

// The commands of one window: connects each row's widgets and keys to its handler and keeps a
// command's widgets and keys in one enabled and one visible state.
class TCommands {
public:
    // Connects the widgets and binds the keys of every command that has a handler. The
    // window's menus and toolbar must exist.
    void Bind(TfrmEditor& P_FRM);
    // Appends each row's shortcut text to its menu item's caption.
    void AppendSuffixes();

    // A disabled command's widgets are greyed and its keys do nothing.
    void SetEnabled(TCommand P_ECOMMAND, bool P_BENABLED, uint8_t P_U1PARTS = cpAll);
    void SetVisible(TCommand P_ECOMMAND, bool P_BVISIBLE, uint8_t P_U1PARTS = cpAll);
    // Whether the command's keys act.
    bool bEnabled(TCommand P_ECOMMAND) const;
    QAction* MenuItem(TCommand P_ECOMMAND) const;

private:
    // The command's widgets among P_U1PARTS.
    std::vector<QAction*> PVT_Widgets(TCommand P_ECOMMAND, uint8_t P_U1PARTS) const;

    TfrmEditor* PVT_Frm = nullptr;
    std::array<bool, giCommandCount> PVT_aKeysEnabled{};
};
