// Tokenizes random text. The first byte picks the configuration, the second where the text is
// split between Tokenize and TokenizeMore and the batch size of a stepped walk, which must
// give the very tokens of Tokenize; the checks below hold for every configuration.
#include "foundation/tokenizer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void Check(bool b) {
    if (!b) {
        __builtin_trap();
    }
}

void Configure(VFC_TOKENIZER& tk, uint8_t u1) {
    switch (u1 & 3) {
    case 0: // word lists
        tk.saSeparators = " \t\r\n";
        tk.saWhiteSpace = " \t\r\n";
        break;
    case 1: // value lists: commas are tokens
        tk.saSeparators = " ,\r\n";
        tk.saWhiteSpace = " \r\n";
        break;
    case 2: // a tag's inside
        tk.saSeparators = " =";
        tk.saWhiteSpace = " ";
        break;
    default: // a whole document
        tk.saSeparators = "\r\n\t";
        break;
    }
    if (u1 & 4) {
        tk.saQuotes = (u1 & 8) ? "\"'" : "\"";
    }
    if (u1 & 16) {
        tk.QuotesXDL->AppendItem_QuotePair("<![CDATA[", "]]>");
        tk.QuotesXDL->AppendItem_QuotePair("<!--", "-->");
        tk.QuotesXDL->AppendItem_QuotePair("<", ">");
    }
    if (u1 & 32) {
        tk.QuotesXDL->AppendItem_QuotePair("rem", "");
    }
    tk.bCaseSensitive = (u1 & 64) != 0;
    tk.bKeepDebugInfo = (u1 & 128) != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    VFC_TOKENIZER tk;
    Configure(tk, data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const size_t split = text.empty() ? 0 : data[1] % (text.size() + 1);

    const int32_t n = tk.Tokenize(text);
    Check(n == tk.iItems);
    Check(n == 0 || tk.iNN == n);
    const int32_t iQuoteMode = tk.iQuoteMode;
    VFC_TOKENIZER steps;
    Configure(steps, data[0]);
    const int32_t iBatch = 1 + data[1] % 5;
    Check(steps.TokenizeInSteps(text, iBatch) == std::min(n, iBatch));
    for (bool b = tk.MoveFirst(); b; b = tk.MoveNext()) {
        const VFC_TOKENITEM* t = tk.TItem();
        const VFC_TOKENITEM* s = steps.TItem();
        Check(steps.iItems <= iBatch + 1);
        Check(s->saToken == t->saToken && s->iQuoteID == t->iQuoteID && s->i8User == t->i8User);
        Check(steps.bStepAtEnd() == tk.EOL());
        Check(steps.bStepNext() != tk.EOL());
        Check(t->i8User >= 1 && t->i8User <= static_cast<int64_t>(text.size()) + 1);
        Check(t->iQuoteID <= tk.QuotesXDL->iItems);
        Check(-t->iQuoteID <= static_cast<int32_t>(tk.saQuotes.size()));
        // Text inside a quote pair is taken literally from its position.
        if (t->iQuoteID > 0) {
            Check(text.compare(static_cast<size_t>(t->i8User - 1), t->saToken.size(), t->saToken) ==
                  0);
        }
    }
    Check(steps.iQuoteMode == iQuoteMode);
    // In two calls the same text yields at least as many tokens: the split can only cut one.
    const int32_t n1 = tk.Tokenize(text.substr(0, split));
    const int32_t n2 = tk.TokenizeMore(text.substr(split));
    Check(n1 + n2 == tk.iItems);
    Check(n1 + n2 >= n || tk.saQuotes.size() + tk.QuotesXDL->iItems > 0);
    return 0;
}
