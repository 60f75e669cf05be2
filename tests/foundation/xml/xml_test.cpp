/*
 * Tests for VFC_XML parsing and writing. bParseXML builds a tree of VFC_XMLITEM entries in which
 * each item's Children() is a nested VFC_XML, and it reports failure through its return value and
 * saLastError. The tests also check limits on nesting depth (256), on the count of elements and
 * attributes, and on document size. saXML renders a tree back to text, indented by nest level or
 * on one line. With bKeepContent set, text, comments, CDATA and instructions become child items of
 * their own. Dump flattens a tree into one string so that cases compare whole trees.
 */
#include "foundation/tokenizer.h"
#include "foundation/xml.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Compact picture of a tree: name, [attributes], ="value" (or =CDATA"value"), (children);
// elements separated by ";". With bParentValues false, values of elements with children are
// left out.
std::string Dump(VFC_XML* xml, bool bParentValues = true) {
    std::string sa;
    for (bool b = xml->MoveFirst(); b; b = xml->MoveNext()) {
        const VFC_XMLITEM* it = xml->XMLItem();
        if (!sa.empty()) {
            sa += ";";
        }
        sa += it->saName;
        // Attributes are comma separated; iNN greater than 1 marks every attribute after the
        // first.
        if (it->ATTRXDL->iItems > 0) {
            sa += "[";
            for (bool a = it->ATTRXDL->MoveFirst(); a; a = it->ATTRXDL->MoveNext()) {
                sa += (it->ATTRXDL->iNN > 1 ? "," : "") + it->ATTRXDL->Item_saName() + "=" +
                      it->ATTRXDL->Item_saValue();
            }
            sa += "]";
        }
        // An item with no children may have a null Children() or an empty list, so both are
        // checked.
        const bool bKids = it->Children() != nullptr && it->Children()->iItems > 0;
        // Passing false leaves out the whitespace values that parents collect between children,
        // because those change across a write-and-parse round trip.
        if (!it->saValue.empty() && (bParentValues || !bKids)) {
            sa += std::string(it->bCDATA ? "=CDATA\"" : "=\"") + it->saValue + "\"";
        }
        if (bKids) {
            sa += "(" + Dump(it->Children(), bParentValues) + ")";
        }
    }
    return sa;
}

// Nested(2) gives "<e><e>x</e></e>".
std::string Nested(int depth) {
    std::string sa;
    for (int i = 0; i < depth; ++i) {
        sa += "<e>";
    }
    sa += "x";
    for (int i = 0; i < depth; ++i) {
        sa += "</e>";
    }
    return sa;
}

struct ParseCase {
    const char* name;
    std::string doc;
    bool bOk;
    // An empty string expects no error, and a non-empty one must match saLastError exactly.
    std::string tree; // "*": too large to spell out, checked separately
    std::string error;
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, BuildsTreeOrReportsError) {
    const ParseCase& c = GetParam();
    VFC_XML xml;
    EXPECT_EQ(xml.bParseXML(c.doc), c.bOk);
    EXPECT_EQ(xml.saLastError, c.error);
    if (c.tree != "*") {
        // The tree is compared even when parsing fails, because whatever was built before the
        // failure stays in the list.
        EXPECT_EQ(Dump(&xml), c.tree);
    }
}

// Worked examples from the table. "<a><b></a>" fails because b is never closed, and the error
// names the innermost open node and its nest level. In "<a>x<!-- c -->y</a>" the last text run,
// "y", becomes the value. In "<a b c=\"1\"></a>", a name without "=" gets an empty value, and the
// bare "=" is read as an attribute name. A DOCTYPE is read as an element, and its entity is left
// unresolved, so "&e;" stays literal text.
INSTANTIATE_TEST_SUITE_P(
    Xml, ParseTest,
    ::testing::Values(
        ParseCase{"Text", "<a>x</a>", true, "a=\"x\"", ""},
        ParseCase{"Attributes", "<a b=\"1 &amp; 2\" c=\"x\" />", true, "a[b=1 & 2,c=x]", ""},
        ParseCase{"AttributeWithoutEquals", "<a b c=\"1\"></a>", true, "a[b=,==]", ""},
        ParseCase{"AttributeSelfCloseAfterName", "<a b />", true, "a[b=]", ""},
        ParseCase{"AttributeEqualsAtEnd", "<a b=></a>", true, "a[b=]", ""},
        ParseCase{"SelfCloseAfterQuotedValue", "<a b=\"1\"/><z/>", true, "a[b=1]", ""},
        ParseCase{"Children", "<a><b>1</b><c /></a>", true, "a(b=\"1\";c)", ""},
        ParseCase{"ChildrenOnLines", "<a>\n  <b>1</b>\n  <c />\n</a>\n", true,
                  "a=\"  \"(b=\"1\";c)", ""},
        ParseCase{"CrLfGivesCrValue", "<a>\r\n<b>1</b>\r\n</a>", true, "a=\"\r\"(b=\"1\")", ""},
        ParseCase{"Deep", "<a><b><c><d>4</d></c></b></a>", true, "a(b(c(d=\"4\")))", ""},
        ParseCase{"ChildUnclosed", "<a><b></a>", false, "a(b)",
                  "Unclosed Node. Line:1 Node we are in:a Nest:1"},
        ParseCase{"InnermostUnclosedReported", "<a>\n<b>\n<c>\n", false, "a(b(c))",
                  "Unclosed Node. Line:4 Node we are in:c Nest:3"},
        ParseCase{"LinesCounted", "<a>\n<b>1</b>\n", false, "a(b=\"1\")",
                  "Unclosed Node. Line:3 Node we are in:a Nest:1"},
        ParseCase{"SelfClosingWithoutBlank", "<a><br/><c d/></a>", true, "a(br;c[d=])", ""},
        ParseCase{"SlashInsideQuotedValue", "<a b=\"x/\">1</a>", true, "a[b=x/]=\"1\"", ""},
        // A final "/" closes the tag only when it is no part of an unquoted value.
        ParseCase{"UnquotedValueEndsInSlash", "<a href=/docs/>x</a>", true, "a[href=/docs/]=\"x\"",
                  ""},
        ParseCase{"UnquotedSlashValueKeepsSiblings", "<r><a href=/docs/>x</a><b/></r>", true,
                  "r(a[href=/docs/]=\"x\";b)", ""},
        ParseCase{"UnquotedValueOfOneSlash", "<a b=/>x</a>", true, "a[b=/]=\"x\"", ""},
        ParseCase{"SlashAfterEqualsAndBlankIsValue", "<a b= />x</a>", true, "a[b=/]=\"x\"", ""},
        ParseCase{"UnquotedSlashValueBeforeBlank", "<a b=c/ >x</a>", true, "a[b=c/]=\"x\"", ""},
        ParseCase{"SlashAfterUnquotedValueAndBlank", "<a b=1 />", true, "a[b=1]", ""},
        ParseCase{"SlashAfterNameFollowingValue", "<a b=1 c/>", true, "a[b=1,c=]", ""},
        ParseCase{"SlashAfterPassedOverToken", "<a b c/>", true, "a[b=]", ""},
        ParseCase{"DoubleSlashAtEndIsNoAttribute", "<a b=\"1\" //>", true, "a[b=1]", ""},
        ParseCase{"SlashAfterQuotedValueWithSlash", "<a b=\"x/\"/>", true, "a[b=x/]", ""},
        ParseCase{"CData", "<a><![CDATA[x<y]]></a>", true, "a=CDATA\"x<y\"", ""},
        ParseCase{"TextAfterCDataIsNotCData", "<a><![CDATA[x]]>\ty</a>", true, "a=\"y\"", ""},
        ParseCase{"Declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<a>1</a>", true,
                  "a=\"1\"", ""},
        ParseCase{"OtherDeclarationFails", "<?xml version=\"1.0\"?><a>1</a>", false, "",
                  "201004191354 - Invalid XML Encoding: <?xml version=\"1.0\"?>"},
        ParseCase{"QuestionTagLaterIsElement", "<a>\n<?pi x?/></a>", true, "a(?pi[x?=])", ""},
        ParseCase{"Empty", "", false, "",
                  "201004191552 - VFC_XML Parsing Error - Unable to tokenize:"},
        ParseCase{"LoneOpenBracket", "<", false, "",
                  "201004191552 - VFC_XML Parsing Error - Unable to tokenize:<"},
        ParseCase{"NamesNotMatched", "<a><b>1</a></b>", true, "a(b=\"1\")", ""},
        ParseCase{"OnlyFirstTopLevel", "<a/><b/>", true, "a", ""},
        ParseCase{"StrayClosingTagEndsParse", "</x><a/>", true, "", ""},
        ParseCase{"TextOutsideIgnored", "hello\t<a>1</a>", true, "a=\"1\"", ""},
        ParseCase{"LastTextRunWins", "<a>x<!-- c -->y</a>", true, "a=\"y\"", ""},
        ParseCase{"CommentTextIsValue", "<a>x<!-- c --></a>", true, "a=\" c \"", ""},
        ParseCase{"BlankTagIgnored", "<a><>x< ></a>", true, "a=\"x\"", ""},
        ParseCase{"Entities", "<a t=\"&quot;&#09;\">&lt;&amp;&unknown;&#65;</a>", true,
                  "a[t=\"\t]=\"<&&unknown;&#65;\"", ""},
        ParseCase{"NoExternalEntities",
                  "<!DOCTYPE d [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", false,
                  "!DOCTYPE[d=,e=]=\"]>\"(a=\"&e;\")",
                  "Unclosed Node. Line:1 Node we are in:!DOCTYPE Nest:1"},
        ParseCase{"DepthLimitKept", Nested(256), true, "*", ""},
        ParseCase{"DepthLimitExceeded", Nested(257), false, "*",
                  "202501150001 - VFC_XML Parsing Error - Elements nested deeper than 256 "
                  "levels. Line:1"}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    std::string doc;
    int32_t iMaxNodes;
    std::string error; // empty: parses
};

class NodeLimitTest : public ::testing::TestWithParam<LimitCase> {};

// Elements and attributes count alike against the limit; the error names the line reached.
TEST_P(NodeLimitTest, RefusesTreesBeyondTheLimit) {
    const LimitCase& c = GetParam();
    VFC_XML xml;
    // Each new VFC_XML starts with the default limit.
    EXPECT_EQ(xml.iMaxNodes, VFC_XML::iDefaultMaxNodes);
    xml.iMaxNodes = c.iMaxNodes;
    EXPECT_EQ(xml.bParseXML(c.doc), c.error.empty());
    EXPECT_EQ(xml.saLastError, c.error);
    // The count starts again with every parse.
    VFC_XML again;
    again.iMaxNodes = c.iMaxNodes;
    // Parsing into xml a second time must succeed or fail just as a fresh object does, which shows
    // that the count restarts on every parse even though items from the first parse remain.
    EXPECT_EQ(again.bParseXML(c.doc), xml.bParseXML(c.doc));
}

INSTANTIATE_TEST_SUITE_P(
    Xml, NodeLimitTest,
    ::testing::Values(
        LimitCase{"ElementsAtLimit", "<r><e/><e/></r>", 3, ""},
        LimitCase{"ElementsBeyond", "<r><e/><e/></r>", 2,
                  "202501150003 - VFC_XML Parsing Error - More than 2 elements and attributes. "
                  "Line:1"},
        LimitCase{"AttributesAtLimit", "<r a=\"1\" b=\"2\"/>", 3, ""},
        LimitCase{"AttributesBeyond", "<r a=\"1\" b=\"2\"/>", 2,
                  "202501150003 - VFC_XML Parsing Error - More than 2 elements and attributes. "
                  "Line:1"},
        LimitCase{"LineOfTheExcess", "<r>\n<e/>\n<e x=\"1\"/>\n</r>", 3,
                  "202501150003 - VFC_XML Parsing Error - More than 3 elements and attributes. "
                  "Line:3"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// A value of /proc/self/status in kB, -1 where it cannot be read.
int64_t i8StatusKB(const std::string& key) {
    // Status lines look like "VmRSS:   1234 kB". stoll skips the blanks and stops at " kB". If the
    // file cannot be opened, the loop never runs and -1 results.
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::stoll(line.substr(key.size()));
        }
    }
    return -1;
}

// Every line break is a token; the parse must not hold them all at once. 2 MiB of line breaks
// once took about 500 MB.
TEST(Xml, LineBreaksInOneElementTakeBoundedMemory) {
    std::string doc = "<a>";
    // 2^20 pairs of "\r\n" make 2 MiB of line breaks inside a single element.
    for (int i = 0; i < (1 << 20); ++i) {
        doc += "\r\n";
    }
    doc += "\t<b>";
    // On Linux, writing 5 to clear_refs resets the peak resident size reported as VmHWM, so the
    // peak read later reflects only this parse. If the write fails, the stream's state is false
    // and the test is skipped.
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
    reset.close();
    const int64_t i8Before = i8StatusKB("VmRSS:");
    if (!reset || i8Before < 0) {
        GTEST_SKIP() << "the peak memory of this process cannot be measured";
    }
    VFC_XML xml;
    EXPECT_FALSE(xml.bParseXML(doc));
    EXPECT_EQ(xml.saLastError, "Unclosed Node. Line:1048577 Node we are in:b Nest:2");
    const int64_t i8Peak = i8StatusKB("VmHWM:");
    // The document is 2 MiB; the parser keeps a copy of it and a batch of tokens.
    EXPECT_LT(i8Peak - i8Before, 32 * 1024) << "peak grew by " << (i8Peak - i8Before) << " kB";
    ASSERT_TRUE(xml.MoveFirst());
    // The tab just before <b> is a's last text run, so it becomes a's value.
    EXPECT_EQ(xml.XMLItem()->saValue, "\t");
}

// The nested cases above are too large to spell out; their depth is checked here.
TEST(Xml, DepthLimitTreeShape) {
    VFC_XML ok;
    ASSERT_TRUE(ok.bParseXML(Nested(256)));
    int depth = 0;
    VFC_XML* level = &ok;
    // Follows the first child at each level until an item has no children, which counts the depth
    // of the tree.
    while (level != nullptr && level->MoveFirst()) {
        ++depth;
        EXPECT_EQ(level->XMLItem()->saName, "e");
        level = level->XMLItem()->Children();
    }
    EXPECT_EQ(depth, 256);

    VFC_XML deep;
    // Far deeper input is still refused with the depth error and not run to exhaustion.
    EXPECT_FALSE(deep.bParseXML(Nested(100000)));
    EXPECT_NE(deep.saLastError.find("nested deeper than 256"), std::string::npos);
}

TEST(Xml, OversizedDocumentRefused) {
    VFC_XML xml;
    // By the expected message the limit is 268435456 bytes. One byte more is refused before any
    // item is added.
    const std::string doc(VFC_XML::iMaxDocumentBytes + 1, ' ');
    EXPECT_FALSE(xml.bParseXML(doc));
    EXPECT_EQ(xml.saLastError, "202501150002 - VFC_XML Parsing Error - Document of 268435457 "
                               "bytes exceeds the limit of 268435456 bytes.");
    EXPECT_EQ(xml.iItems, 0);
}

TEST(Xml, ErrorClearedByNextParse) {
    VFC_XML xml;
    EXPECT_FALSE(xml.bParseXML(""));
    EXPECT_FALSE(xml.saLastError.empty());
    // A successful parse clears the error left by the failed one.
    EXPECT_TRUE(xml.bParseXML("<a/>"));
    EXPECT_TRUE(xml.saLastError.empty());
}

TEST(Xml, ExistingItemsStayAndCursorReturns) {
    VFC_XML xml;
    ASSERT_TRUE(xml.AppendItem_saName("x"));
    ASSERT_TRUE(xml.AppendItem_saName("y"));
    ASSERT_TRUE(xml.FoundNth(1));
    // Parsed elements are appended after the existing items, and the cursor goes back to the item
    // it was on, item 1.
    ASSERT_TRUE(xml.bParseXML("<a>1</a>"));
    EXPECT_EQ(xml.iItems, 3);
    EXPECT_EQ(xml.iNN, 1);
    EXPECT_EQ(Dump(&xml), "x;y;a=\"1\"");
}

TEST(Xml, LineCounterFromParseNode) {
    VFC_TOKENIZER tk;
    // Configures the tokenizer like kXmlDoc in the tokenizer tests: line-break characters as
    // separators and the three pairs in the same order, so bParseNode sees the token stream it
    // expects.
    tk.saSeparators = "\r\n\t";
    tk.QuotesXDL->AppendItem_QuotePair("<![CDATA[", "]]>");
    tk.QuotesXDL->AppendItem_QuotePair("<!--", "-->");
    tk.QuotesXDL->AppendItem_QuotePair("<", ">");
    ASSERT_GT(tk.Tokenize("<a>\n<b>1</b>\n</a>"), 0);
    ASSERT_TRUE(tk.MoveFirst());
    VFC_XML xml;
    int32_t i4Line = 1;
    bool bOk = true;
    // i4Line is updated in place. Starting at 1, the two "\n" tokens bring it to 3. The last
    // argument is the nest level of the first element.
    EXPECT_TRUE(xml.bParseNode(tk, i4Line, bOk, &xml, 1));
    EXPECT_TRUE(bOk);
    EXPECT_EQ(i4Line, 3);
    EXPECT_EQ(Dump(&xml), "a(b=\"1\")");
}

struct WriteCase {
    const char* name;
    std::string doc;
    bool bOnlyCurrent;
    // Nest n indents by 2 * (n - 1) spaces and each child level adds 1, so nest 3 gives four
    // spaces. With -1 the output has no line breaks.
    int32_t iNest;
    std::string expected;
};

class WriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteTest, RendersText) {
    const WriteCase& c = GetParam();
    VFC_XML xml;
    ASSERT_TRUE(xml.bParseXML(c.doc)) << xml.saLastError;
    // The parse must succeed before the written text means anything, hence the ASSERT and the
    // printed error.
    EXPECT_EQ(xml.saXML(c.bOnlyCurrent, c.iNest), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Xml, WriteTest,
    ::testing::Values(
        WriteCase{"Text", "<a>x</a>", false, 1, "<a>x</a>\r\n"},
        WriteCase{"Attributes", "<a b=\"1 &amp; 2\" c=\"x\" />", false, 1,
                  "<a b=\"1 &amp; 2\" c=\"x\" />\r\n"},
        WriteCase{"Tree", "<root><a>1</a><b><c /></b></root>", false, 1,
                  "<root>\r\n  <a>1</a>\r\n  <b>\r\n    <c />\r\n</b>\r\n</root>\r\n"},
        WriteCase{"OneLine", "<root><a>1</a><b><c /></b></root>", false, -1,
                  "<root><a>1</a><b><c /></b></root>"},
        WriteCase{"NestZeroIndentsChildrenOnly", "<root><a>1</a></root>", false, 0,
                  "<root><a>1</a>\r\n</root>"},
        WriteCase{"DeeperStart", "<a>1</a>", false, 3, "    <a>1</a>\r\n"},
        WriteCase{"CData", "<a><![CDATA[x<y]]></a>", false, 1, "<a><![CDATA[x<y]]></a>\r\n"},
        WriteCase{"EscapedValue", "<a>&lt;&quot;&amp;</a>", false, 1, "<a>&lt;&quot;&amp;</a>\r\n"},
        WriteCase{"ValueAndChildren", "<a>v<b /></a>", false, 1, "<a>v\r\n  <b />\r\n</a>\r\n"},
        WriteCase{"CurrentOnly", "<a>v</a>", true, 2, "  <a>v</a>\r\n"}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

struct KeepCase {
    const char* name;
    std::string doc;
    std::string written;
};

class KeepContentTest : public ::testing::TestWithParam<KeepCase> {};

// Parses with bKeepContent set and writes back with saXML's defaults.
std::string saKeptAndWritten(const std::string& P_SADOC) {
    VFC_XML xml;
    xml.bKeepContent = true;
    EXPECT_TRUE(xml.bParseXML(P_SADOC)) << xml.saLastError;
    return xml.saXML();
}

// Kept content is written back in its place, and what is written reads back to the same text.
TEST_P(KeepContentTest, WritesContentInPlaceAndSettlesAtOnce) {
    const KeepCase& c = GetParam();
    const std::string w = saKeptAndWritten(c.doc);
    EXPECT_EQ(w, c.written);
    // Writing, parsing and writing again must give the same text, so one round already reaches a
    // fixed point.
    EXPECT_EQ(saKeptAndWritten(w), w);
}

// IndentationLeftOut shows that whitespace-only runs between children are not kept. LoneTextWhole
// shows that an element whose only content is text keeps it inline, line break included.
// AfterTheElement keeps the comment and instruction after the first top-level element but drops
// the second element and all that follows it.
INSTANTIATE_TEST_SUITE_P(
    Xml, KeepContentTest,
    ::testing::Values(KeepCase{"CommentBeforeChild", "<a><!-- c --><b/></a>",
                               "<a>\r\n  <!-- c -->\r\n  <b />\r\n</a>\r\n"},
                      KeepCase{"CommentAlone", "<a><!--c--></a>", "<a>\r\n  <!--c-->\r\n</a>\r\n"},
                      KeepCase{"MixedText", "<p>Hello <b>x</b> world &amp; more</p>",
                               "<p>\r\n  Hello\r\n  <b>x</b>\r\n  world &amp; more\r\n</p>\r\n"},
                      KeepCase{"IndentationLeftOut", "<a>\n\t<b>1</b>\r\n  <!--c-->\n</a>",
                               "<a>\r\n  <b>1</b>\r\n  <!--c-->\r\n</a>\r\n"},
                      KeepCase{"Instruction", "<a><?pi x y?><b/></a>",
                               "<a>\r\n  <?pi x y?>\r\n  <b />\r\n</a>\r\n"},
                      KeepCase{"CDataAmongChildren", "<a>\n <![CDATA[x<y]]>\n <b/></a>",
                               "<a>\r\n  <![CDATA[x<y]]>\r\n  <b />\r\n</a>\r\n"},
                      KeepCase{"LoneTextWhole", "<a>line1\nline2 &amp; 3</a>",
                               "<a>line1\nline2 &amp; 3</a>\r\n"},
                      KeepCase{"LoneBlanks", "<a><b>  </b></a>", "<a>\r\n  <b>  </b>\r\n</a>\r\n"},
                      KeepCase{"AfterTheElement", "<a/>\n<!-- end -->\n<?pi?>\n<b/><!--x-->",
                               "<a />\r\n<!-- end -->\r\n<?pi?>\r\n"},
                      KeepCase{"Deeper", "<a><b><!--c--><c>t</c></b></a>",
                               "<a>\r\n  <b>\r\n    <!--c-->\r\n    <c>t</c>\r\n</b>\r\n</a>\r\n"}),
    [](const ::testing::TestParamInfo<KeepCase>& info) { return std::string(info.param.name); });

// The kept items themselves: kinds and un-escaped text, the element's own value left empty.
TEST(Xml, KeptContentItems) {
    VFC_XML xml;
    xml.bKeepContent = true;
    ASSERT_TRUE(xml.bParseXML("<a>x &lt;\n y<!--c--><![CDATA[&]]><?p?><b/></a>"));
    ASSERT_TRUE(xml.MoveFirst());
    EXPECT_EQ(xml.XMLItem()->saValue, "");
    VFC_XML* kids = xml.XMLItem()->Children();
    ASSERT_NE(kids, nullptr);
    std::vector<std::string> seen;
    for (bool b = kids->MoveFirst(); b; b = kids->MoveNext()) {
        const VFC_XMLITEM* it = kids->XMLItem();
        seen.push_back(std::to_string(static_cast<int>(it->Kind)) + (it->bCDATA ? "C" : "") + ":" +
                       it->saName + ":" + it->saValue);
    }
    // In these strings kind 0 is the element b, 1 is text, 2 is a comment and 3 is an instruction.
    // CDATA is a text item marked C, and "&lt;" has been turned into "<".
    EXPECT_EQ(seen, (std::vector<std::string>{"1:" + std::string(":x <\n y"), "2::c", "1C::&",
                                              "3::?p?", "0:b:"}));
}

TEST(Xml, EmptyListWritesNothing) {
    VFC_XML xml;
    // With no items there is nothing to write, whatever the arguments.
    EXPECT_EQ(xml.saXML(), "");
    EXPECT_EQ(xml.saXML(true, 1), "");
}

TEST(Xml, WritesCurrentElementOfALevel) {
    VFC_XML xml;
    ASSERT_TRUE(xml.bParseXML("<r><a>1</a><b>2</b><c>3</c></r>"));
    ASSERT_TRUE(xml.MoveFirst());
    VFC_XML* kids = xml.XMLItem()->Children();
    // The lookup finds b with a name given in another case. saXML(true, 1) then writes only that
    // current child, and the cursor stays on it.
    ASSERT_TRUE(kids->FoundItem_saName("B"));
    EXPECT_EQ(kids->saXML(true, 1), "<b>2</b>\r\n");
    EXPECT_EQ(kids->Item_saValue(), "2");
}

TEST(Xml, OwnOutputParsesAgainToTheSameTree) {
    const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                            "<update product=\"Vesko &amp; Co\" v='x'>\n"
                            "  <version major=\"1\" minor=\"2\" />\n"
                            "  <!-- notes -->\n"
                            "  <notes><![CDATA[a < b & c]]></notes>\n"
                            "  <list>\n"
                            "    <item id=\"1\">one &lt;1&gt;</item>\n"
                            "    <item id=\"2\">two</item>\n"
                            "    <empty />\n"
                            "  </list>\n"
                            "</update>\n";
    VFC_XML first;
    ASSERT_TRUE(first.bParseXML(doc)) << first.saLastError;
    const std::string w1 = first.saXML();
    VFC_XML second;
    // The first output must parse, and on failure the text is printed along with the error.
    ASSERT_TRUE(second.bParseXML(w1)) << second.saLastError << "\n" << w1;
    // The trees match once parent values are left out. v='x' keeps its single quotes as part of
    // the value, as the expected Dump shows.
    EXPECT_EQ(Dump(&second, false), Dump(&first, false));
    EXPECT_EQ(Dump(&first, false),
              "update[product=Vesko & Co,v='x'](version[major=1,minor=2];notes=CDATA\"a "
              "< b & c\";list(item[id=1]=\"one <1>\";item[id=2]=\"two\";empty))");
    // Whitespace between child elements lands in the parents' values, so the text settles
    // after one more round and stays the same from then on.
    const std::string w2 = second.saXML();
    VFC_XML third;
    ASSERT_TRUE(third.bParseXML(w2));
    EXPECT_EQ(third.saXML(), w2);

    VFC_XML oneLine;
    // One-line output adds no whitespace between children, so even the parents' values match the
    // first parse.
    ASSERT_TRUE(oneLine.bParseXML(first.saXML(false, -1)));
    EXPECT_EQ(Dump(&oneLine), Dump(&first));
}

TEST(Xml, ItemsAndClassNames) {
    VFC_XML xml;
    ASSERT_TRUE(xml.bParseXML("<a k=\"v\"><b/></a>"));
    EXPECT_EQ(xml.saClassName, "VFC_XML");
    ASSERT_TRUE(xml.MoveFirst());
    EXPECT_EQ(xml.XMLItem()->saClassName, "VFC_XMLITEM");
    // The first item gets UID 1. Item_lpPTR is non-null here because a holds its child list.
    EXPECT_EQ(xml.Item_UID(), 1);
    EXPECT_NE(xml.Item_lpPTR(), nullptr);
}

} // namespace
