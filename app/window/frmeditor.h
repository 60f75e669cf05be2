#pragma once
// The main window: menus, toolbar, status labels, the seventeen editors and the document commands.
#include "app/editing/selection_tracking.h"
#include "app/window/commands.h"
#include "features/column/column_mode.h"
#include "features/documents/qazvare.h"
#include "settings/languages.h"

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPrinter;
class QProgressBar;
class QSpinBox;
class QToolBar;
class TTools;
class TQXEditorOptions;
class TfrmCalc;
class TSearchReplace;
class TMacros;
class TRecovery;
class VareEditor;

// The settings root, created by Editor_Init and destroyed by bEditor_Shutdown.
extern TQXEditorOptions* EditorOptions;

class TfrmEditor : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs FormCreate with the command-line arguments (the first names a
    // document to open).
    explicit TfrmEditor(const std::vector<std::string>& P_ARGS = {});
    ~TfrmEditor() override;

    // --- State -------------------------------------------------------------------------------
    VareEditor* SE = nullptr;
    std::unique_ptr<TQazVare> QazVare;
    TCommands Commands;
    TfrmCalc* frmCalc = nullptr; // the calculator, created on first use and kept
    TColumnMode ColumnMode;
    TSelectionTracking Tracking;
    // Find and replace, with their dialogs; created by Editor_Init.
    TSearchReplace* SearchReplace = nullptr;
    std::unique_ptr<TMacros> Macros;     // the keystroke macro recorders
    std::unique_ptr<TRecovery> Recovery; // the document's recovery journal

    // --- Controls ----------------------------------------------------------------------------
    QWidget* pnlClient = nullptr; // the client area below the menu bar
    QToolBar* ToolBar1 = nullptr;
    QAction *tbNew, *tbOpen, *tbSave, *tbSaveAs, *tbCut, *tbCopy, *tbPaste, *tbFind, *tbUndo,
        *tbRedo, *tbStopRecord, *tbCompile, *tbRun, *tbBrowser, *tbUser1, *tbUser2, *tbUser3,
        *tbUser4, *tbUser5, *tbCompilerWindowToggle;
    QSpinBox* sedtRightEdge = nullptr;
    QLabel *lblsellenvalue, *lblShiftStateValue, *lblselectionmodevalue, *lblcolmodestartxyvalue,
        *lblMouseValue, *lblKeyValue, *lblSelStartValue, *lblSelEndValue, *lblselavailvalue,
        *lblcolumnmodevalue, *lblcolmodeendxyvalue, *lblKeyPressValue;
    // The language editors, entry i for gLanguages[i] and named by it, and each by its name;
    // SEANY serves every language without an editor of its own.
    std::array<VareEditor*, gLanguages.size()> LanguageEditors{};
    VareEditor*& SEANY = LanguageEditors[iEditorIndex("SEANY")];
    VareEditor*& SEPAS = LanguageEditors[iEditorIndex("SEPAS")];
    VareEditor*& SEFPC = LanguageEditors[iEditorIndex("SEFPC")];
    VareEditor*& SECPP = LanguageEditors[iEditorIndex("SECPP")];
    VareEditor*& SEJAVA = LanguageEditors[iEditorIndex("SEJAVA")];
    VareEditor*& SEPERL = LanguageEditors[iEditorIndex("SEPERL")];
    VareEditor*& SEHTML = LanguageEditors[iEditorIndex("SEHTML")];
    VareEditor*& SEXML = LanguageEditors[iEditorIndex("SEXML")];
    VareEditor*& SELFM = LanguageEditors[iEditorIndex("SELFM")];
    VareEditor*& SESH = LanguageEditors[iEditorIndex("SESH")];
    VareEditor*& SECSS = LanguageEditors[iEditorIndex("SECSS")];
    VareEditor*& SEPHP = LanguageEditors[iEditorIndex("SEPHP")];
    VareEditor*& SETEX = LanguageEditors[iEditorIndex("SETEX")];
    VareEditor*& SESQL = LanguageEditors[iEditorIndex("SESQL")];
    VareEditor*& SEPY = LanguageEditors[iEditorIndex("SEPY")];
    VareEditor*& SEBAS = LanguageEditors[iEditorIndex("SEBAS")];
    VareEditor* SECO = nullptr;

    QMenu *mnuFile, *mnuVare, *mnuTools, *mnuRun, *mnuHelp;
    QAction *mnuFile_New, *mnuFile_Open, *mnuFile_OpenSameDir, *mnuFile_Revert, *mnuFile_Save,
        *mnuFile_SaveAs, *mnuFile_Print, *mnuFile_DocInfo, *mnuFile_Exit;
    QAction *mnuVare_Undo, *mnuVare_Redo, *mnuVare_Cut, *mnuVare_Copy, *mnuVare_Paste,
        *mnuVare_SelectAll, *mnuVare_UpCase, *mnuVare_LoCase, *mnuVare_ProperCase, *mnuVare_Find,
        *mnuVare_FindPrevious, *mnuVare_FindNext, *mnuVare_Replace, *mnuVare_GotoLine,
        *mnuVare_InsertFile;
    QMenu *mnuTools_Macros, *mnuTools_Beautify;
    QAction *mnuBea_SQL, *mnuBea_XML;
    QAction *mnuTools_Calculator, *mnuTool_OpenConfig, *mnuTools_Options;
    QAction *mnuRun_Compile, *mnuRun_Run, *mnuRun_Browser, *mnuRun_User1, *mnuRun_User2,
        *mnuRun_User3, *mnuRun_User4, *mnuRun_User5;
    QAction *mnuHelp_About, *mnuHelp_Status, *mnuHelp_Update, *mnuHelp_Feedback, *mnuHelp_BugReport,
        *mnuHelp_Help;
    QMenu* PopupMenu1 = nullptr;
    QAction *mnuPop_Cut, *mnuPop_Copy, *mnuPop_Paste, *mnuPop_SelectAll, *mnuPop_Uppercase,
        *mnuPop_Lowercase, *mnuPop_ProperCase, *mnuPop_GotoLine;
    QMenu* mnuPop_Convert = nullptr;
    QAction *mnuPop_HexToInt, *mnuPop_IntegerToHex, *mnuPop_ColorHex, *mnuPop_ColorRGB;

    // --- Start-up, layout, exit ----------------------------------------------------------------
    void FormCreate(const std::vector<std::string>& P_ARGS);
    void Editor_Init();
    void ApplyOptions();
    void FormResize();
    bool bEditor_Shutdown();
    // File/Exit: the exit sequence, then the window closes.
    void mnuFile_ExitClick();
    void sedtRightEdgeChange();

    // --- Documents -----------------------------------------------------------------------------
    bool bEditor_FileNew();
    void Editor_Open();
    bool bEditor_FileLoad();
    bool bEditor_FileOpenSameDir();
    bool bEditor_FileRevert();
    bool Editor_Save();
    bool bEditor_FileSave();
    bool bEditor_FileSaveAs();
    bool bEditor_Print();
    void Editor_DocInfo();
    void mnuTool_OpenConfigClick();
    // Makes P_SATEXT, recovered from a journal, the document named P_SANAME (empty: unnamed),
    // marked modified.
    void LoadRecovered(const std::string& P_SANAME, std::string P_SATEXT);
    // Tools > Calculator: creates the calculator on first use, then shows it.
    void mnuTools_CalculatorClick();
    // Tools > Options...: the options dialog, then the settings onto the editors when it copied
    // settings back.
    void mnuTools_OptionsClick();
    bool bEditor_Undo();

    // --- Run menu (app/tools) ------------------------------------------------------------------
    // Runs the language's compiler on the document, its output in the pane SECO; true when it
    // was started and has ended, or could not be started.
    bool bEditor_Compile();
    // Compiles, then starts the compiled program without waiting; true when it was started.
    bool bEditor_RunCompiled();
    // Opens the document in the default browser; false when it could not be saved.
    bool bEditor_BrowserView();
    // Runs a user command on the document's file and waits for it.
    void ExecuteProgram(const std::string& p_Cmd);
    void tbCompilerWindowToggleClick();
    // A double-click on a pane line that names a place in the document moves the caret there.
    void SECODblClick();
    std::unique_ptr<TTools> Tools;

    // The window caption and the application title together.
    void SetCaptions(const std::string& P_SA);
    // Shown in diagnostic mode only: an "Information" box.
    void Debug(const std::string& P_SATEXT);

    void SEChange();
    void SEDropFiles(int32_t P_IX, int32_t P_IY);

    // --- Selection tracking and column mode ------------------------------------------------
    // The status labels, the Vare menu's and the clipboard buttons' states from SE; the shift
    // label too when P_BSHIFTSTATE.
    void UpdateSelection(bool P_BSHIFTSTATE, TShiftState P_SHIFT = 0);
    void ColumnModeOff();
    void UpdateColumnMode();
    // Before SE processes the key P_U2KEY typing P_SATEXT: column mode's leaving, entering and
    // data entry. Sets P_U2KEY to 0 when the key was used up.
    void ColumnModeKeyDown(uint16_t& P_U2KEY, TShiftState P_SHIFT, const QString& P_SATEXT);
    // The window's preview of a key pressed anywhere in it: the key labels, then the command
    // whose key it is. True when the key was the window's.
    bool FormKeyDown(const QKeyEvent& P_EV);

    // Shows the window maximised over the screen's available area.
    void ShowMain();

    // True once FormCreate has finished, including a command-line document.
    bool bReady() const { return PVT_bReady; }

signals:
    // Raised at the first idle moment after the current editor has painted its document.
    void DocumentPainted();

protected:
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* P_OBJ, QEvent* P_EV) override;

private:
    // Insert File runs the open dialog as Open does.
    friend void mnuVare_InsertFileClick(TfrmEditor& P_FRM);
    void PVT_BuildMenus();
    void PVT_BuildPopupMenu();
    void PVT_BuildToolBar();
    void PVT_BuildStatusLabels();
    void PVT_BuildEditors();
    void PVT_WireEditor(VareEditor* P_SE);
    // The shared handlers of an editor's key, mouse and focus events.
    void PVT_WireSelectionEvents(VareEditor* P_SE);
    void PVT_MouseLabel(int32_t P_IX, int32_t P_IY);
    // Stores P_SHIFT and the point when either differs from the last editor mouse event.
    bool PVT_bMouseChanged(TShiftState P_SHIFT, int32_t P_IX, int32_t P_IY);
    // An editor's key down or up: stores and shows the key and shift state when either
    // changed (false when neither did).
    bool PVT_bEditorKey(uint16_t P_U2KEY, TShiftState P_SHIFT);
    // Wires every language editor's events, the clipboard's and the window's key preview.
    void PVT_StartSelectionTracking();
    // Before the window's parts go: their last events (focus leaving) find no handler.
    void PVT_StopSelectionTracking();
    // The window's own mouse events: the Mouse label and UpdateSelection.
    void PVT_WindowMouse(QPoint P_PT, TShiftState P_SHIFT);
    // The save question of New, Open and the configuration command; false stops the command.
    bool PVT_bSaveQuestion(const std::optional<std::string>& P_SATEXT);
    // Runs the open or save dialog with the current language's filter; false when cancelled.
    bool PVT_bFileDialog(bool P_BSAVE, const std::string& P_SAPRESET, std::string& P_SACHOSEN);
    // The editor the document named P_SAFILENAME will use, so that a file's bytes are loaded
    // once, straight into their editor.
    VareEditor* PVT_EditorFor(const std::string& P_SAFILENAME) const;
    // Makes P_SE the current editor SE, shown and with the keyboard focus, moving the text into
    // it when P_BMOVETEXT; the editor it replaces is hidden and emptied. Every change of SE
    // after Editor_Init goes through here.
    void PVT_MakeCurrent(VareEditor* P_SE, bool P_BMOVETEXT);
    void PVT_ApplyRunMenu();
    void PVT_WireTools();
    // The file a tool works on: the document saved (an unnamed one through Save As), or its
    // temporary copy written; false when that failed or was cancelled.
    bool PVT_bToolFile(std::string& P_SAFILE);
    // Loads the configuration file, or the factory defaults, and applies them.
    void PVT_LoadSettings();
    void PVT_OpenCommandLineFile(const std::string& P_SAPATH);
    // Reads the file P_SAPATH straight into the editor of its language as the new document
    // (load, open, configuration file); false with the I/O result code when it cannot.
    bool PVT_bLoadFile(const std::string& P_SAPATH, const char* P_SADEBUG, uint16_t& P_U2IORESULT);
    // Reads the file P_SAPATH into P_SE (made the current editor at once for a large file, to
    // show its beginning while it loads); false with the I/O result code (gu2NoError when the
    // user cancelled). A failure that emptied the current editor leaves an unnamed empty
    // document; any other leaves the document as it was.
    bool PVT_bReadInto(VareEditor* P_SE, const std::string& P_SAPATH, uint16_t& P_U2IORESULT);
    // The "IO Error" box of a failed read (none for a load the user cancelled: gu2NoError).
    void PVT_ReportReadError(uint16_t P_U2IORESULT);

    void PVT_OnLoadProgress(int64_t P_I8DONE, int64_t P_I8TOTAL);
    // Shows or hides the note that the document is not highlighted, at the top strip's right.
    void PVT_ShowHighlightNote();

    QProgressBar* PVT_LoadBar = nullptr; // shown while a large document loads
    QLabel* PVT_HighlightNote = nullptr; // shown while the document is too large to highlight
    bool PVT_bReady = false;
    bool PVT_bPaintedSignalled = false;
    bool PVT_bClosingAccepted = false;
    std::string PVT_saDialogFilter; // the filter the file dialogs last had
    std::unique_ptr<QPrinter> PVT_Printer;
    bool PVT_bClipboardText = false; // the clipboard holds non-empty text
};
