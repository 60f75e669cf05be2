// Splits a text into tokens by separator, whitespace and quote characters and by
// multi-character quote pairs. The tokenizer is itself a VFC_XDL whose items are the tokens,
// so callers walk the result with the list's cursor.
#pragma once

#include "foundation/lists.h"

#include <cstdint>
#include <memory>
#include <string>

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

    VFC_DLITEM* PVT_CreateItem() override { return new VFC_TOKENITEM; }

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

    VFC_TOKENITEM* TItem() const { return static_cast<VFC_TOKENITEM*>(lpItem); }
    std::string Item_saToken() const { return TItem()->saToken; }
    void Item_saToken(const std::string& v) { TItem()->saToken = v; }
    int32_t Item_iQuoteID() const { return TItem()->iQuoteID; }
    void Item_iQuoteID(int32_t v) { TItem()->iQuoteID = v; }
    int64_t Item_i8Pos() const { return TItem()->i8User; }
    void Item_i8Pos(int64_t v) { TItem()->i8User = v; }
};
