#pragma once

// The one editor control of the program: every language editor and the compiler-output pane is
// a VareEditor. The document is raw bytes end to end (NUL bytes, invalid UTF-8 and byte-order
// marks survive a load and save unchanged), positions are 1-based byte positions, and every
// per-edit cost is independent of the document's size.

#include "platform/editor/editor_input.h"
#include "platform/editor/line_breaks.h"
#include "platform/editor/own_edits.h"

#include <Qsci/qsciscintilla.h>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFocusEvent;
class QKeyEvent;
class QMimeData;
class QMouseEvent;
class TFileReader;

// The editor's selection modes, in the order the status label names them.
enum class TSelectionMode { smNormal = 0, smLine = 1, smColumn = 2, smCurrent = 3 };

// A 1-based (column, line) point; the column counts bytes within the line.
struct TVarePoint {
    int32_t x = 1;
    int32_t y = 1;
};

class VareEditor : public QsciScintilla {
    Q_OBJECT

public:
    explicit VareEditor(QWidget* parent = nullptr);
    ~VareEditor() override;
    // As QScintilla's, without its per-line notification of changed fold levels (see
    // gModEventMask): the control unfolds what an edit leaves without a fold point itself.
    void setFolding(FoldStyle P_FOLD, int P_IMARGIN = 2) override;

    // --- The whole document as bytes --------------------------------------------------------
    // The document's bytes exactly as held (each line break as the bytes it has).
    std::string Text() const;
    // The same bytes without copying them, for writing the document out. Valid until the next
    // edit; gathering the text in one piece costs one move of the buffer's gap to its end.
    std::string_view TextView();
    // The same bytes read where they lie: the two runs on either side of the buffer's gap.
    // Reading them moves nothing, so it costs nothing whatever the document's size. Valid
    // until the next edit.
    std::pair<std::string_view, std::string_view> TextPieces() const;
    // The bytes from 0-based P_I8FROM up to P_I8TO where they lie, or copied into P_SABUF when
    // they straddle the gap: reading never moves the gap, so it never moves text that a save
    // may be writing on another thread. Valid until the next edit (or change of P_SABUF).
    std::string_view RangeView(int64_t P_I8FROM, int64_t P_I8TO, std::string& P_SABUF) const;
    // Replaces the bytes from 1-based P_I8START up to P_I8END by P_SA (raises Change; one undo
    // step unless inside an undo block). The selection is left to the caller.
    void ReplaceRange(int64_t P_I8START, int64_t P_I8END, std::string_view P_SA);
    // Replaces the document by P_SA as a load: no undo history, no Change, not modified; the
    // line-break style for new lines follows the majority of P_SA's line breaks (or the
    // platform's for a document without any). Large inputs are loaded in the background
    // loader in chunks, raising LoadProgress and keeping the window painting.
    void SetText(const std::string& P_SA);
    // Same, taking ownership of the buffer (freed as soon as it is loaded).
    void LoadBytes(std::string P_SA);
    // Loads the file P_SAFILENAME as SetText would, reading it in pieces straight into the
    // control, so a large file never sits in memory twice. False, with the document left as
    // it was, when the file cannot be opened or is not a regular file (a FIFO is refused at
    // once, never waited on); false with an empty document when reading fails part-way or the
    // user cancels with Escape (ECANCELED). A large file shows its beginning at once and is
    // read on a second thread while the window paints (LargeLoadBegins is raised first); keys
    // typed meanwhile are delivered after it, mouse clicks are dropped.
    // P_PIERRNO, when given, receives the failure's errno (0 on success); P_PBREPLACED
    // whether the document's text was replaced (true on success and on a part-way failure).
    bool LoadFile(const std::string& P_SAFILENAME, int* P_PIERRNO = nullptr,
                  bool* P_PBREPLACED = nullptr);
    // Documents loaded from then on that are larger than P_I8BYTES have no highlighting: the
    // control keeps no styles for them, which halves their memory. 0: no limit.
    void HighlightLimit(int64_t P_I8BYTES) { PVT_i8HighlightLimit = P_I8BYTES; }
    int64_t HighlightLimit() const { return PVT_i8HighlightLimit; }
    // Whether the document is one without highlighting (loaded above the limit).
    bool bHighlightingOff() const;
    // Takes P_FROM's document as it is (text, undo history, modified state, line breaks)
    // without copying it; P_FROM is left with an empty document.
    void TakeDocument(VareEditor& P_FROM);
    // Replaces the whole text as one undoable edit (raises Change, marks modified).
    void ReplaceAllText(const std::string& P_SA);
    // Empties the document and its undo history (no Change, not modified).
    void ClearAll();
    // Adds P_SA at the end of the document, as an edit (also to a read-only document), leaving
    // the caret and the view where they are. The buffer grows by doubling, so text that arrives
    // in many pieces is copied about once in all rather than once per growth of the control's
    // own few percent.
    void Append(std::string_view P_SA);
    // Puts an empty document in the control that keeps no style bytes, and so does every later
    // load or clearing: for a control that never highlights, each byte of text then costs half
    // the memory and work. The code page, line break, undo collection and read-only state carry
    // over.
    void UseUnstyledDocument();
    // Shows P_DOC in its place: a document of this control filled by a loader
    // (SCI_CREATELOADER, with this document's options) whose text begins with this document's
    // text, so text appended elsewhere arrives in one step. The code page, line break, undo
    // collection, read-only state, selection and first visible line carry over; takes over the
    // loader's reference.
    void ContinueInDocument(void* P_DOC);
    // Length of the document in bytes.
    int64_t GetTextLen() const;

    // --- Selection (1-based byte positions) ---------------------------------------------------
    // Position of the first selected byte, or of the byte after the caret with no selection.
    int64_t SelStart() const;
    // Moves the caret to P_I8 and clears the selection.
    void SelStart(int64_t P_I8);
    // One past the last selected byte (equal to SelStart without a selection).
    int64_t SelEnd() const;
    // Extends the selection from its start to P_I8 (clamped to the document).
    void SelEnd(int64_t P_I8);
    bool SelAvail() const;
    // The selected bytes (a column selection's lines joined by the document's line break).
    std::string SelText() const;
    // Replaces the selection by P_SA (inserts at the caret without one): one undoable edit.
    void SelText(const std::string& P_SA);
    TSelectionMode SelectionMode() const;
    void SelectionMode(TSelectionMode P_MODE);
    // The earlier and later corner of the selection (the caret when there is none).
    TVarePoint BlockBegin() const;
    TVarePoint BlockEnd() const;
    // Caret as a 1-based (byte column, line) point.
    TVarePoint CaretXY() const;
    void CaretXY(TVarePoint P_PT);

    // --- Large edits made where the text lies ------------------------------------------------
    // The control would copy such an edit's bytes twice more (into its undo history, and through
    // a removal and an insertion); these change its buffer in place and undo themselves, one
    // undo step each, reported as the control's own edits are (Change, OnEdit, modified).

    // Upper-cases (P_BUPPER) or lower-cases the ASCII letters from 0-based P_I8FROM up to P_I8TO,
    // reported as a replacement of the range; the caret goes to its end, as after SelText.
    // False, changing nothing, on a read-only document.
    bool ConvertCase(int64_t P_I8FROM, int64_t P_I8TO, bool P_BUPPER);
    // Replaces the selection by the bytes P_NEXT gives piece by piece (0 or an errno; an empty
    // piece at the end), as SelText would, with room for P_I8SIZEHINT more bytes made at once.
    // When P_NEXT fails, returns its errno with the document as it was.
    int InsertPieces(const std::function<int(std::string_view&)>& P_NEXT, int64_t P_I8SIZEHINT);
    // Also puts the editor's own edits back.
    void undo() override;
    void redo() override;

    // --- Lines (0-based index, text without its line break) ----------------------------------
    // Number of lines; a document ending in a line break has an empty last line after it.
    int32_t LineCount() const;
    std::string Line(int32_t P_IINDEX) const;
    // Replaces one line's text, keeping its line break; one undoable edit. No-op out of range.
    void Line(int32_t P_IINDEX, const std::string& P_SA);

    // --- Document state -------------------------------------------------------------------
    bool Modified() const;
    void Modified(bool P_B);
    bool ReadOnly() const;
    void ReadOnly(bool P_B);
    // SC_EOL_CRLF, SC_EOL_CR or SC_EOL_LF: the line break typed Enter inserts.
    int EolStyle() const;
    bool CanUndo() const;
    bool CanRedo() const;
    void ClearUndo();

    // --- Brackets -------------------------------------------------------------------------
    // Nested; while open the control does not repaint (many edits show as one).
    void BeginUpdate();
    void EndUpdate();
    // Nested; every edit inside forms one undo step.
    void BeginUndoBlock();
    void EndUndoBlock();

    // The editor's right margin column (0 hides it, and so does HideRightMargin).
    void RightEdge(int32_t P_ICOL);
    int32_t RightEdge() const;
    // Keeps the right margin hidden whatever its column.
    void HideRightMargin(bool P_B);

    // The mouse and key behaviours the settings switch.
    void Input(const TEditorInput& P_INPUT) { PVT_input = P_INPUT; }
    const TEditorInput& Input() const { return PVT_input; }

    // Called with every change of the text that raises Change, in order: P_I8REMOVED bytes at
    // the 0-based byte position P_I8POS removed, or P_SAINSERTED inserted there. A removal is
    // reported before it is made; an insertion once it is in, before the next change, a load,
    // or the end of the burst of edits (or ReportEdits), whichever comes first. Undo and redo
    // are reported as the changes they make.
    std::function<void(int64_t P_I8POS, int64_t P_I8REMOVED, std::string_view P_SAINSERTED)> OnEdit;
    // Reports an insertion not reported yet to OnEdit now.
    void ReportEdits();
    // Run on the loading thread with the new document of a large file once it is read, before
    // this editor shows it (the highlighter makes room there for what its lexer keeps per line).
    std::function<void(QsciScintillaBase& P_CONTROL)> PrepareLoaded;

signals:
    // Every change of the text by the user or by a command (not by a load or ClearAll).
    // Raised as the edit is made, before the new text can be read. (QsciScintilla's
    // textChanged is not raised; linesChanged is, once the edits of a burst are done.)
    void Change();
    // Progress of a large load: bytes handed to the loader so far, of P_I8TOTAL.
    void LoadProgress(int64_t P_I8DONE, int64_t P_I8TOTAL);
    // A large file is open and about to replace the document, showing its beginning while
    // the rest is read: whoever shows editors should show this one now.
    void LargeLoadBegins();
    // The control shows another document object (a load switched between documents with and
    // without highlighting, or TakeDocument). The lexer and its settings belong to the
    // document, so whoever set them must set them again.
    void DocumentReplaced();
    // The document shown moves to another editor (TakeDocument): work kept for it must be
    // done now, while this control still shows it.
    void DocumentMoving();
    // Key events with Windows virtual key codes. Setting P_U2KEY to 0 in a KeyDown handler
    // (connected directly) stops the editor from processing the key. P_SATEXT is what the key
    // types on the user's layout (empty for keys that type nothing).
    void KeyDown(uint16_t& P_U2KEY, Qt::KeyboardModifiers P_SHIFT, const QString& P_SATEXT);
    void KeyPress(const QString& P_SACHAR);
    void KeyUp(uint16_t P_U2KEY, Qt::KeyboardModifiers P_SHIFT);
    // Mouse events in viewport coordinates, with the buttons held after the event.
    void MouseDown(Qt::MouseButton P_BUTTON, Qt::KeyboardModifiers P_SHIFT,
                   Qt::MouseButtons P_BUTTONS, int32_t P_IX, int32_t P_IY);
    void MouseMove(Qt::KeyboardModifiers P_SHIFT, Qt::MouseButtons P_BUTTONS, int32_t P_IX,
                   int32_t P_IY);
    void MouseUp(Qt::MouseButton P_BUTTON, Qt::KeyboardModifiers P_SHIFT,
                 Qt::MouseButtons P_BUTTONS, int32_t P_IX, int32_t P_IY);
    void Click();
    void DblClick();
    // A press in the gutter (the margins left of the text); P_ILINE is 1-based.
    void GutterClick(int32_t P_IX, int32_t P_IY, int32_t P_ILINE);
    // Focus gained / lost.
    void Enter();
    void Exit();
    // Files dropped on the editor; they are not inserted.
    void DropFiles(int32_t P_IX, int32_t P_IY, const QStringList& P_FILES);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // Copy, cut and drag carry the selection's bytes as they are (see clipboard_bytes.cpp).
    QMimeData* toMimeData(const QByteArray& P_TEXT, bool P_BCOLUMN) const override;
    QByteArray fromMimeData(const QMimeData* P_SOURCE, bool& P_BCOLUMN) const override;

private:
    void PVT_OnModified(int P_IPOS, int P_ITYPE, int P_ILENGTH, int P_ITOKEN);
    // Tells every listener of the control's notifications of an edit made in place, as a removal
    // of P_I8REMOVED bytes at P_I8POS and an insertion of P_I8INSERTED there.
    void PVT_Announce(int64_t P_I8POS, int64_t P_I8REMOVED, int64_t P_I8INSERTED);
    // The control styled and laid out the old bytes from P_I8FROM on.
    void PVT_Redisplay(int64_t P_I8FROM);
    // The bytes from P_I8FROM up to P_I8TO where they lie: before and after the buffer's gap.
    std::pair<std::span<char>, std::span<char>> PVT_Pieces(int64_t P_I8FROM, int64_t P_I8TO);
    // Switches the case of P_EDIT's letters back or forth, reported as an edit.
    void PVT_ToggleCase(const TCaseEdit& P_EDIT);
    // After letters from P_I8FROM up to P_I8TO changed case in place: reported, redisplayed,
    // the caret at their end.
    void PVT_AfterCaseChange(int64_t P_I8FROM, int64_t P_I8TO);
    // Replaces P_I8LEN bytes at P_I8POS by P_SA with the control's undo off (undoing our own).
    void PVT_EditUnrecorded(int64_t P_I8POS, int64_t P_I8LEN, std::string_view P_SA);
    // A new undo step of ours (nothing kept without undo).
    void PVT_AddOwnEdit(TOwnEdit P_EDIT);
    // The control undid (redid) the step of P_ITOKEN: ours is done once the control is through,
    // since it refuses edits while undoing.
    void PVT_OnOwnUndo(int P_ITOKEN, bool P_BREDO);
    void PVT_RunOwnUndo();
    void PVT_AfterEdits();
    void PVT_LoadDocument(std::string_view P_SA);
    bool PVT_bLoadFile(const std::string& P_SAFILENAME, int& P_IERRNO, bool& P_BREPLACED);
    int PVT_iLoadInBackground(TFileReader& P_FILE, TLineBreakCounts& P_COUNTS);
    // Shows P_DOC (a new empty document for nullptr), keeping the settings the control holds
    // per document; takes over one reference the caller holds on P_DOC.
    void PVT_SetDocument(void* P_DOC);
    // PVT_SetDocument keeping also the settings that this control, unlike a new one, has.
    void PVT_SetDocumentKeepingState(void* P_DOC);
    // A new document without style storage, one reference held by the caller.
    void* PVT_NewUnstyledDocument();
    // Starts replacing the document by one of P_I8SIZE bytes, with room for P_I8ALLOCATE.
    void PVT_BeginLoad(int64_t P_I8SIZE, int64_t P_I8ALLOCATE);
    void PVT_AppendLoaded(const char* P_P, size_t P_LEN, int64_t P_I8DONE, int64_t P_I8SIZE);
    void PVT_EndLoad(int P_IEOL);
    int64_t PVT_Clamp(int64_t P_I8POS) const;
    std::string PVT_Range(int64_t P_I8START, int64_t P_I8END) const;
    TVarePoint PVT_PointAt(int64_t P_I8POS, int64_t P_I8VIRTUAL) const;
    std::pair<TVarePoint, TVarePoint> PVT_Corners() const;

    int PVT_iUpdateDepth = 0;
    int PVT_iUndoDepth = 0;
    bool PVT_bPressed = false;
    bool PVT_bLoading = false;
    bool PVT_bLoadReadOnly = false;
    bool PVT_bLoadUndoCollection = true; // whether edits are undoable once the load is done
    int64_t PVT_i8HighlightLimit = 0;
    bool PVT_bNeverStyled = false; // see UseUnstyledDocument
    int PVT_iLoadIdleStyling = 0;  // the background styling a load suspends
    bool PVT_bForcedModified = false;
    bool PVT_bAfterEditPending = false;
    int64_t PVT_i8InsertPos = -1; // an insertion not reported to OnEdit yet, and its length
    int64_t PVT_i8InsertLen = 0;
    int32_t PVT_iLastLineCount = 1;
    int64_t PVT_i8AppendRoom = 0; // the size Append last grew the buffer to
    int64_t PVT_i8AppendEnd = -1; // the document's length after the last Append
    // Our undo steps by token; freed once the control's undo history cannot reach them.
    std::map<int, TOwnEdit> PVT_OwnEdits;
    std::vector<std::pair<int, bool>> PVT_OwnPending; // undone (false) or redone tokens
    bool PVT_bUnannounced = false;                    // edits that are reported later, or never
    bool PVT_bOwnUndoing = false;
    friend bool bLoadingInto(const QsciScintilla& P_EDITOR);
    friend bool bReportedLater(const QsciScintilla& P_EDITOR);
    friend bool bUndoingOrRedoing(const QsciScintilla& P_EDITOR, int P_ITYPE);
    bool PVT_bHideRightMargin = false;
    TEditorInput PVT_input;
    bool PVT_bPointerHidden = false;
    Qt::CursorShape PVT_pointerShown = Qt::IBeamCursor; // the pointer typing hid
};

// Whether P_EDITOR is a VareEditor whose text a load is replacing: those edits are nobody's.
bool bLoadingInto(const QsciScintilla& P_EDITOR);
// Whether the edit the control tells of now is part of one that P_EDITOR tells of itself once
// it is whole (a file inserted piece by piece): listeners wait for that and count it once.
bool bReportedLater(const QsciScintilla& P_EDITOR);
// Whether the edit the control tells of now, with modification flags P_ITYPE, undoes or redoes
// a step: the control's own, or one P_EDITOR keeps itself (an inserted file, a case change).
bool bUndoingOrRedoing(const QsciScintilla& P_EDITOR, int P_ITYPE);
// For a listener told of an insertion of P_ILEN bytes at P_IPOS on line P_ILINE before it was
// made, called once it is in: how many lines after P_ILINE the inserted text reaches. Counted
// from where the insertion ends, not from the line count, since the editor tells of its own
// edits made in place (a case conversion) only once they are made.
long iLinesAdded(const QsciScintilla& P_EDITOR, long P_ILINE, long P_IPOS, long P_ILEN);
