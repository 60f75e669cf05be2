// The rules of the configurable highlighter, driven by a language's settings: word lists,
// comment syntaxes, preprocessor lines, dollar variables, the string quote, the dot, markup
// and entities.
#pragma once

#include "platform/highlighters/line_scanner.h"
#include "platform/highlighters/word_set.h"

#include <bitset>

// Styles of the configurable highlighter, one per attribute.
enum class TAnyStyle : uint8_t {
    Space = 0,
    Identifier,
    Comment,
    Constant,
    Dot,
    Entity,
    Key,
    Number,
    Object,
    Preprocessor,
    String,
    Symbol,
    Variable,
    Count
};

struct TAnySynConfig {
    // Bytes that make up words. Bytes from 0x80 up always do: they are letters of the code page
    // (or parts of multi-byte characters) in any language.
    std::bitset<256> identifierChars;
    bool bActiveDot = false;
    bool bDetectPreprocessor = false;
    bool bDollarVariables = false;
    bool bMarkup = false;
    bool bEntity = false;
    // Comment syntaxes: (* *), ; to the line end, REM to the line end, /* */ and //, { }, and
    // ' to the line end.
    bool bAnsiStyle = false;
    bool bAsmStyle = false;
    bool bBasStyle = false;
    bool bCStyle = false;
    bool bPasStyle = false;
    bool bVBStyle = false;
    char cStringDelim = '\'';
    TWordSet keyWords;
    TWordSet constants;
    TWordSet objects;
};

class TAnyScanner : public TLineScanner {
public:
    // Takes a copy of the rules; call again after the settings change.
    void Configure(const TAnySynConfig& P_CONFIG);
    const TAnySynConfig& Config() const { return PVT_config; }

    int Scan(std::string_view P_TEXT, int P_INEXT, int P_ISTATE, uint8_t* P_STYLES,
             std::vector<int>& P_LINESTATES) const override;

private:
    // Character classes of the scan loop.
    enum TClass : uint8_t { ccSpace, ccWord, ccOther };

    TAnyStyle PVT_WordStyle(std::string_view P_WORD, bool P_BINTAG) const;

    TAnySynConfig PVT_config;
    TClass PVT_class[256] = {};
};
