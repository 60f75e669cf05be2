// The name of a language attribute for test messages ("CommentAttri"), read from the
// configuration file's keys, so the tests keep no list of attribute names of their own.
#pragma once

#include "settings/config_keys.h"

#include <string>
#include <variant>

inline std::string saLangAttriName(TQXAttri TQXLangOptions::*P_LPATTRI) {
    TQXLangOptions lang("", "");
    const int32_t* want = &(lang.*P_LPATTRI).Background;
    for (const TQXLangKey& key : LangKeys()) {
        const TQXFieldPtr field = key.Field(lang);
        if (const auto* p = std::get_if<int32_t*>(&field); p != nullptr && *p == want) {
            return key.saKey.substr(0, key.saKey.rfind('.'));
        }
    }
    return "an attribute without a key";
}
