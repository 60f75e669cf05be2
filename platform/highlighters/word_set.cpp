/*
 * Keeps words in ASCII upper case in a hash set and adds a 64-bit mask of the word lengths it
 * holds, so most lookups end at one bit test.
 */
#include "platform/highlighters/word_set.h"

#include <algorithm>

namespace {

// Only a to z change; other bytes, UTF-8 included, stay as they are.
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// Length 5 maps to bit 5; every length of 63 or more maps to bit 63.
size_t LengthBit(size_t n) {
    return std::min<size_t>(n, 63);
}

} // namespace

void TWordSet::Add(std::string_view P_SAWORD) {
    if (P_SAWORD.empty()) {
        return;
    }
    std::string w(P_SAWORD);
    std::transform(w.begin(), w.end(), w.begin(), Upper);
    PVT_lengths.set(LengthBit(w.size()));
    PVT_words.insert(std::move(w));
}

void TWordSet::Clear() {
    PVT_words.clear();
    PVT_lengths.reset();
}

bool TWordSet::bContains(std::string_view P_SAWORD) const {
    if (P_SAWORD.empty() || !PVT_lengths.test(LengthBit(P_SAWORD.size()))) {
        return false;
    }
    // Words of up to 64 bytes are upper-cased on the stack. The transparent hash lets find take
    // the string_view without building a std::string.
    char buf[64];
    if (P_SAWORD.size() <= sizeof buf) {
        for (size_t i = 0; i < P_SAWORD.size(); ++i) {
            buf[i] = Upper(P_SAWORD[i]);
        }
        return PVT_words.find(std::string_view(buf, P_SAWORD.size())) != PVT_words.end();
    }
    // Longer words need a heap copy.
    std::string w(P_SAWORD);
    std::transform(w.begin(), w.end(), w.begin(), Upper);
    return PVT_words.find(std::string_view(w)) != PVT_words.end();
}
