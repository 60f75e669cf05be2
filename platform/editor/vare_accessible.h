#pragma once

// The accessibility interface of the editor control. It answers an assistive tool's text and
// offset questions when they are asked, using the control's per-line character index, and
// does no work on edits: the control's stock interface counted characters from the start of
// the document on every insertion, deletion and caret move.

#include <QAccessibleWidget>
#include <QPointer>
#include <cstdint>

class VareEditor;

class VareAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit VareAccessible(VareEditor* P_EDITOR);
    ~VareAccessible() override;

    void* interface_cast(QAccessible::InterfaceType P_TYPE) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text P_T) const override;

    // QAccessibleTextInterface (offsets count UTF-16 code units, as QString does)
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    // Conversions between text offsets and 0-based byte positions of the document.
    int OffsetFromPosition(int64_t P_I8POS) const;
    int64_t PositionFromOffset(int P_IOFFSET) const;

private:
    VareEditor* PVT_Editor() const;
    void PVT_EnsureIndex() const;

    QPointer<VareEditor> PVT_editor;
    mutable bool PVT_bIndexAllocated = false;
};

// Registers the factory that gives every VareEditor a VareAccessible (idempotent).
void InstallVareAccessibleFactory();

// Tells an active assistive tool where P_EDITOR's caret is now (after a burst of edits).
void NotifyAccessibleCaret(VareEditor& P_EDITOR);
