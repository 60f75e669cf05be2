// The keys of the configuration file and how each value is spelled, shared by the writer and
// the reader so that the two cannot drift apart.
#pragma once

#include "foundation/lists.h"
#include "settings/editor_options.h"
#include "settings/enums.h"
#include "settings/languages.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

enum class TQXValueKind {
    Bool,       // "TRUE"/"FALSE"; read with bVal
    BoolProper, // "True"/"False" (the font style keys); read with bVal
    Number,     // signed decimal; read with i4Val
    Text,       // as stored
    Enum,       // a name of the key's table; unknown names change nothing
    Words,      // every word followed by a blank; read words are appended
};

using TQXFieldPtr = std::variant<bool*, int32_t*, int16_t*, uint8_t*, std::string*, VFC_XDL*>;

// Which languages get a language key: bit i for gLanguages[i], so u4Configurable for every
// language served by the configurable highlighter.
constexpr uint32_t u4Configurable = 1u << giAnyEditor;
constexpr uint32_t u4AllLanguages = (u4Configurable << 1) - 1;
// The bit of the language named P_SANAME (any letter case).
uint32_t u4LanguageBit(const std::string& P_SANAME);

template <class TOwner> struct TQXKeyDef {
    // As written, without the trailing "=" (global keys with their "global." prefix, language
    // keys without "lang.<name>.").
    std::string saKey;
    TQXValueKind eKind;
    TQXEnumTable Names;
    std::function<TQXFieldPtr(TOwner&)> Field;
    uint32_t u4WrittenFor = u4AllLanguages;
};

using TQXGlobalKey = TQXKeyDef<TQXEditorOptions>;
using TQXLangKey = TQXKeyDef<TQXLangOptions>;

// The editor-wide keys in file order.
const std::vector<TQXGlobalKey>& GlobalKeys();
// The language keys in file order, after the four item lines "uid", "value", "desc", "user".
const std::vector<TQXLangKey>& LangKeys();

// The value text of a field as the file spells it.
std::string saEncodeValue(TQXValueKind P_EKIND, TQXEnumTable P_NAMES, const TQXFieldPtr& P_FIELD);
// Stores a value text into a field. A word list takes at most P_IWORDBUDGET words, and the
// budget shrinks by the words taken. Returns false when words were left over.
bool bDecodeValue(TQXValueKind P_EKIND, TQXEnumTable P_NAMES, const TQXFieldPtr& P_FIELD,
                  const std::string& P_SAVALUE, size_t& P_IWORDBUDGET);
