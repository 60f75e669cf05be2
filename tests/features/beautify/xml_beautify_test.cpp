#include "features/beautify/xml_beautify.h"
#include "foundation/xml.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string saRead(const std::string& P_SAPATH) {
    std::ifstream in(P_SAPATH, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string saStripBlanks(const std::string& P_SA) {
    const size_t b = P_SA.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) {
        return {};
    }
    return P_SA.substr(b, P_SA.find_last_not_of(" \t\r\n") - b + 1);
}

// The tree as one line per item: depth, then an element's name and attributes, or the kind
// and text of a text run, comment, CDATA section or instruction. Text is compared without the
// blanks and line breaks around it (the indentation the beautifier changes); text of blanks
// only is left out.
void Flatten(VFC_XML& P_XML, int P_IDEPTH, std::vector<std::string>& P_OUT) {
    for (bool b = P_XML.MoveFirst(); b; b = P_XML.MoveNext()) {
        VFC_XMLITEM* it = P_XML.XMLItem();
        std::string sa = std::to_string(P_IDEPTH);
        switch (it->Kind) {
        case TXMLKind::Element:
            sa += " <" + it->saName;
            for (bool a = it->ATTRXDL->MoveFirst(); a; a = it->ATTRXDL->MoveNext()) {
                sa += " " + it->ATTRXDL->Item_saName() + "=\"" + it->ATTRXDL->Item_saValue() + "\"";
            }
            sa += ">";
            break;
        case TXMLKind::Text:
            sa += it->bCDATA ? " CDATA:" + it->saValue : " text:" + saStripBlanks(it->saValue);
            break;
        case TXMLKind::Comment:
            sa += " comment:" + it->saValue;
            break;
        case TXMLKind::Instruction:
            sa += " instruction:" + it->saValue;
            break;
        }
        if (sa != std::to_string(P_IDEPTH) + " text:") {
            P_OUT.push_back(sa);
        }
        if (it->Children() != nullptr) {
            Flatten(*it->Children(), P_IDEPTH + 1, P_OUT);
        }
    }
}

// Empty when the texts are equal, else the first line where they differ. Large documents are
// compared through this: a failed EXPECT_EQ of two such texts makes GoogleTest diff them line
// against line, which for the MIME database takes minutes and gigabytes.
std::string saFirstDifference(const std::string& P_SA, const std::string& P_SB) {
    if (P_SA == P_SB) {
        return {};
    }
    const auto mm = std::mismatch(P_SA.begin(), P_SA.end(), P_SB.begin(), P_SB.end());
    const size_t p = static_cast<size_t>(mm.first - P_SA.begin());
    const size_t from = P_SA.rfind('\n', p == 0 ? 0 : p - 1);
    const size_t b = from == std::string::npos ? 0 : from + 1;
    const auto line = [b](const std::string& P_S) { return P_S.substr(b, P_S.find('\n', b) - b); };
    return "line " + std::to_string(std::count(P_SA.begin(), P_SA.begin() + b, '\n') + 1) + ": [" +
           line(P_SA) + "] vs [" + line(P_SB) + "]";
}

// The position of the first element's tag: after the declaration, comments and document type.
size_t iFirstElement(const std::string& P_SAXML) {
    for (size_t p = P_SAXML.find('<'); p != std::string::npos; p = P_SAXML.find('<', p + 1)) {
        if (p + 1 < P_SAXML.size() && std::isalpha(static_cast<unsigned char>(P_SAXML[p + 1]))) {
            return p;
        }
    }
    return std::string::npos;
}

std::vector<std::string> Tree(const std::string& P_SAXML) {
    VFC_XML xml;
    xml.bKeepContent = true;
    EXPECT_TRUE(xml.bParseXML(P_SAXML.substr(iFirstElement(P_SAXML)))) << xml.saLastError;
    std::vector<std::string> out;
    Flatten(xml, 0, out);
    return out;
}

// Files that the editor's own dependencies install (the MIME database, 2.4 MB with comments
// inside its elements and a document type with an internal subset), and one of the
// repository's samples.
const char* const kRealFiles[] = {
    "/usr/share/xml/polkit-1/catalog.xml",
    "/etc/fonts/fonts.conf",
    "/usr/share/mime/packages/freedesktop.org.xml",
    VESKO_TEST_DATA "/samples/config.xml",
};

} // namespace

// Each real file either re-indents into a document that reads back as the same tree, comments
// and all, with the tree's indentation and unchanged by a second run, or is refused with the
// reader's error and no text.
TEST(BeautifyXML, RealFilesReindentToTheSameTreeOrReportTheParseError) {
    int iSeen = 0;
    int iBeautified = 0;
    for (const char* path : kRealFiles) {
        if (!std::filesystem::exists(path)) {
            continue;
        }
        ++iSeen;
        SCOPED_TRACE(path);
        const std::string saText = saRead(path);
        VFC_XML probe;
        const bool bParses = probe.bParseXML(saText.substr(iFirstElement(saText)));
        const TBeautifyOutcome r = BeautifyXMLDocument(saText, false, "\n");
        ASSERT_EQ(r.bReplace, bParses);
        if (!bParses) {
            EXPECT_EQ(r.saCaption, "XML/HTML Parsing Error");
            EXPECT_EQ(r.saMessage, "Last Error as reported from vfc_xml: " + probe.saLastError);
            EXPECT_TRUE(r.saText.empty());
            continue;
        }
        ++iBeautified;
        EXPECT_NE(r.saText, saText);
        EXPECT_EQ(r.saText.find('\r'), std::string::npos) << "the document's LF line breaks";
        EXPECT_EQ(Tree(r.saText), Tree(saText));
        const size_t iRoot = iFirstElement(saText);
        EXPECT_EQ(r.saText.substr(0, iRoot), saText.substr(0, iRoot)) << "the prolog as it was";
        // Indented: the line after the top element's tag is a child, two blanks in.
        const size_t nl = r.saText.find('\n', iRoot);
        ASSERT_NE(nl, std::string::npos);
        EXPECT_EQ(r.saText.substr(nl + 1, 3).find_first_not_of(' '), 2u);
        const TBeautifyOutcome again = BeautifyXMLDocument(r.saText, false, "\n");
        ASSERT_TRUE(again.bReplace) << again.saMessage;
        EXPECT_EQ(saFirstDifference(again.saText, r.saText), "") << "a second run changes it";
    }
    ASSERT_GE(iSeen, 2);
    EXPECT_GE(iBeautified, 1);
}

TEST(BeautifyXML, Outcomes) {
    struct Case {
        const char* text;
        bool bUnsaved;
        const char* linebreak;
        bool bReplace;
        const char* result; // the new text, or the caption
    };
    const Case cases[] = {
        {"<a><b x=\"1\">t</b><c/></a>", false, "\r\n", true,
         "<a>\r\n  <b x=\"1\">t</b>\r\n  <c />\r\n</a>\r\n"},
        {"<a><b x=\"1\">t</b><c/></a>", false, "\n", true,
         "<a>\n  <b x=\"1\">t</b>\n  <c />\n</a>\n"},
        // A CR of the document's own text stays, so the writer's CR LF do too.
        {"<a><b>x&#13;y</b></a>", false, "\n", true, "<a>\r\n  <b>x\ry</b>\r\n</a>\r\n"},
        {"<a><b>t</b></a>", true, "\n", false, "Please save your work first."},
        {"<a><b>t</b>", false, "\n", false, "XML/HTML Parsing Error"},
        // The prolog stays as it was; the elements after it are re-indented.
        {"<?xml version=\"1.0\"?>\n<!-- c <x> -->\n<!DOCTYPE a [ <!ELEMENT a (b)> <!ATTLIST a x "
         "\"]>\"> ]>\n<a><b/></a>",
         false, "\n", true,
         "<?xml version=\"1.0\"?>\n<!-- c <x> -->\n<!DOCTYPE a [ <!ELEMENT a (b)> <!ATTLIST a x "
         "\"]>\"> ]>\n<a>\n  <b />\n</a>\n"},
        {"<!DOCTYPE a [ <!ELEMENT a (b)>\n<a><b/></a>", false, "\n", false,
         "XML/HTML Parsing Error"},
        // Comments, instructions and CDATA sections stay where they were; text beside child
        // elements gets a line of its own.
        {"<a>\n    <!-- first -->\n<b>1</b><!--x--><c/>\n</a>", false, "\n", true,
         "<a>\n  <!-- first -->\n  <b>1</b>\n  <!--x-->\n  <c />\n</a>\n"},
        {"<a><?pi data?><b><![CDATA[<&>]]></b>\n<![CDATA[z]]><d/></a>", false, "\r\n", true,
         "<a>\r\n  <?pi data?>\r\n  <b><![CDATA[<&>]]></b>\r\n  <![CDATA[z]]>\r\n  <d />\r\n"
         "</a>\r\n"},
        {"<p>Some <i>mixed</i> text.</p>", false, "\n", true,
         "<p>\n  Some\n  <i>mixed</i>\n  text.\n</p>\n"},
        {"<a>\r\n\t<b>x</b>\r\n</a>\r\n<!-- after -->\r\n", false, "\r\n", true,
         "<a>\r\n  <b>x</b>\r\n</a>\r\n<!-- after -->\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TBeautifyOutcome r = BeautifyXMLDocument(c.text, c.bUnsaved, c.linebreak);
        ASSERT_EQ(r.bReplace, c.bReplace);
        EXPECT_EQ(c.bReplace ? r.saText : r.saCaption, c.result);
        if (c.bReplace) {
            // A second run gives the same bytes.
            EXPECT_EQ(BeautifyXMLDocument(r.saText, false, c.linebreak).saText, r.saText);
        }
    }
    EXPECT_EQ(BeautifyXMLDocument("<a/>", true, "\n").saMessage,
              "Our code beautifier routines are not integrated  with the UNDO subsystem. Please "
              "save your work first so that you can  use the File->Revert option if the results "
              "are not satisfactory.");
}
