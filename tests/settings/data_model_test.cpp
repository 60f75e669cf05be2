// The settings tree: fresh values, Init and the deep copy.
#include "test_support.h"

#include <gtest/gtest.h>

namespace {
// A fresh language gets its own colours and bold for ObjectAttri and VariableAttri, a KeyAttri
// equal to a default TQXAttri, the 94 printable ASCII characters from '!' to '~' as identifier
// characters, and empty word lists.
TEST(LangOptions, FreshLanguage) {
    TQXLangOptions L("CPP", "C++");
    EXPECT_EQ(L.saName, "CPP");
    EXPECT_EQ(L.saValue, "C++");
    EXPECT_EQ(L.ObjectAttri.Foreground, 0x000080);
    EXPECT_TRUE(L.ObjectAttri.Style.Bold);
    EXPECT_EQ(L.VariableAttri.Foreground, 0x800080);
    EXPECT_TRUE(L.VariableAttri.Style.Bold);
    EXPECT_EQ(L.KeyAttri, TQXAttri());
    EXPECT_EQ(L.KeyAttri.Background, 0x1FFFFFFF);
    ASSERT_EQ(L.IdentifierChars.size(), 94u);
    EXPECT_EQ(L.IdentifierChars.front(), '!');
    EXPECT_EQ(L.IdentifierChars.back(), '~');
    EXPECT_EQ(L.UserCompile, "compile_command_here %1");
    EXPECT_EQ(L.UserRun, "%1");
    EXPECT_EQ(L.User2Name, "User &2");
    EXPECT_EQ(L.User4Command, "notepad %1");
    EXPECT_TRUE(L.SaveOnCompile);
    EXPECT_EQ(L.KeyWords.iItems, 0);
}

// A fresh root has no languages, extensions or default language; every other field shown starts at
// a fixed value the reader and Init rely on.
TEST(EditorOptions, FreshRoot) {
    TQXEditorOptions E;
    EXPECT_EQ(E.LangXDL.iItems, 0);
    EXPECT_EQ(E.ExtXDL.iItems, 0);
    EXPECT_EQ(E.saDefaultLang, "");
    EXPECT_EQ(E.BlockIndent, 2);
    EXPECT_EQ(E.BracketMatchColor.Background, clNoColor);
    EXPECT_TRUE(E.BracketMatchColor.Style.Bold);
    EXPECT_EQ(E.FoldedCodeColor.FrameColor, 0x808080);
    EXPECT_EQ(E.HighlightAllColor.Background, static_cast<int32_t>(0x8000000D));
    EXPECT_EQ(E.SelectedColor.Foreground, static_cast<int32_t>(0x8000000E));
    EXPECT_EQ(E.MouseLinkColor.Foreground, 0xFF0000);
    EXPECT_EQ(E.Gutter.Cursor, -4);
    EXPECT_EQ(E.Gutter.Color, static_cast<int32_t>(0x8000000F));
    EXPECT_EQ(E.Gutter.Width, 57);
    EXPECT_EQ(E.BookMarkOptions.XOffset, 12);
    EXPECT_EQ(E.ScrollBars, 3);
    EXPECT_EQ(E.RightEdgeColor, 0xC0C0C0);
    EXPECT_TRUE(E.Options.TrimTrailingSpaces);
    EXPECT_FALSE(E.Options.ScrollPastEOF);
    EXPECT_TRUE(E.Options2.OverwriteBlock);
}

// Init must empty both lists yet keep some fields; each field changed first tells whether Init
// resets or keeps it.
TEST(EditorOptions, InitEmptiesTheListsAndKeepsWhatItMustKeep) {
    TQXEditorOptions E;
    E.LoadDefaults();
    E.saDefaultLang = "CPP";
    E.Font.Name = "Mono";
    E.Gutter.Width = 99;
    E.Options.AltSetsColumnMode = true;
    E.Options2.PersistentBlock = true;
    E.BorderSpacing.Bottom = 7;
    E.BorderSpacing.Top = 5;
    E.TabWidth = 3;
    E.bColumnModeMsgRead = true;
    E.SelectedColor.Style.Italic = true;
    E.SelectedColor.Background = 0x123456;
    E.BracketMatchColor.Style.Bold = false;
    E.MouseLinkColor.StyleMask.Underline = true;

    E.Init();

    EXPECT_EQ(E.LangXDL.iItems, 0);
    EXPECT_EQ(E.ExtXDL.iItems, 0);
    // saDefaultLang, the font name, the gutter width, both option sets and BorderSpacing.Bottom
    // survive Init.
    EXPECT_EQ(E.saDefaultLang, "CPP");
    EXPECT_EQ(E.Font.Name, "Mono");
    EXPECT_EQ(E.Gutter.Width, 99);
    EXPECT_TRUE(E.Options.AltSetsColumnMode);
    EXPECT_TRUE(E.Options2.PersistentBlock);
    EXPECT_EQ(E.BorderSpacing.Bottom, 7);
    // Top is reset while Bottom beside it is kept, so BorderSpacing is not reset as a whole;
    // TabWidth goes back to 8 and the one-time flag to false.
    EXPECT_EQ(E.BorderSpacing.Top, 0);
    EXPECT_EQ(E.TabWidth, 8);
    EXPECT_FALSE(E.bColumnModeMsgRead);
    // Attributes get their colours back but keep flags the reset does not name.
    EXPECT_EQ(E.SelectedColor.Background, static_cast<int32_t>(0x8000000D));
    EXPECT_TRUE(E.SelectedColor.Style.Italic);
    // BracketMatchColor's bold is part of what the reset names and returns to true, while the
    // italic and underline set above survive.
    EXPECT_TRUE(E.BracketMatchColor.Style.Bold);
    EXPECT_TRUE(E.MouseLinkColor.StyleMask.Underline);
    // A second Init changes nothing more.
    const std::string saOnce = saDump(E);
    // Compares whole dumps, so any field the second reset still changes shows up as a difference.
    E.EmptyThisClassOfData();
    EXPECT_EQ(saDump(E), saOnce);
}

class CopyTest : public ::testing::Test {
protected:
    // Source starts from factory settings; CPP is made current so the desc and user setters apply
    // to its item, and a repeated keyword checks that the copy keeps duplicates.
    void SetUp() override {
        Source.LoadDefaults();
        Source.LangXDL.FoundItem_saName("CPP");
        Source.LangXDL.Item_saDesc("described");
        Source.LangXDL.Item_i8User(42);
        FindLang(Source, "CPP")->KeyWords.AppendItem_saName("int");
        FindLang(Source, "CPP")->KeyWords.AppendItem_saName("int");
        Source.bSpecialSNR = true;
        Source.Font.Size = 14;
        ASSERT_TRUE(Copy.bCopyEditorOptionsFrom(nullptr, Source));
    }
    TQXEditorOptions Source;
    TQXEditorOptions Copy;
};

// The dump covers every field and list order, and the word check shows duplicates are copied, not
// merged.
TEST_F(CopyTest, CopyEqualsTheSourceInEveryFieldAndOrder) {
    EXPECT_EQ(saDump(Copy), saDump(Source));
    EXPECT_EQ(Words(FindLang(Copy, "CPP")->KeyWords), (std::vector<std::string>{"int", "int"}));
}

TEST_F(CopyTest, TreesShareNothing) {
    // Walks both language lists in step; each pair of nodes must point at distinct option objects.
    for (const VFC_DLITEM *a = Source.LangXDL.lpFirst, *b = Copy.LangXDL.lpFirst; a && b;
         a = a->lpNext, b = b->lpNext) {
        EXPECT_NE(a->lpPTR, b->lpPTR);
    }
    // Snapshot of the copy, then the source is changed at every level: attributes, word lists,
    // list items, extensions and root fields.
    const std::string saCopy = saDump(Copy);
    FindLang(Source, "CPP")->KeyAttri.Foreground = 1;
    FindLang(Source, "CPP")->KeyAttri.Style.Italic = true;
    FindLang(Source, "HLSL")->Constants.DeleteAll();
    FindLang(Source, "DBP")->KeyWords.MoveFirst();
    FindLang(Source, "DBP")->KeyWords.Item_saName("changed");
    Source.LangXDL.MoveFirst();
    Source.LangXDL.Item_saValue("renamed");
    Source.ExtXDL.MoveFirst();
    Source.ExtXDL.Item_saName("XML");
    Source.SelectedColor.Style.Bold = true;
    Source.Font.Name = "Other";
    EXPECT_EQ(saDump(Copy), saCopy);
    // And the other way round: the copy can be emptied while the source lives on.
    Copy.Init();
    EXPECT_EQ(Source.LangXDL.iItems, 17);
    EXPECT_EQ(Words(FindLang(Source, "CPP")->KeyWords).size(), 2u);
}

// Copying into a tree that already holds 17 languages replaces them, leaving only MINE.
TEST_F(CopyTest, CopyOverAFilledTreeReplacesIt) {
    TQXEditorOptions Other;
    Other.LangXDL.AppendItem_saName_N_saValue("MINE", "Mine");
    Other.LangXDL.Item_lpPTR(new TQXLangOptions("MINE", ""));
    Other.ExtXDL.AppendItem_saName_N_saValue("MINE", "mine");
    ASSERT_TRUE(Copy.bCopyEditorOptionsFrom(nullptr, Other));
    EXPECT_EQ(saDump(Copy), saDump(Other));
    EXPECT_EQ(Copy.LangXDL.iItems, 1);
}
} // namespace
