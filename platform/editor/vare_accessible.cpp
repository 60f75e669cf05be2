/*
 * Gives VareEditor an accessibility interface through a factory that Qt consults by class name. It
 * converts between UTF-16 offsets, which assistive tools use, and the control's 0-based byte
 * positions. Each conversion finds the line, takes the line's first UTF-16 offset from the
 * control's per-line character index, and then counts or steps code units within that line. Text,
 * selection, caret and geometry queries all go through these two conversions, and edits go through
 * the selection and SelText. SelStart, SelEnd and ReplaceRange take 1-based positions, hence the
 * ±1 around them.
 */
#include "platform/editor/vare_accessible.h"

#include "platform/editor/vare_editor.h"

#include <QFontMetrics>
#include <algorithm>
#include <mutex>
#include <string>

namespace {

using SB = QsciScintillaBase;

QAccessibleInterface* VareAccessibleFactory(const QString& P_CLASSNAME, QObject* P_OBJECT) {
    // Returning nullptr leaves the object to other factories or to Qt's own interface.
    if (P_CLASSNAME == QLatin1String("VareEditor") && P_OBJECT && P_OBJECT->isWidgetType())
        return new VareAccessible(static_cast<VareEditor*>(P_OBJECT));
    return nullptr;
}

} // namespace

void InstallVareAccessibleFactory() {
    // call_once registers the factory only on the first call, even when calls come from several
    // threads.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(VareAccessibleFactory); });
}

void NotifyAccessibleCaret(VareEditor& P_EDITOR) {
    if (!QAccessible::isActive())
        return;
    // The cast fails when another interface answers for the editor, and then nothing is sent.
    auto* iface = dynamic_cast<VareAccessible*>(QAccessible::queryAccessibleInterface(&P_EDITOR));
    if (!iface)
        return;
    // The caret offset costs one line lookup in the index, not a count from the start of the
    // document.
    QAccessibleTextCursorEvent ev(&P_EDITOR, iface->cursorPosition());
    QAccessible::updateAccessibility(&ev);
}

VareAccessible::VareAccessible(VareEditor* P_EDITOR)
    : QAccessibleWidget(P_EDITOR, QAccessible::EditableText), PVT_editor(P_EDITOR) {}

// The character index is left allocated: it belongs to the editor's document, which goes with
// the editor, and by the time the interface is deleted the editor may be half destroyed.
VareAccessible::~VareAccessible() = default;

VareEditor* VareAccessible::PVT_Editor() const {
    return PVT_editor.data();
}

void VareAccessible::PVT_EnsureIndex() const {
    // The index costs one pass over the document when first asked for, and then a little per
    // edited line; an editor nobody asks about never pays either.
    if (PVT_bIndexAllocated || !PVT_editor)
        return;
    // UTF-16 is the index kind requested because QString offsets count UTF-16 code units. The flag
    // below makes this call happen once per interface.
    PVT_editor->SendScintilla(SB::SCI_ALLOCATELINECHARACTERINDEX,
                              static_cast<unsigned long>(SB::SC_LINECHARACTERINDEX_UTF16));
    PVT_bIndexAllocated = true;
}

void* VareAccessible::interface_cast(QAccessible::InterfaceType P_TYPE) {
    if (P_TYPE == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (P_TYPE == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(P_TYPE);
}

QAccessible::State VareAccessible::state() const {
    QAccessible::State st = QAccessibleWidget::state();
    st.selectableText = true;
    st.multiLine = true;
    const VareEditor* se = PVT_Editor();
    if (se && se->ReadOnly())
        st.readOnly = true;
    else
        st.editable = true;
    return st;
}

QString VareAccessible::text(QAccessible::Text P_T) const {
    if (P_T == QAccessible::Value)
        return text(0, characterCount());
    return QAccessibleWidget::text(P_T);
}

int VareAccessible::OffsetFromPosition(int64_t P_I8POS) const {
    const VareEditor* se = PVT_Editor();
    if (!se)
        return 0;
    PVT_EnsureIndex();
    // The position is clamped to [0, text length], so out-of-range input gives the offset of the
    // start or end.
    const auto pos = static_cast<unsigned long>(std::clamp<int64_t>(P_I8POS, 0, se->GetTextLen()));
    const long iLine = se->SendScintilla(SB::SCI_LINEFROMPOSITION, pos);
    const long i8LineStart =
        se->SendScintilla(SB::SCI_POSITIONFROMLINE, static_cast<unsigned long>(iLine));
    const long iLineOffset =
        se->SendScintilla(SB::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(iLine),
                          static_cast<long>(SB::SC_LINECHARACTERINDEX_UTF16));
    // The offset is the line's first UTF-16 offset plus the code units from the line start to pos.
    // For example, a line at offset 10 with "é" (2 bytes, 1 unit) before pos gives 11.
    return static_cast<int>(iLineOffset + se->SendScintilla(SB::SCI_COUNTCODEUNITS,
                                                            static_cast<unsigned long>(i8LineStart),
                                                            static_cast<long>(pos)));
}

int64_t VareAccessible::PositionFromOffset(int P_IOFFSET) const {
    const VareEditor* se = PVT_Editor();
    if (!se)
        return 0;
    // Offsets at or beyond either end map straight to the document's start or end, before any
    // index lookup.
    if (P_IOFFSET <= 0)
        return 0;
    if (P_IOFFSET >= characterCount())
        return se->GetTextLen();
    const long iLine =
        se->SendScintilla(SB::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(P_IOFFSET),
                          static_cast<long>(SB::SC_LINECHARACTERINDEX_UTF16));
    const long i8LineStart =
        se->SendScintilla(SB::SCI_POSITIONFROMLINE, static_cast<unsigned long>(iLine));
    const long iLineOffset =
        se->SendScintilla(SB::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(iLine),
                          static_cast<long>(SB::SC_LINECHARACTERINDEX_UTF16));
    // Steps the remaining code units forward from the line start; a negative result is taken as
    // the end of the text.
    const long i8Pos = se->SendScintilla(SB::SCI_POSITIONRELATIVECODEUNITS,
                                         static_cast<unsigned long>(i8LineStart),
                                         static_cast<long>(P_IOFFSET - iLineOffset));
    return i8Pos < 0 ? se->GetTextLen() : i8Pos;
}

void VareAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const VareEditor* se = PVT_Editor();
    if (selectionIndex != 0 || !se || !se->SelAvail())
        return;
    *startOffset = OffsetFromPosition(se->SelStart() - 1);
    *endOffset = OffsetFromPosition(se->SelEnd() - 1);
}

int VareAccessible::selectionCount() const {
    const VareEditor* se = PVT_Editor();
    return se && se->SelAvail() ? 1 : 0;
}

void VareAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void VareAccessible::removeSelection(int selectionIndex) {
    VareEditor* se = PVT_Editor();
    if (se && selectionIndex == 0)
        se->SelStart(se->SelStart());
}

void VareAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    VareEditor* se = PVT_Editor();
    if (!se || selectionIndex != 0)
        return;
    // The +1 turns 0-based positions into the 1-based ones SelStart and SelEnd take.
    se->SelStart(PositionFromOffset(startOffset) + 1);
    se->SelEnd(PositionFromOffset(endOffset) + 1);
}

int VareAccessible::cursorPosition() const {
    const VareEditor* se = PVT_Editor();
    // SCI_GETCURRENTPOS is already 0-based, so it needs no adjustment, unlike the selection calls.
    return se ? OffsetFromPosition(se->SendScintilla(SB::SCI_GETCURRENTPOS)) : 0;
}

void VareAccessible::setCursorPosition(int position) {
    if (VareEditor* se = PVT_Editor())
        se->SelStart(PositionFromOffset(position) + 1);
}

QString VareAccessible::text(int startOffset, int endOffset) const {
    const VareEditor* se = PVT_Editor();
    // Empty or reversed ranges give an empty string without reading the document.
    if (!se || endOffset <= startOffset)
        return {};
    const int64_t i8Start = PositionFromOffset(startOffset);
    const int64_t i8End = PositionFromOffset(endOffset);
    if (i8End <= i8Start)
        return {};
    std::string saBuf;
    // saBuf gives RangeView storage it can use, and it is declared here so it outlives the view
    // converted below.
    const std::string_view range = se->RangeView(i8Start, i8End, saBuf);
    return QString::fromUtf8(range.data(), static_cast<qsizetype>(range.size()));
}

int VareAccessible::characterCount() const {
    const VareEditor* se = PVT_Editor();
    // The character count is the UTF-16 offset of the end of the text.
    return se ? OffsetFromPosition(se->GetTextLen()) : 0;
}

QRect VareAccessible::characterRect(int offset) const {
    const VareEditor* se = PVT_Editor();
    if (!se)
        return {};
    const auto pos = static_cast<unsigned long>(PositionFromOffset(offset));
    const int x = static_cast<int>(se->SendScintilla(SB::SCI_POINTXFROMPOSITION, 0UL, pos));
    const int y = static_cast<int>(se->SendScintilla(SB::SCI_POINTYFROMPOSITION, 0UL, pos));
    const int h = static_cast<int>(se->SendScintilla(SB::SCI_TEXTHEIGHT, 0UL));
    const QFontMetrics fm(se->font());
    QRect rect(x, y, fm.horizontalAdvance(text(offset, offset + 1)), h);
    // The control reports viewport coordinates, which are mapped to the screen coordinates tools
    // expect.
    rect.moveTo(se->viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

int VareAccessible::offsetAtPoint(const QPoint& point) const {
    const VareEditor* se = PVT_Editor();
    if (!se)
        return -1;
    const QPoint p = se->viewport()->mapFromGlobal(point);
    // The CLOSE variant gives a negative position when the point is not near text, which becomes
    // -1 for the tool.
    const long i8Pos =
        se->SendScintilla(SB::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(p.x()), p.y());
    return i8Pos < 0 ? -1 : OffsetFromPosition(i8Pos);
}

void VareAccessible::scrollToSubstring(int startIndex, int endIndex) {
    if (VareEditor* se = PVT_Editor())
        se->SendScintilla(SB::SCI_SCROLLRANGE,
                          static_cast<unsigned long>(PositionFromOffset(endIndex)),
                          static_cast<long>(PositionFromOffset(startIndex)));
}

QString VareAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // No per-character attributes are offered; the whole run is the one character.
    *startOffset = offset;
    *endOffset = offset + 1;
    return {};
}

void VareAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void VareAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void VareAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    VareEditor* se = PVT_Editor();
    if (!se || se->ReadOnly())
        return;
    // The replacement selects the range and then types over it with SelText, so it takes the
    // editor's ordinary editing path; the QString reaches SelText as UTF-8.
    setSelection(0, startOffset, endOffset);
    se->SelText(text.toStdString());
}
