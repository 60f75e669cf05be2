// Search and replace, trimming, cutting and splicing of byte strings.
#include "foundation/strings.h"

#include <algorithm>
#include <vector>

namespace {

char cFold(char c, bool P_BCASESENSITIVE) {
    if (!P_BCASESENSITIVE && c >= 'a' && c <= 'z') {
        return static_cast<char>(c - 'a' + 'A');
    }
    return c;
}

std::string saFold(const std::string& P_SA, bool P_BCASESENSITIVE) {
    return P_BCASESENSITIVE ? P_SA : saUpperCase(P_SA);
}

// Replaces non-overlapping occurrences left to right, resuming after each inserted replacement.
std::string saReplaceOnce(const std::string& P_SA, const std::string& P_SAFOLDEDSEARCH,
                          const std::string& P_SAREPLACEWITH, bool P_BCASESENSITIVE) {
    const std::string saShadow = saFold(P_SA, P_BCASESENSITIVE);
    std::string saResult;
    saResult.reserve(P_SA.size());
    size_t uFrom = 0;
    for (;;) {
        const size_t uAt = saShadow.find(P_SAFOLDEDSEARCH, uFrom);
        if (uAt == std::string::npos) {
            break;
        }
        saResult.append(P_SA, uFrom, uAt - uFrom);
        saResult += P_SAREPLACEWITH;
        uFrom = uAt + P_SAFOLDEDSEARCH.size();
    }
    saResult.append(P_SA, uFrom, std::string::npos);
    return saResult;
}

// Knuth-Morris-Pratt automaton over the folded search text.
class SearchAutomaton {
public:
    SearchAutomaton(const std::string& P_SAFOLDEDSEARCH, bool P_BCASESENSITIVE)
        : PVT_sa(P_SAFOLDEDSEARCH), PVT_bCaseSensitive(P_BCASESENSITIVE),
          PVT_aFail(P_SAFOLDEDSEARCH.size() + 1, 0) {
        for (size_t i = 1, k = 0; i < PVT_sa.size(); ++i) {
            while (k > 0 && PVT_sa[i] != PVT_sa[k]) {
                k = PVT_aFail[k];
            }
            if (PVT_sa[i] == PVT_sa[k]) {
                ++k;
            }
            PVT_aFail[i + 1] = k;
        }
    }
    size_t Length() const { return PVT_sa.size(); }
    // State = number of search characters matched at the end of the text read so far.
    size_t Next(size_t P_UState, char P_CH) const {
        const char c = cFold(P_CH, PVT_bCaseSensitive);
        if (P_UState == PVT_sa.size()) {
            P_UState = PVT_aFail[P_UState];
        }
        while (P_UState > 0 && PVT_sa[P_UState] != c) {
            P_UState = PVT_aFail[P_UState];
        }
        return PVT_sa[P_UState] == c ? P_UState + 1 : 0;
    }

private:
    std::string PVT_sa;
    bool PVT_bCaseSensitive;
    std::vector<size_t> PVT_aFail;
};

// Repeats "replace the first occurrence" until none is left, in one left-to-right pass: the
// result built so far never holds an occurrence, so after a replacement only the last
// search-length characters of it, followed by the replacement, need to be read again. The
// replacement is pushed in front of the unread input for that.
std::string saReplaceRepeatedly(const std::string& P_SA, const std::string& P_SAFOLDEDSEARCH,
                                const std::string& P_SAREPLACEWITH, bool P_BCASESENSITIVE) {
    const SearchAutomaton automaton(P_SAFOLDEDSEARCH, P_BCASESENSITIVE);
    const size_t uSearchLen = automaton.Length();
    // Some search/replace pairs grow without bound under repetition ("ab" -> "bba" doubles the
    // b's for every leading a). Past this size no ordinary use is plausible; the rest is then
    // replaced without repetition so the call ends.
    const size_t uLimit =
        2 * (P_SA.size() + (P_SA.size() / uSearchLen + 1) * P_SAREPLACEWITH.size()) + (1u << 20);

    std::string saOut;
    saOut.reserve(P_SA.size());
    std::vector<size_t> aState{0}; // automaton state after each character of saOut
    std::vector<size_t> aPending;  // read offsets into copies of the replacement
    size_t uPendingChars = 0;      // unread replacement characters
    size_t uInput = 0;             // read offset into P_SA
    while (!aPending.empty() || uInput < P_SA.size()) {
        char c;
        if (!aPending.empty()) {
            c = P_SAREPLACEWITH[aPending.back()++];
            --uPendingChars;
            if (aPending.back() == P_SAREPLACEWITH.size()) {
                aPending.pop_back();
            }
        } else {
            c = P_SA[uInput++];
        }
        saOut += c;
        aState.push_back(automaton.Next(aState.back(), c));
        if (aState.back() != uSearchLen) {
            continue;
        }
        saOut.resize(saOut.size() - uSearchLen);
        aState.resize(aState.size() - uSearchLen);
        if (!P_SAREPLACEWITH.empty()) {
            aPending.push_back(0);
            uPendingChars += P_SAREPLACEWITH.size();
        }
        if (saOut.size() + uPendingChars + (P_SA.size() - uInput) > uLimit) {
            std::string saRest;
            for (auto it = aPending.rbegin(); it != aPending.rend(); ++it) {
                saRest.append(P_SAREPLACEWITH, *it, std::string::npos);
            }
            saRest.append(P_SA, uInput, std::string::npos);
            return saReplaceOnce(saOut + saRest, P_SAFOLDEDSEARCH, P_SAREPLACEWITH,
                                 P_BCASESENSITIVE);
        }
    }
    return saOut;
}

} // namespace

std::string saSNRStr(const std::string& P_SA, const std::string& P_SASEARCHFOR,
                     const std::string& P_SAREPLACEWITH, bool P_BCASESENSITIVE) {
    if (P_SASEARCHFOR.empty()) {
        return P_SA;
    }
    const std::string saSearch = saFold(P_SASEARCHFOR, P_BCASESENSITIVE);
    // Repeating from the start would never end when the replacement brings the search text
    // back, so that case resumes after each inserted replacement.
    if (saFold(P_SAREPLACEWITH, P_BCASESENSITIVE).find(saSearch) != std::string::npos) {
        return saReplaceOnce(P_SA, saSearch, P_SAREPLACEWITH, P_BCASESENSITIVE);
    }
    return saReplaceRepeatedly(P_SA, saSearch, P_SAREPLACEWITH, P_BCASESENSITIVE);
}

std::string saSNRStr(const std::string& P_SA, const std::string& P_SASEARCHFOR,
                     const std::string& P_SAREPLACEWITH) {
    return saSNRStr(P_SA, P_SASEARCHFOR, P_SAREPLACEWITH, false);
}

std::string saUpperCase(const std::string& P_SA) {
    std::string sa = P_SA;
    for (char& c : sa) {
        c = cFold(c, false);
    }
    return sa;
}

std::string saLowerCase(const std::string& P_SA) {
    std::string sa = P_SA;
    for (char& c : sa) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return sa;
}

std::string saReverse(const std::string& P_SA) {
    return std::string(P_SA.rbegin(), P_SA.rend());
}

std::string saTrim(const std::string& P_SA) {
    return saRTrim(saLTrim(P_SA));
}

std::string saLTrim(const std::string& P_SA) {
    const size_t uFirst = P_SA.find_first_not_of(' ');
    return uFirst == std::string::npos ? std::string() : P_SA.substr(uFirst);
}

std::string saRTrim(const std::string& P_SA) {
    const size_t uLast = P_SA.find_last_not_of(' ');
    return uLast == std::string::npos ? std::string() : P_SA.substr(0, uLast + 1);
}

std::string saLeftStr(const std::string& P_SA, int32_t P_I) {
    if (P_I <= 0) {
        return std::string();
    }
    return P_SA.substr(0, static_cast<size_t>(P_I));
}

std::string saRightStr(const std::string& P_SA, int32_t P_I) {
    if (P_I <= 0) {
        return std::string();
    }
    const size_t uCount = std::min(P_SA.size(), static_cast<size_t>(P_I));
    return P_SA.substr(P_SA.size() - uCount);
}

std::string saGetStringBeforeEqualSign(const std::string& P_SA) {
    const size_t uAt = P_SA.find('=');
    return uAt == std::string::npos ? std::string() : P_SA.substr(0, uAt);
}

std::string saGetStringAfterEqualSign(const std::string& P_SA) {
    const size_t uAt = P_SA.find('=');
    return uAt == std::string::npos ? std::string() : P_SA.substr(uAt + 1);
}

std::string saRepeatChar(char P_CH, int32_t P_IHOWMANY) {
    return P_IHOWMANY <= 0 ? std::string() : std::string(static_cast<size_t>(P_IHOWMANY), P_CH);
}

std::string saMid(const std::string& P_SASRC, int64_t P_I8START, int64_t P_I8LENGTH) {
    const int64_t i8Len = static_cast<int64_t>(P_SASRC.size());
    if (P_SASRC.empty() || P_I8START > i8Len || P_I8LENGTH <= 0) {
        return std::string();
    }
    const int64_t i8From = std::max<int64_t>(P_I8START, 1) - 1;
    return P_SASRC.substr(static_cast<size_t>(i8From),
                          static_cast<size_t>(std::min(P_I8LENGTH, i8Len - i8From)));
}

std::string saCut(const std::string& P_SASRC, int64_t P_I8START, int64_t P_I8LENGTH) {
    const int64_t i8Len = static_cast<int64_t>(P_SASRC.size());
    if (P_I8START < 1 || P_I8START > i8Len || P_I8LENGTH <= 0) {
        return P_SASRC;
    }
    std::string sa = P_SASRC;
    const int64_t i8From = P_I8START - 1;
    sa.erase(static_cast<size_t>(i8From),
             static_cast<size_t>(std::min(P_I8LENGTH, i8Len - i8From)));
    return sa;
}

std::string saInsert(const std::string& P_SASRC, const std::string& P_SAINSERTME,
                     int64_t P_I8START) {
    const size_t uAt = static_cast<size_t>(std::max<int64_t>(P_I8START, 1) - 1);
    std::string sa = P_SASRC;
    if (sa.size() < uAt) {
        sa.resize(uAt, ' ');
    }
    sa.insert(uAt, P_SAINSERTME);
    return sa;
}

std::string saFileNameNoExt(const std::string& P_SAFILENAME) {
    const size_t uSlash = P_SAFILENAME.find_last_of("\\/");
    const size_t uNameStart = uSlash == std::string::npos ? 0 : uSlash + 1;
    const size_t uDot = P_SAFILENAME.find('.', uNameStart);
    return uDot == std::string::npos ? P_SAFILENAME : P_SAFILENAME.substr(0, uDot);
}

std::string saProper(const std::string& P_SASENTENCE) {
    std::string sa = saLowerCase(P_SASENTENCE);
    const auto bBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const auto itFirst = std::find_if_not(sa.begin(), sa.end(), bBlank);
    const auto itEnd = std::find_if_not(sa.rbegin(), std::make_reverse_iterator(itFirst), bBlank);
    sa = std::string(itFirst, itEnd.base());
    for (size_t i = 0; i < sa.size(); ++i) {
        if (i == 0 || sa[i - 1] == ' ') {
            sa[i] = cFold(sa[i], false);
        }
    }
    return sa;
}
