/*
 * Turns a selection into its replacement text through the string helpers, and reads and writes
 * colours as hexadecimal or as decimal triples. Both hexadecimal outputs share the leading-zero
 * stripping below.
 */
#include "features/convert/conversions.h"

#include "foundation/strings.h"
#include "foundation/tokenizer.h"

#include <algorithm>
#include <utility>

namespace {

std::string saHexWithoutLeadingZeros(uint64_t P_U8) {
    const std::string sa = saU8ToHex(P_U8);
    // find_first_not_of gives npos when every digit is '0'. Clipping that to the size yields "",
    // so zero becomes an empty text. A text such as "00FF" becomes "FF".
    return sa.substr(std::min(sa.find_first_not_of('0'), sa.size()));
}

} // namespace

std::string saConvertUpperCase(std::string P_SASEL) {
    return saUpperCase(std::move(P_SASEL));
}

std::string saConvertLowerCase(std::string P_SASEL) {
    return saLowerCase(std::move(P_SASEL));
}

std::string saConvertProperCase(std::string P_SASEL) {
    return saProper(P_SASEL);
}

std::string saConvertHexToInt(std::string P_SASEL) {
    return std::to_string(u8HexToU8(P_SASEL));
}

std::string saConvertIntegerToHex(std::string P_SASEL) {
    return saHexWithoutLeadingZeros(u8Val(P_SASEL));
}

TRgb RgbFromHex(const std::string& P_SASEL) {
    const uint64_t u8 = u8HexToU8(P_SASEL);
    // Bits 16 to 23 become red, 8 to 15 green and 0 to 7 blue. 0xFF8000 gives red 255, green 128
    // and blue 0. The casts drop any higher bits.
    return {static_cast<uint8_t>(u8 >> 16), static_cast<uint8_t>(u8 >> 8),
            static_cast<uint8_t>(u8)};
}

std::string saRgbToHex(TRgb P_RGB) {
    // Packs the colour the same way RgbFromHex unpacks it, so red 255, green 128, blue 0 gives
    // "FF8000".
    return saHexWithoutLeadingZeros((uint64_t{P_RGB.u1Red} << 16) | (uint64_t{P_RGB.u1Green} << 8) |
                                    P_RGB.u1Blue);
}

TRgb RgbFromDecimals(const std::string& P_SASEL) {
    VFC_TOKENIZER tok;
    tok.saSeparators = " ,\r\n";
    tok.saWhiteSpace = tok.saSeparators;
    tok.Tokenize(P_SASEL);
    uint8_t a[3] = {0, 0, 0};
    bool bMore = tok.MoveFirst();
    // Fills red, green and blue in turn and stops when the tokens run out. "10,20" gives blue 0,
    // and any token after the third is ignored.
    for (uint8_t& u1 : a) {
        if (!bMore) {
            break;
        }
        u1 = u1Val(tok.Item_saToken());
        bMore = tok.MoveNext();
    }
    return {a[0], a[1], a[2]};
}

std::string saRgbToDecimals(TRgb P_RGB) {
    return std::to_string(P_RGB.u1Red) + "," + std::to_string(P_RGB.u1Green) + "," +
           std::to_string(P_RGB.u1Blue);
}
