// A set of words looked up without regard to ASCII letter case, fast enough to ask for every
// word of a large document.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

class TWordSet {
public:
    // Adds P_SAWORD (kept in ASCII upper case).
    void Add(std::string_view P_SAWORD);
    void Clear();
    bool bEmpty() const { return PVT_words.empty(); }
    // Whether P_SAWORD, in any letter case, is in the set.
    bool bContains(std::string_view P_SAWORD) const;

private:
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_set<std::string, THash, std::equal_to<>> PVT_words;
    // Cheap rejections before the hash: word lengths present (longer ones share the last bit).
    std::bitset<64> PVT_lengths;
};
