#include "foundation/tokenizer.h"

#include "foundation/huge_pages.h"

#include <algorithm>
#include <array>
#include <new>
#include <string_view>
#include <vector>

namespace {

unsigned char Fold(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

bool MatchesAt(std::string_view sa, size_t p, std::string_view quote, bool bCaseSensitive) {
    if (quote.size() > sa.size() - p) {
        return false;
    }
    if (bCaseSensitive) {
        return sa.compare(p, quote.size(), quote) == 0;
    }
    for (size_t i = 0; i < quote.size(); ++i) {
        if (Fold(sa[p + i]) != Fold(quote[i])) {
            return false;
        }
    }
    return true;
}

// First position at or after p where quote starts, or npos.
size_t FindQuote(std::string_view sa, size_t p, std::string_view quote, bool bCaseSensitive) {
    if (bCaseSensitive || quote.empty()) {
        return sa.find(quote, p);
    }
    const unsigned char first = Fold(quote[0]);
    for (; p + quote.size() <= sa.size(); ++p) {
        if (Fold(sa[p]) == first && MatchesAt(sa, p, quote, false)) {
            return p;
        }
    }
    return std::string_view::npos;
}

struct QuotePair {
    std::string saStart;
    std::string saEnd;
    int32_t iID;
};

// Character classes of one call, looked up per character instead of searching the
// configuration strings.
struct CharClasses {
    std::array<bool, 256> bSep{};
    std::array<bool, 256> bWhite{};
    std::array<int32_t, 256> iSingleQuote{}; // 1-based position in saQuotes, 0 if none
    std::array<bool, 256> bMayStartPair{};
    // Neither separator, whitespace nor any kind of quote: extends the current token as is.
    std::array<bool, 256> bPlain{};
};

} // namespace

bool VFC_QUOTEXDL::AppendItem_QuotePair(const std::string& P_SASTARTQUOTE,
                                        const std::string& P_SAENDQUOTE) {
    if (!AppendItem()) {
        return false;
    }
    XItem()->saName = P_SASTARTQUOTE;
    XItem()->saDesc = P_SAENDQUOTE;
    return true;
}

VFC_TOKENIZER::VFC_TOKENIZER() : QuotesXDL(std::make_unique<VFC_QUOTEXDL>()) {
    saClassName = "VFC_TOKENIZER";
    SetDefaults();
}

VFC_TOKENIZER::~VFC_TOKENIZER() {
    // The base destructor would free the tokens with plain delete; they belong to the pool.
    DeleteAll();
}

VFC_DLITEM* VFC_TOKENIZER::PVT_CreateItem() {
    if (PVT_FreeSlots.empty()) {
        // Chunks grow with the pool, so the number of allocations is logarithmic.
        const size_t n = std::clamp<size_t>(PVT_iPoolSize, 64, 65536);
        PVT_Chunks.push_back(std::make_unique_for_overwrite<PVT_Slot[]>(n));
        PVT_Slot* const chunk = PVT_Chunks.back().get();
        // A large document's tokens fill hundreds of megabytes of fresh memory.
        AdviseHugePages(chunk, n * sizeof(PVT_Slot));
        for (size_t i = n; i-- > 0;) {
            PVT_FreeSlots.push_back(&chunk[i]);
        }
        PVT_iPoolSize += n;
    }
    PVT_Slot* const slot = PVT_FreeSlots.back();
    PVT_FreeSlots.pop_back();
    auto* item = new (slot->u1Bytes) VFC_TOKENITEM;
    item->PVT_bPooled = true;
    return item;
}

void VFC_TOKENIZER::PVT_DestroyItem(VFC_DLITEM* P_LP) {
    auto* item = dynamic_cast<VFC_TOKENITEM*>(P_LP);
    if (item == nullptr || !item->PVT_bPooled) {
        // Appended from outside with AppendItemToList: an ordinary heap object.
        VFC_XDL::PVT_DestroyItem(P_LP);
        return;
    }
    if (bDestroyNestedLists && item->lpPTR != nullptr) {
        delete static_cast<VFC_DL*>(item->lpPTR);
    }
    item->~VFC_TOKENITEM();
    PVT_FreeSlots.push_back(reinterpret_cast<PVT_Slot*>(item));
}

struct VFC_TOKENIZER::PVT_Scan {
    // A text is being tokenized and has more; the object itself is kept for the next text.
    bool bActive = false;
    std::string_view sa;
    std::vector<QuotePair> pairs;
    CharClasses cls;
    size_t p = 0; // 0-based here; positions stored are 1-based
    // The next character that is kept begins a new token. Tokens are appended only then, so
    // that a batch ends on a complete token.
    bool bPending = true;
    VFC_TOKENITEM* cur = nullptr;
};

void VFC_TOKENIZER::SetDefaults() {
    QuotesXDL->DeleteAll();
    saLastOne.clear();
    bCaseSensitive = false;
    bKeepDebugInfo = false;
    saQuotes.clear();
    saSeparators.clear();
    saWhiteSpace.clear();
    iQuoteMode = 0;
    PVT_lpScan.reset();
    DeleteAll();
}

int32_t VFC_TOKENIZER::Tokenize(const std::string& P_SA) {
    DeleteAll();
    iQuoteMode = 0;
    return TokenizeMore(P_SA);
}

int32_t VFC_TOKENIZER::TokenizeMore(const std::string& P_SA) {
    const int32_t iBefore = iItems;
    PVT_BeginScan(P_SA);
    PVT_bScanOn(SIZE_MAX);
    return iItems - iBefore;
}

int32_t VFC_TOKENIZER::TokenizeInSteps(const std::string& P_SA, int32_t P_IBATCH) {
    DeleteAll();
    iQuoteMode = 0;
    PVT_iBatch = std::max(P_IBATCH, 1);
    PVT_BeginScan(P_SA);
    PVT_bScanOn(static_cast<size_t>(PVT_iBatch));
    MoveFirst();
    return iItems;
}

bool VFC_TOKENIZER::bStepNext() {
    if (MoveNext()) {
        return true;
    }
    return PVT_bNextBatch() && MoveNext();
}

bool VFC_TOKENIZER::bStepAtEnd() {
    if (EOL()) {
        PVT_bNextBatch();
    }
    return EOL();
}

bool VFC_TOKENIZER::PVT_bNextBatch() {
    if (PVT_lpScan == nullptr || !PVT_lpScan->bActive) {
        return false;
    }
    VFC_DLITEM* const keep = lpItem;
    const int32_t iBefore = iItems;
    PVT_bScanOn(static_cast<size_t>(PVT_iBatch));
    const bool bAdded = iItems > iBefore;
    // Only the tokens behind the cursor go; their slots take the next batch.
    for (MoveFirst(); keep != nullptr && lpItem != keep;) {
        DeleteItem();
    }
    MoveFirst();
    return bAdded;
}

void VFC_TOKENIZER::PVT_BeginScan(const std::string& P_SA) {
    if (bKeepDebugInfo) {
        saLastOne = P_SA;
    }
    if (PVT_lpScan == nullptr) {
        PVT_lpScan = std::make_unique<PVT_Scan>();
    }
    PVT_Scan& s = *PVT_lpScan;
    s.bActive = true;
    s.sa = P_SA;
    s.pairs.clear();
    s.cls = CharClasses{};
    s.p = 0;
    s.bPending = true;
    s.cur = nullptr;
    for (bool b = QuotesXDL->MoveFirst(); b; b = QuotesXDL->MoveNext()) {
        s.pairs.push_back({QuotesXDL->XItem()->saName, QuotesXDL->XItem()->saDesc, QuotesXDL->iNN});
    }
    CharClasses& cls = s.cls;
    for (unsigned char c : saSeparators) {
        cls.bSep[c] = true;
    }
    for (unsigned char c : saWhiteSpace) {
        cls.bWhite[c] = true;
    }
    for (size_t i = saQuotes.size(); i-- > 0;) {
        cls.iSingleQuote[static_cast<unsigned char>(saQuotes[i])] = static_cast<int32_t>(i + 1);
    }
    for (const QuotePair& q : s.pairs) {
        // An empty start quote would match everywhere; such a pair is never used.
        if (q.saStart.empty()) {
            continue;
        }
        const auto c = static_cast<unsigned char>(q.saStart[0]);
        cls.bMayStartPair[c] = true;
        if (!bCaseSensitive) {
            cls.bMayStartPair[Fold(c)] = true;
            if (c >= 'A' && c <= 'Z') {
                cls.bMayStartPair[c - 'A' + 'a'] = true;
            }
        }
    }
    for (size_t c = 0; c < 256; ++c) {
        cls.bPlain[c] =
            !cls.bSep[c] && !cls.bWhite[c] && cls.iSingleQuote[c] == 0 && !cls.bMayStartPair[c];
    }
    // The configuration may have changed since the call that left a quote open.
    if (iQuoteMode > static_cast<int32_t>(s.pairs.size()) ||
        -iQuoteMode > static_cast<int32_t>(saQuotes.size())) {
        iQuoteMode = 0;
    }
}

bool VFC_TOKENIZER::PVT_bScanOn(size_t P_IMAXTOKENS) {
    PVT_Scan& s = *PVT_lpScan;
    const std::string_view sa = s.sa;
    const size_t n = sa.size();
    const CharClasses& cls = s.cls;
    size_t& p = s.p;
    size_t iDone = 0;

    // The token being built, appended when its first character is known.
    const auto cur = [&] {
        if (s.bPending) {
            AppendItem();
            s.cur = TItem();
            s.cur->i8User = static_cast<int64_t>(p) + 1;
            s.bPending = false;
        }
        return s.cur;
    };
    const auto bCurEmpty = [&] { return s.bPending || s.cur->saToken.empty(); };
    const auto endToken = [&] {
        s.bPending = true;
        ++iDone;
    };

    while (p < n && iDone < P_IMAXTOKENS) {
        if (iQuoteMode == 0) {
            const auto c = static_cast<unsigned char>(sa[p]);
            if (cls.bMayStartPair[c]) {
                const QuotePair* hit = nullptr;
                for (const QuotePair& q : s.pairs) {
                    if (!q.saStart.empty() && MatchesAt(sa, p, q.saStart, bCaseSensitive)) {
                        hit = &q;
                        break;
                    }
                }
                // Each pass ends at most one token, so a batch can stop after any of them;
                // the character is looked at again for the token it begins.
                if (hit != nullptr && !bCurEmpty()) {
                    endToken();
                    continue;
                }
                if (hit != nullptr) {
                    p += hit->saStart.size();
                    cur()->iQuoteID = hit->iID;
                    s.cur->i8User = static_cast<int64_t>(p) + 1;
                    if (hit->saEnd.empty()) {
                        s.cur->saToken.append(sa.substr(p));
                        p = n;
                        break;
                    }
                    iQuoteMode = hit->iID;
                    continue;
                }
            }
            if ((cls.iSingleQuote[c] != 0 || cls.bSep[c]) && !bCurEmpty()) {
                endToken();
                continue;
            }
            if (cls.iSingleQuote[c] != 0) {
                cur()->iQuoteID = -cls.iSingleQuote[c];
                s.cur->i8User = static_cast<int64_t>(p) + 2;
                iQuoteMode = s.cur->iQuoteID;
                ++p;
                continue;
            }
            if (cls.bWhite[c]) {
                ++p;
                continue;
            }
            if (cls.bSep[c]) {
                cur()->saToken.assign(1, static_cast<char>(c));
                s.cur->i8User = static_cast<int64_t>(p) + 1;
                endToken();
                ++p;
                continue;
            }
            // c is ordinary (or a pair's first character that did not match): take it with the
            // run of ordinary characters after it in one append.
            size_t q = p + 1;
            while (q < n && cls.bPlain[static_cast<unsigned char>(sa[q])]) {
                ++q;
            }
            if (bCurEmpty()) {
                cur()->i8User = static_cast<int64_t>(p) + 1;
            }
            s.cur->saToken.append(sa.substr(p, q - p));
            p = q;
        } else if (iQuoteMode < 0) {
            const char qc = saQuotes[static_cast<size_t>(-iQuoteMode - 1)];
            const size_t q = sa.find(qc, p);
            VFC_TOKENITEM* const t = cur();
            if (q == std::string_view::npos) {
                t->saToken.append(sa.substr(p));
                p = n;
                break;
            }
            t->saToken.append(sa.substr(p, q - p));
            if (q + 1 < n && sa[q + 1] == qc) {
                t->saToken.push_back(qc);
                p = q + 2;
            } else {
                iQuoteMode = 0;
                p = q + 1;
                endToken();
            }
        } else {
            const std::string& saEnd = s.pairs[static_cast<size_t>(iQuoteMode - 1)].saEnd;
            const size_t q = FindQuote(sa, p, saEnd, bCaseSensitive);
            VFC_TOKENITEM* const t = cur();
            if (q == std::string_view::npos) {
                t->saToken.append(sa.substr(p));
                p = n;
                break;
            }
            t->saToken.append(sa.substr(p, q - p));
            p = q + saEnd.size();
            iQuoteMode = 0;
            endToken();
        }
    }
    if (p < n) {
        return true;
    }
    // Drop the empty token left open at the end; a token of an earlier call is never touched.
    if (!s.bPending && s.cur->saToken.empty()) {
        MoveLast();
        DeleteItem();
    }
    s.bActive = false;
    return false;
}
