// The options dialog's node tables: what each node reaches, the trees per language and the
// conversions between controls and settings.
#include "features/options/choice_lists.h"
#include "features/options/option_nodes.h"
#include "settings/editor_options.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Throws when the caption is missing, so a renamed node fails the test instead of being skipped.
const TOptNode& EditorNode(const std::string& P_SACAPTION) {
    for (const TOptNode& n : EditorNodes()) {
        if (n.saCaption == P_SACAPTION) {
            return n;
        }
    }
    throw std::runtime_error("no node " + P_SACAPTION);
}

// Searches the language's tree for the child under the named section and resolves its tag through
// SyntaxNode.
const TOptNode& SyntaxChild(const std::string& P_SALANG, const std::string& P_SASECTION,
                            const std::string& P_SACHILD) {
    for (const TSyntaxSection& s : SyntaxTree(P_SALANG)) {
        for (const TSyntaxChild& c : s.Children) {
            if (s.saCaption == P_SASECTION && c.saCaption == P_SACHILD) {
                const TOptNode* node = SyntaxNode(c.iTag);
                EXPECT_NE(node, nullptr) << P_SACHILD;
                return *node;
            }
        }
    }
    throw std::runtime_error("no node " + P_SACHILD);
}

// The address an item reaches, as a number, for comparing targets.
const void* Address(const TOptTarget& P_T) {
    return std::visit([](auto* p) -> const void* { return p; }, P_T);
}

// Each item must reach a distinct field lying inside the one TQXEditorOptions object, between &o
// and &o + 1. Editor nodes get a null language owner, so they must not reach language options.
TEST(EditorTree, TwentyNineNodesEachReachingItsOwnFields) {
    TQXEditorOptions o;
    const TOptOwners owners{&o, nullptr};
    ASSERT_EQ(EditorNodes().size(), 29u);
    std::set<const void*> seen;
    for (const TOptNode& n : EditorNodes()) {
        for (const TOptItem& item : n.Items) {
            const void* p = Address(item.Field(owners));
            EXPECT_TRUE(seen.insert(p).second) << n.saCaption << " / " << item.saCaption;
            // Every field lies inside the options object.
            EXPECT_GE(p, static_cast<const void*>(&o));
            EXPECT_LT(p, static_cast<const void*>(&o + 1));
        }
    }
}

// Samples of the 39 switches, checked against flags in both Options and Options2.
TEST(EditorTree, OptionsListHoldsThirtyNineSwitchesWithTheirOwnFlags) {
    TQXEditorOptions o;
    const TOptNode& n = EditorNode("Options");
    ASSERT_EQ(n.Items.size(), 39u);
    struct Case {
        const char* caption;
        bool* flag;
    } cases[] = {{"No Caret", &o.Options.NoCaret},
                 {"Convert Spaces To Tabs", &o.Options.SpacesToTabs},
                 {"[TAB] Indents", &o.Options.TabIndent},
                 {"Auto Hide Cursor", &o.Options2.AutoHideCursor},
                 {"Caret Skips Selection", &o.Options2.CaretSkipsSelection}};
    for (const Case& c : cases) {
        bool found = false;
        for (const TOptItem& item : n.Items) {
            if (item.saCaption == c.caption) {
                found = true;
                EXPECT_EQ(Address(item.Field({&o, nullptr})), c.flag) << c.caption;
            }
        }
        EXPECT_TRUE(found) << c.caption;
    }
}

// Every language, including the unknown "abc", gets the same three sections in this order, and
// every child's tag resolves. Tag 0 resolves to nothing.
TEST(SyntaxTree, EveryChildOfEveryLanguageIsBound) {
    for (const char* lang : {"PAS", "FPC", "CPP", "JAVA", "PERL", "HTML", "XML", "LFM", "SH", "CSS",
                             "PHP", "TEX", "SQL", "PYTHON", "BAS", "abc"}) {
        const std::vector<TSyntaxSection> tree = SyntaxTree(lang);
        ASSERT_EQ(tree.size(), 3u);
        EXPECT_EQ(tree[0].saCaption, "Colors and Attributes");
        EXPECT_EQ(tree[1].saCaption, "External Commands");
        EXPECT_EQ(tree[2].saCaption, "Syntax Properies");
        for (const TSyntaxSection& s : tree) {
            for (const TSyntaxChild& c : s.Children) {
                EXPECT_NE(SyntaxNode(c.iTag), nullptr) << lang << " " << c.saCaption;
            }
        }
    }
    EXPECT_EQ(SyntaxNode(0), nullptr);
}

// Only language options are supplied, so each address below must fall inside that TQXLangOptions.
TEST(SyntaxTree, SameCaptionDifferentSettings) {
    TQXLangOptions l("X", "");
    const TOptOwners owners{nullptr, &l};
    auto first = [&](const TOptNode& P_N) { return Address(P_N.Items[0].Field(owners)); };
    // An attribute node's first item is its background colour.
    EXPECT_EQ(first(SyntaxChild("HTML", "Colors and Attributes", "Text")), &l.TextAttri.Background);
    EXPECT_EQ(first(SyntaxChild("HTML", "Colors and Attributes", "Undefined Key")),
              &l.UnDefKeyAttri.Background);
    const TOptNode& user3 = SyntaxChild("HTML", "External Commands", "User3");
    EXPECT_EQ(Address(user3.Items[0].Field(owners)), &l.User3Name);
    EXPECT_EQ(Address(user3.Items[1].Field(owners)), &l.User3Command);
    EXPECT_EQ(first(SyntaxChild("HTML", "External Commands", "User4")), &l.User4Name);
    // The configurable highlighter has "Comments" twice: a colour and the comment styles.
    const TOptNode& colour = SyntaxChild("ABC", "Colors and Attributes", "Comments");
    const TOptNode& styles = SyntaxChild("ABC", "Syntax Properies", "Comments");
    EXPECT_EQ(colour.ePanel, TOptPanel::Attri);
    EXPECT_EQ(first(colour), &l.CommentAttri.Background);
    EXPECT_EQ(styles.ePanel, TOptPanel::CheckList);
    EXPECT_EQ(first(styles), &l.Comments.AnsiStyle);
}

// A number field stores 0 for non-numeric text. A 16-bit field keeps 65537 as 1, that is, modulo
// 65536. Word lists split on spaces and line breaks, drop empty words and are written back one
// word per line. Empty text clears the list, "default" stores an empty font name, and plain text
// is stored verbatim.
TEST(Conversions, NumbersWordsAndFontNames) {
    int32_t i = 5;
    int16_t narrow = 0;
    StoreFieldText(TOptKind::Number, &i, "abc");
    EXPECT_EQ(i, 0);
    StoreFieldText(TOptKind::Number, &i, "12");
    EXPECT_EQ(i, 12);
    EXPECT_EQ(saFieldText(TOptKind::Number, &i), "12");
    StoreFieldText(TOptKind::Number, &narrow, "65537");
    EXPECT_EQ(narrow, 1);

    TQXWordList words;
    VFC_XDL* list = &words;
    StoreFieldText(TOptKind::Words, list, "begin  end\r\nwhile\n");
    ASSERT_EQ(words.iItems, 3);
    EXPECT_EQ(saFieldText(TOptKind::Words, list), "begin\nend\nwhile\n");
    StoreFieldText(TOptKind::Words, list, "");
    EXPECT_EQ(words.iItems, 0);

    std::string name = "Mono";
    StoreFieldText(TOptKind::FontName, &name, "default");
    EXPECT_EQ(name, "");
    StoreFieldText(TOptKind::Text, &name, " as typed ");
    EXPECT_EQ(name, " as typed ");
}

// Both tables are sorted by name: 19 character sets ending at value 163, and 22 cursors starting
// with crAppStart at -19.
TEST(ChoiceLists, DecoratedNamesSortedWithTheirValues) {
    const TQXEnumTable charsets = OptCharSets();
    ASSERT_EQ(charsets.size(), 19u);
    EXPECT_STREQ(charsets.front().saName, "ANSI_CHARSET");
    EXPECT_STREQ(charsets.back().saName, "VIETNAMESE_CHARSET");
    EXPECT_EQ(charsets.back().iValue, 163);
    const TQXEnumTable cursors = OptCursors();
    ASSERT_EQ(cursors.size(), 22u);
    EXPECT_STREQ(cursors.front().saName, "crAppStart");
    EXPECT_EQ(cursors.front().iValue, -19);
    EXPECT_STREQ(cursors.back().saName, "crVSplit");
}

} // namespace
