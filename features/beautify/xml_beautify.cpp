#include "features/beautify/xml_beautify.h"

#include "foundation/xml.h"

const char* const gsaSQLBeautifierCaption = "SQL Beautifer Not Implemented Yet";
const char* const gsaSQLBeautifierText =
    "Sorry, we definitely want to get his bit done but we haven't got around to it yet.";

namespace {

bool bHasCR(const std::string& P_SA) {
    return P_SA.find('\r') != std::string::npos;
}

// Whether any name or value of the tree holds a CR, which the writer would put out as it is.
bool bTreeHasCR(VFC_XML& P_XML) {
    for (bool b = P_XML.MoveFirst(); b; b = P_XML.MoveNext()) {
        VFC_XMLITEM* it = P_XML.XMLItem();
        if (bHasCR(it->saName) || bHasCR(it->saValue)) {
            return true;
        }
        for (bool a = it->ATTRXDL->MoveFirst(); a; a = it->ATTRXDL->MoveNext()) {
            if (bHasCR(it->ATTRXDL->XItem()->saName) || bHasCR(it->ATTRXDL->XItem()->saValue)) {
                return true;
            }
        }
        if (it->Children() != nullptr && bTreeHasCR(*it->Children())) {
            return true;
        }
    }
    return false;
}

// P_SA with every CR LF replaced by P_SALINEBREAK, in one pass.
std::string saWithLineBreaks(const std::string& P_SA, std::string_view P_SALINEBREAK) {
    std::string sa;
    sa.reserve(P_SA.size());
    size_t p = 0;
    for (size_t q = P_SA.find("\r\n"); q != std::string::npos; q = P_SA.find("\r\n", p)) {
        sa.append(P_SA, p, q - p);
        sa += P_SALINEBREAK;
        p = q + 2;
    }
    sa.append(P_SA, p);
    return sa;
}

// The length of the prolog: the blanks, XML declaration, processing instructions, comments and
// document type declaration (with its internal subset) before the first element. The reader
// takes only its own form of declaration, so the beautifier keeps the prolog as it is and gives
// the reader the elements.
size_t iPrologLength(const std::string& P_SA) {
    size_t p = 0;
    while (true) {
        p = P_SA.find_first_not_of(" \t\r\n", p);
        if (p == std::string::npos || P_SA.compare(p, 1, "<") != 0) {
            return p == std::string::npos ? P_SA.size() : p;
        }
        size_t end = std::string::npos;
        if (P_SA.compare(p, 2, "<?") == 0) {
            end = P_SA.find("?>", p);
            end = end == std::string::npos ? end : end + 2;
        } else if (P_SA.compare(p, 4, "<!--") == 0) {
            end = P_SA.find("-->", p);
            end = end == std::string::npos ? end : end + 3;
        } else if (P_SA.compare(p, 9, "<!DOCTYPE") == 0) {
            // Up to the ">" outside quotes and outside the internal subset's brackets.
            int iDepth = 0;
            char chQuote = 0;
            for (size_t i = p + 9; i < P_SA.size() && end == std::string::npos; ++i) {
                const char ch = P_SA[i];
                if (chQuote != 0) {
                    chQuote = ch == chQuote ? 0 : chQuote;
                } else if (ch == '"' || ch == '\'') {
                    chQuote = ch;
                } else if (ch == '[') {
                    ++iDepth;
                } else if (ch == ']') {
                    --iDepth;
                } else if (ch == '>' && iDepth <= 0) {
                    end = i + 1;
                }
            }
        } else {
            return p;
        }
        if (end == std::string::npos) {
            return p; // unterminated: the reader reports it
        }
        p = end;
    }
}

} // namespace

TBeautifyOutcome BeautifyXMLDocument(const std::string& P_SATEXT, bool P_BUNSAVED,
                                     std::string_view P_SALINEBREAK) {
    TBeautifyOutcome r;
    if (P_BUNSAVED) {
        r.saCaption = "Please save your work first.";
        r.saMessage = "Our code beautifier routines are not integrated  with the UNDO subsystem. "
                      "Please save your work first so that you can  use the File->Revert option "
                      "if the results are not satisfactory.";
        return r;
    }
    const size_t iProlog = iPrologLength(P_SATEXT);
    VFC_XML xml;
    xml.bKeepContent = true;
    if (!xml.bParseXML(P_SATEXT.substr(iProlog))) {
        r.saCaption = "XML/HTML Parsing Error";
        r.saMessage = "Last Error as reported from vfc_xml: " + xml.saLastError;
        return r;
    }
    r.bReplace = true;
    std::string saBody = xml.saXML();
    if (P_SALINEBREAK != "\r\n" && !bTreeHasCR(xml)) {
        saBody = saWithLineBreaks(saBody, P_SALINEBREAK);
    }
    r.saText = P_SATEXT.substr(0, iProlog) + saBody;
    return r;
}
