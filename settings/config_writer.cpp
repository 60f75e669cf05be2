/*
 * Turns an options tree into the text of the configuration file, which is then read back by the
 * reader in config_reader.cpp. The text runs in this order: a header of "//" lines, one
 * "global.ext=" line per extension, the global keys in table order, then per language its four
 * item lines and the language keys meant for it, and finally a footer. Values are encoded through
 * the same key tables the reader decodes with, and every line ends in "\r\n".
 */
#include "foundation/strings.h"
#include "settings/config_file.h"
#include "settings/config_keys.h"

#include <cstdint>

namespace {
// A line of "// " followed by 65 '=' characters. It starts with "//", so the reader skips it as a
// comment.
const std::string kRule = "// " + std::string(65, '=');

class LineWriter {
public:
    void Line(std::string_view P_SA) {
        Text += P_SA;
        Text += "\r\n";
    }
    void KeyValue(const std::string& P_SAPREFIX, const std::string& P_SAKEY,
                  const std::string& P_SAVALUE) {
        Text += P_SAPREFIX;
        Text += P_SAKEY;
        Text += '=';
        Text += P_SAVALUE;
        Text += "\r\n";
    }
    std::string Text;
};

void WriteHeader(LineWriter& P_OUT) {
    P_OUT.Line(kRule);
    P_OUT.Line("//");
    P_OUT.Line("//  Vesko Vare");
    P_OUT.Line("//");
    P_OUT.Line("//  Lines are key=value. Editor-wide settings begin with \"global.\",");
    P_OUT.Line("//  file extensions with \"global.ext=\" and the settings of one language");
    P_OUT.Line("//  with \"lang.\" and the language's short name.");
    P_OUT.Line("//");
    P_OUT.Line(kRule);
    P_OUT.Line("// Vesko Text Editor Options");
    P_OUT.Line(kRule);
    P_OUT.Line("// This file was not intended to be editted manually, so just back");
    P_OUT.Line("// it up first if you want to play around and possibly break things.");
    P_OUT.Line(kRule);
}

// Lines look like "lang.CPP.value=C++": the prefix repeats the language's short name before every
// key.
void WriteLanguage(LineWriter& P_OUT, const VFC_XDLITEM& P_ITEM) {
    const std::string saPrefix = "lang." + P_ITEM.saName + ".";
    P_OUT.KeyValue(saPrefix, "uid", saStr(P_ITEM.UID));
    P_OUT.KeyValue(saPrefix, "value", P_ITEM.saValue);
    P_OUT.KeyValue(saPrefix, "desc", P_ITEM.saDesc);
    P_OUT.KeyValue(saPrefix, "user", saStr(P_ITEM.i8User));
    TQXLangOptions* lang = TQXEditorOptions::LangOptionsOf(&P_ITEM);
    if (lang == nullptr) {
        return;
    }
    // A language key is written only when its u4WrittenFor mask holds this language's bit, so keys
    // that belong to one highlighter are left out for the other languages.
    const uint32_t u4Bit = u4LanguageBit(P_ITEM.saName);
    for (const TQXLangKey& key : LangKeys()) {
        if ((key.u4WrittenFor & u4Bit) != 0) {
            P_OUT.KeyValue(saPrefix, key.saKey,
                           saEncodeValue(key.eKind, key.Names, key.Field(*lang)));
        }
    }
}
} // namespace

std::string saEditorOptionsText(const TQXEditorOptions& P_OPTIONS) {
    LineWriter out;
    WriteHeader(out);
    for (const VFC_DLITEM* p = P_OPTIONS.ExtXDL.lpFirst; p != nullptr; p = p->lpNext) {
        const auto* item = static_cast<const VFC_XDLITEM*>(p);
        // Written as "global.ext=" + name + "=" + extension, for example "global.ext=CPP=cpp",
        // which is the form ApplyExtension splits at the second '='.
        out.KeyValue("global.ext=", item->saName, item->saValue);
    }
    // The key table hands out writable field pointers; the writer only reads through them.
    auto& options = const_cast<TQXEditorOptions&>(P_OPTIONS);
    for (const TQXGlobalKey& key : GlobalKeys()) {
        out.KeyValue("", key.saKey, saEncodeValue(key.eKind, key.Names, key.Field(options)));
    }
    for (const VFC_DLITEM* p = P_OPTIONS.LangXDL.lpFirst; p != nullptr; p = p->lpNext) {
        WriteLanguage(out, *static_cast<const VFC_XDLITEM*>(p));
    }
    out.Line(kRule);
    out.Line("// eof");
    out.Line(kRule);
    return std::move(out.Text);
}
