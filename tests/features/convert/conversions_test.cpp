// The selection conversions as tables: what a selection becomes.
#include "features/convert/conversions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

using TConvert = std::string (*)(std::string);

// One table row: a row label, the conversion under test, its input, and the exact replacement text
// expected.
struct ConvertCase {
    const char* name;
    TConvert Convert;
    std::string saIn;
    std::string saOut;
};

// The hex rows agree with any non-hex character counting as digit value -1 in unsigned 64-bit
// arithmetic. For example, "G" gives -1, which wraps to the largest value, and "1G" is 16-1=15.
// "#FF" is (-16+15)*16+15=-1, and seventeen digits overflow 16^16 to 0, leaving the final 1.
// Integer-to-hex gives empty text for zero, non-digits and empty input, so the selection is
// deleted.
const std::vector<ConvertCase> gCases = {
    {"upper", saConvertUpperCase, "Hello World", "HELLO WORLD"},
    {"upper keeps non-ASCII bytes", saConvertUpperCase, "\xe4\xf6x\0y"s, "\xe4\xf6X\0Y"s},
    {"upper empty", saConvertUpperCase, "", ""},
    {"lower", saConvertLowerCase, "Hello World", "hello world"},
    {"lower keeps non-ASCII bytes", saConvertLowerCase, "\xc4\xd6Q\r\n", "\xc4\xd6q\r\n"},
    {"proper", saConvertProperCase, "  hELLO   wORLD ", "Hello   World"},
    {"proper empty", saConvertProperCase, "", ""},
    {"hex to int", saConvertHexToInt, "1F", "31"},
    {"hex to int lower case", saConvertHexToInt, "ff", "255"},
    {"hex to int empty", saConvertHexToInt, "", "0"},
    {"hex to int non-digit wraps", saConvertHexToInt, "G", "18446744073709551615"},
    {"hex to int non-digit after a digit", saConvertHexToInt, "1G", "15"},
    {"hex to int hash prefix", saConvertHexToInt, "#FF", "18446744073709551615"},
    {"hex to int seventeen digits wrap", saConvertHexToInt, "10000000000000001", "1"},
    {"int to hex", saConvertIntegerToHex, "255", "FF"},
    {"int to hex zero deletes", saConvertIntegerToHex, "0", ""},
    {"int to hex invalid", saConvertIntegerToHex, "12a", ""},
    {"int to hex empty", saConvertIntegerToHex, "", ""},
    {"int to hex largest", saConvertIntegerToHex, "18446744073709551615", "FFFFFFFFFFFFFFFF"},
};

class Conversion : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(Conversion, GivesTheReplacement) {
    EXPECT_EQ(GetParam().Convert(GetParam().saIn), GetParam().saOut);
}

// Rows are named by index, because GoogleTest test names allow only letters, digits and
// underscores, and the labels contain spaces.
INSTANTIATE_TEST_SUITE_P(Table, Conversion, ::testing::ValuesIn(gCases),
                         [](const auto& P_INFO) { return std::to_string(P_INFO.index); });

// Input text and the colour it should read as, compared component by component.
struct ColourCase {
    std::string saIn;
    TRgb rgb;
};

// The hex is read as one number whose low byte is blue, so "12" gives only blue. "GG" follows the
// same -1 digit rule: -16-1=-17, whose low three bytes are FF FF EF.
TEST(ColourFromHex, ReadsRedGreenBlue) {
    const std::vector<ColourCase> cases = {
        {"FF8000", {255, 128, 0}}, {"0000ff", {0, 0, 255}},      {"", {0, 0, 0}},
        {"12", {0, 0, 0x12}},      {"#FF8000", {0xFF, 0x80, 0}}, {"GG", {0xFF, 0xFF, 0xEF}},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(RgbFromHex(c.saIn), c.rgb) << c.saIn;
    }
}

// The colour is written as one hex number without leading zeros, so pure blue is "FF" and black
// gives empty text.
TEST(ColourToHex, DropsLeadingZeros) {
    EXPECT_EQ(saRgbToHex({255, 128, 0}), "FF8000");
    EXPECT_EQ(saRgbToHex({0, 0, 255}), "FF");
    EXPECT_EQ(saRgbToHex({0x0A, 0, 1}), "A0001");
    EXPECT_EQ(saRgbToHex({0, 0, 0}), "");
}

// Commas, spaces and line breaks all separate tokens, and runs of separators collapse, so
// "300,,x,9" has tokens 300, x and 9. Tokens are truncated to a byte (300 becomes 44), non-numbers
// read as 0, a fourth token is ignored, and missing ones stay 0.
TEST(ColourFromDecimals, ReadsTheFirstThreeTokens) {
    const std::vector<ColourCase> cases = {
        {"255, 0,128", {255, 0, 128}},
        {"1\r\n2\n3,4", {1, 2, 3}},
        {"7", {7, 0, 0}},
        {"", {0, 0, 0}},
        {"300,,x,9", {44, 0, 9}},
        {"  ,10 20", {10, 20, 0}},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(RgbFromDecimals(c.saIn), c.rgb) << c.saIn;
    }
}

// Decimal output joins the three components with bare commas, keeping zeros.
TEST(ColourToDecimals, JoinsWithCommas) {
    EXPECT_EQ(saRgbToDecimals({255, 0, 128}), "255,0,128");
    EXPECT_EQ(saRgbToDecimals({0, 0, 0}), "0,0,0");
}

} // namespace
