// Which lexer styles show each settings attribute, per highlighter. Only the attributes that
// the language settings copy onto a highlighter appear; every other style keeps its lexer's
// look.
#pragma once

#include "platform/highlighters/highlighter.h"

extern const THighlighterInfo gSynPasSyn1;
extern const THighlighterInfo gSynFPCSyn1;
extern const THighlighterInfo gSynCppSyn1;
extern const THighlighterInfo gSynJavaSyn1;
extern const THighlighterInfo gSynPerlSyn1;
extern const THighlighterInfo gSynHTMLSyn1;
extern const THighlighterInfo gSynXMLSyn1;
extern const THighlighterInfo gSynLFMSyn1;
extern const THighlighterInfo gSynSHSyn1;
extern const THighlighterInfo gSynCssSyn1;
extern const THighlighterInfo gSynPHPSyn1;
extern const THighlighterInfo gSynTeXSyn1;
extern const THighlighterInfo gSynSQLSyn1;
extern const THighlighterInfo gSynPySyn1;
extern const THighlighterInfo gSynBASSyn1;
extern const THighlighterInfo gSynAnySyn1;
