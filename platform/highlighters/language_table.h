// The highlighter half of the language table: entry i is the highlighter of gLanguages[i] (the
// last one, for every other language, is the configurable highlighter SynAnySyn1), with its
// attribute set and its factory. Built once.
#pragma once

#include "platform/highlighters/highlighter.h"
#include "settings/languages.h"

#include <span>

std::span<const THighlighterInfo, gLanguages.size()> LanguageHighlighters();
// The highlighter of gLanguages[P_ILANGUAGE].
const THighlighterInfo& HighlighterOf(int P_ILANGUAGE);
// The same entries as pointers, for the tests that walk every highlighter.
std::span<const THighlighterInfo* const> AllHighlighterInfos();
