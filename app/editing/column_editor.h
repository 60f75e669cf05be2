#pragma once
// Column data entry's view of an editor control: line-local reads and edits, so a column key
// costs what the column's lines cost whatever the document's size.
#include "features/column/column_mode.h"

class VareEditor;

class TVareColumnEditor : public TColumnEditor {
public:
    explicit TVareColumnEditor(VareEditor& P_SE) : PVT_SE(P_SE) {}

    bool bSelAvail() const override;
    bool bColumnSelection() const override;
    TColumnPoint BlockBegin() const override;
    TColumnPoint BlockEnd() const override;
    bool bTextEmpty() const override;
    int32_t iLineCount() const override;
    int32_t iLineLength(int32_t P_ILINE) const override;
    void Insert(int32_t P_ILINE, int32_t P_IOFFSET, const std::string& P_SA) override;
    int32_t iRemoveBefore(int32_t P_ILINE, int32_t P_IOFFSET) override;
    void Caret(TColumnPoint P_PT) override;
    void BeginUndoBlock() override;
    void EndUndoBlock() override;

private:
    long PVT_LineStart(int32_t P_ILINE) const;
    VareEditor& PVT_SE;
};
