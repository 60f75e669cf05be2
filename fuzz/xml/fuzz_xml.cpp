// Parses random text as XML. Failures must carry an error text. Whatever parses is written
// back, both indented and on one line, and must read back into the same tree wherever the
// text format can carry that tree. Read with its whole content kept (as the beautifier reads),
// what is written must read and write again to the same bytes.
#include "foundation/xml.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void Check(bool b) {
    if (!b) {
        __builtin_trap();
    }
}

bool bStartsWithNoCase(std::string_view sa, std::string_view prefix) {
    if (sa.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        const auto c = static_cast<unsigned char>(sa[i]);
        if ((c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) != static_cast<unsigned char>(prefix[i])) {
            return false;
        }
    }
    return true;
}

// A name read from a quoted token or a tag's odd corners that, written bare, would read back
// as something else: split at blanks or "=", a closing, self-closing or declaration tag, a
// comment or a CDATA section.
bool bWritableName(const std::string& sa) {
    return !sa.empty() && sa.find_first_of(" =\"") == std::string::npos && sa[0] != '/' &&
           sa[0] != '?' && sa.back() != '/' && !bStartsWithNoCase(sa, "!--") &&
           !bStartsWithNoCase(sa, "![CDATA[");
}

// Text is cut at every CR, LF and tab and only the last piece is kept, and an element with
// children takes the blanks between them as its value; so only a childless element's value
// without those characters (or one CR or tab alone) can come back.
bool bWritableValue(const VFC_XMLITEM* it) {
    return it->bCDATA || it->saValue.find_first_of("\r\n\t") == std::string::npos ||
           it->saValue == "\r" || it->saValue == "\t";
}

bool bWritable(VFC_XML* xml) {
    for (bool b = xml->MoveFirst(); b; b = xml->MoveNext()) {
        const VFC_XMLITEM* it = xml->XMLItem();
        if (!bWritableName(it->saName)) {
            return false;
        }
        const bool bKids = it->Children() != nullptr && it->Children()->iItems > 0;
        if ((!bKids && !bWritableValue(it)) || (bKids && !bWritable(it->Children()))) {
            return false;
        }
    }
    return true;
}

bool bSameTree(VFC_XML* a, VFC_XML* b) {
    if (a->iItems != b->iItems) {
        return false;
    }
    for (bool m = a->MoveFirst() && b->MoveFirst(); m; m = a->MoveNext() && b->MoveNext()) {
        const VFC_XMLITEM* x = a->XMLItem();
        const VFC_XMLITEM* y = b->XMLItem();
        if (x->saName != y->saName || x->ATTRXDL->iItems != y->ATTRXDL->iItems) {
            return false;
        }
        for (bool n = x->ATTRXDL->MoveFirst() && y->ATTRXDL->MoveFirst(); n;
             n = x->ATTRXDL->MoveNext() && y->ATTRXDL->MoveNext()) {
            if (x->ATTRXDL->Item_saName() != y->ATTRXDL->Item_saName() ||
                x->ATTRXDL->Item_saValue() != y->ATTRXDL->Item_saValue()) {
                return false;
            }
        }
        VFC_XML* const xk = x->Children();
        VFC_XML* const yk = y->Children();
        const bool bXKids = xk != nullptr && xk->iItems > 0;
        const bool bYKids = yk != nullptr && yk->iItems > 0;
        if (bXKids != bYKids) {
            return false;
        }
        if (bXKids) {
            if (!bSameTree(xk, yk)) {
                return false;
            }
        } else if (x->saValue != y->saValue || (!x->saValue.empty() && x->bCDATA != y->bCDATA)) {
            return false;
        }
    }
    return true;
}

bool bWritableNames(VFC_XML* xml) {
    for (bool b = xml->MoveFirst(); b; b = xml->MoveNext()) {
        const VFC_XMLITEM* it = xml->XMLItem();
        if (it->Kind == TXMLKind::Element &&
            (!bWritableName(it->saName) ||
             (it->Children() != nullptr && !bWritableNames(it->Children())))) {
            return false;
        }
    }
    return true;
}

void CheckKeptContentSettles(const std::string& doc) {
    VFC_XML kept;
    kept.bKeepContent = true;
    if (!kept.bParseXML(doc) || kept.iItems == 0 || !bWritableNames(&kept)) {
        return;
    }
    const std::string once = kept.saXML();
    VFC_XML again;
    again.bKeepContent = true;
    Check(again.bParseXML(once));
    Check(again.saXML() == once);
}

void CheckReadsBack(VFC_XML& xml, const std::string& saWritten) {
    VFC_XML again;
    Check(again.bParseXML(saWritten));
    Check(bSameTree(&xml, &again));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string doc(reinterpret_cast<const char*>(data), size);
    CheckKeptContentSettles(doc);
    VFC_XML xml;
    if (!xml.bParseXML(doc)) {
        Check(!xml.saLastError.empty());
        return 0;
    }
    Check(xml.saLastError.empty());
    const std::string out = xml.saXML();
    const std::string flat = xml.saXML(false, -1);
    if (xml.iItems > 0 && bWritable(&xml)) {
        CheckReadsBack(xml, out);
        CheckReadsBack(xml, flat);
    }
    return 0;
}
