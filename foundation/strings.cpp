// Search and replace, trimming, cutting and splicing of byte strings.
#include "foundation/strings.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Padding never builds a text longer than a 32-bit count can make (saRepeatChar's limit): a
// column beyond it is out of range, not a request for gigabytes of blanks.
constexpr size_t kMaxPaddedLength = INT32_MAX;

char cFold(char c, bool P_BCASESENSITIVE) {
    if (!P_BCASESENSITIVE && c >= 'a' && c <= 'z') {
        return static_cast<char>(c - 'a' + 'A');
    }
    return c;
}

std::string saFold(const std::string& P_SA, bool P_BCASESENSITIVE) {
    return P_BCASESENSITIVE ? P_SA : saUpperCase(P_SA);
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
    // The state after a text that holds no occurrence, from its last characters only: the
    // matched part is shorter than the search text, so it lies among them.
    size_t StateAfter(const std::string& P_SATEXT) const {
        const size_t uTail = std::min(P_SATEXT.size(), PVT_sa.size() - 1);
        size_t uState = 0;
        for (size_t i = P_SATEXT.size() - uTail; i < P_SATEXT.size(); ++i) {
            uState = Next(uState, P_SATEXT[i]);
        }
        return uState;
    }

private:
    std::string PVT_sa;
    bool PVT_bCaseSensitive;
    std::vector<size_t> PVT_aFail;
};

// Replaces non-overlapping occurrences left to right, resuming after each inserted replacement.
std::string saReplaceOnce(const std::string& P_SA, const SearchAutomaton& P_AUTOMATON,
                          const std::string& P_SAREPLACEWITH) {
    std::string saResult;
    saResult.reserve(P_SA.size());
    size_t uState = 0;
    for (const char c : P_SA) {
        saResult += c;
        uState = P_AUTOMATON.Next(uState, c);
        if (uState == P_AUTOMATON.Length()) {
            saResult.resize(saResult.size() - uState);
            saResult += P_SAREPLACEWITH;
            uState = 0;
        }
    }
    return saResult;
}

// Repeats "replace the first occurrence" until none is left, in one left-to-right pass: the
// result built so far never holds an occurrence, so after a replacement only the last
// search-length characters of it, followed by the replacement, need to be read again. The
// replacement is pushed in front of the unread input for that. Besides the result, the state
// is the automaton's and the unread replacement characters, so memory follows the text, not
// eight times its length.
std::string saReplaceRepeatedly(const std::string& P_SA, const SearchAutomaton& P_AUTOMATON,
                                const std::string& P_SAREPLACEWITH) {
    const size_t uSearchLen = P_AUTOMATON.Length();
    // Some search/replace pairs grow without bound under repetition ("ab" -> "bba" doubles the
    // b's for every leading a). Past this size no ordinary use is plausible; the rest is then
    // replaced without repetition so the call ends.
    const size_t uLimit =
        2 * (P_SA.size() + (P_SA.size() / uSearchLen + 1) * P_SAREPLACEWITH.size()) + (1u << 20);
    const std::string saReplacementReversed(P_SAREPLACEWITH.rbegin(), P_SAREPLACEWITH.rend());

    std::string saOut;
    saOut.reserve(P_SA.size());
    std::string saPending; // unread replacement characters, the next one last
    size_t uState = 0;
    size_t uInput = 0; // read offset into P_SA
    while (!saPending.empty() || uInput < P_SA.size()) {
        char c;
        if (!saPending.empty()) {
            c = saPending.back();
            saPending.pop_back();
        } else {
            c = P_SA[uInput++];
        }
        saOut += c;
        uState = P_AUTOMATON.Next(uState, c);
        if (uState != uSearchLen) {
            continue;
        }
        saOut.resize(saOut.size() - uSearchLen);
        uState = P_AUTOMATON.StateAfter(saOut);
        saPending += saReplacementReversed;
        if (saOut.size() + saPending.size() + (P_SA.size() - uInput) > uLimit) {
            saOut.append(saPending.rbegin(), saPending.rend());
            saOut.append(P_SA, uInput, std::string::npos);
            return saReplaceOnce(saOut, P_AUTOMATON, P_SAREPLACEWITH);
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
    const SearchAutomaton automaton(saSearch, P_BCASESENSITIVE);
    // Repeating from the start would never end when the replacement brings the search text
    // back, so that case resumes after each inserted replacement.
    if (saFold(P_SAREPLACEWITH, P_BCASESENSITIVE).find(saSearch) != std::string::npos) {
        return saReplaceOnce(P_SA, automaton, P_SAREPLACEWITH);
    }
    return saReplaceRepeatedly(P_SA, automaton, P_SAREPLACEWITH);
}

std::string saSNRStr(const std::string& P_SA, const std::string& P_SASEARCHFOR,
                     const std::string& P_SAREPLACEWITH) {
    return saSNRStr(P_SA, P_SASEARCHFOR, P_SAREPLACEWITH, false);
}

std::string saUpperCase(std::string P_SA) {
    for (char& c : P_SA) {
        c = cFold(c, false);
    }
    return P_SA;
}

std::string saLowerCase(std::string P_SA) {
    for (char& c : P_SA) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return P_SA;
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
    if (uAt > P_SASRC.size() && uAt > kMaxPaddedLength) {
        return P_SASRC;
    }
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
