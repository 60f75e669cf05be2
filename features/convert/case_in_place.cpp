/*
 * Changes the case of ASCII letters in place and records one bit for each byte it changed; Toggle
 * replays those bits to undo or redo the change. Convert may be called piece by piece, each piece
 * at its own offset, into one TCaseChange sized for the whole range. Toggle and uChanged then read
 * the same bit words.
 */
#include "features/convert/case_in_place.h"

#include <bit>

namespace {

constexpr char gcCaseBit = 0x20;

} // namespace

void TCaseChange::Convert(std::span<char> P_PIECE, size_t P_UOFFSET, bool P_BUPPER) {
    // The letters to change: 'a'..'z' when upper-casing, 'A'..'Z' when lower-casing.
    const auto u1First = static_cast<uint8_t>(P_BUPPER ? 'a' : 'A');
    const auto one = [&](size_t i) {
        // Subtracting the first letter and testing the byte below 26 checks the range in one
        // compare. Upper-casing 'q' gives 0x71-0x61=16, so it is a letter. '{' gives 26, and '0'
        // wraps to 207.
        const bool bLetter = static_cast<uint8_t>(static_cast<uint8_t>(P_PIECE[i]) - u1First) < 26;
        P_PIECE[i] = static_cast<char>(P_PIECE[i] ^ (bLetter ? gcCaseBit : 0));
        // Sets bit (P_UOFFSET+i)%64 of word (P_UOFFSET+i)/64. It is ORed because this word may be
        // shared with a neighbouring piece. P_UOFFSET plus the piece's size must stay within the
        // size given to the constructor.
        PVT_Bits[(P_UOFFSET + i) / 64] |= uint64_t{bLetter} << ((P_UOFFSET + i) % 64);
    };
    size_t i = 0;
    // Byte by byte up to a whole word of marks, then 64 bytes a word, so the inner loop has no
    // branches.
    for (; i < P_PIECE.size() && (P_UOFFSET + i) % 64 != 0; ++i) {
        one(i);
    }
    for (; i + 64 <= P_PIECE.size(); i += 64) {
        uint64_t u8Marks = 0;
        char* p = P_PIECE.data() + i;
        for (unsigned j = 0; j < 64; ++j) {
            const uint8_t u1Letter =
                static_cast<uint8_t>(static_cast<uint8_t>(p[j]) - u1First) < 26;
            p[j] = static_cast<char>(p[j] ^ (u1Letter << 5));
            u8Marks |= uint64_t{u1Letter} << j;
        }
        // Assigned rather than ORed, because these 64 bytes fill the word by themselves.
        PVT_Bits[(P_UOFFSET + i) / 64] = u8Marks;
    }
    for (; i < P_PIECE.size(); ++i) {
        one(i);
    }
}

void TCaseChange::Toggle(std::span<char> P_PIECE, size_t P_UOFFSET) const {
    const size_t uEnd = P_UOFFSET + P_PIECE.size();
    // Visits each word that overlaps the piece. Offset 100 with 50 bytes reads words 1 and 2.
    for (size_t w = P_UOFFSET / 64; w * 64 < uEnd; ++w) {
        uint64_t u8Marks = PVT_Bits[w];
        while (u8Marks != 0) {
            const size_t u = w * 64 + static_cast<size_t>(std::countr_zero(u8Marks));
            // Clears the lowest set bit, so each mark is handled exactly once.
            u8Marks &= u8Marks - 1;
            // The first and last words may hold marks for bytes outside this piece.
            if (u >= P_UOFFSET && u < uEnd) {
                P_PIECE[u - P_UOFFSET] = static_cast<char>(P_PIECE[u - P_UOFFSET] ^ gcCaseBit);
            }
        }
    }
}

size_t TCaseChange::uChanged() const {
    size_t u = 0;
    for (const uint64_t u8 : PVT_Bits) {
        u += static_cast<size_t>(std::popcount(u8));
    }
    return u;
}
