#pragma once
// Column data entry: after a rectangular selection, a typed character goes into every line of
// the column at once and Backspace removes one column. The editor's own rectangular typing is
// not used; these routines edit the lines themselves through TColumnEditor.
#include "features/column/shift_state.h"

#include <cstdint>
#include <string>

// A 1-based (column, line) point; the column counts bytes within the line.
struct TColumnPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// What column data entry needs of an editor. Lines are 1-based; offsets count bytes from the
// line's start. Each call costs what its lines cost, never what the document does.
class TColumnEditor {
public:
    virtual ~TColumnEditor() = default;
    virtual bool bSelAvail() const = 0;
    virtual bool bColumnSelection() const = 0;
    // The earlier and the later corner of the selection.
    virtual TColumnPoint BlockBegin() const = 0;
    virtual TColumnPoint BlockEnd() const = 0;
    virtual bool bTextEmpty() const = 0;
    virtual int32_t iLineCount() const = 0;
    virtual int32_t iLineLength(int32_t P_ILINE) const = 0;
    virtual void Insert(int32_t P_ILINE, int32_t P_IOFFSET, const std::string& P_SA) = 0;
    // Removes the character that ends at P_IOFFSET; returns its length in bytes.
    virtual int32_t iRemoveBefore(int32_t P_ILINE, int32_t P_IOFFSET) = 0;
    // Moves the caret to P_PT and clears the selection.
    virtual void Caret(TColumnPoint P_PT) = 0;
    // Every edit between the two is one undo step.
    virtual void BeginUndoBlock() = 0;
    virtual void EndUndoBlock() = 0;
};

// The shown-once explanation of column mode.
extern const char* const gsaColumnModeExplanation;

// The column-mode state of a window and its key routine.
class TColumnMode {
public:
    bool bColumnMode = false;
    bool bColVare = false;   // a column key is being processed
    bool bColLocked = false; // entry has begun; the end point no longer follows the selection
    int32_t iColStartX = 0;
    int32_t iColStartY = 0;
    int32_t iColEndX = 0;
    int32_t iColEndY = 0;

    // ColumnModeOff: every flag false, every coordinate 0.
    void Off() { *this = TColumnMode{}; }
    // UpdateColumnMode: while on and not locked the end point follows the selection's.
    void Update(const TColumnEditor& P_SE);

    struct TKeyResult {
        bool bConsumed = false; // the editor must not process the key
        bool bEntered = false;  // column mode came on with this key
    };
    // ColumnModeKeyDown for the key with virtual code P_U2KEY typing P_SATEXT (the bytes the key
    // types; empty for keys that type nothing), before the editor processes it. Leaves, enters,
    // inserts P_SATEXT into every line of the column or removes one column, then updates.
    TKeyResult KeyDown(TColumnEditor& P_SE, uint16_t P_U2KEY, TShiftState P_SHIFT,
                       const std::string& P_SATEXT);

private:
    bool PVT_bLeaves(const TColumnEditor& P_SE, uint16_t P_U2KEY, TShiftState P_SHIFT) const;
    bool PVT_bInsert(TColumnEditor& P_SE, const std::string& P_SATEXT);
    bool PVT_bBackspace(TColumnEditor& P_SE);
};

// Whether P_SATEXT is something to type into a column: printable bytes only.
bool bColumnText(const std::string& P_SATEXT);
