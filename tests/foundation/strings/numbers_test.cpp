// Number, boolean and hexadecimal conversions.
#include "foundation/strings.h"

#include <gtest/gtest.h>

namespace {

struct I8Case {
    const char* saIn;
    int32_t i4;
    int64_t i8;
};

class SignedParse : public ::testing::TestWithParam<I8Case> {};

TEST_P(SignedParse, GivesValueOrZero) {
    const I8Case& c = GetParam();
    EXPECT_EQ(i4Val(c.saIn), c.i4) << c.saIn;
    EXPECT_EQ(i8Val(c.saIn), c.i8) << c.saIn;
    // iVal must agree with i8Val on every input.
    EXPECT_EQ(iVal(c.saIn), c.i8) << c.saIn;
}

// Leading spaces and tabs are skipped, but trailing ones make the parse fail, and any failure
// gives 0. A value that does not fit the target type also gives 0 instead of being clamped, so
// "2147483648" is 0 for i4Val but parsed by i8Val. $ and 0x select hex, & octal and % binary, and
// a sign may come before the prefix. A digit outside the base, as in "&8" or "%2", fails.
INSTANTIATE_TEST_SUITE_P(
    Table, SignedParse,
    ::testing::Values(
        I8Case{"0", 0, 0}, I8Case{"42", 42, 42}, I8Case{"-42", -42, -42}, I8Case{"+7", 7, 7},
        I8Case{"  12", 12, 12}, I8Case{"\t12", 12, 12}, I8Case{"12 ", 0, 0}, I8Case{"12a", 0, 0},
        I8Case{"", 0, 0}, I8Case{"-", 0, 0}, I8Case{" ", 0, 0}, I8Case{"1.5", 0, 0},
        I8Case{"2147483647", 2147483647, 2147483647},
        I8Case{"-2147483648", INT32_MIN, -2147483648LL}, I8Case{"2147483648", 0, 2147483648LL},
        I8Case{"99999999999", 0, 99999999999LL}, I8Case{"9223372036854775807", 0, INT64_MAX},
        I8Case{"-9223372036854775808", 0, INT64_MIN}, I8Case{"9223372036854775808", 0, 0},
        I8Case{"99999999999999999999999", 0, 0}, I8Case{"$ff", 255, 255}, I8Case{"0x1F", 31, 31},
        I8Case{"-$10", -16, -16}, I8Case{"&17", 15, 15}, I8Case{"%101", 5, 5}, I8Case{"$", 0, 0},
        I8Case{"0x", 0, 0}, I8Case{"&8", 0, 0}, I8Case{"%2", 0, 0}, I8Case{"--1", 0, 0}));

struct U8Case {
    const char* saIn;
    uint8_t u1;
    uint64_t u8;
};

class UnsignedParse : public ::testing::TestWithParam<U8Case> {};

TEST_P(UnsignedParse, GivesValueOrZero) {
    const U8Case& c = GetParam();
    EXPECT_EQ(u1Val(c.saIn), c.u1) << c.saIn;
    EXPECT_EQ(u8Val(c.saIn), c.u8) << c.saIn;
}

// u1Val keeps the low eight bits of a value that fits in 64 bits: 300 gives 300 - 256 = 44, and
// 4294967295 gives 255. A minus sign fails for both functions, and a value above UINT64_MAX gives
// 0.
INSTANTIATE_TEST_SUITE_P(
    Table, UnsignedParse,
    ::testing::Values(U8Case{"255", 255, 255}, U8Case{"256", 0, 256}, U8Case{"300", 44, 300},
                      U8Case{"4294967295", 255, 4294967295ULL},
                      U8Case{"4294967296", 0, 4294967296ULL}, U8Case{"-1", 0, 0}, U8Case{"x", 0, 0},
                      U8Case{"", 0, 0}, U8Case{"18446744073709551615", 0, UINT64_MAX},
                      U8Case{"18446744073709551616", 0, 0}, U8Case{"$FF", 255, 255}));

struct BoolCase {
    const char* saIn;
    bool b;
};

class BoolParse : public ::testing::TestWithParam<BoolCase> {};

TEST_P(BoolParse, FollowsTheFirstCharacterRule) {
    EXPECT_EQ(bVal(GetParam().saIn), GetParam().b) << "'" << GetParam().saIn << "'";
}

// Spaces around the text are trimmed but a tab is not, so "\tyes" fails. "on" must be the whole
// word, since "on1" fails. Of the signed numbers, "-1" counts as true but "-5" does not.
INSTANTIATE_TEST_SUITE_P(Table, BoolParse,
                         ::testing::Values(BoolCase{" Yes ", true}, BoolCase{"TRUE", true},
                                           BoolCase{"1", true}, BoolCase{"10", true},
                                           BoolCase{"-1", true}, BoolCase{"On", true},
                                           BoolCase{"  on  ", true}, BoolCase{"t", true},
                                           BoolCase{"on1", false}, BoolCase{"off", false},
                                           BoolCase{"0", false}, BoolCase{"", false},
                                           BoolCase{"   ", false}, BoolCase{"-5", false},
                                           BoolCase{"\tyes", false}, BoolCase{"FALSE", false}));

TEST(NumberText, TrueFalseAndDecimal) {
    EXPECT_EQ(saTrueFalse(true), "TRUE");
    EXPECT_EQ(saTrueFalse(false), "FALSE");
    EXPECT_EQ(saStr(0), "0");
    EXPECT_EQ(saStr(-123), "-123");
    EXPECT_EQ(saStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(saStr(INT64_MAX), "9223372036854775807");
}

TEST(Hex, ByteAndCharAreTwoUpperCaseDigits) {
    EXPECT_EQ(saByteToHex(0), "00");
    EXPECT_EQ(saByteToHex(0xAB), "AB");
    EXPECT_EQ(saCharToHex('\n'), "0A");
    EXPECT_EQ(saCharToHex(static_cast<char>(0xFF)), "FF");
}

TEST(Hex, U8ToHexIsSixteenDigits) {
    // The output is always sixteen upper-case digits, zero-padded on the left.
    EXPECT_EQ(saU8ToHex(255), "00000000000000FF");
    EXPECT_EQ(saU8ToHex(0), "0000000000000000");
    EXPECT_EQ(saU8ToHex(UINT64_MAX), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(saU8ToHex(0x0123456789ABCDEFULL), "0123456789ABCDEF");
}

struct HexCase {
    const char* saIn;
    uint64_t u8;
};

class HexParse : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexParse, SumsPlaceValues) {
    EXPECT_EQ(u8HexToU8(GetParam().saIn), GetParam().u8);
}

// A character that is not a hex digit counts as -1 in its place. "G" alone gives -1, which wraps
// to UINT64_MAX, and "1G" gives 1*16 - 1 = 15. "0x10" gives 0*4096 - 1*256 + 1*16 + 0 = 16 - 256.
INSTANTIATE_TEST_SUITE_P(Table, HexParse,
                         ::testing::Values(HexCase{"ff", 255}, HexCase{"00FF", 255}, HexCase{"", 0},
                                           HexCase{"G", UINT64_MAX}, HexCase{"1G", 15},
                                           HexCase{"0123456789abcdef", 0x0123456789ABCDEFULL},
                                           // 17 digits wrap: the top digit falls off.
                                           HexCase{"1FFFFFFFFFFFFFFFF", UINT64_MAX},
                                           HexCase{"0x10", uint64_t{0x10} - 16 * 16}));

TEST(Hex, RoundTripsThroughText) {
    for (uint64_t u8 :
         {uint64_t{0}, uint64_t{1}, uint64_t{0xDEADBEEF}, UINT64_MAX, uint64_t{1} << 63}) {
        // The values include the top bit and all-ones, so formatting and parsing must cover all 64
        // bits.
        EXPECT_EQ(u8HexToU8(saU8ToHex(u8)), u8);
    }
}

} // namespace
