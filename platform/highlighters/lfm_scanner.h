// The rules of Lazarus form files: object, inherited and inline blocks with their properties,
// strings with character codes ('abc'#13#10), numbers, sets and lists, and binary data between
// braces, which may run over many lines.
#pragma once

#include "platform/highlighters/line_scanner.h"

enum class TLfmStyle : uint8_t {
    Space = 0,
    Comment,
    Identifier,
    Key,
    Number,
    String,
    Symbol,
    Count
};

class TLfmScanner : public TLineScanner {
public:
    int Scan(std::string_view P_TEXT, int P_INEXT, int P_ISTATE, uint8_t* P_STYLES,
             std::vector<int>& P_LINESTATES) const override;
};
