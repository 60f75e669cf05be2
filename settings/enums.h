// Names of the enumerated settings, as the options dialog shows them and the configuration file
// spells them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

// The values of the enumerated settings. Each name table below lists these values with the
// names the options dialog shows and the configuration file spells.
enum class TQXCellAlign : int32_t { Fill, LeftTop, RightBottom, Center };
enum class TQXBorderStyle : int32_t { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };
enum class TQXBracketHighlightStyle : int32_t { LeftOfCursor, RightOfCursor, Both };
enum class TQXSelectionMode : uint8_t { Normal, Line, Column, Current };
enum class TQXScrollBars : int32_t {
    None,
    Horizontal,
    Vertical,
    Both,
    AutoHorizontal,
    AutoVertical,
    AutoBoth
};
enum class TQXFontPitch : int32_t { Default, Variable, Fixed };
enum class TQXFontQuality : int32_t {
    Default,
    Draft,
    Proof,
    NonAntialiased,
    AntiAliased,
    Cleartype,
    CleartypeNatural
};
enum class TQXStringDelim : int32_t { SingleQuote, DoubleQuote };
enum class TQXSQLDialect : int32_t {
    Standard,
    InterBase6,
    MSSQL7,
    MySQL,
    Oracle,
    Sybase,
    Ingres,
    MSSQL2K
};
// Windows character-set numbers.
enum class TQXCharSet : int32_t {
    ANSI = 0,
    DEFAULT = 1,
    SYMBOL = 2,
    MAC = 77,
    SHIFTJIS = 128,
    HANGEUL = 129,
    JOHAB = 130,
    GB2312 = 134,
    CHINESEBIG5 = 136,
    GREEK = 161,
    TURKISH = 162,
    VIETNAMESE = 163,
    HEBREW = 177,
    ARABIC = 178,
    BALTIC = 186,
    RUSSIAN = 204,
    THAI = 222,
    EASTEUROPE = 238,
    OEM = 255
};
// Cursor ids; -5 has no name.
enum class TQXCursor : int16_t {
    Default = 0,
    None = -1,
    Arrow = -2,
    Cross = -3,
    IBeam = -4,
    SizeNESW = -6,
    SizeNS = -7,
    SizeNWSE = -8,
    SizeWE = -9,
    UpArrow = -10,
    HourGlass = -11,
    Drag = -12,
    NoDrop = -13,
    HSplit = -14,
    VSplit = -15,
    MultiDrag = -16,
    SQLWait = -17,
    No = -18,
    AppStart = -19,
    Help = -20,
    HandPoint = -21,
    SizeAll = -22
};

// An enumerated setting. It stores the number the configuration file and the settings' users
// know (a number without a name stays as it is read), and compares with the enum's names.
template <class E> class TQXEnumSetting {
public:
    using TRaw = std::underlying_type_t<E>;

    constexpr TQXEnumSetting(E P_E = E{}) : Raw(static_cast<TRaw>(P_E)) {}
    constexpr TQXEnumSetting(TRaw P_RAW) : Raw(P_RAW) {}
    constexpr operator TRaw() const { return Raw; }
    constexpr E Value() const { return static_cast<E>(Raw); }
    friend constexpr bool operator==(TQXEnumSetting P_A, E P_B) { return P_A.Value() == P_B; }

    TRaw Raw;
};

struct TQXEnumName {
    int32_t iValue;
    const char* saName;
};

using TQXEnumTable = std::span<const TQXEnumName>;

// Cell alignment of the border spacing: Fill, LeftTop, RightBottom, Center.
extern const TQXEnumTable gCellAlignNames;
// Border style: None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin.
extern const TQXEnumTable gBorderStyleNames;
// The border styles the configuration file knows: None and Single only.
extern const TQXEnumTable gBorderStyleFileNames;
// Bracket highlight style: LeftOfCursor, RightOfCursor, Both.
extern const TQXEnumTable gBracketHighlightStyleNames;
// Selection mode: Normal, Line, Column, Current.
extern const TQXEnumTable gSelectionModeNames;
// Scroll bars: None, Horizontal, Vertical, Both, AutoHorizontal, AutoVertical, AutoBoth.
extern const TQXEnumTable gScrollBarsNames;
// Font pitch: Default, Variable, Fixed.
extern const TQXEnumTable gFontPitchNames;
// Font quality: Default, Draft, Proof, NonAntialiased, AntiAliased, Cleartype, CleartypeNatural.
extern const TQXEnumTable gFontQualityNames;
// String delimiter of the configurable highlighter: SingleQuote, DoubleQuote.
extern const TQXEnumTable gStringDelimNames;
// SQL dialect: Standard, InterBase6, MSSQL7, MySQL, Oracle, Sybase, Ingres, MSSQL2K.
extern const TQXEnumTable gSQLDialectNames;
// Font character sets by their Windows numbers: ANSI 0, DEFAULT 1, ... OEM 255.
extern const TQXEnumTable gCharSetNames;
// Gutter cursor ids: Default 0, None -1, ... SizeAll -22 (-5 has no name).
extern const TQXEnumTable gCursorNames;

// The name of P_IVALUE, or the empty text for a value without a name.
std::string saEnumName(TQXEnumTable P_TABLE, int32_t P_IVALUE);
// Looks P_SANAME up without regard to letter case; false (P_IVALUE untouched) when no value
// has that name.
bool bEnumValue(TQXEnumTable P_TABLE, const std::string& P_SANAME, int32_t& P_IVALUE);
