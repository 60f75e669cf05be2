// Case conversion of a large range where it lies. What undoing it needs is only which bytes
// changed, one bit each (an eighth of a copy of the text): undo and redo alike switch the case
// of exactly those letters, since upper and lower case ASCII letters differ in one bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TCaseChange {
public:
    // A change of a range of P_USIZE bytes.
    explicit TCaseChange(size_t P_USIZE) : PVT_Bits((P_USIZE + 63) / 64) {}
    // Upper-cases (P_BUPPER) or lower-cases the ASCII letters of P_PIECE, the bytes of the range
    // from P_UOFFSET on, and marks those it changed. Every other byte stays.
    void Convert(std::span<char> P_PIECE, size_t P_UOFFSET, bool P_BUPPER);
    // Switches the case of the marked bytes of P_PIECE (the range's bytes from P_UOFFSET on):
    // after Convert this puts the bytes back as they were, and once more converts them again.
    void Toggle(std::span<char> P_PIECE, size_t P_UOFFSET) const;
    // How many bytes Convert changed.
    size_t uChanged() const;

private:
    std::vector<uint64_t> PVT_Bits;
};
