// The configurable highlighter's rules, one case per rule, written as one letter per byte:
// _ space, i identifier, c comment, C constant, d dot, e entity, k key, n number, o object,
// p preprocessor, s string, y symbol, v variable.
#include "platform/highlighters/any_scanner.h"
#include "platform/highlighters/lfm_scanner.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Maps a style value to its letter by index: 0 is '_', 1 is 'i', and so on in the order the header
// lists.
constexpr char kLetters[] = "_icCdeknopsyv";

// Makes every printable non-space ASCII byte an identifier character, so punctuation such as '('
// joins the surrounding word; it also sets the word lists all cases use.
TAnySynConfig Base() {
    TAnySynConfig c;
    for (int ch = '!'; ch <= '~'; ++ch) {
        c.identifierChars.set(ch);
    }
    c.keyWords.Add("IF");
    c.keyWords.Add("then");
    c.constants.Add("PI");
    c.objects.Add("Screen");
    return c;
}

// Narrows identifier characters to those std::isalnum accepts, plus '_', so punctuation separates
// words while keeping Base's word lists.
TAnySynConfig Letters() {
    TAnySynConfig c = Base();
    c.identifierChars.reset();
    for (int ch = 0; ch < 256; ++ch) {
        if (std::isalnum(ch) || ch == '_') {
            c.identifierChars.set(ch);
        }
    }
    return c;
}

// Scans the whole text in one pass from state 0 and turns each byte's style into its letter; the
// output has one letter per input byte. The scanner's return value, the state at the end of the
// text, is handed back through P_STATE when that pointer is given.
std::string Styles(const TAnySynConfig& P_CFG, const std::string& P_TEXT, int* P_STATE = nullptr) {
    TAnyScanner s;
    s.Configure(P_CFG);
    std::string out(P_TEXT.size(), '?');
    std::vector<uint8_t> st(P_TEXT.size());
    std::vector<int> states;
    // Scan writes one style per byte into st and appends a state to states at each line end it
    // sees. The -1 fills the place where CrAtTheEndEndsALineOnlyWithoutLfAfter passes the byte
    // that follows the text.
    const int end = s.Scan(P_TEXT, -1, 0, st.data(), states);
    if (P_STATE) {
        *P_STATE = end;
    }
    for (size_t i = 0; i < st.size(); ++i) {
        out[i] = kLetters[st[i]];
    }
    return out;
}

struct TCase {
    const char* saName;
    TAnySynConfig (*config)();
    const char* saText;
    const char* saStyles;
};

// Each helper below switches on one family of rules; most start from Letters.
TAnySynConfig CStyle() {
    auto c = Letters();
    c.bCStyle = true;
    return c;
}
TAnySynConfig PasAnsi() {
    auto c = Letters();
    c.bPasStyle = c.bAnsiStyle = true;
    return c;
}
TAnySynConfig AsmVbBas() {
    auto c = Letters();
    c.bAsmStyle = c.bVBStyle = c.bBasStyle = true;
    return c;
}
TAnySynConfig DoubleQuote() {
    auto c = Letters();
    c.cStringDelim = '"';
    return c;
}
TAnySynConfig Preprocessor() {
    auto c = Letters();
    c.bDetectPreprocessor = true;
    return c;
}
TAnySynConfig Dollar() {
    auto c = Letters();
    c.bDollarVariables = true;
    return c;
}
// Starts from Base, where '.' is an identifier character, so only bActiveDot can split
// "Screen.pi"; InactiveDotStaysInWord is the same text without the flag.
TAnySynConfig Dot() {
    auto c = Base();
    c.bActiveDot = true;
    return c;
}
TAnySynConfig MarkupEntity() {
    auto c = Letters();
    c.bMarkup = c.bEntity = true;
    return c;
}

// Each style string is as long as its text. For example, under Base "if(x) if" styles as
// "iiiii_kk", because the parentheses are word characters and "if(x)" is not a keyword. In
// "'ab\nif" the unterminated string stops at the break, which styles as space, so "if" is a key
// again.
const TCase kCases[] = {
    {"KeywordsIgnoreCase", Letters, "if x THEN", "kk_i_kkkk"},
    {"ConstantsAndObjects", Letters, "pi SCREEN", "CC_oooooo"},
    {"WholeWordsOnly", Letters, "iffy", "iiii"},
    {"WordsAreRunsOfIdentifierChars", Base, "if(x) if", "iiiii_kk"},
    {"NumbersDecimalHexFloat", Letters, "12 0x1F 1.5e-3", "nn_nnnn_nnnnnn"},
    {"NumberWithLettersIsAWord", Letters, "3D", "ii"},
    {"SymbolsOutsideWords", Letters, "a+b", "iyi"},
    {"CLineComment", CStyle, "x // if", "i_ccccc"},
    {"CBlockCommentOnOneLine", CStyle, "/* a */x", "ccccccci"},
    {"CommentsOffAreSymbols", Letters, "//", "yy"},
    {"PasAndAnsiComments", PasAnsi, "{a}(*b*)c", "cccccccci"},
    {"AsmComment", AsmVbBas, "a ; b", "i_ccc"},
    {"VbComment", AsmVbBas, "a ' b", "i_ccc"},
    {"BasRemComment", AsmVbBas, "REM x\nremark", "ccccc_iiiiii"},
    {"SingleQuoteString", Letters, "'if' x", "ssss_i"},
    {"UnterminatedStringEndsAtLineEnd", Letters, "'ab\nif", "sss_kk"},
    {"DoubleQuoteString", DoubleQuote, "\"a'b\" 'c", "sssss_yi"},
    {"PreprocessorLine", Preprocessor, "  #define X 1\nx", "__ppppppppppp_i"},
    {"HashInsideLineIsNoPreprocessor", Preprocessor, "x #y", "i_yi"},
    {"DollarVariable", Dollar, "$abc $", "vvvv_y"},
    {"DollarOffIsSymbol", Letters, "$a", "yi"},
    {"ActiveDotSplitsWords", Dot, "Screen.pi", "oooooodCC"},
    {"InactiveDotStaysInWord", Base, "Screen.pi", "iiiiiiiii"},
    {"MarkupTagWordsOnly", MarkupEntity, "<if>if", "ykkyii"},
    {"EntityNeedsSemicolon", MarkupEntity, "&amp; &x", "eeeee_yi"},
    {"HighBytesAreWordChars", Letters, "\xC3\xA9t\xC3\xA9", "iiiii"},
};

class AnyScannerTest : public ::testing::TestWithParam<TCase> {};

TEST_P(AnyScannerTest, Styles) {
    const TCase& c = GetParam();
    EXPECT_EQ(Styles(c.config(), c.saText), c.saStyles) << c.saText;
}

INSTANTIATE_TEST_SUITE_P(Rules, AnyScannerTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.saName); });

// A C block comment left open at a line end puts a nonzero state at that line's end. Here both
// line ends fall inside the comment, so both states are nonzero.
TEST(AnyScanner, BlockCommentCarriesOverLines) {
    auto cfg = CStyle();
    TAnyScanner s;
    s.Configure(cfg);
    const std::string text = "a /* b\nstill\n*/ if";
    std::vector<uint8_t> st(text.size());
    std::vector<int> states;
    s.Scan(text, -1, 0, st.data(), states);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_NE(states[0], 0);
    EXPECT_NE(states[1], 0);
    // Restarting at the third line with the second line's state styles like one pass.
    const std::string third = "*/ if";
    std::vector<uint8_t> st3(third.size());
    std::vector<int> none;
    // Rescanning only the third line from the second line's state closes the comment and ends in
    // state 0. Its styles equal the last bytes of the full pass.
    EXPECT_EQ(s.Scan(third, -1, states[1], st3.data(), none), 0);
    EXPECT_TRUE(std::equal(st3.begin(), st3.end(), st.end() - long(third.size())));
    EXPECT_EQ(st3[0], uint8_t(TAnyStyle::Comment));
    EXPECT_EQ(st3[3], uint8_t(TAnyStyle::Key));
}

// The second argument is the byte after the text. Before '\n', the final CR is the first half of a
// CR LF, so no line end is recorded there. Before 'b' it ends a line by itself.
TEST(AnyScanner, CrAtTheEndEndsALineOnlyWithoutLfAfter) {
    TAnyScanner s;
    s.Configure(Letters());
    std::vector<uint8_t> st(2);
    std::vector<int> states;
    s.Scan("a\r", '\n', 0, st.data(), states);
    EXPECT_TRUE(states.empty());
    s.Scan("a\r", 'b', 0, st.data(), states);
    EXPECT_EQ(states.size(), 1u);
}

// The braced binary block spans lines, so the state stays nonzero after "{" and returns to 0 once
// "}" has closed it. The hex digits style as Number and the final "end" as Key.
TEST(LfmScanner, BinaryDataRunsOverLines) {
    TLfmScanner s;
    const std::string text = "Data = {\n  0A0B\n}\nend";
    std::vector<uint8_t> st(text.size());
    std::vector<int> states;
    s.Scan(text, -1, 0, st.data(), states);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_NE(states[0], 0);
    EXPECT_EQ(states[2], 0);
    EXPECT_EQ(st[text.find("0A0B")], uint8_t(TLfmStyle::Number));
    EXPECT_EQ(st[text.rfind("end")], uint8_t(TLfmStyle::Key));
}

// Quoted parts, #13#10 codes and the doubled quote run together as one String, from the first
// quote up to the space before x.
TEST(LfmScanner, StringWithCharacterCodesIsOneString) {
    TLfmScanner s;
    const std::string text = "C = 'a'#13#10'b''c' x";
    std::vector<uint8_t> st(text.size());
    std::vector<int> states;
    s.Scan(text, -1, 0, st.data(), states);
    for (size_t i = text.find('\''); i < text.rfind(' '); ++i) {
        EXPECT_EQ(st[i], uint8_t(TLfmStyle::String)) << i;
    }
    EXPECT_EQ(st.back(), uint8_t(TLfmStyle::Identifier));
}

} // namespace
