#include "platform/apply/editor_gutter.h"

#include "platform/apply/colors.h"
#include "platform/editor/vare_editor.h"
#include "settings/attri.h"

#include <QKeySequence>
#include <QShortcut>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using B = QsciScintillaBase;

// The change bar's colours: 0x00E9FC (a yellow) for unsaved changes, green for saved ones.
constexpr int32_t kUnsavedColor = 59900;
constexpr int32_t kSavedColor = 0x00A000;

constexpr int kBookmarkWidth = 23;
constexpr int kChangeBarWidth = 4;
constexpr int kSeparatorWidth = 2;
constexpr int kFoldingWidth = 11;
// Line numbers show at least two digits.
constexpr int kMinDigits = 2;

// Lines the change bar marks or turns saved in one event-loop turn: a mark costs up to half a
// microsecond, a file inserted or converted may have millions of lines, and the turn is shared
// with background styling.
constexpr long kLinesPerTurn = 8192;
// Runs of lines still to mark that edits made meanwhile move.
constexpr size_t kMaxRuns = 8;

// Follows the edits of one editor to keep its change bar; lives as the editor's child. The lines
// of a large edit are marked a turn's worth at a time; edits made meanwhile move the lines still
// to mark as they move the text. A save's marks are turned green the same way, and finished before
// the next edit, which makes an unsaved change again.
class TChangeBar : public QObject {
public:
    explicit TChangeBar(QsciScintilla& P_EDITOR) : QObject(&P_EDITOR), PVT_editor(P_EDITOR) {
        setObjectName("vareChangeBar");
        connect(
            &P_EDITOR, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int pos, int type, const char*, int len) { PVT_OnModified(pos, type, len); });
        connect(&P_EDITOR, &QsciScintillaBase::SCN_SAVEPOINTREACHED, this,
                [this]() { PVT_OnSaved(); });
        if (auto* v = qobject_cast<VareEditor*>(&P_EDITOR)) {
            // The marks belong to the document: the editor that takes it knows nothing of them.
            connect(v, &VareEditor::DocumentMoving, this, [this]() { PVT_Catch(-1); });
        }
    }

private:
    using TLines = std::pair<long, long>; // first and last line

    long Send(unsigned int m, unsigned long w = 0, long l = 0) {
        return PVT_editor.SendScintilla(m, w, l);
    }

    void PVT_OnModified(int P_IPOS, int P_ITYPE, int P_ILEN) {
        const bool insert = (P_ITYPE & B::SC_MOD_BEFOREINSERT) != 0;
        const bool remove = (P_ITYPE & B::SC_MOD_BEFOREDELETE) != 0;
        if ((!insert && !remove) || bReportedLater(PVT_editor)) {
            return;
        }
        if (remove && P_IPOS == 0 && P_ILEN >= Send(B::SCI_GETLENGTH)) {
            // The whole text goes (a load or a clear): so do the marks.
            PVT_inserted.bWaiting = false;
            PVT_toMark.clear();
            PVT_iSaveFrom = -1;
            Send(B::SCI_MARKERDELETEALL, kMarkerChangedUnsaved);
            Send(B::SCI_MARKERDELETEALL, kMarkerChangedSaved);
            return;
        }
        if (PVT_iSaveFrom >= 0) {
            PVT_Catch(-1);
        }
        PVT_TakeInserted();
        // Loads change no line, and neither does filling an empty document (a text moved in
        // from another editor).
        if (bLoadingInto(PVT_editor) || (insert && Send(B::SCI_GETLENGTH) == 0)) {
            return;
        }
        const long line = Send(B::SCI_LINEFROMPOSITION, static_cast<unsigned long>(P_IPOS));
        if (insert) {
            // The control does not pass the text yet to come, and the lines it adds exist only
            // afterwards: they are known once the insertion is done (the editor announces some
            // of its own insertions only then), or at the next edit.
            PVT_inserted = {true, line, P_IPOS, P_ILEN};
            PVT_ScheduleTurn();
            return;
        }
        // The lines a removal takes join its first line, as their marks do.
        const long last =
            Send(B::SCI_LINEFROMPOSITION, static_cast<unsigned long>(P_IPOS + P_ILEN));
        const auto Moved = [&](long P_L) {
            return P_L <= line ? P_L : (P_L <= last ? line : P_L - (last - line));
        };
        for (TLines& r : PVT_toMark) {
            r = {Moved(r.first), Moved(r.second)};
        }
        PVT_Merge();
        Mark(line);
    }

    // The lines of the insertion made last join those to mark, from its first (text inserted
    // at a line's start takes that line's marks down with it); the lines after it move down.
    void PVT_TakeInserted() {
        if (!PVT_inserted.bWaiting) {
            return;
        }
        PVT_inserted.bWaiting = false;
        const long line = PVT_inserted.iLine;
        const long added = iLinesAdded(PVT_editor, line, PVT_inserted.iPos, PVT_inserted.iLen);
        for (TLines& r : PVT_toMark) {
            r = {r.first > line ? r.first + added : r.first,
                 r.second > line ? r.second + added : r.second};
        }
        PVT_toMark.emplace_back(line, line + added);
        PVT_Merge();
        // Many edits in one go (Replace All) would leave as many runs for every later edit to
        // move: the smallest are marked at once, which costs what marking each edit cost.
        while (PVT_toMark.size() > kMaxRuns) {
            const auto smallest = std::min_element(
                PVT_toMark.begin(), PVT_toMark.end(), [](const TLines& a, const TLines& b) {
                    return a.second - a.first < b.second - b.first;
                });
            for (long l = smallest->first; l <= smallest->second; ++l) {
                Mark(l);
            }
            PVT_toMark.erase(smallest);
        }
    }

    // Sorted, without overlaps: few runs of lines even after many edits.
    void PVT_Merge() {
        std::sort(PVT_toMark.begin(), PVT_toMark.end());
        std::vector<TLines> merged;
        for (const TLines& r : PVT_toMark) {
            if (!merged.empty() && r.first <= merged.back().second + 1) {
                merged.back().second = std::max(merged.back().second, r.second);
            } else {
                merged.push_back(r);
            }
        }
        PVT_toMark = std::move(merged);
    }

    void Mark(long P_ILINE) {
        Send(B::SCI_MARKERDELETE, static_cast<unsigned long>(P_ILINE), kMarkerChangedSaved);
        if ((Send(B::SCI_MARKERGET, static_cast<unsigned long>(P_ILINE)) &
             (1L << kMarkerChangedUnsaved)) == 0) {
            Send(B::SCI_MARKERADD, static_cast<unsigned long>(P_ILINE), kMarkerChangedUnsaved);
        }
    }

    // Saving turns the unsaved changes into saved ones, the lines still to mark included.
    void PVT_OnSaved() {
        PVT_iSaveFrom = 0;
        PVT_CatchUp();
    }

    // Does up to P_ILINES lines of the waiting work, all of it when negative: first the lines
    // to mark, then the save's, as those lines were changed before it. True when none is left.
    bool PVT_Catch(long P_ILINES) {
        PVT_TakeInserted();
        while (!PVT_toMark.empty() && P_ILINES != 0) {
            TLines& r = PVT_toMark.front();
            for (; r.first <= r.second && P_ILINES != 0; --P_ILINES) {
                Mark(r.first++);
            }
            if (r.first > r.second) {
                PVT_toMark.erase(PVT_toMark.begin());
            }
        }
        for (; PVT_iSaveFrom >= 0 && P_ILINES != 0; --P_ILINES) {
            const long line = Send(B::SCI_MARKERNEXT, static_cast<unsigned long>(PVT_iSaveFrom),
                                   1L << kMarkerChangedUnsaved);
            if (line < 0) {
                PVT_iSaveFrom = -1;
                break;
            }
            Send(B::SCI_MARKERDELETE, static_cast<unsigned long>(line), kMarkerChangedUnsaved);
            Send(B::SCI_MARKERADD, static_cast<unsigned long>(line), kMarkerChangedSaved);
            PVT_iSaveFrom = line + 1;
        }
        return PVT_toMark.empty() && PVT_iSaveFrom < 0;
    }

    // A turn's worth now, the rest in later turns.
    void PVT_CatchUp() {
        if (!PVT_Catch(kLinesPerTurn)) {
            PVT_ScheduleTurn();
        }
    }

    // One turn waiting at a time, however many edits come before it.
    void PVT_ScheduleTurn() {
        if (PVT_bTurnPending) {
            return;
        }
        PVT_bTurnPending = true;
        QMetaObject::invokeMethod(
            this,
            [this]() {
                PVT_bTurnPending = false;
                PVT_CatchUp();
            },
            Qt::QueuedConnection);
    }

    QsciScintilla& PVT_editor;
    struct {
        bool bWaiting = false; // an insertion made, its lines not known yet
        long iLine = 0;
        long iPos = 0;
        long iLen = 0;
    } PVT_inserted;
    std::vector<TLines> PVT_toMark; // the lines edits reached and not marked yet
    long PVT_iSaveFrom = -1;        // where to go on turning unsaved marks saved; -1 when done
    bool PVT_bTurnPending = false;
};

// Ctrl+Shift+digit toggles that bookmark on the caret's line, Ctrl+digit jumps to it.
void InstallBookmarkKeys(QsciScintilla& P_EDITOR) {
    for (int n = 0; n <= 9; ++n) {
        auto* set = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | (Qt::Key_0 + n)), &P_EDITOR);
        auto* go = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + n)), &P_EDITOR);
        for (QShortcut* s : {set, go}) {
            s->setContext(Qt::WidgetShortcut);
            s->setObjectName("vareBookmarkKey");
        }
        QObject::connect(set, &QShortcut::activated, &P_EDITOR, [&P_EDITOR, n]() {
            int line = 0;
            int index = 0;
            P_EDITOR.getCursorPosition(&line, &index);
            const unsigned marker = static_cast<unsigned>(kMarkerBookmarkFirst + n);
            const bool had = (P_EDITOR.markersAtLine(line) & (1u << marker)) != 0;
            // A bookmark is on one line at a time.
            P_EDITOR.markerDeleteAll(static_cast<int>(marker));
            if (!had) {
                P_EDITOR.markerAdd(line, static_cast<int>(marker));
            }
        });
        QObject::connect(go, &QShortcut::activated, &P_EDITOR, [&P_EDITOR, n]() {
            const int line = P_EDITOR.markerFindNext(0, 1 << (kMarkerBookmarkFirst + n));
            if (line >= 0) {
                P_EDITOR.setCursorPosition(line, 0);
                P_EDITOR.ensureLineVisible(line);
            }
        });
    }
}

void DefineMarkers(QsciScintilla& P_EDITOR) {
    for (int n = 0; n <= 9; ++n) {
        const int marker = kMarkerBookmarkFirst + n;
        P_EDITOR.markerDefine(static_cast<char>('0' + n), marker);
        P_EDITOR.setMarkerBackgroundColor(QColor(0x20, 0x40, 0xA0), marker);
        P_EDITOR.setMarkerForegroundColor(Qt::white, marker);
    }
    P_EDITOR.markerDefine(QsciScintilla::FullRectangle, kMarkerChangedUnsaved);
    P_EDITOR.setMarkerBackgroundColor(ColorToQColor(kUnsavedColor), kMarkerChangedUnsaved);
    P_EDITOR.markerDefine(QsciScintilla::FullRectangle, kMarkerChangedSaved);
    P_EDITOR.setMarkerBackgroundColor(ColorToQColor(kSavedColor), kMarkerChangedSaved);
}

// After a click in the folding column has folded a line, gives it the text shown after it.
// The control keeps such a text only from a fold it makes itself, so the line is unfolded and
// folded again with the text (the text stays for later folds of the line).
void ShowFoldedText(QsciScintilla& P_EDITOR, int P_IPOS, int P_IMARGIN) {
    static constexpr char kFoldedText[] = "...";
    const long line =
        P_EDITOR.SendScintilla(B::SCI_LINEFROMPOSITION, static_cast<unsigned long>(P_IPOS));
    if (P_IMARGIN != kMarginFolding ||
        P_EDITOR.SendScintilla(B::SCI_GETFOLDEXPANDED, static_cast<unsigned long>(line)) != 0) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        P_EDITOR.SendScintilla(B::SCI_TOGGLEFOLDSHOWTEXT, static_cast<unsigned long>(line),
                               kFoldedText);
    }
}

int LineNumberWidth(QsciScintilla& P_EDITOR) {
    const long lines = P_EDITOR.SendScintilla(B::SCI_GETLINECOUNT);
    const int digits = std::max<int>(kMinDigits, static_cast<int>(std::to_string(lines).size()));
    const std::string nines(static_cast<size_t>(digits), '9');
    return static_cast<int>(
               P_EDITOR.SendScintilla(B::SCI_TEXTWIDTH, B::STYLE_LINENUMBER, nines.c_str())) +
           4;
}

} // namespace

void ApplyGutter(QsciScintilla& P_EDITOR, const TQXGutter& P_GUTTER,
                 const TQXBookmarkOptions& P_BOOKMARKS, const QColor& P_INK) {
    if (P_EDITOR.findChild<QObject*>("vareChangeBar", Qt::FindDirectChildrenOnly) == nullptr) {
        new TChangeBar(P_EDITOR);
        DefineMarkers(P_EDITOR);
        InstallBookmarkKeys(P_EDITOR);
        QObject::connect(
            &P_EDITOR, &QsciScintillaBase::SCN_MARGINCLICK, &P_EDITOR,
            [&P_EDITOR](int pos, int, int margin) { ShowFoldedText(P_EDITOR, pos, margin); });
        QObject::connect(&P_EDITOR, &QsciScintilla::linesChanged, &P_EDITOR, [&P_EDITOR]() {
            // An auto-sized gutter grows with the line count's digits.
            if (P_EDITOR.property("vareGutterAutoSize").toBool() &&
                P_EDITOR.marginWidth(kMarginLineNumbers) > 0) {
                P_EDITOR.setMarginWidth(kMarginLineNumbers, LineNumberWidth(P_EDITOR));
            }
        });
    }
    for (QShortcut* s : P_EDITOR.findChildren<QShortcut*>("vareBookmarkKey")) {
        s->setEnabled(P_BOOKMARKS.EnableKeys);
    }
    P_EDITOR.setProperty("vareGutterAutoSize", P_GUTTER.AutoSize);

    QColor face = ColorToQColor(P_GUTTER.Color);
    if (!face.isValid()) {
        face = P_EDITOR.palette().color(QPalette::Button);
    }
    P_EDITOR.setMarginsBackgroundColor(face);
    P_EDITOR.setMarginsForegroundColor(P_INK);
    P_EDITOR.setFoldMarginColors(face, face);

    const int bookmarks = P_BOOKMARKS.GlyphsVisible ? kBookmarkWidth : 0;
    const int fixed = bookmarks + kChangeBarWidth + kSeparatorWidth + kFoldingWidth +
                      P_GUTTER.LeftOffset + P_GUTTER.RightOffset;
    const int numbers =
        P_GUTTER.AutoSize ? LineNumberWidth(P_EDITOR) : std::max(0, int(P_GUTTER.Width) - fixed);
    const bool v = P_GUTTER.Visible;

    P_EDITOR.setMarginType(kMarginBookmarks, QsciScintilla::SymbolMarginColor);
    P_EDITOR.setMarginBackgroundColor(kMarginBookmarks, face);
    P_EDITOR.setMarginMarkerMask(kMarginBookmarks, 0x3FF << kMarkerBookmarkFirst);
    P_EDITOR.setMarginWidth(kMarginBookmarks, v ? bookmarks + P_GUTTER.LeftOffset : 0);

    P_EDITOR.setMarginType(kMarginLineNumbers, QsciScintilla::NumberMargin);
    P_EDITOR.setMarginLineNumbers(kMarginLineNumbers, true);
    P_EDITOR.setMarginMarkerMask(kMarginLineNumbers, 0);
    P_EDITOR.setMarginWidth(kMarginLineNumbers, v ? numbers : 0);

    P_EDITOR.setMarginType(kMarginChangeBar, QsciScintilla::SymbolMarginColor);
    P_EDITOR.setMarginBackgroundColor(kMarginChangeBar, face);
    P_EDITOR.setMarginMarkerMask(kMarginChangeBar,
                                 (1 << kMarkerChangedUnsaved) | (1 << kMarkerChangedSaved));
    P_EDITOR.setMarginWidth(kMarginChangeBar, v ? kChangeBarWidth : 0);

    P_EDITOR.setMarginType(kMarginSeparator, QsciScintilla::SymbolMarginColor);
    P_EDITOR.setMarginBackgroundColor(kMarginSeparator, P_EDITOR.palette().color(QPalette::Mid));
    P_EDITOR.setMarginMarkerMask(kMarginSeparator, 0);
    P_EDITOR.setMarginWidth(kMarginSeparator, v ? kSeparatorWidth + P_GUTTER.RightOffset : 0);

    P_EDITOR.setFolding(QsciScintilla::BoxedTreeFoldStyle, kMarginFolding);
    P_EDITOR.setMarginWidth(kMarginFolding, v ? kFoldingWidth : 0);
    P_EDITOR.setMarginSensitivity(kMarginFolding, true);

    // Scintilla offers an arrow or its margin arrow over the gutter.
    const long cursor =
        P_GUTTER.Cursor == TQXCursor::Arrow ? B::SC_CURSORARROW : B::SC_CURSORREVERSEARROW;
    for (int m = kMarginBookmarks; m <= kMarginFolding; ++m) {
        P_EDITOR.SendScintilla(B::SCI_SETMARGINCURSORN, static_cast<unsigned long>(m), cursor);
    }
}
