/*
 * Tests for VFC_TOKENIZER. One table of cases runs twice: once through a single Tokenize call and
 * once through TokenizeInSteps with batches of 1 to 3, and both runs must give the same token
 * text, quote id and position triples and leave the same iQuoteMode. The stand-alone tests cover
 * TokenizeMore continuation, resetting between calls, SetDefaults, debug text, pooled item reuse
 * and nested-list destruction. Config::Apply must run on a fresh tokenizer before any tokenizing.
 * In the expected values, positions are 1-based offsets of a token's first content byte, and a
 * quoted token has a negative id or a positive pair id.
 */
#include "foundation/tokenizer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// One token as the cases compare it. The defaulted == lets EXPECT_EQ compare whole vectors of
// tokens at once.
struct Tok {
    std::string saToken;
    int32_t iQuoteID;
    int64_t i8Pos;
    bool operator==(const Tok&) const = default;
};

// Lets gtest print a failing token as {"text", id, pos} instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Tok& t) {
    return os << "{\"" << t.saToken << "\", " << t.iQuoteID << ", " << t.i8Pos << "}";
}

// Walks the list from MoveFirst to the end and leaves the cursor on the last item. An empty list
// gives an empty vector because MoveFirst fails.
std::vector<Tok> Tokens(VFC_TOKENIZER& tk) {
    std::vector<Tok> v;
    for (bool b = tk.MoveFirst(); b; b = tk.MoveNext()) {
        v.push_back({tk.Item_saToken(), tk.Item_iQuoteID(), tk.Item_i8Pos()});
    }
    return v;
}

struct Config {
    std::string saSeparators{};
    std::string saWhiteSpace{};
    std::string saQuotes{};
    std::vector<std::pair<std::string, std::string>> pairs{};
    bool bCaseSensitive = false;

    // Pairs are appended in order, so each pair's 1-based place becomes its quote id. For kXmlDoc
    // that gives CDATA 1, comment 2 and tag 3, which match the ids expected in the cases.
    void Apply(VFC_TOKENIZER& tk) const {
        tk.saSeparators = saSeparators;
        tk.saWhiteSpace = saWhiteSpace;
        tk.saQuotes = saQuotes;
        tk.bCaseSensitive = bCaseSensitive;
        for (const auto& [start, end] : pairs) {
            ASSERT_TRUE(tk.QuotesXDL->AppendItem_QuotePair(start, end));
        }
    }
};

// Carriage return, line feed and tab are separators but not whitespace, so each one becomes a
// token of its own. CDATA and comment come before "<" because the first matching pair wins, as the
// OrderMatters case shows.
const Config kXmlDoc{"\r\n\t", "", "", {{"<![CDATA[", "]]>"}, {"<!--", "-->"}, {"<", ">"}}};

// iQuoteModeAfter is the open-quote state once the text ends: 0 when nothing is open, otherwise
// the id of the quote still open (-1 for the first single quote character, 3 for the tag pair of
// kXmlDoc).
struct Case {
    const char* name;
    Config config;
    std::string text;
    std::vector<Tok> expected;
    int32_t iQuoteModeAfter;
};

class TokenizeTest : public ::testing::TestWithParam<Case> {};

TEST_P(TokenizeTest, ProducesTokens) {
    const Case& c = GetParam();
    VFC_TOKENIZER tk;
    c.config.Apply(tk);
    const int32_t n = tk.Tokenize(c.text);
    EXPECT_EQ(Tokens(tk), c.expected);
    // The return value, iItems and the 1-based cursor iNN must agree. Ending on the last token
    // therefore means iNN equals the count.
    EXPECT_EQ(n, static_cast<int32_t>(c.expected.size()));
    EXPECT_EQ(tk.iItems, n);
    EXPECT_EQ(tk.iQuoteMode, c.iQuoteModeAfter);
    if (n > 0) {
        EXPECT_EQ(tk.iNN, n) << "cursor ends on the last token";
    }
}

// Walking a text in small batches must give exactly the tokens of one Tokenize, with the
// list never holding more than a batch besides the current token.
TEST_P(TokenizeTest, StepsGiveTheSameTokens) {
    const Case& c = GetParam();
    // With batch 2 and three expected tokens, the first call returns min(2, 3) = 2. An empty text
    // returns 0, so the loop below never starts.
    for (int32_t iBatch : {1, 2, 3}) {
        VFC_TOKENIZER tk;
        c.config.Apply(tk);
        const int32_t n = tk.TokenizeInSteps(c.text, iBatch);
        EXPECT_EQ(n, std::min<int32_t>(iBatch, static_cast<int32_t>(c.expected.size())));
        std::vector<Tok> v;
        // bStepNext moves to the next token and fetches a new batch when needed. The list may hold
        // the current token plus one batch, hence iBatch + 1, and bStepAtEnd must turn true
        // exactly on the last expected token.
        for (bool b = n > 0; b; b = tk.bStepNext()) {
            EXPECT_LE(tk.iItems, iBatch + 1);
            v.push_back({tk.Item_saToken(), tk.Item_iQuoteID(), tk.Item_i8Pos()});
            EXPECT_EQ(tk.bStepAtEnd(), v.size() == c.expected.size()) << v.size();
        }
        EXPECT_EQ(v, c.expected) << "batch " << iBatch;
        EXPECT_EQ(tk.iQuoteMode, c.iQuoteModeAfter);
    }
}

// Worked examples from the table. In "a, b ,c", blank and comma are both separators and
// whitespace, so they split without leaving tokens, and b lies at byte 4. In "a,,b", comma is only
// a separator, so each comma is a token and no empty token sits between them. In "'it''s'", a
// doubled quote inside a quoted run yields one quote character. "'a''" ends with the quote still
// open (-1).
INSTANTIATE_TEST_SUITE_P(
    Tokenizer, TokenizeTest,
    ::testing::Values(
        Case{"SepAndWhite", {" ,", " ,"}, "a, b ,c", {{"a", 0, 1}, {"b", 0, 4}, {"c", 0, 7}}, 0},
        Case{"SepOnly", {",", ""}, "a,,b", {{"a", 0, 1}, {",", 0, 2}, {",", 0, 3}, {"b", 0, 4}}, 0},
        Case{"Attributes",
             {" =", " ", "'"},
             "name x='1 2' y = '3'",
             {{"name", 0, 1},
              {"x", 0, 6},
              {"=", 0, 7},
              {"1 2", -1, 9},
              {"y", 0, 14},
              {"=", 0, 16},
              {"3", -1, 19}},
             0},
        Case{"XmlPairs",
             kXmlDoc,
             "<a>x<!-- c --></a>",
             {{"a", 3, 2}, {"x", 0, 4}, {" c ", 2, 9}, {"/a", 3, 16}},
             0},
        Case{"CData",
             kXmlDoc,
             "<a><![CDATA[x<y]]></a>",
             {{"a", 3, 2}, {"x<y", 1, 13}, {"/a", 3, 20}},
             0},
        Case{"LineBreaksAreTokens",
             kXmlDoc,
             "<a>\r\n\tx y\n</a>",
             {{"a", 3, 2},
              {"\r", 0, 4},
              {"\n", 0, 5},
              {"\t", 0, 6},
              {"x y", 0, 7},
              {"\n", 0, 10},
              {"/a", 3, 12}},
             0},
        Case{"DoubledQuote", {"", "", "'"}, "'it''s'", {{"it's", -1, 2}}, 0},
        Case{"DoubledQuoteAtEnd", {"", "", "'"}, "'a''", {{"a'", -1, 2}}, -1},
        Case{"EmptyQuoted", {" ", " ", "'"}, "a '' b", {{"a", 0, 1}, {"", -1, 4}, {"b", 0, 6}}, 0},
        Case{"EmptyQuotedLast", {" ", " ", "\""}, "a \"\"", {{"a", 0, 1}, {"", -1, 4}}, 0},
        Case{"SecondQuoteChar",
             {" ", " ", "'\""},
             "\"x'y\" 'p\"q'",
             {{"x'y", -2, 2}, {"p\"q", -1, 8}},
             0},
        Case{"QuoteEndsToken",
             {"", "", "'"},
             "ab'c'd",
             {{"ab", 0, 1}, {"c", -1, 4}, {"d", 0, 6}},
             0},
        Case{"Empty", {" ", " "}, "", {}, 0},
        Case{"OnlyWhitespace", {" \t", " \t"}, "  \t ", {}, 0},
        Case{"WhiteNotSeparatorJoins", {"", " "}, "a b", {{"ab", 0, 1}}, 0},
        Case{"DefaultsMakeOneToken", {}, "a, b 'c'", {{"a, b 'c'", 0, 1}}, 0},
        Case{"LeadingWhitespacePosition", {" ", " "}, "  ab cd", {{"ab", 0, 3}, {"cd", 0, 6}}, 0},
        Case{"PositionsSpace", {" ", " "}, "ab cd", {{"ab", 0, 1}, {"cd", 0, 4}}, 0},
        Case{"PositionsComma", {",", ""}, "ab,cd", {{"ab", 0, 1}, {",", 0, 3}, {"cd", 0, 4}}, 0},
        Case{"UnterminatedPair", kXmlDoc, "x<abc", {{"x", 0, 1}, {"abc", 3, 3}}, 3},
        Case{"UnterminatedSingle", {" ", " ", "'"}, "a 'b c", {{"a", 0, 1}, {"b c", -1, 4}}, -1},
        Case{"PairCaseInsensitive",
             {"", "", "", {{"<!--", "-->"}, {"rem", "end"}}},
             "REM x EnD<!--y-->",
             {{" x ", 2, 4}, {"y", 1, 14}},
             0},
        Case{"PairCaseSensitive",
             {"", "", "", {{"rem", "end"}}, true},
             "REM x rem y END end",
             {{"REM x ", 0, 1}, {" y END ", 1, 10}},
             0},
        Case{"OrderMatters",
             {"", "", "", {{"<", ">"}, {"<!--", "-->"}}},
             "<!--a-->",
             {{"!--a--", 1, 2}},
             0},
        Case{"EmptyEndQuoteTakesRest",
             {" ", " ", "", {{"//", ""}}},
             "a // rest 'x' ",
             {{"a", 0, 1}, {" rest 'x' ", 1, 5}},
             0},
        Case{"StartQuotePrefixNotMatched", kXmlDoc, "a<", {{"a", 0, 1}}, 3},
        Case{"SeparatorAlsoWhitespaceOnlySplits",
             {",;", ","},
             "a,b;c",
             {{"a", 0, 1}, {"b", 0, 3}, {";", 0, 4}, {"c", 0, 5}},
             0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Tokenizer, FinalClosingQuoteLeavesNoOpenQuote) {
    VFC_TOKENIZER tk;
    kXmlDoc.Apply(tk);
    // The final ">" closes the tag pair, so three tokens result and no quote stays open.
    EXPECT_EQ(tk.Tokenize("<a>x</a>"), 3);
    EXPECT_EQ(tk.iQuoteMode, 0);
    ASSERT_TRUE(tk.MoveLast());
    EXPECT_EQ(tk.Item_saToken(), "/a");
}

TEST(Tokenizer, TokenizeReplacesPreviousResult) {
    VFC_TOKENIZER tk;
    tk.saSeparators = " ";
    tk.saWhiteSpace = " ";
    EXPECT_EQ(tk.Tokenize("a b c"), 3);
    // The second call discards the first result, and positions count again from the start of the
    // new text.
    EXPECT_EQ(tk.Tokenize("x y"), 2);
    EXPECT_EQ(Tokens(tk), (std::vector<Tok>{{"x", 0, 1}, {"y", 0, 3}}));
}

TEST(Tokenizer, TokenizeResetsOpenQuote) {
    VFC_TOKENIZER tk;
    tk.saQuotes = "'";
    EXPECT_EQ(tk.Tokenize("'open"), 1);
    EXPECT_EQ(tk.iQuoteMode, -1);
    // An open single quote from the previous call does not carry into a new Tokenize.
    EXPECT_EQ(tk.Tokenize("plain"), 1);
    EXPECT_EQ(tk.iQuoteMode, 0);
    EXPECT_EQ(Tokens(tk), (std::vector<Tok>{{"plain", 0, 1}}));
}

TEST(Tokenizer, TokenizeMoreContinuesOpenQuoteInNewToken) {
    VFC_TOKENIZER tk;
    kXmlDoc.Apply(tk);
    EXPECT_EQ(tk.Tokenize("x<a b"), 2);
    EXPECT_EQ(tk.iQuoteMode, 3);
    // The text still inside the open tag continues in a new token, "=1", with quote id 0 and a
    // position counted from the start of the new text. The ">" then closes the mode, and "y"
    // follows at byte 4.
    EXPECT_EQ(tk.TokenizeMore("=1>y"), 2);
    EXPECT_EQ(tk.iQuoteMode, 0);
    EXPECT_EQ(Tokens(tk),
              (std::vector<Tok>{{"x", 0, 1}, {"a b", 3, 3}, {"=1", 0, 1}, {"y", 0, 4}}));
}

TEST(Tokenizer, TokenizeMoreAppends) {
    VFC_TOKENIZER tk;
    tk.saSeparators = ",";
    EXPECT_EQ(tk.Tokenize("a,b"), 3);
    // The return value counts only the tokens added by this call, while iItems grows from 3 to 4
    // and the cursor lands on the newest token.
    EXPECT_EQ(tk.TokenizeMore("c"), 1);
    EXPECT_EQ(tk.iItems, 4);
    EXPECT_EQ(tk.Item_saToken(), "c");
}

TEST(Tokenizer, EmptyTokenizeMoreKeepsEarlierEmptyQuotedToken) {
    VFC_TOKENIZER tk;
    tk.saQuotes = "'";
    EXPECT_EQ(tk.Tokenize("a''"), 2);
    // An empty continuation adds nothing and must not drop the empty quoted token at the end of
    // the earlier text.
    EXPECT_EQ(tk.TokenizeMore(""), 0);
    EXPECT_EQ(Tokens(tk), (std::vector<Tok>{{"a", 0, 1}, {"", -1, 3}}));
}

TEST(Tokenizer, SetDefaultsClearsEverything) {
    VFC_TOKENIZER tk;
    kXmlDoc.Apply(tk);
    tk.saQuotes = "'";
    tk.saWhiteSpace = " ";
    tk.bCaseSensitive = true;
    tk.bKeepDebugInfo = true;
    EXPECT_EQ(tk.Tokenize("<a"), 1);
    EXPECT_EQ(tk.saLastOne, "<a");
    // Also empties the quote pairs, so afterwards "<a b>" is one plain token.
    tk.SetDefaults();
    EXPECT_EQ(tk.iItems, 0);
    EXPECT_EQ(tk.QuotesXDL->iItems, 0);
    EXPECT_EQ(tk.iQuoteMode, 0);
    EXPECT_TRUE(tk.saSeparators.empty());
    EXPECT_TRUE(tk.saWhiteSpace.empty());
    EXPECT_TRUE(tk.saQuotes.empty());
    EXPECT_FALSE(tk.bCaseSensitive);
    EXPECT_FALSE(tk.bKeepDebugInfo);
    EXPECT_EQ(tk.Tokenize("<a b>"), 1);
    EXPECT_EQ(tk.Item_saToken(), "<a b>");
}

TEST(Tokenizer, DebugTextKeptOnlyWhenAsked) {
    VFC_TOKENIZER tk;
    tk.Tokenize("abc");
    // saLastOne stays empty unless bKeepDebugInfo is set before Tokenize.
    EXPECT_TRUE(tk.saLastOne.empty());
    tk.bKeepDebugInfo = true;
    tk.Tokenize("def");
    EXPECT_EQ(tk.saLastOne, "def");
}

TEST(Tokenizer, ClassNamesAndPairIds) {
    VFC_TOKENIZER tk;
    EXPECT_EQ(tk.saClassName, "VFC_TOKENIZER");
    EXPECT_EQ(tk.QuotesXDL->saClassName, "VFC_QUOTEXDL");
    // The start of a pair is stored as the item's name and the end as its description. Being the
    // first pair, "[...]" gets quote id 1.
    ASSERT_TRUE(tk.QuotesXDL->AppendItem_QuotePair("[", "]"));
    EXPECT_EQ(tk.QuotesXDL->Item_saName(), "[");
    EXPECT_EQ(tk.QuotesXDL->Item_saDesc(), "]");
    tk.Tokenize("[x]");
    EXPECT_EQ(tk.TItem()->saClassName, "VFC_TOKENITEM");
    EXPECT_EQ(tk.Item_iQuoteID(), 1);
}

TEST(Tokenizer, StaleQuoteModeIsDropped) {
    VFC_TOKENIZER tk;
    kXmlDoc.Apply(tk);
    tk.Tokenize("<open");
    ASSERT_EQ(tk.iQuoteMode, 3);
    // With its pairs deleted, the tokenizer cannot find pair 3, so the stale mode is dropped and
    // ">" is read as an ordinary byte.
    tk.QuotesXDL->DeleteAll();
    EXPECT_EQ(tk.TokenizeMore("a>b"), 1);
    EXPECT_EQ(tk.Item_saToken(), "a>b");
    EXPECT_EQ(tk.iQuoteMode, 0);
}

} // namespace

namespace {

TEST(Tokenizer, PooledTokensAreReusedAndForeignItemsFreed) {
    VFC_TOKENIZER tk;
    tk.saSeparators = " ";
    tk.saWhiteSpace = " ";
    std::string text;
    // The text is "w0 w1 ... w299 " with a trailing blank, which adds no token, so the count is
    // 300.
    for (int i = 0; i < 300; ++i) {
        text += "w" + std::to_string(i) + " ";
    }
    EXPECT_EQ(tk.Tokenize(text), 300);
    const VFC_DLITEM* first = tk.lpFirst;
    EXPECT_EQ(tk.Tokenize(text), 300);
    // Slots freed by the second Tokenize come back for its new tokens.
    bool bReused = false;
    // Scans the whole new list for the address of the old first item to show that a freed slot
    // came back.
    for (const VFC_DLITEM* p = tk.lpFirst; p != nullptr; p = p->lpNext) {
        bReused = bReused || p == first;
    }
    EXPECT_TRUE(bReused);

    // An item built outside the pool is destroyed as a heap object (ASan checks this).
    auto* foreign = new VFC_TOKENITEM;
    foreign->saToken = "foreign";
    ASSERT_TRUE(tk.AppendItemToList(foreign));
    EXPECT_EQ(tk.iItems, 301);
    // Items are 1-based and w0 is item 1, so item 5 is w4. After it is removed the cursor rests on
    // w5, and the foreign item stays in the list until tk is destroyed.
    ASSERT_TRUE(tk.FoundNth(5));
    VFC_DLITEM* removed = tk.RemoveItemFromList();
    ASSERT_NE(removed, nullptr);
    tk.PVT_DestroyItem(removed);
    EXPECT_EQ(tk.iItems, 300);
    EXPECT_EQ(tk.Item_saToken(), "w5");
}

TEST(Tokenizer, NestedListsOfPooledTokensAreDestroyed) {
    int live = 0;
    // Counts live instances through a shared counter so the test can see whether the nested list
    // was destroyed.
    struct Counted : VFC_XDL {
        explicit Counted(int& n) : n_(n) { ++n_; }
        ~Counted() override { --n_; }
        int& n_;
    };
    {
        VFC_TOKENIZER tk;
        tk.bDestroyNestedLists = true;
        tk.saSeparators = ",";
        ASSERT_EQ(tk.Tokenize("a,b"), 3);
        // Attaches the list to the current item, "b". With bDestroyNestedLists set, the
        // tokenizer's destruction must delete it and bring live back to 0.
        tk.Item_lpPTR(static_cast<VFC_DL*>(new Counted(live)));
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
}

// A document of line breaks is a token per byte; in steps the list stays at one batch.
TEST(Tokenizer, StepsHoldOneBatchOfALongText) {
    VFC_TOKENIZER tk;
    kXmlDoc.Apply(tk);
    // Tokens are "a", 100000 line feeds, "x" and "/a", 100003 in all. "/a" starts at byte 3 +
    // 100000 + 1 + 2 = 100006.
    const std::string text = "<a>" + std::string(100000, '\n') + "x</a>";
    ASSERT_EQ(tk.TokenizeInSteps(text, 64), 64);
    // Starts at 1 because the first batch has already put the cursor on the first token.
    int64_t iTokens = 1;
    int32_t iMaxItems = tk.iItems;
    while (tk.bStepNext()) {
        ++iTokens;
        iMaxItems = std::max(iMaxItems, tk.iItems);
    }
    EXPECT_EQ(iTokens, 100003);
    // 65 is one batch of 64 plus the current token.
    EXPECT_EQ(iMaxItems, 65);
    EXPECT_EQ(tk.Item_saToken(), "/a");
    EXPECT_EQ(tk.Item_i8Pos(), 100006);
    // An ordinary Tokenize afterwards ends the stepping.
    EXPECT_EQ(tk.Tokenize("<b>"), 1);
    // Once Tokenize has replaced the stepped list, bStepNext fails and bStepAtEnd reports the end.
    EXPECT_FALSE(tk.bStepNext());
    EXPECT_TRUE(tk.bStepAtEnd());
}

} // namespace
