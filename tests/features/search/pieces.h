// Texts as the editor holds them, split at every place its buffer's gap can be.
#pragma once
#include "features/search/text_search.h"

#include <string>
#include <vector>

// Every way of cutting P_SA into a head and a tail, from an empty head to an empty tail.
inline std::vector<TTextPieces> AllSplits(const std::string& P_SA) {
    std::vector<TTextPieces> splits;
    const std::string_view sa(P_SA);
    for (size_t i = 0; i <= sa.size(); ++i) {
        splits.push_back({sa.substr(0, i), sa.substr(i)});
    }
    return splits;
}
