#include "settings/enums.h"

#include "foundation/lists.h"

namespace {
constexpr TQXEnumName kCellAlign[] = {
    {0, "Fill"}, {1, "LeftTop"}, {2, "RightBottom"}, {3, "Center"}};
constexpr TQXEnumName kBorderStyle[] = {{0, "None"},   {1, "Single"},     {2, "Sizeable"},
                                        {3, "Dialog"}, {4, "ToolWindow"}, {5, "SizeToolWin"}};
constexpr TQXEnumName kBracketHighlightStyle[] = {
    {0, "LeftOfCursor"}, {1, "RightOfCursor"}, {2, "Both"}};
constexpr TQXEnumName kSelectionMode[] = {
    {0, "Normal"}, {1, "Line"}, {2, "Column"}, {3, "Current"}};
constexpr TQXEnumName kScrollBars[] = {{0, "None"},    {1, "Horizontal"},     {2, "Vertical"},
                                       {3, "Both"},    {4, "AutoHorizontal"}, {5, "AutoVertical"},
                                       {6, "AutoBoth"}};
constexpr TQXEnumName kFontPitch[] = {{0, "Default"}, {1, "Variable"}, {2, "Fixed"}};
constexpr TQXEnumName kFontQuality[] = {
    {0, "Default"},     {1, "Draft"},     {2, "Proof"},           {3, "NonAntialiased"},
    {4, "AntiAliased"}, {5, "Cleartype"}, {6, "CleartypeNatural"}};
constexpr TQXEnumName kStringDelim[] = {{0, "SingleQuote"}, {1, "DoubleQuote"}};
constexpr TQXEnumName kSQLDialect[] = {{0, "Standard"}, {1, "InterBase6"}, {2, "MSSQL7"},
                                       {3, "MySQL"},    {4, "Oracle"},     {5, "Sybase"},
                                       {6, "Ingres"},   {7, "MSSQL2K"}};
constexpr TQXEnumName kCharSet[] = {
    {0, "ANSI"},          {1, "DEFAULT"},      {2, "SYMBOL"},    {77, "MAC"},
    {128, "SHIFTJIS"},    {129, "HANGEUL"},    {130, "JOHAB"},   {134, "GB2312"},
    {136, "CHINESEBIG5"}, {161, "GREEK"},      {162, "TURKISH"}, {163, "VIETNAMESE"},
    {177, "HEBREW"},      {178, "ARABIC"},     {186, "BALTIC"},  {204, "RUSSIAN"},
    {222, "THAI"},        {238, "EASTEUROPE"}, {255, "OEM"}};
constexpr TQXEnumName kCursor[] = {
    {0, "Default"},     {-1, "None"},     {-2, "Arrow"},    {-3, "Cross"},     {-4, "IBeam"},
    {-6, "SizeNESW"},   {-7, "SizeNS"},   {-8, "SizeNWSE"}, {-9, "SizeWE"},    {-10, "UpArrow"},
    {-11, "HourGlass"}, {-12, "Drag"},    {-13, "NoDrop"},  {-14, "HSplit"},   {-15, "VSplit"},
    {-16, "MultiDrag"}, {-17, "SQLWait"}, {-18, "No"},      {-19, "AppStart"}, {-20, "Help"},
    {-21, "HandPoint"}, {-22, "SizeAll"}};
} // namespace

constinit const TQXEnumTable gCellAlignNames{kCellAlign};
constinit const TQXEnumTable gBorderStyleNames{kBorderStyle};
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
    for (const TQXEnumName& e : P_TABLE) {
        if (e.iValue == P_IVALUE) {
            return e.saName;
        }
    }
    return {};
}

bool bEnumValue(TQXEnumTable P_TABLE, const std::string& P_SANAME, int32_t& P_IVALUE) {
    for (const TQXEnumName& e : P_TABLE) {
        if (iCompareKeys(P_SANAME, e.saName, false) == 0) {
            P_IVALUE = e.iValue;
            return true;
        }
    }
    return false;
}
