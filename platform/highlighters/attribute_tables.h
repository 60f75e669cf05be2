// Which lexer styles show each settings attribute, per lexer. Only the attributes that the
// language settings copy onto a highlighter appear; every other style keeps its lexer's look.
// The language table (language_table.h) gives each language one of these sets.
#pragma once

#include "platform/highlighters/highlighter.h"

extern const TAttriSet gPasAttris; // both Pascal dialects
extern const TAttriSet gCppAttris; // C++ and Java
extern const TAttriSet gPerlAttris;
extern const TAttriSet gHtmlAttris;
extern const TAttriSet gXmlAttris;
extern const TAttriSet gLfmAttris;
extern const TAttriSet gShAttris;
extern const TAttriSet gCssAttris;
extern const TAttriSet gPhpAttris;
extern const TAttriSet gTexAttris;
extern const TAttriSet gSqlAttris;
extern const TAttriSet gPyAttris;
extern const TAttriSet gVbAttris;
extern const TAttriSet gAnyAttris; // the configurable highlighter
