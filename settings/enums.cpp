/*
 * Pairs each enumerated setting's values with their enumerator spellings and looks names and
 * values up in those tables. The N macro stringizes each enumerator, so a table's names match the
 * enum's spelling exactly. Each table is then wrapped as a span, and saEnumName and bEnumValue
 * scan a span from the front. Lookups never depend on a value's position, so tables with gaps,
 * such as character sets and cursors, work the same as dense ones.
 */
#include "settings/enums.h"

#include "foundation/lists.h"

namespace {
// A value with its enumerator's own spelling as its name.
#define N(ENUM, VALUE) (TQXEnumName{static_cast<int32_t>(ENUM::VALUE), #VALUE})

using CA = TQXCellAlign;
constexpr TQXEnumName kCellAlign[] = {N(CA, Fill), N(CA, LeftTop), N(CA, RightBottom),
                                      N(CA, Center)};
using BS = TQXBorderStyle;
constexpr TQXEnumName kBorderStyle[] = {N(BS, None),   N(BS, Single),     N(BS, Sizeable),
                                        N(BS, Dialog), N(BS, ToolWindow), N(BS, SizeToolWin)};
using BH = TQXBracketHighlightStyle;
constexpr TQXEnumName kBracketHighlightStyle[] = {N(BH, LeftOfCursor), N(BH, RightOfCursor),
                                                  N(BH, Both)};
using SM = TQXSelectionMode;
constexpr TQXEnumName kSelectionMode[] = {N(SM, Normal), N(SM, Line), N(SM, Column),
                                          N(SM, Current)};
using SB = TQXScrollBars;
constexpr TQXEnumName kScrollBars[] = {N(SB, None),    N(SB, Horizontal),     N(SB, Vertical),
                                       N(SB, Both),    N(SB, AutoHorizontal), N(SB, AutoVertical),
                                       N(SB, AutoBoth)};
using FP = TQXFontPitch;
constexpr TQXEnumName kFontPitch[] = {N(FP, Default), N(FP, Variable), N(FP, Fixed)};
using FQ = TQXFontQuality;
constexpr TQXEnumName kFontQuality[] = {
    N(FQ, Default),     N(FQ, Draft),     N(FQ, Proof),           N(FQ, NonAntialiased),
    N(FQ, AntiAliased), N(FQ, Cleartype), N(FQ, CleartypeNatural)};
using SD = TQXStringDelim;
constexpr TQXEnumName kStringDelim[] = {N(SD, SingleQuote), N(SD, DoubleQuote)};
using SQ = TQXSQLDialect;
constexpr TQXEnumName kSQLDialect[] = {N(SQ, Standard), N(SQ, InterBase6), N(SQ, MSSQL7),
                                       N(SQ, MySQL),    N(SQ, Oracle),     N(SQ, Sybase),
                                       N(SQ, Ingres),   N(SQ, MSSQL2K)};
using CS = TQXCharSet;
// Character-set values are not consecutive (2 is followed by 77), so the tables are searched by
// value, not indexed.
constexpr TQXEnumName kCharSet[] = {
    N(CS, ANSI),    N(CS, DEFAULT),    N(CS, SYMBOL),     N(CS, MAC),         N(CS, SHIFTJIS),
    N(CS, HANGEUL), N(CS, JOHAB),      N(CS, GB2312),     N(CS, CHINESEBIG5), N(CS, GREEK),
    N(CS, TURKISH), N(CS, VIETNAMESE), N(CS, HEBREW),     N(CS, ARABIC),      N(CS, BALTIC),
    N(CS, RUSSIAN), N(CS, THAI),       N(CS, EASTEUROPE), N(CS, OEM)};
using CU = TQXCursor;
// Cursor ids are negative int16_t values; the cast to int32_t in N keeps the sign, so HandPoint is
// stored as -21.
constexpr TQXEnumName kCursor[] = {
    N(CU, Default),   N(CU, None),    N(CU, Arrow),    N(CU, Cross),    N(CU, IBeam),
    N(CU, SizeNESW),  N(CU, SizeNS),  N(CU, SizeNWSE), N(CU, SizeWE),   N(CU, UpArrow),
    N(CU, HourGlass), N(CU, Drag),    N(CU, NoDrop),   N(CU, HSplit),   N(CU, VSplit),
    N(CU, MultiDrag), N(CU, SQLWait), N(CU, No),       N(CU, AppStart), N(CU, Help),
    N(CU, HandPoint), N(CU, SizeAll)};
#undef N
} // namespace

// constinit makes each span constant-initialized, so other files' static initializers can read the
// tables without depending on initialization order.
constinit const TQXEnumTable gCellAlignNames{kCellAlign};
constinit const TQXEnumTable gBorderStyleNames{kBorderStyle};
// Holds only the first two entries, None and Single, so a file naming any other border style fails
// bEnumValue.
constinit const TQXEnumTable gBorderStyleFileNames{kBorderStyle, 2};
constinit const TQXEnumTable gBracketHighlightStyleNames{kBracketHighlightStyle};
constinit const TQXEnumTable gSelectionModeNames{kSelectionMode};
constinit const TQXEnumTable gScrollBarsNames{kScrollBars};
constinit const TQXEnumTable gFontPitchNames{kFontPitch};
constinit const TQXEnumTable gFontQualityNames{kFontQuality};
constinit const TQXEnumTable gStringDelimNames{kStringDelim};
constinit const TQXEnumTable gSQLDialectNames{kSQLDialect};
constinit const TQXEnumTable gCharSetNames{kCharSet};
constinit const TQXEnumTable gCursorNames{kCursor};

std::string saEnumName(TQXEnumTable P_TABLE, int32_t P_IVALUE) {
    // The first entry with the value wins; a value with no entry, such as cursor -5, gives the
    // empty string.
    for (const TQXEnumName& e : P_TABLE) {
        if (e.iValue == P_IVALUE) {
            return e.saName;
        }
    }
    return {};
}

bool bEnumValue(TQXEnumTable P_TABLE, const std::string& P_SANAME, int32_t& P_IVALUE) {
    for (const TQXEnumName& e : P_TABLE) {
        // Passing false compares without regard to case, so "single" finds Single and sets 1.
        if (iCompareKeys(P_SANAME, e.saName, false) == 0) {
            P_IVALUE = e.iValue;
            return true;
        }
    }
    // P_IVALUE keeps what the caller put in, so a preset default survives an unknown name.
    return false;
}
