// The selection conversions of the editor: case, hexadecimal and decimal numbers, colours. Each
// takes the selected bytes (handed over: a selection of many megabytes is converted where it
// lies, not copied) and gives the bytes that replace them.
#pragma once

#include <cstdint>
#include <string>

// Only the ASCII letters change; every other byte stays.
std::string saConvertUpperCase(std::string P_SASEL);
std::string saConvertLowerCase(std::string P_SASEL);
// Lower-cased, trimmed, each word capitalised.
std::string saConvertProperCase(std::string P_SASEL);

// Hexadecimal to unsigned decimal; non-digits (also a "#" or "0x" prefix) count as -1 at their
// place, so the sum wraps.
std::string saConvertHexToInt(std::string P_SASEL);
// Unsigned decimal to upper-case hexadecimal without leading zeros; zero gives "".
std::string saConvertIntegerToHex(std::string P_SASEL);

// Colours as the colour dialog holds them: red in the lowest byte, then green, then blue.
struct TRgb {
    uint8_t u1Red = 0;
    uint8_t u1Green = 0;
    uint8_t u1Blue = 0;
    bool operator==(const TRgb&) const = default;
};
// RRGGBB read as one hexadecimal number.
TRgb RgbFromHex(const std::string& P_SASEL);
// The web value RRGGBB in hexadecimal without leading zeros (black gives "").
std::string saRgbToHex(TRgb P_RGB);
// The first three runs of characters other than blank, comma, CR and LF, each as a byte
// (missing ones count as 0).
TRgb RgbFromDecimals(const std::string& P_SASEL);
// "R,G,B" in decimal.
std::string saRgbToDecimals(TRgb P_RGB);
