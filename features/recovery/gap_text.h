#pragma once
// Text with a gap at the last edit, so that a run of nearby edits on a large text costs what
// the edits move, not the text's size (the replay of a journal of typing into 200 MB).
#include <cstdint>
#include <string>
#include <string_view>

class TGapText {
public:
    explicit TGapText(std::string P_SA = {});
    int64_t Length() const;
    // False, with the text unchanged, when the range is not inside the text.
    bool bReplace(int64_t P_I8POS, int64_t P_I8REMOVED, std::string_view P_SAINSERTED);
    // The text in one piece; the object is empty afterwards.
    std::string Take();

private:
    void PVT_MoveGap(size_t P_POS, size_t P_ROOM);

    std::string PVT_sa; // text before the gap, the gap, text after it
    size_t PVT_GapStart = 0;
    size_t PVT_GapEnd = 0;
};
