#include "foundation/xml.h"

#include "foundation/strings.h"
#include "foundation/tokenizer.h"

#include <string_view>

namespace {

constexpr const char* kDeclaration = "?xml version=\"1.0\" encoding=\"UTF-8\" ?";

// Quote ids of the document tokenizer, in the order the pairs are added.
constexpr int32_t kCDATA = 1;
constexpr int32_t kComment = 2;
constexpr int32_t kTag = 3;

constexpr const char* kBlanks = " \t\r\n";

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

bool bInstruction(const std::string& P_SATAG) {
    return !P_SATAG.empty() && P_SATAG[0] == '?';
}

VFC_XML& ChildList(VFC_XMLITEM* P_NODE) {
    if (P_NODE->lpPTR == nullptr) {
        P_NODE->lpPTR = new VFC_XML;
    }
    return *P_NODE->Children();
}

bool bBlankText(const VFC_XMLITEM* P_IT) {
    return P_IT->Kind == TXMLKind::Text && !P_IT->bCDATA &&
           P_IT->saValue.find_first_not_of(kBlanks) == std::string::npos;
}

// The one Text item an element holds when it holds nothing else.
const VFC_XMLITEM* LoneText(VFC_XML* P_KIDS) {
    if (P_KIDS == nullptr || P_KIDS->iItems != 1) {
        return nullptr;
    }
    const auto* it = static_cast<const VFC_XMLITEM*>(P_KIDS->lpFirst);
    return it->Kind == TXMLKind::Text ? it : nullptr;
}

// Whether the writer puts any of the items out between an element's tags.
bool bAnyWritten(VFC_XML* P_KIDS) {
    for (const VFC_DLITEM* p = P_KIDS == nullptr ? nullptr : P_KIDS->lpFirst; p != nullptr;
         p = p->lpNext) {
        if (!bBlankText(static_cast<const VFC_XMLITEM*>(p))) {
            return true;
        }
    }
    return false;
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
        const int32_t iBefore = iItems;
        tk.MoveFirst();
        bOk = bParseNode(tk, i4Line, bOk, this, 1);
        if (bOk && bKeepContent && iItems > iBefore) {
            PVT_KeepEpilog(tk, i4Line, bOk);
        }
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

        if (bKeepContent && bInNode && (!bTag || bInstruction(sa))) {
            if (t->iQuoteID == 0 && sa == "\n") {
                ++P_I4LINE;
            }
            PVT_KeepContent(node, *t, P_I4LINE, BOK);
        } else if (bTag && P_I4LINE == 1 && bInstruction(sa)) {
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
                BOK = bParseNode(P_TK, P_I4LINE, BOK, &ChildList(node), P_I4NEST + 1);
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

void VFC_XML::PVT_KeepContent(VFC_XMLITEM* P_NODE, const VFC_TOKENITEM& P_T, int32_t P_I4LINE,
                              bool& BOK) {
    VFC_XML& kids = ChildList(P_NODE);
    const TXMLKind kind = P_T.iQuoteID == kTag       ? TXMLKind::Instruction
                          : P_T.iQuoteID == kComment ? TXMLKind::Comment
                                                     : TXMLKind::Text;
    const bool bCDATA = P_T.iQuoteID == kCDATA;
    const bool bPlainText = kind == TXMLKind::Text && !bCDATA;
    // A text run is cut at every line break and tab; its pieces make one item again.
    const bool bJoin = bPlainText && kids.MoveLast() && kids.XMLItem()->Kind == TXMLKind::Text &&
                       !kids.XMLItem()->bCDATA;
    if (!bJoin) {
        if (!PVT_bCountNode(P_I4LINE, BOK)) {
            return;
        }
        kids.AppendItem();
        kids.XMLItem()->Kind = kind;
        kids.XMLItem()->bCDATA = bCDATA;
    }
    kids.XMLItem()->saValue += bPlainText ? saHTMLUnScrub(P_T.saToken) : P_T.saToken;
}

void VFC_XML::PVT_KeepEpilog(VFC_TOKENIZER& P_TK, int32_t P_I4LINE, bool& BOK) {
    while (BOK && P_TK.bStepNext()) {
        const VFC_TOKENITEM* t = P_TK.TItem();
        const bool bComment = t->iQuoteID == kComment;
        const bool bInstr = t->iQuoteID == kTag && bInstruction(t->saToken);
        if (t->iQuoteID == kTag && !bInstr) {
            return; // a further element, which the reader ignores with all that follows it
        }
        if ((bComment || bInstr) && PVT_bCountNode(P_I4LINE, BOK)) {
            AppendItem();
            XMLItem()->Kind = bComment ? TXMLKind::Comment : TXMLKind::Instruction;
            XMLItem()->saValue = t->saToken;
        }
    }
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
    const char* const saBreak = iNest > 0 ? "\r\n" : "";
    if (P_BRENDERTHISNODEANDCHILDRENONLY ? iItems == 0 : !MoveFirst()) {
        return;
    }
    do {
        const VFC_XMLITEM* it = XMLItem();
        if (bBlankText(it) && !P_BRENDERTHISNODEANDCHILDRENONLY) {
            continue; // indentation between other items
        }
        if (iNest > 0) {
            P_SAOUT.append(static_cast<size_t>(iNest - 1) * 2, ' ');
        }
        PVT_AppendItemXML(P_SAOUT, *it, iNest);
        P_SAOUT += saBreak;
    } while (!P_BRENDERTHISNODEANDCHILDRENONLY && MoveNext());
}

void VFC_XML::PVT_AppendItemXML(std::string& P_SAOUT, const VFC_XMLITEM& P_IT, int32_t I4NEST) {
    const auto appendValue = [&P_SAOUT](const std::string& P_SA, bool P_BCDATA) {
        if (P_BCDATA) {
            P_SAOUT += "<![CDATA[";
            P_SAOUT += P_SA;
            P_SAOUT += "]]>";
        } else {
            P_SAOUT += saHTMLScrub(P_SA);
        }
    };
    switch (P_IT.Kind) {
    case TXMLKind::Text:
        if (P_IT.bCDATA) {
            appendValue(P_IT.saValue, true);
        } else {
            const size_t b = P_IT.saValue.find_first_not_of(kBlanks);
            const size_t e = P_IT.saValue.find_last_not_of(kBlanks);
            appendValue(b == std::string::npos ? "" : P_IT.saValue.substr(b, e - b + 1), false);
        }
        return;
    case TXMLKind::Comment:
        P_SAOUT += "<!--";
        P_SAOUT += P_IT.saValue;
        P_SAOUT += "-->";
        return;
    case TXMLKind::Instruction:
        P_SAOUT += '<';
        P_SAOUT += P_IT.saValue;
        P_SAOUT += '>';
        return;
    case TXMLKind::Element:
        break;
    }
    P_SAOUT += '<';
    P_SAOUT += P_IT.saName;
    for (bool b = P_IT.ATTRXDL->MoveFirst(); b; b = P_IT.ATTRXDL->MoveNext()) {
        P_SAOUT += ' ';
        P_SAOUT += P_IT.ATTRXDL->XItem()->saName;
        P_SAOUT += "=\"";
        P_SAOUT += saHTMLScrub(P_IT.ATTRXDL->XItem()->saValue);
        P_SAOUT += '"';
    }
    VFC_XML* const kids = P_IT.Children();
    // Text alone in an element is its value, written as it is.
    const VFC_XMLITEM* const lone = LoneText(kids);
    const std::string& saValue = lone != nullptr ? lone->saValue : P_IT.saValue;
    const bool bKids = lone == nullptr && bAnyWritten(kids);
    if (saValue.empty() && !bKids) {
        P_SAOUT += " />";
        return;
    }
    P_SAOUT += '>';
    if (!saValue.empty()) {
        appendValue(saValue, lone != nullptr ? lone->bCDATA : P_IT.bCDATA);
    }
    if (bKids) {
        if (I4NEST > 0) {
            P_SAOUT += "\r\n";
        }
        kids->PVT_AppendXML(P_SAOUT, false, I4NEST < 0 ? -2 : I4NEST + 1);
    }
    P_SAOUT += "</";
    P_SAOUT += P_IT.saName;
    P_SAOUT += '>';
}
