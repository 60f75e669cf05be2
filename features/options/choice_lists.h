// The choice lists of the options dialog: display names and the values they stand for, in
// display order.
#pragma once

#include "settings/enums.h"

extern const TQXEnumTable gOptCellAlign;
extern const TQXEnumTable gOptBorderStyle;
extern const TQXEnumTable gOptBracketHighlightStyle;
extern const TQXEnumTable gOptSelectionMode;
extern const TQXEnumTable gOptScrollBars;
extern const TQXEnumTable gOptFontPitch;
extern const TQXEnumTable gOptFontQuality;
extern const TQXEnumTable gOptStringDelim;
extern const TQXEnumTable gOptSQLDialect;
// "ANSI_CHARSET" ... "VIETNAMESE_CHARSET": the settings' character-set names, sorted.
TQXEnumTable OptCharSets();
// "crAppStart" ... "crVSplit": the settings' cursor names, sorted.
TQXEnumTable OptCursors();
