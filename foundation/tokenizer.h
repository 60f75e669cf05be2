// Splits a text into tokens by separator, whitespace and quote characters and by
// multi-character quote pairs. The tokenizer is itself a VFC_XDL whose items are the tokens,
// so callers walk the result with the list's cursor.
#pragma once

#include "foundation/lists.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VFC_TOKENITEM : public VFC_XDLITEM {
public:
    VFC_TOKENITEM() { saClassName = "VFC_TOKENITEM"; }

    // The token's text without its quotes.
    std::string saToken;
    // 0 unquoted; > 0 number of the quote pair in QuotesXDL; < 0 minus the 1-based position of
    // the quote character in saQuotes.
    int32_t iQuoteID = 0;
    // i8User holds the 1-based position of the token's first character (inside the quotes for
    // a quoted token) in the text handed to the call that produced it.

private:
    friend class VFC_TOKENIZER;
    // Lives in its tokenizer's item pool rather than on the heap.
    bool PVT_bPooled = false;
};

// Multi-character quote pairs: start quote in saName, end quote in saDesc. A pair's position
// in the list is the quote id of the tokens it encloses.
class VFC_QUOTEXDL : public VFC_XDL {
public:
    VFC_QUOTEXDL() { saClassName = "VFC_QUOTEXDL"; }

    // An empty end quote makes the rest of the text one token. Pairs are tried in the order
    // they were added, so add "<!--" before "<".
    bool AppendItem_QuotePair(const std::string& P_SASTARTQUOTE, const std::string& P_SAENDQUOTE);
};

class VFC_TOKENIZER : public VFC_XDL {
public:
    VFC_TOKENIZER();
    ~VFC_TOKENIZER() override;

    // Tokens come from a pool owned by the tokenizer: a document of millions of tokens costs a
    // few dozen allocations, and tokenizing again reuses the slots. A token removed with
    // RemoveItemFromList must be handed back through PVT_DestroyItem.
    VFC_DLITEM* PVT_CreateItem() override;
    void PVT_DestroyItem(VFC_DLITEM* P_LP) override;

    // The last text tokenized, kept only with bKeepDebugInfo.
    std::string saLastOne;
    // False: multi-character quotes match ignoring the case of a-z.
    bool bCaseSensitive = false;
    bool bKeepDebugInfo = false;
    const std::unique_ptr<VFC_QUOTEXDL> QuotesXDL;
    // Each character opens a quote that the same character closes; doubling it inside the
    // quote stands for the character itself.
    std::string saQuotes;
    // End the current token and, unless also whitespace, become a one-character token.
    std::string saSeparators;
    // Dropped.
    std::string saWhiteSpace;
    // State carried between calls: 0 outside quotes, a pair number inside a multi-character
    // quote, minus a character position inside a single-character quote.
    int32_t iQuoteMode = 0;

    // Empties the quote pairs and the tokens and resets every setting.
    void SetDefaults();
    // Replaces the tokens with those of P_SA; returns their number. One pass over the text.
    int32_t Tokenize(const std::string& P_SA);
    // Appends the tokens of P_SA, continuing in the quote state of the previous call (in a new
    // token); returns the number of tokens added.
    int32_t TokenizeMore(const std::string& P_SA);

    // For texts whose whole token list would not fit in memory (every line break of a document
    // is a token of a few hundred bytes): like Tokenize, but the list holds at most P_IBATCH
    // tokens besides the current one. The cursor starts on the first token; bStepNext moves on
    // and, when the list runs out, drops the tokens before the cursor and tokenizes the next
    // batch. The tokens are those Tokenize gives. P_SA must stay alive and unchanged until the
    // last token is reached or the tokenizer is used otherwise. Returns the first batch's
    // number of tokens, 0 only for a text without tokens.
    int32_t TokenizeInSteps(const std::string& P_SA, int32_t P_IBATCH);
    // MoveNext that tokenizes on where a stepped text has more; otherwise just MoveNext.
    bool bStepNext();
    // Whether the cursor is on the last token of the whole text (EOL, looking ahead into a
    // stepped text).
    bool bStepAtEnd();

    VFC_TOKENITEM* TItem() const { return static_cast<VFC_TOKENITEM*>(lpItem); }
    std::string Item_saToken() const { return TItem()->saToken; }
    void Item_saToken(const std::string& v) { TItem()->saToken = v; }
    int32_t Item_iQuoteID() const { return TItem()->iQuoteID; }
    void Item_iQuoteID(int32_t v) { TItem()->iQuoteID = v; }
    int64_t Item_i8Pos() const { return TItem()->i8User; }
    void Item_i8Pos(int64_t v) { TItem()->i8User = v; }

private:
    // Where tokenizing of a text stands; kept between the batches of TokenizeInSteps, and
    // reused by the next text.
    struct PVT_Scan;
    std::unique_ptr<PVT_Scan> PVT_lpScan;
    int32_t PVT_iBatch = 0;
    void PVT_BeginScan(const std::string& P_SA);
    // Tokenizes on until P_IMAXTOKENS more tokens are complete or the text ends; at its end
    // the scan is dropped and the result is false.
    bool PVT_bScanOn(size_t P_IMAXTOKENS);
    // Drops the tokens before the cursor and appends the next batch; the cursor stays.
    bool PVT_bNextBatch();

    struct PVT_Slot {
        alignas(VFC_TOKENITEM) unsigned char u1Bytes[sizeof(VFC_TOKENITEM)];
    };
    std::vector<std::unique_ptr<PVT_Slot[]>> PVT_Chunks;
    std::vector<PVT_Slot*> PVT_FreeSlots;
    size_t PVT_iPoolSize = 0;
};
