// XML/HTML escaping, form encoding and I/O result texts.
#include "foundation/strings.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct ScrubCase {
    std::string saPlain, saScrubbed;
};

class Scrub : public ::testing::TestWithParam<ScrubCase> {};

TEST_P(Scrub, EscapesAndUnescapes) {
    // Each case is checked in both directions, so the scrubbed text must unscrub to exactly the
    // plain text.
    EXPECT_EQ(saHTMLScrub(GetParam().saPlain), GetParam().saScrubbed);
    EXPECT_EQ(saHTMLUnScrub(GetParam().saScrubbed), GetParam().saPlain);
}

// Single quotes become &apos;, while tab, CR, LF and NUL pass through unchanged. In plain "&lt;"
// the & is escaped, so it unscrubs back to "&lt;" and not to "<".
INSTANTIATE_TEST_SUITE_P(
    Table, Scrub,
    ::testing::Values(ScrubCase{"a<b & 'c'", "a&lt;b &amp; &apos;c&apos;"},
                      ScrubCase{"\"x\">", "&quot;x&quot;&gt;"}, ScrubCase{"", ""},
                      ScrubCase{"&lt;", "&amp;lt;"}, ScrubCase{"\t\r\n", "\t\r\n"},
                      ScrubCase{std::string("a\0b", 3), std::string("a\0b", 3)}));

struct UnScrubCase {
    std::string saIn, saOut;
};

class UnScrub : public ::testing::TestWithParam<UnScrubCase> {};

TEST_P(UnScrub, DecodesKnownEntitiesOnly) {
    EXPECT_EQ(saHTMLUnScrub(GetParam().saIn), GetParam().saOut) << GetParam().saIn;
}

// Entity names match in any case. A numeric entity is decoded only as exactly two decimal digits
// below 32: "&#09;" gives a tab, while "&#9;", "&#32;" and "&#065;" stay as written. Unknown
// names, a missing semicolon and a lone & are left alone.
INSTANTIATE_TEST_SUITE_P(
    Table, UnScrub,
    ::testing::Values(UnScrubCase{"&amp;lt;", "&lt;"}, UnScrubCase{"&AMP;", "&"},
                      UnScrubCase{"&Quot;&APOS;&Lt;&gT;", "\"'<>"}, UnScrubCase{"&#09;", "\t"},
                      UnScrubCase{"&#00;", std::string(1, '\0')}, UnScrubCase{"&#31;", "\x1F"},
                      UnScrubCase{"&#32;", "&#32;"}, UnScrubCase{"&#9;", "&#9;"},
                      UnScrubCase{"&#065;", "&#065;"}, UnScrubCase{"&nbsp;", "&nbsp;"},
                      UnScrubCase{"&amp", "&amp"}, UnScrubCase{"&", "&"},
                      UnScrubCase{"&&amp;", "&&"}, UnScrubCase{"&#1", "&#1"},
                      UnScrubCase{"x&#10;&#13;y", "x\n\ry"}));

TEST(Scrub, RoundTripsEveryByte) {
    std::string sa;
    for (int i = 0; i < 256; ++i) {
        sa += static_cast<char>(i);
    }
    sa += "&amp;&#09;&lt;";
    EXPECT_EQ(saHTMLUnScrub(saHTMLScrub(sa)), sa);
}

struct UriCase {
    std::string saIn, saOut;
};

class EncodeURI : public ::testing::TestWithParam<UriCase> {};

TEST_P(EncodeURI, FormEncodes) {
    EXPECT_EQ(saEncodeURI(GetParam().saIn), GetParam().saOut);
}

// Only ASCII letters and digits pass unchanged. A space becomes +, and every other byte, including
// - . _ ~, becomes % followed by two upper-case hex digits.
INSTANTIATE_TEST_SUITE_P(Table, EncodeURI,
                         ::testing::Values(UriCase{"Hello World!", "Hello+World%21"},
                                           UriCase{"a b&c", "a+b%26c"}, UriCase{"\r\n", "%0D%0A"},
                                           UriCase{"-._~", "%2D%2E%5F%7E"}, UriCase{"Az09", "Az09"},
                                           UriCase{"\xC3\xA9", "%C3%A9"}, UriCase{"", ""},
                                           UriCase{std::string(1, '\0'), "%00"},
                                           UriCase{"+%", "%2B%25"}));

struct IOResultCase {
    uint16_t u2;
    int32_t i4Language;
    std::string saOut;
};

class IOResultText : public ::testing::TestWithParam<IOResultCase> {};

TEST_P(IOResultText, NamesTheCode) {
    EXPECT_EQ(saIOResult(GetParam().u2, GetParam().i4Language), GetParam().saOut);
}

// The text is the code, a space, then a message. Language -1 gives no message, while languages 0,
// 1 and 7 all give the English text. Codes without a message get the "Unexpected Error Code" form
// with the code repeated.
INSTANTIATE_TEST_SUITE_P(
    Table, IOResultText,
    ::testing::Values(IOResultCase{0, 1, "0 No Error"}, IOResultCase{2, 1, "2 DOS:File Not Found."},
                      IOResultCase{5, 1, "5 DOS:Access Denied."}, IOResultCase{5, -1, "5 "},
                      IOResultCase{5, 7, "5 DOS:Access Denied."},
                      IOResultCase{17, 0, "17 DOS:Cannot Rename Accross Volumes."},
                      IOResultCase{101, 1, "101 IO:Error when writing to disk."},
                      IOResultCase{150, 1, "150 FATAL:Disk is write protected."},
                      IOResultCase{162, 1, "162 FATAL:Hardware Failure."},
                      IOResultCase{999, 1, "999 ?????:Unexpected Error Code:999"},
                      IOResultCase{1, 1, "1 ?????:Unexpected Error Code:1"},
                      IOResultCase{65535, -1, "65535 "}));

TEST(IOResultText, OneArgumentFormIsEnglish) {
    // Omitting the language gives the same text as language 1.
    EXPECT_EQ(saIOResult(3), "3 DOS:Path not Found.");
}

} // namespace
