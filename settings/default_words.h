// The factory word lists of the two configurable languages that ship with some: one string of
// words separated by single blanks each.
#pragma once

extern const char* const gDBPKeyWords;
extern const char* const gHLSLConstants;
extern const char* const gHLSLKeyWords;
extern const char* const gHLSLObjects;
