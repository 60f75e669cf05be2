#include "foundation/xml.h"

#include "foundation/strings.h"
#include "foundation/tokenizer.h"

#include <string_view>

namespace {

constexpr const char* kDeclaration = "?xml version=\"1.0\" encoding=\"UTF-8\" ?";

// Quote ids of the document tokenizer, in the order the pairs are added (comments are 2).
constexpr int32_t kCDATA = 1;
constexpr int32_t kTag = 3;

// Tokens held at once while reading: a document's every line break and tab is a token, so the
// whole list would take hundreds of bytes per byte of such text.
constexpr int32_t kTokenBatch = 1024;

// Whether the tag tokenizer finds nothing in a tag's text but perhaps a final "/": only
// blanks, perhaps followed by a lone double quote (an empty open quote). Such a tag makes no
// element.
bool bBlankTag(const std::string& sa) {
    std::string_view sv(sa);
    if (!sv.empty() && sv.back() == '/') {
        sv.remove_suffix(1);
    }
    const size_t p = sv.find_first_not_of(' ');
    return p == std::string_view::npos || (sv[p] == '"' && p + 1 == sv.size());
}

} // namespace

VFC_XMLITEM::VFC_XMLITEM() : ATTRXDL(std::make_unique<VFC_XDL>()) {
    saClassName = "VFC_XMLITEM";
}

VFC_XMLITEM::~VFC_XMLITEM() {
    delete Children();
}

VFC_XML::VFC_XML() {
    saClassName = "VFC_XML";
}

VFC_XML::~VFC_XML() = default;

bool VFC_XML::bParseXML(const std::string& P_SAXML) {
    saLastError.clear();
    if (P_SAXML.size() > iMaxDocumentBytes) {
        saLastError = "202501150002 - VFC_XML Parsing Error - Document of " +
                      std::to_string(P_SAXML.size()) + " bytes exceeds the limit of " +
                      std::to_string(iMaxDocumentBytes) + " bytes.";
        return false;
    }
    const int32_t iSavedNN = iNN;
    PVT_iNodes = 0;
    int32_t i4Line = 1;
    bool bOk = true;

    VFC_TOKENIZER tk;
    tk.saSeparators = "\r\n\t";
    tk.bKeepDebugInfo = true;
    tk.QuotesXDL->AppendItem_QuotePair("<![CDATA[", "]]>");
    tk.QuotesXDL->AppendItem_QuotePair("<!--", "-->");
    tk.QuotesXDL->AppendItem_QuotePair("<", ">");

    if (tk.TokenizeInSteps(P_SAXML, kTokenBatch) == 0) {
        saLastError = "201004191552 - VFC_XML Parsing Error - Unable to tokenize:" + P_SAXML;
        bOk = false;
    } else {
        tk.MoveFirst();
        bOk = bParseNode(tk, i4Line, bOk, this, 1);
    }
    PVT_TagTK.reset();
    if (iSavedNN > 0) {
        FoundNth(iSavedNN);
    }
    return bOk;
}

bool VFC_XML::bParseNode(VFC_TOKENIZER& P_TK, int32_t& P_I4LINE, bool& BOK, VFC_XML* P_XML,
                         int32_t P_I4NEST) {
    if (P_I4NEST > iMaxNest) {
        saLastError = "202501150001 - VFC_XML Parsing Error - Elements nested deeper than " +
                      std::to_string(iMaxNest) + " levels. Line:" + std::to_string(P_I4LINE);
        BOK = false;
        return false;
    }
    bool bInNode = false;
    bool bDone = false;
    VFC_XMLITEM* node = nullptr;

    for (bool bMore = P_TK.iItems > 0; bMore; bMore = P_TK.bStepNext()) {
        const VFC_TOKENITEM* t = P_TK.TItem();
        const std::string& sa = t->saToken;
        const bool bTag = t->iQuoteID == kTag;

        if (bTag && P_I4LINE == 1 && !sa.empty() && sa[0] == '?') {
            if (sa != kDeclaration) {
                saLastError = "201004191354 - Invalid XML Encoding: <" + sa + ">";
                BOK = false;
            }
        } else if (t->iQuoteID == 0 && sa == "\n") {
            ++P_I4LINE;
        } else if (bTag && !bInNode) {
            if (!sa.empty() && sa[0] == '/') {
                // A stray closing tag ends this level without an element.
                P_TK.bStepNext();
                bDone = true;
            } else if (!bBlankTag(sa)) {
                bool bSelfClosing = false;
                node = PVT_OpenElement(sa, P_XML, P_I4LINE, bSelfClosing, BOK);
                bInNode = node != nullptr && !bSelfClosing;
                bDone = node != nullptr && bSelfClosing;
            }
        } else if (bTag) {
            if (!sa.empty() && sa[0] == '/') {
                // Closes this element; the name is not compared. The parent steps past it.
                bInNode = false;
                bDone = true;
            } else if (!bBlankTag(sa)) {
                // A blank tag ("<>") makes no element, so it opens no child level either.
                if (node->lpPTR == nullptr) {
                    node->lpPTR = new VFC_XML;
                }
                BOK = bParseNode(P_TK, P_I4LINE, BOK, node->Children(), P_I4NEST + 1);
            }
        } else if (bInNode) {
            // The element keeps the last text run, comment or CDATA section inside it.
            node->bCDATA = t->iQuoteID == kCDATA;
            node->saValue = node->bCDATA ? sa : saHTMLUnScrub(sa);
        }
        if (bDone || !BOK) {
            break;
        }
    }
    if (bInNode && BOK) {
        // The first error found stays: the enclosing levels are unclosed only because of it.
        saLastError = "Unclosed Node. Line:" + std::to_string(P_I4LINE) +
                      " Node we are in:" + node->saName + " Nest:" + std::to_string(P_I4NEST);
        BOK = false;
    }
    return BOK;
}

bool VFC_XML::PVT_bCountNode(int32_t P_I4LINE, bool& BOK) {
    if (++PVT_iNodes <= iMaxNodes) {
        return true;
    }
    saLastError = "202501150003 - VFC_XML Parsing Error - More than " + std::to_string(iMaxNodes) +
                  " elements and attributes. Line:" + std::to_string(P_I4LINE);
    BOK = false;
    return false;
}

VFC_XMLITEM* VFC_XML::PVT_OpenElement(const std::string& P_SATAG, VFC_XML* P_XML, int32_t P_I4LINE,
                                      bool& P_BSELFCLOSING, bool& BOK) {
    if (PVT_TagTK == nullptr) {
        PVT_TagTK = std::make_unique<VFC_TOKENIZER>();
        PVT_TagTK->saSeparators = " =";
        PVT_TagTK->saWhiteSpace = " ";
        PVT_TagTK->saQuotes = "\"";
    }
    VFC_TOKENIZER& tag = *PVT_TagTK;
    if (tag.TokenizeInSteps(P_SATAG, kTokenBatch) == 0 || !PVT_bCountNode(P_I4LINE, BOK)) {
        return nullptr;
    }
    // A final "/" closes the tag unless it belongs to an attribute's value (<a href=/docs/>).
    // Where it ends the name or an attribute name (<br/>, <a b/>) it is not part of them.
    const bool bSlashAtEnd = P_SATAG.back() == '/';
    bool bSlashInValue = false;
    const auto saWithoutSlash = [&](std::string sa) {
        if (bSlashAtEnd && tag.bStepAtEnd() && !sa.empty()) {
            sa.pop_back();
        }
        return sa;
    };
    P_XML->AppendItem_saName(saWithoutSlash(tag.TItem()->saToken));
    VFC_XMLITEM* const node = P_XML->XMLItem();
    for (bool bMore = tag.bStepNext(); bMore; bMore = tag.bStepNext()) {
        if (tag.TItem()->iQuoteID != 0) {
            continue;
        }
        const std::string saAttr = saWithoutSlash(tag.TItem()->saToken);
        if (saAttr.empty() || saAttr == "/" || saAttr == "/>") {
            continue;
        }
        if (!PVT_bCountNode(P_I4LINE, BOK)) {
            return node;
        }
        node->ATTRXDL->AppendItem_saName(saAttr);
        if (!tag.bStepNext()) {
            break;
        }
        const VFC_TOKENITEM* next = tag.TItem();
        if (next->iQuoteID == 0 && next->saToken == "=" && tag.bStepNext()) {
            node->ATTRXDL->Item_saValue(saHTMLUnScrub(tag.TItem()->saToken));
            bSlashInValue = bSlashAtEnd && tag.bStepAtEnd();
        }
        // The loop steps past the value, or passes over the token after a name without "=".
    }
    P_BSELFCLOSING = bSlashAtEnd && !bSlashInValue;
    return node;
}

std::string VFC_XML::saXML() {
    return saXML(false, 1);
}

std::string VFC_XML::saXML(bool P_BRENDERTHISNODEANDCHILDRENONLY, int32_t I4NEST) {
    std::string sa;
    PVT_AppendXML(sa, P_BRENDERTHISNODEANDCHILDRENONLY, I4NEST);
    return sa;
}

void VFC_XML::PVT_AppendXML(std::string& P_SAOUT, bool P_BRENDERTHISNODEANDCHILDRENONLY,
                            int32_t I4NEST) {
    const int32_t iNest = I4NEST < 0 ? -2 : I4NEST;
    const int32_t iChildNest = iNest < 0 ? -2 : iNest + 1;
    const char* const saBreak = iNest > 0 ? "\r\n" : "";
    if (P_BRENDERTHISNODEANDCHILDRENONLY ? iItems == 0 : !MoveFirst()) {
        return;
    }
    do {
        const VFC_XMLITEM* it = XMLItem();
        if (iNest > 0) {
            P_SAOUT.append(static_cast<size_t>(iNest - 1) * 2, ' ');
        }
        P_SAOUT += '<';
        P_SAOUT += it->saName;
        for (bool b = it->ATTRXDL->MoveFirst(); b; b = it->ATTRXDL->MoveNext()) {
            P_SAOUT += ' ';
            P_SAOUT += it->ATTRXDL->XItem()->saName;
            P_SAOUT += "=\"";
            P_SAOUT += saHTMLScrub(it->ATTRXDL->XItem()->saValue);
            P_SAOUT += '"';
        }
        VFC_XML* const kids = it->Children();
        const bool bKids = kids != nullptr && kids->iItems > 0;
        if (it->saValue.empty() && !bKids) {
            P_SAOUT += " />";
        } else {
            P_SAOUT += '>';
            if (!it->saValue.empty()) {
                if (it->bCDATA) {
                    P_SAOUT += "<![CDATA[";
                    P_SAOUT += it->saValue;
                    P_SAOUT += "]]>";
                } else {
                    P_SAOUT += saHTMLScrub(it->saValue);
                }
            }
            if (bKids) {
                P_SAOUT += saBreak;
                kids->PVT_AppendXML(P_SAOUT, false, iChildNest);
            }
            P_SAOUT += "</";
            P_SAOUT += it->saName;
            P_SAOUT += '>';
        }
        P_SAOUT += saBreak;
    } while (!P_BRENDERTHISNODEANDCHILDRENONLY && MoveNext());
}
