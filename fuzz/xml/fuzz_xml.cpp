// Parses random text as XML; whatever parses is written back, both indented and on one line,
// and parsed again. Failures must carry an error text.
#include "foundation/xml.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void Check(bool b) {
    if (!b) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string doc(reinterpret_cast<const char*>(data), size);
    VFC_XML xml;
    if (!xml.bParseXML(doc)) {
        Check(!xml.saLastError.empty());
        return 0;
    }
    Check(xml.saLastError.empty());
    const std::string out = xml.saXML();
    const std::string flat = xml.saXML(false, -1);
    VFC_XML again;
    if (again.bParseXML(out)) {
        VFC_XML flatAgain;
        flatAgain.bParseXML(flat);
        flatAgain.saXML();
    }
    return 0;
}
