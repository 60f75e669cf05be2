// Parses one of the documents that once took far more memory than their size, for measuring
// the parse's peak memory from outside: /usr/bin/time -v xml_peak breaks|empty.
//   breaks  8 MiB of line breaks inside one element (every line break is a token)
//   empty   1,000,000 empty elements in one root (4 MB)
#include "foundation/xml.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    const std::string_view saCase = argc > 1 ? argv[1] : "";
    std::string doc;
    if (saCase == "breaks") {
        doc = "<a>" + std::string(size_t{8} << 20, '\n') + "</a>";
    } else if (saCase == "empty") {
        doc = "<r>";
        for (int i = 0; i < 1000000; ++i) {
            doc += "<e/>";
        }
        doc += "</r>";
    } else {
        std::fprintf(stderr, "usage: %s breaks|empty\n", argv[0]);
        return 2;
    }
    VFC_XML xml;
    const bool bOk = xml.bParseXML(doc);
    std::printf("%zu bytes parsed: %s %s\n", doc.size(), bOk ? "ok" : "failed",
                xml.saLastError.c_str());
    return bOk ? 0 : 1;
}
