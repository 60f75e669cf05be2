// The rules of the configurable highlighter taken from a language's settings.
#pragma once

#include "platform/highlighters/any_scanner.h"

class TQXLangOptions;

// Word lists upper-cased, identifier characters as a byte set, comment syntaxes and switches.
TAnySynConfig AnyConfigFromLanguage(const TQXLangOptions& P_LANG);
