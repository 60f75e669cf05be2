#include "platform/editor/vare_editor.h"

#include "features/search/text_search.h"
#include "foundation/file_reader.h"
#include "platform/editor/document_loader.h"
#include "platform/editor/keys.h"
#include "platform/editor/line_breaks.h"
#include "platform/editor/vare_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <iterator>
#include <vector>

static_assert(int(lbCRLF) == int(QsciScintillaBase::SC_EOL_CRLF) &&
              int(lbCR) == int(QsciScintillaBase::SC_EOL_CR) &&
              int(lbLF) == int(QsciScintillaBase::SC_EOL_LF));

namespace {

// Documents above this size are loaded in chunks with the window kept painting between them
// (files on a second thread). The read buffer of a file load is this large and lives through
// the load's memory peak.
constexpr size_t gLoadChunkBytes = 2u << 20;
// What a large file shows while the rest is read: more than a screen of any sensible lines.
constexpr size_t gFirstScreenBytes = 256u << 10;
// Room left for typing after a load, at most: the control keeps room of this size both for
// the text and for its styles, and every byte of it is resident.
constexpr int64_t gi8MaxTypingRoom = 1 << 20;

// Room for the text and for typing: without it the first edits after a load grow the buffer,
// copying the whole document while the user waits (seconds for 200 MB), and a growth during
// the load would hold the document twice for a moment.
int64_t i8WithTypingRoom(int64_t P_I8SIZE) {
    return P_I8SIZE + std::min(P_I8SIZE / 32, gi8MaxTypingRoom) + (64 << 10);
}

// The modifications the control reports to us. Insertions and deletions are reported only by
// their "before" notifications: the control's own accessibility code runs on every reported
// insertion or deletion and counts the characters from the start of the document each time,
// which made each key cost time in proportion to the caret's offset. Changed fold levels are
// not reported: styling changes the level of nearly every line, and each report passed through
// a Qt signal to every listener of the editor, while none needs it. Container actions are the
// undo steps of the editor's own edits.
constexpr long gModEventMask = QsciScintillaBase::SC_MOD_BEFOREINSERT |
                               QsciScintillaBase::SC_MOD_BEFOREDELETE |
                               QsciScintillaBase::SC_MOD_CONTAINER;

} // namespace

VareEditor::VareEditor(QWidget* parent) : QsciScintilla(parent) {
    InstallVareAccessibleFactory();
    setUtf8(true);
    SendScintilla(SCI_SETEOLMODE, static_cast<long>(PlatformLineBreak()));
    SendScintilla(SCI_SETMODEVENTMASK, gModEventMask);
    // Without the fold notifications the control itself unfolds a folded block whose first
    // line stops starting one, so that no line stays hidden without a way to show it.
    SendScintilla(SCI_SETAUTOMATICFOLD, static_cast<long>(SC_AUTOMATICFOLD_CHANGE));
    // The control shows annotations unless told not to, and then showing another document
    // sets the height of each of its lines: 50 ms and more for 4 million lines, all while the
    // window waits. No editor here annotates.
    SendScintilla(SCI_ANNOTATIONSETVISIBLE, static_cast<long>(ANNOTATION_HIDDEN));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int pos, int type, const char*, int length, int, int, int, int, int token) {
                PVT_OnModified(pos, type, length, token);
            });
    connect(this, &QsciScintillaBase::SCN_SAVEPOINTREACHED, this,
            [this]() { PVT_bForcedModified = false; });
}

VareEditor::~VareEditor() = default;

void VareEditor::setFolding(FoldStyle P_FOLD, int P_IMARGIN) {
    // QScintilla asks for the fold notifications here, to unfold on its own what the control
    // now unfolds (SC_AUTOMATICFOLD_CHANGE).
    QsciScintilla::setFolding(P_FOLD, P_IMARGIN);
    SendScintilla(SCI_SETMODEVENTMASK, gModEventMask);
}

// --- The whole document as bytes ------------------------------------------------------------

std::string VareEditor::Text() const {
    // Copy the two runs around the buffer's gap so reading never moves the gap (which would
    // make the next edit in the middle of a large document move it back).
    const auto [head, tail] = TextPieces();
    std::string sa;
    sa.reserve(head.size() + tail.size());
    sa.append(head);
    sa.append(tail);
    return sa;
}

std::string_view VareEditor::TextView() {
    const long i8Len = SendScintilla(SCI_GETLENGTH);
    const auto* p = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return p ? std::string_view(p, static_cast<size_t>(i8Len)) : std::string_view();
}

std::pair<std::string_view, std::string_view> VareEditor::TextPieces() const {
    const long i8Len = SendScintilla(SCI_GETLENGTH);
    const long i8Gap = std::clamp(SendScintilla(SCI_GETGAPPOSITION), 0L, i8Len);
    // A range that ends at or starts after the gap is handed out where it lies.
    const auto piece = [this](long i8Start, long i8Count) {
        if (i8Count <= 0)
            return std::string_view();
        return std::string_view(
            reinterpret_cast<const char*>(
                SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(i8Start), i8Count)),
            static_cast<size_t>(i8Count));
    };
    return {piece(0, i8Gap), piece(i8Gap, i8Len - i8Gap)};
}

std::string_view VareEditor::RangeView(int64_t P_I8FROM, int64_t P_I8TO,
                                       std::string& P_SABUF) const {
    const auto [head, tail] = TextPieces();
    const auto from = static_cast<size_t>(std::clamp<int64_t>(P_I8FROM, 0, GetTextLen()));
    const auto to = static_cast<size_t>(std::clamp<int64_t>(P_I8TO, 0, GetTextLen()));
    if (to <= from) {
        return {};
    }
    if (to <= head.size()) {
        return head.substr(from, to - from);
    }
    if (from >= head.size()) {
        return tail.substr(from - head.size(), to - from);
    }
    P_SABUF.clear();
    TTextPieces{head, tail}.AppendTo(P_SABUF, static_cast<int64_t>(from), static_cast<int64_t>(to));
    return P_SABUF;
}

void VareEditor::ReplaceRange(int64_t P_I8START, int64_t P_I8END, std::string_view P_SA) {
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(PVT_Clamp(P_I8START - 1)),
                  static_cast<long>(PVT_Clamp(P_I8END - 1)));
    // The control wants a text even for none.
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(P_SA.size()),
                  P_SA.empty() ? "" : P_SA.data());
}

void VareEditor::SetText(const std::string& P_SA) {
    PVT_LoadDocument(P_SA);
}

void VareEditor::LoadBytes(std::string P_SA) {
    PVT_LoadDocument(P_SA);
    // The caller handed the buffer over: free it now rather than when the caller's frame ends.
    std::string().swap(P_SA);
}

void VareEditor::ReplaceAllText(const std::string& P_SA) {
    BeginUndoBlock();
    SendScintilla(SCI_SETTARGETRANGE, 0UL, SendScintilla(SCI_GETLENGTH));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(P_SA.size()), P_SA.data());
    SendScintilla(SCI_SETEMPTYSELECTION, 0L);
    EndUndoBlock();
}

void VareEditor::ClearAll() {
    PVT_LoadDocument({});
}

void VareEditor::Append(std::string_view P_SA) {
    const int64_t i8Len = GetTextLen();
    // Other edits since the last append may have given the buffer back (the control frees it
    // when the whole text is deleted): the room is not known any more.
    if (i8Len != PVT_i8AppendEnd) {
        PVT_i8AppendRoom = 0;
    }
    PVT_i8AppendEnd = i8Len + static_cast<int64_t>(P_SA.size());
    if (PVT_i8AppendEnd > PVT_i8AppendRoom) {
        PVT_i8AppendRoom = std::max(PVT_i8AppendEnd, 2 * PVT_i8AppendRoom);
        SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(PVT_i8AppendRoom));
    }
    // Read-only keeps the user from typing, not the program from adding its output.
    const long bReadOnly = SendScintilla(SCI_GETREADONLY);
    SendScintilla(SCI_SETREADONLY, 0L);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(P_SA.size()), P_SA.data());
    SendScintilla(SCI_SETREADONLY, bReadOnly);
}

void VareEditor::UseUnstyledDocument() {
    PVT_bNeverStyled = true;
    PVT_SetDocumentKeepingState(PVT_NewUnstyledDocument());
}

void* VareEditor::PVT_NewUnstyledDocument() {
    return reinterpret_cast<void*>(
        SendScintilla(SCI_CREATEDOCUMENT, 0UL, long{SC_DOCUMENTOPTION_STYLES_NONE}));
}

void VareEditor::ContinueInDocument(void* P_DOC) {
    const long i8Anchor = SendScintilla(SCI_GETANCHOR);
    const long i8Caret = SendScintilla(SCI_GETCURRENTPOS);
    const long iFirstLine = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    PVT_SetDocumentKeepingState(P_DOC);
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(i8Anchor), i8Caret);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(iFirstLine));
    PVT_AfterEdits();
}

void VareEditor::PVT_SetDocumentKeepingState(void* P_DOC) {
    // Kept in the document, and for this control not the new document's defaults.
    const long iEol = SendScintilla(SCI_GETEOLMODE);
    const long bUndo = SendScintilla(SCI_GETUNDOCOLLECTION);
    const long bReadOnly = SendScintilla(SCI_GETREADONLY);
    PVT_SetDocument(P_DOC);
    SendScintilla(SCI_SETEOLMODE, iEol);
    SendScintilla(SCI_SETUNDOCOLLECTION, bUndo);
    SendScintilla(SCI_SETREADONLY, bReadOnly);
}

int64_t VareEditor::GetTextLen() const {
    return SendScintilla(SCI_GETLENGTH);
}

bool VareEditor::bHighlightingOff() const {
    return (SendScintilla(SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE) != 0;
}

void VareEditor::PVT_SetDocument(void* P_DOC) {
    // An insertion not reported yet is read from the document it was made in.
    ReportEdits();
    // Settings the control keeps in the document rather than in the view.
    static constexpr std::pair<unsigned, unsigned> kDocumentSettings[] = {
        {SCI_GETCODEPAGE, SCI_SETCODEPAGE},
        {SCI_GETTABWIDTH, SCI_SETTABWIDTH},
        {SCI_GETINDENT, SCI_SETINDENT},
        {SCI_GETUSETABS, SCI_SETUSETABS},
        {SCI_GETTABINDENTS, SCI_SETTABINDENTS},
        {SCI_GETBACKSPACEUNINDENTS, SCI_SETBACKSPACEUNINDENTS}};
    long aValues[std::size(kDocumentSettings)];
    for (size_t i = 0; i < std::size(kDocumentSettings); ++i)
        aValues[i] = SendScintilla(kDocumentSettings[i].first);
    // Our undo steps belong to the undo history of the document shown so far.
    PVT_OwnEdits.clear();
    SendScintilla(SCI_SETDOCPOINTER, 0UL, P_DOC);
    if (P_DOC != nullptr)
        SendScintilla(SCI_RELEASEDOCUMENT, 0UL, P_DOC);
    for (size_t i = 0; i < std::size(kDocumentSettings); ++i)
        SendScintilla(kDocumentSettings[i].second, static_cast<unsigned long>(aValues[i]));
    emit DocumentReplaced();
}

void VareEditor::TakeDocument(VareEditor& P_FROM) {
    if (&P_FROM == this)
        return;
    emit P_FROM.DocumentMoving();
    void* doc = P_FROM.SendScintillaPtrResult(SCI_GETDOCPOINTER);
    SendScintilla(SCI_ADDREFDOCUMENT, 0UL, doc);
    PVT_SetDocument(doc);
    PVT_bForcedModified = std::exchange(P_FROM.PVT_bForcedModified, false);
    PVT_OwnEdits = std::move(P_FROM.PVT_OwnEdits);
    PVT_i8HighlightLimit = P_FROM.PVT_i8HighlightLimit;
    P_FROM.PVT_SetDocument(nullptr);
    P_FROM.SendScintilla(SCI_SETEOLMODE, static_cast<long>(PlatformLineBreak()));
    PVT_AfterEdits();
    P_FROM.PVT_AfterEdits();
}

void VareEditor::PVT_BeginLoad(int64_t P_I8SIZE, int64_t P_I8ALLOCATE) {
    ReportEdits();
    // Read-only and undo collection belong to the document: taken from the one replaced.
    PVT_bLoadReadOnly = SendScintilla(SCI_GETREADONLY) != 0;
    PVT_bLoadUndoCollection = SendScintilla(SCI_GETUNDOCOLLECTION) != 0;
    PVT_bLoading = true;
    const bool bPlain =
        PVT_bNeverStyled || (PVT_i8HighlightLimit > 0 && P_I8SIZE > PVT_i8HighlightLimit);
    if (bPlain != bHighlightingOff() || P_I8ALLOCATE < P_I8SIZE) {
        // A document of the other kind; or, for a load filling another document, an empty one
        // now, so the old text's buffers are freed before the new ones are made.
        PVT_SetDocument(bPlain ? PVT_NewUnstyledDocument() : nullptr);
    }
    // The window repaints between the chunks of a large load, and each repaint would let the
    // highlighter style the text loaded so far in the background: seconds for a large file,
    // all spent before the document can be used. It styles the rest after the load instead.
    PVT_iLoadIdleStyling = static_cast<int>(SendScintilla(SCI_GETIDLESTYLING));
    SendScintilla(SCI_SETIDLESTYLING, static_cast<long>(SC_IDLESTYLING_NONE));
    SendScintilla(SCI_SETREADONLY, 0L);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_ALLOCATE, static_cast<long>(P_I8ALLOCATE));
}

void VareEditor::PVT_AppendLoaded(const char* P_P, size_t P_LEN, int64_t P_I8DONE,
                                  int64_t P_I8SIZE) {
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(P_LEN), P_P);
    if (P_I8SIZE > static_cast<int64_t>(gLoadChunkBytes)) {
        emit LoadProgress(P_I8DONE, P_I8SIZE);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void VareEditor::PVT_EndLoad(int P_IEOL) {
    SendScintilla(SCI_SETUNDOCOLLECTION, PVT_bLoadUndoCollection ? 1L : 0L);
    ClearUndo();
    SendScintilla(SCI_SETSAVEPOINT);
    SendScintilla(SCI_SETEOLMODE, static_cast<long>(P_IEOL));
    SendScintilla(SCI_SETEMPTYSELECTION, 0L);
    SendScintilla(SCI_SCROLLCARET);
    SendScintilla(SCI_SETREADONLY, PVT_bLoadReadOnly ? 1L : 0L);
    SendScintilla(SCI_SETIDLESTYLING, static_cast<long>(PVT_iLoadIdleStyling));
    PVT_bForcedModified = false;
    PVT_bLoading = false;
    PVT_AfterEdits();
}

void VareEditor::PVT_LoadDocument(std::string_view P_SA) {
    const auto i8Size = static_cast<int64_t>(P_SA.size());
    PVT_BeginLoad(i8Size, i8WithTypingRoom(i8Size));
    size_t i8Done = 0;
    while (i8Done < P_SA.size()) {
        size_t i8Chunk = std::min(gLoadChunkBytes, P_SA.size() - i8Done);
        // Keep a CR LF pair in one piece so the pair is seen as one line break at once (as
        // TFileReader's chunks do).
        while (P_SA[i8Done + i8Chunk - 1] == '\r' && i8Done + i8Chunk < P_SA.size())
            ++i8Chunk;
        i8Done += i8Chunk;
        PVT_AppendLoaded(P_SA.data() + i8Done - i8Chunk, i8Chunk, static_cast<int64_t>(i8Done),
                         i8Size);
    }
    PVT_EndLoad(MajorityLineBreak(P_SA));
}

bool VareEditor::LoadFile(const std::string& P_SAFILENAME, int* P_PIERRNO, bool* P_PBREPLACED) {
    int iErrno = 0;
    bool bReplaced = false;
    const bool bOk = PVT_bLoadFile(P_SAFILENAME, iErrno, bReplaced);
    if (P_PIERRNO)
        *P_PIERRNO = bOk ? 0 : (iErrno != 0 ? iErrno : EIO);
    if (P_PBREPLACED)
        *P_PBREPLACED = bReplaced;
    return bOk;
}

bool VareEditor::PVT_bLoadFile(const std::string& P_SAFILENAME, int& P_IERRNO, bool& P_BREPLACED) {
    P_BREPLACED = false;
    // Folders, FIFOs, sockets and devices are refused before the document is touched: they
    // cannot be read, or never end.
    TFileReader file;
    const int iOpenErr = file.iOpen(P_SAFILENAME);
    if (iOpenErr != 0) {
        P_IERRNO = iOpenErr;
        return false;
    }
    const int64_t i8Size = file.i8Size();
    P_BREPLACED = true;
    TLineBreakCounts counts;
    int iErr = 0;
    if (i8Size > static_cast<int64_t>(gLoadChunkBytes)) {
        iErr = PVT_iLoadInBackground(file, counts);
    } else {
        PVT_BeginLoad(i8Size, i8WithTypingRoom(i8Size));
        int64_t i8Done = 0;
        std::string_view chunk;
        // Chunks keep a CR LF pair in one piece, for the control and for the line-break count.
        while ((iErr = file.iNextChunk(gLoadChunkBytes, chunk)) == 0 && !chunk.empty()) {
            AddLineBreakCounts(counts, CountLineBreaks(chunk));
            i8Done += static_cast<int64_t>(chunk.size());
            PVT_AppendLoaded(chunk.data(), chunk.size(), i8Done, std::max(i8Size, i8Done));
        }
    }
    if (iErr != 0) {
        P_IERRNO = iErr;
        SendScintilla(SCI_CLEARALL);
        counts = {};
    }
    PVT_EndLoad(MajorityLineBreak(counts));
    return iErr == 0;
}

int VareEditor::PVT_iLoadInBackground(TFileReader& P_FILE, TLineBreakCounts& P_COUNTS) {
    const int64_t i8Size = P_FILE.i8Size();
    emit LargeLoadBegins();
    PVT_BeginLoad(i8Size, gFirstScreenBytes);
    TInputHold hold(true);
    // The beginning of the file on screen at once, while the whole file fills a new document
    // on the second thread.
    std::string_view first;
    int iErr = P_FILE.iNextChunk(gFirstScreenBytes, first);
    if (iErr != 0)
        return iErr;
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(first.size()), first.data());
    emit LoadProgress(static_cast<int64_t>(first.size()), i8Size);
    TDocumentLoad load(static_cast<int>(SendScintilla(SCI_GETDOCUMENTOPTIONS)),
                       i8WithTypingRoom(i8Size), P_FILE, std::string(first), gLoadChunkBytes,
                       PrepareLoaded);
    QEventLoop wait;
    QTimer tick;
    connect(&tick, &QTimer::timeout, &wait, [&]() {
        emit LoadProgress(load.i8Done(), std::max(i8Size, load.i8Done()));
        if (load.bDone() || hold.bCancelled())
            wait.quit();
    });
    tick.start(15);
    // A request to end the program ends the loops that run; this one runs on to the end of
    // the load, since the window goes on with the document.
    while (!load.bDone() && !hold.bCancelled())
        wait.exec();
    // Done or not, the load is over for whoever shows its progress.
    emit LoadProgress(i8Size, i8Size);
    if (hold.bCancelled())
        return ECANCELED;
    if (load.iError() != 0)
        return load.iError();
    P_COUNTS = load.Counts();
    PVT_SetDocument(load.TakeDocument());
    hold.Deliver();
    return 0;
}

// --- Selection ------------------------------------------------------------------------------

int64_t VareEditor::PVT_Clamp(int64_t P_I8POS) const {
    return std::clamp<int64_t>(P_I8POS, 0, SendScintilla(SCI_GETLENGTH));
}

int64_t VareEditor::SelStart() const {
    return SendScintilla(SCI_GETSELECTIONSTART) + 1;
}

void VareEditor::SelStart(int64_t P_I8) {
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<long>(PVT_Clamp(P_I8 - 1)));
    SendScintilla(SCI_SCROLLCARET);
}

int64_t VareEditor::SelEnd() const {
    return SendScintilla(SCI_GETSELECTIONEND) + 1;
}

void VareEditor::SelEnd(int64_t P_I8) {
    const long i8Anchor = SendScintilla(SCI_GETSELECTIONSTART);
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(i8Anchor),
                  static_cast<long>(PVT_Clamp(P_I8 - 1)));
}

bool VareEditor::SelAvail() const {
    return SendScintilla(SCI_GETSELECTIONEMPTY) == 0;
}

std::string VareEditor::PVT_Range(int64_t P_I8START, int64_t P_I8END) const {
    std::string sa;
    const std::string_view range = RangeView(P_I8START, P_I8END, sa);
    if (range.data() == sa.data()) {
        return sa;
    }
    return std::string(range);
}

std::string VareEditor::SelText() const {
    const long iCount = SendScintilla(SCI_GETSELECTIONS);
    if (iCount <= 1)
        return PVT_Range(SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND));
    // A column selection: its pieces top to bottom, each followed by the line break.
    std::vector<std::pair<long, long>> ranges;
    for (long i = 0; i < iCount; ++i)
        ranges.emplace_back(SendScintilla(SCI_GETSELECTIONNSTART, i),
                            SendScintilla(SCI_GETSELECTIONNEND, i));
    std::sort(ranges.begin(), ranges.end());
    const std::string_view saBreak = LineBreakBytes(static_cast<TLineBreak>(EolStyle()));
    std::string sa;
    for (const auto& [start, end] : ranges) {
        sa += PVT_Range(start, end);
        if (SendScintilla(SCI_SELECTIONISRECTANGLE))
            sa += saBreak;
    }
    return sa;
}

void VareEditor::SelText(const std::string& P_SA) {
    BeginUndoBlock();
    if (SendScintilla(SCI_GETSELECTIONS) > 1)
        SendScintilla(SCI_CLEAR);
    const long i8Start = SendScintilla(SCI_GETSELECTIONSTART);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(i8Start),
                  SendScintilla(SCI_GETSELECTIONEND));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(P_SA.size()), P_SA.data());
    SendScintilla(SCI_SETEMPTYSELECTION, i8Start + static_cast<long>(P_SA.size()));
    SendScintilla(SCI_SCROLLCARET);
    EndUndoBlock();
}

TSelectionMode VareEditor::SelectionMode() const {
    switch (SendScintilla(SCI_GETSELECTIONMODE)) {
    case SC_SEL_LINES:
        return TSelectionMode::smLine;
    case SC_SEL_RECTANGLE:
    case SC_SEL_THIN:
        return TSelectionMode::smColumn;
    default:
        return TSelectionMode::smNormal;
    }
}

void VareEditor::SelectionMode(TSelectionMode P_MODE) {
    long iMode = SC_SEL_STREAM;
    switch (P_MODE) {
    case TSelectionMode::smCurrent:
        return;
    case TSelectionMode::smLine:
        iMode = SC_SEL_LINES;
        break;
    case TSelectionMode::smColumn:
        iMode = SC_SEL_RECTANGLE;
        break;
    case TSelectionMode::smNormal:
        break;
    }
    SendScintilla(SCI_SETSELECTIONMODE, iMode);
    // Setting the mode also makes caret moves extend the selection; cancel that so the mode
    // only shapes the selections the user makes.
    SendScintilla(SCI_CANCEL);
}

TVarePoint VareEditor::PVT_PointAt(int64_t P_I8POS, int64_t P_I8VIRTUAL) const {
    const long iLine = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(P_I8POS));
    const long i8LineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(iLine));
    return {static_cast<int32_t>(P_I8POS - i8LineStart + P_I8VIRTUAL + 1),
            static_cast<int32_t>(iLine + 1)};
}

std::pair<TVarePoint, TVarePoint> VareEditor::PVT_Corners() const {
    if (SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        const TVarePoint a =
            PVT_PointAt(SendScintilla(SCI_GETRECTANGULARSELECTIONANCHOR),
                        SendScintilla(SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE));
        const TVarePoint c =
            PVT_PointAt(SendScintilla(SCI_GETRECTANGULARSELECTIONCARET),
                        SendScintilla(SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE));
        return {{std::min(a.x, c.x), std::min(a.y, c.y)}, {std::max(a.x, c.x), std::max(a.y, c.y)}};
    }
    return {PVT_PointAt(SendScintilla(SCI_GETSELECTIONSTART), 0),
            PVT_PointAt(SendScintilla(SCI_GETSELECTIONEND), 0)};
}

TVarePoint VareEditor::BlockBegin() const {
    return PVT_Corners().first;
}

TVarePoint VareEditor::BlockEnd() const {
    return PVT_Corners().second;
}

TVarePoint VareEditor::CaretXY() const {
    return PVT_PointAt(SendScintilla(SCI_GETCURRENTPOS), 0);
}

void VareEditor::CaretXY(TVarePoint P_PT) {
    const long iLine = std::clamp<long>(P_PT.y - 1, 0, SendScintilla(SCI_GETLINECOUNT) - 1);
    const long i8Start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(iLine));
    const long i8End = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(iLine));
    SendScintilla(SCI_GOTOPOS, std::clamp<long>(i8Start + P_PT.x - 1, i8Start, i8End));
}

// --- Lines ----------------------------------------------------------------------------------

int32_t VareEditor::LineCount() const {
    return static_cast<int32_t>(SendScintilla(SCI_GETLINECOUNT));
}

std::string VareEditor::Line(int32_t P_IINDEX) const {
    if (P_IINDEX < 0 || P_IINDEX >= LineCount())
        return {};
    const auto line = static_cast<unsigned long>(P_IINDEX);
    return PVT_Range(SendScintilla(SCI_POSITIONFROMLINE, line),
                     SendScintilla(SCI_GETLINEENDPOSITION, line));
}

void VareEditor::Line(int32_t P_IINDEX, const std::string& P_SA) {
    if (P_IINDEX < 0 || P_IINDEX >= LineCount())
        return;
    const auto line = static_cast<unsigned long>(P_IINDEX);
    SendScintilla(SCI_SETTARGETRANGE,
                  static_cast<unsigned long>(SendScintilla(SCI_POSITIONFROMLINE, line)),
                  SendScintilla(SCI_GETLINEENDPOSITION, line));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(P_SA.size()), P_SA.data());
}

// --- Document state -------------------------------------------------------------------------

bool VareEditor::Modified() const {
    return PVT_bForcedModified || SendScintilla(SCI_GETMODIFY);
}

void VareEditor::Modified(bool P_B) {
    if (P_B) {
        // The control only knows "unchanged since the save point"; remember an explicit mark.
        PVT_bForcedModified = true;
        return;
    }
    PVT_bForcedModified = false;
    SendScintilla(SCI_SETSAVEPOINT);
}

bool VareEditor::ReadOnly() const {
    return SendScintilla(SCI_GETREADONLY) != 0;
}

void VareEditor::ReadOnly(bool P_B) {
    setReadOnly(P_B);
}

int VareEditor::EolStyle() const {
    return static_cast<int>(SendScintilla(SCI_GETEOLMODE));
}

bool VareEditor::CanUndo() const {
    return SendScintilla(SCI_CANUNDO) != 0;
}

bool VareEditor::CanRedo() const {
    return SendScintilla(SCI_CANREDO) != 0;
}

void VareEditor::ClearUndo() {
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    PVT_OwnEdits.clear();
}

// --- Brackets -------------------------------------------------------------------------------

void VareEditor::BeginUpdate() {
    if (PVT_iUpdateDepth++ == 0)
        setUpdatesEnabled(false);
}

void VareEditor::EndUpdate() {
    if (PVT_iUpdateDepth == 0)
        return;
    if (--PVT_iUpdateDepth == 0) {
        setUpdatesEnabled(true);
        viewport()->update();
    }
}

void VareEditor::BeginUndoBlock() {
    ++PVT_iUndoDepth;
    SendScintilla(SCI_BEGINUNDOACTION);
}

void VareEditor::EndUndoBlock() {
    if (PVT_iUndoDepth == 0)
        return;
    --PVT_iUndoDepth;
    SendScintilla(SCI_ENDUNDOACTION);
}

void VareEditor::RightEdge(int32_t P_ICOL) {
    setEdgeColumn(P_ICOL);
    setEdgeMode(P_ICOL > 0 && !PVT_bHideRightMargin ? EdgeLine : EdgeNone);
}

bool bLoadingInto(const QsciScintilla& P_EDITOR) {
    const auto* v = qobject_cast<const VareEditor*>(&P_EDITOR);
    return v != nullptr && v->PVT_bLoading;
}

bool bReportedLater(const QsciScintilla& P_EDITOR) {
    const auto* v = qobject_cast<const VareEditor*>(&P_EDITOR);
    return v != nullptr && v->PVT_bUnannounced;
}

bool bUndoingOrRedoing(const QsciScintilla& P_EDITOR, int P_ITYPE) {
    if ((P_ITYPE & (QsciScintillaBase::SC_PERFORMED_UNDO | QsciScintillaBase::SC_PERFORMED_REDO)) !=
        0) {
        return true;
    }
    const auto* v = qobject_cast<const VareEditor*>(&P_EDITOR);
    return v != nullptr && v->PVT_bOwnUndoing;
}

long iLinesAdded(const QsciScintilla& P_EDITOR, long P_ILINE, long P_IPOS, long P_ILEN) {
    using B = QsciScintillaBase;
    const long i8End = std::min(P_IPOS + P_ILEN, P_EDITOR.SendScintilla(B::SCI_GETLENGTH));
    return std::max(
        0L, P_EDITOR.SendScintilla(B::SCI_LINEFROMPOSITION, static_cast<unsigned long>(i8End)) -
                P_ILINE);
}

void VareEditor::HideRightMargin(bool P_B) {
    PVT_bHideRightMargin = P_B;
    RightEdge(RightEdge());
}

int32_t VareEditor::RightEdge() const {
    return edgeColumn();
}

// --- Notifications --------------------------------------------------------------------------

void VareEditor::ReportEdits() {
    if (PVT_i8InsertPos < 0) {
        return;
    }
    const int64_t i8Pos = std::exchange(PVT_i8InsertPos, -1);
    if (!OnEdit) {
        return;
    }
    std::string saBuf;
    OnEdit(i8Pos, 0, RangeView(i8Pos, i8Pos + PVT_i8InsertLen, saBuf));
}

void VareEditor::PVT_OnModified(int P_IPOS, int P_ITYPE, int P_ILENGTH, int P_ITOKEN) {
    if ((P_ITYPE & SC_MOD_CONTAINER) != 0) {
        PVT_OnOwnUndo(P_ITOKEN, (P_ITYPE & SC_PERFORMED_REDO) != 0);
        return;
    }
    if (PVT_bLoading || PVT_bUnannounced ||
        (P_ITYPE & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) == 0)
        return;
    const bool bUndo = SendScintilla(SCI_GETUNDOCOLLECTION) != 0;
    if (bUndo && (P_ITYPE & SC_PERFORMED_USER) != 0 && !PVT_bOwnUndoing) {
        // A new edit: the steps that were undone can no longer be redone.
        std::erase_if(PVT_OwnEdits, [](const auto& P_E) { return P_E.second.bUndone; });
    }
    ReportEdits();
    if (OnEdit) {
        // QScintilla passes no text with the "before insert" notification: the inserted bytes
        // are read from the document once they are in, before anything else changes it.
        if ((P_ITYPE & SC_MOD_BEFOREINSERT) != 0) {
            PVT_i8InsertPos = P_IPOS;
            PVT_i8InsertLen = P_ILENGTH;
        } else {
            OnEdit(P_IPOS, P_ILENGTH, {});
        }
    }
    // Without undo the control never leaves its save point: remember the change here (our own
    // undoing switches undo off for a moment; the control's save point covers that).
    if (!bUndo && !PVT_bOwnUndoing)
        PVT_bForcedModified = true;
    emit Change();
    if (!PVT_bAfterEditPending) {
        // Once per burst of edits, after them: the work that needs the new text.
        PVT_bAfterEditPending = true;
        QTimer::singleShot(0, this, [this]() { PVT_AfterEdits(); });
    }
}

void VareEditor::PVT_AfterEdits() {
    PVT_bAfterEditPending = false;
    ReportEdits();
    // The control announces a changed line count only from the notifications that are
    // switched off (see gModEventMask), so announce it here.
    const int32_t iLines = LineCount();
    if (iLines != PVT_iLastLineCount) {
        PVT_iLastLineCount = iLines;
        emit linesChanged();
    }
    NotifyAccessibleCaret(*this);
}

// --- Widget events --------------------------------------------------------------------------

void VareEditor::keyPressEvent(QKeyEvent* e) {
    const uint16_t u2Original =
        VirtualKeyFromQt(e->key(), e->modifiers().testFlag(Qt::KeypadModifier));
    uint16_t u2Key = u2Original;
    emit KeyDown(u2Key, e->modifiers(), e->text());
    if (u2Original != 0 && u2Key == 0) {
        e->accept();
        return;
    }
    if (!e->text().isEmpty())
        emit KeyPress(e->text());
    if (PVT_input.bAutoHideCursor && !PVT_bPointerHidden) {
        PVT_bPointerHidden = true;
        PVT_pointerShown = viewport()->cursor().shape();
        viewport()->setCursor(Qt::BlankCursor);
    }
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (PVT_input.bEnhanceEndKey && e->key() == Qt::Key_End &&
        (mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
        EnhancedEnd(*this, mods == Qt::ShiftModifier);
        e->accept();
        return;
    }
    if (PVT_input.bSmartTabs && e->key() == Qt::Key_Tab && mods == Qt::NoModifier &&
        bSmartTab(*this)) {
        e->accept();
        return;
    }
    QsciScintilla::keyPressEvent(e);
    // The key may have undone or redone a step of ours.
    PVT_RunOwnUndo();
}

void VareEditor::keyReleaseEvent(QKeyEvent* e) {
    emit KeyUp(VirtualKeyFromQt(e->key(), e->modifiers().testFlag(Qt::KeypadModifier)),
               e->modifiers());
    QsciScintilla::keyReleaseEvent(e);
}

void VareEditor::mousePressEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    PVT_bPressed = e->button() == Qt::LeftButton;
    emit MouseDown(e->button(), e->modifiers(), e->buttons(), pt.x(), pt.y());
    long iGutter = 0;
    for (unsigned long i = 0; i <= 4; ++i)
        iGutter += SendScintilla(SCI_GETMARGINWIDTHN, i);
    if (pt.x() < iGutter) {
        const long i8Pos =
            SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(iGutter), pt.y());
        const long iLine = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(i8Pos));
        emit GutterClick(pt.x(), pt.y(), static_cast<int32_t>(iLine + 1));
    }
    if (PVT_input.bRightMouseMovesCursor && e->button() == Qt::RightButton && pt.x() >= iGutter)
        MoveCaretToPoint(*this, pt);
    // The handlers above saw the user's modifiers; the control gets those of its gestures.
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (e->button() == Qt::LeftButton)
        e->setModifiers(ControlPressModifiers(mods, PVT_input));
    QsciScintilla::mousePressEvent(e);
    e->setModifiers(mods);
}

void VareEditor::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    emit MouseMove(e->modifiers(), e->buttons(), pt.x(), pt.y());
    if (PVT_bPointerHidden) {
        PVT_bPointerHidden = false;
        viewport()->setCursor(PVT_pointerShown);
    }
    QsciScintilla::mouseMoveEvent(e);
}

void VareEditor::mouseReleaseEvent(QMouseEvent* e) {
    QsciScintilla::mouseReleaseEvent(e);
    const QPoint pt = e->position().toPoint();
    emit MouseUp(e->button(), e->modifiers(), e->buttons(), pt.x(), pt.y());
    if (PVT_bPressed && e->button() == Qt::LeftButton)
        emit Click();
    PVT_bPressed = false;
}

void VareEditor::mouseDoubleClickEvent(QMouseEvent* e) {
    QsciScintilla::mouseDoubleClickEvent(e);
    if (PVT_input.bDoubleClickSelectsLine && e->button() == Qt::LeftButton)
        SelectCaretLine(*this);
    emit DblClick();
}

void VareEditor::focusInEvent(QFocusEvent* e) {
    QsciScintilla::focusInEvent(e);
    emit Enter();
}

void VareEditor::focusOutEvent(QFocusEvent* e) {
    QsciScintilla::focusOutEvent(e);
    emit Exit();
}

static QStringList LocalFiles(const QMimeData* P_MIME) {
    QStringList files;
    if (P_MIME && P_MIME->hasUrls())
        for (const QUrl& url : P_MIME->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

void VareEditor::dragEnterEvent(QDragEnterEvent* e) {
    if (!LocalFiles(e->mimeData()).isEmpty()) {
        e->acceptProposedAction();
        return;
    }
    QsciScintilla::dragEnterEvent(e);
}

void VareEditor::dragMoveEvent(QDragMoveEvent* e) {
    if (!LocalFiles(e->mimeData()).isEmpty()) {
        e->acceptProposedAction();
        return;
    }
    QsciScintilla::dragMoveEvent(e);
}

void VareEditor::dropEvent(QDropEvent* e) {
    const QStringList files = LocalFiles(e->mimeData());
    if (files.isEmpty()) {
        QsciScintilla::dropEvent(e);
        return;
    }
    const QPoint pt = e->position().toPoint();
    e->acceptProposedAction();
    emit DropFiles(pt.x(), pt.y(), files);
}
