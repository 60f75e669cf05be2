// A small, forgiving XML reader and writer. A document is a tree of VFC_XML lists: each list
// holds the elements of one level in document order, and an element's children hang under its
// item's lpPTR as another VFC_XML.
//
// The reader recognises elements, attributes, text, CDATA sections, comments and the one XML
// declaration `<?xml version="1.0" encoding="UTF-8" ?>`. It never fetches anything and decodes
// no entities beyond those of saHTMLUnScrub. Closing tags are not matched by name. Only the
// first top-level element is read. A tag ending in "/" closes itself (<br/>, <a b/>) unless the
// "/" belongs to an attribute value (<a href=/docs/>). By default an element keeps only the last
// text run, comment or CDATA section inside it as its value; bKeepContent keeps them all, and
// processing instructions, in their places. A parse creates at most iMaxNodes items and
// attributes and holds only a small batch of the document's tokens at a time, so
// its memory stays within the document's size and a fixed amount per element and attribute.
#pragma once

#include "foundation/lists.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class VFC_TOKENITEM;
class VFC_TOKENIZER;
class VFC_XML;

// What an item of the tree stands for. A parse makes elements only, unless it keeps the whole
// content of the elements (VFC_XML::bKeepContent); CDATA sections are Text with bCDATA.
enum class TXMLKind : uint8_t { Element, Text, Comment, Instruction };

class VFC_XMLITEM : public VFC_XDLITEM {
public:
    VFC_XMLITEM();
    // Also destroys the attributes and the child list under lpPTR, and so the whole subtree.
    ~VFC_XMLITEM() override;

    // saName is the element name, saValue its un-escaped text or CDATA content. A Text item
    // holds its un-escaped text in saValue, a Comment the text between "<!--" and "-->", an
    // Instruction the text between "<" and ">" ("?target data?").
    TXMLKind Kind = TXMLKind::Element;
    // The value came from, and is written back as, a CDATA section.
    bool bCDATA = false;
    // Attributes in document order: saName the name, saValue the un-escaped value.
    const std::unique_ptr<VFC_XDL> ATTRXDL;

    VFC_XML* Children() const { return static_cast<VFC_XML*>(lpPTR); }
};

class VFC_XML : public VFC_XDL {
public:
    // Deeper documents are refused; this also bounds the reader's recursion.
    static constexpr int32_t iMaxNest = 256;
    // Larger documents are refused (256 MiB).
    static constexpr size_t iMaxDocumentBytes = size_t{256} << 20;
    // Elements and attributes together that one parse may create; each takes a few hundred
    // bytes. Callers that expect small documents may lower it before parsing.
    static constexpr int32_t iDefaultMaxNodes = 1 << 20;
    int32_t iMaxNodes = iDefaultMaxNodes;
    // Keep everything an element holds besides its child elements -- text runs, comments,
    // CDATA sections and processing instructions -- as items among its children in document
    // order (the element's own value stays empty), and the comments and processing
    // instructions between the top-level element and any further one in this list. The writer puts
    // each back in its place, so a document keeps its content through a parse and a write.
    bool bKeepContent = false;

    VFC_XML();
    ~VFC_XML() override;

    VFC_DLITEM* PVT_CreateItem() override { return new VFC_XMLITEM; }

    // Text of the last parse error; emptied at the start of bParseXML.
    std::string saLastError;

    // Appends the document's top-level element with its subtree to this list. Items already
    // in the list stay; the cursor returns to where it was.
    bool bParseXML(const std::string& P_SAXML);
    // The recursive worker: P_TK is positioned on the current token, P_I4LINE counts lines,
    // BOK is the running success flag, P_XML receives this level's element, P_I4NEST is the
    // depth (1 for the top level). Errors are reported in this object's saLastError.
    bool bParseNode(VFC_TOKENIZER& P_TK, int32_t& P_I4LINE, bool& BOK, VFC_XML* P_XML,
                    int32_t P_I4NEST);

    // All elements with their subtrees, indented, each line ended by CR LF. Of the items a
    // parse with bKeepContent makes, a lone Text item is written inside its element's tags as
    // a value is; among other items, text of blanks and line breaks only (indentation) is left
    // out and other text is written without the blanks and line breaks around it, each item on
    // a line of its own.
    std::string saXML();
    // Either all elements of this list or only the current one, at indentation level
    // I4NEST; a negative level writes everything on one line without indentation. Moves the
    // cursor of every list it renders.
    std::string saXML(bool P_BRENDERTHISNODEANDCHILDRENONLY, int32_t I4NEST);

    VFC_XMLITEM* XMLItem() const { return static_cast<VFC_XMLITEM*>(lpItem); }

private:
    // Appends the element that the tag text P_SATAG opens, with its attributes, and reports
    // whether the tag closes itself; null when the tag holds no name. Clears BOK when the
    // parse would exceed iMaxNodes.
    VFC_XMLITEM* PVT_OpenElement(const std::string& P_SATAG, VFC_XML* P_XML, int32_t P_I4LINE,
                                 bool& P_BSELFCLOSING, bool& BOK);
    // Counts one more element or attribute of this parse; false, with the error, past the limit.
    bool PVT_bCountNode(int32_t P_I4LINE, bool& BOK);
    // With bKeepContent: adds a token inside P_NODE as an item of its content (a text token
    // joins the text item before it).
    void PVT_KeepContent(VFC_XMLITEM* P_NODE, const VFC_TOKENITEM& P_T, int32_t P_I4LINE,
                         bool& BOK);
    // With bKeepContent: the comments and instructions after the top-level element, up to any
    // further element.
    void PVT_KeepEpilog(VFC_TOKENIZER& P_TK, int32_t P_I4LINE, bool& BOK);
    int32_t PVT_iNodes = 0;
    void PVT_AppendXML(std::string& P_SAOUT, bool P_BRENDERTHISNODEANDCHILDRENONLY, int32_t I4NEST);
    // One item without its indentation and line break.
    static void PVT_AppendItemXML(std::string& P_SAOUT, const VFC_XMLITEM& P_IT, int32_t I4NEST);
    // Splits one tag's text into name, attribute names, "=" and quoted values; shared by all
    // levels of one parse.
    std::unique_ptr<VFC_TOKENIZER> PVT_TagTK;
};
