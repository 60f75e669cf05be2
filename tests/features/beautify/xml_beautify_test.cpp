#include "features/beautify/xml_beautify.h"
#include "foundation/xml.h"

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

// The tree as one line per element: depth, name, attributes and the text without the blanks
// and line breaks around it (the indentation the beautifier changes).
void Flatten(VFC_XML& P_XML, int P_IDEPTH, std::vector<std::string>& P_OUT) {
    for (bool b = P_XML.MoveFirst(); b; b = P_XML.MoveNext()) {
        VFC_XMLITEM* it = P_XML.XMLItem();
        std::string sa = std::to_string(P_IDEPTH) + " <" + it->saName;
        for (bool a = it->ATTRXDL->MoveFirst(); a; a = it->ATTRXDL->MoveNext()) {
            sa += " " + it->ATTRXDL->Item_saName() + "=\"" + it->ATTRXDL->Item_saValue() + "\"";
        }
        sa += ">" + std::string(it->bCDATA ? "CDATA:" : "") + saStripBlanks(it->saValue);
        P_OUT.push_back(sa);
        if (it->Children() != nullptr) {
            Flatten(*it->Children(), P_IDEPTH + 1, P_OUT);
        }
    }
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
    EXPECT_TRUE(xml.bParseXML(P_SAXML.substr(iFirstElement(P_SAXML)))) << xml.saLastError;
    std::vector<std::string> out;
    Flatten(xml, 0, out);
    return out;
}

// Files that the editor's own dependencies install, and one of the repository's samples.
const char* const kRealFiles[] = {
    "/usr/share/xml/polkit-1/catalog.xml",
    "/etc/fonts/fonts.conf",
    VESKO_TEST_DATA "/samples/config.xml",
};

} // namespace

// Each real file either re-indents into a document that reads back as the same tree, with
// the tree's indentation, or is refused with the reader's error and no text.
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TBeautifyOutcome r = BeautifyXMLDocument(c.text, c.bUnsaved, c.linebreak);
        ASSERT_EQ(r.bReplace, c.bReplace);
        EXPECT_EQ(c.bReplace ? r.saText : r.saCaption, c.result);
    }
    EXPECT_EQ(BeautifyXMLDocument("<a/>", true, "\n").saMessage,
              "Our code beautifier routines are not integrated  with the UNDO subsystem. Please "
              "save your work first so that you can  use the File->Revert option if the results "
              "are not satisfactory.");
}
