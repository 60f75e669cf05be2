// Names of the enumerated settings, as the options dialog shows them and the configuration file
// spells them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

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
