// Appending output piece by piece, and the document without styles that the output pane keeps.
#include "platform/editor/vare_editor.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Pieces of a few megabytes in all (the buffer grows several times on the way) with NUL and
// high bytes, and a CR LF pair split between two pieces.
std::vector<std::string> Pieces() {
    std::vector<std::string> pieces = {"\nfirst\0line\n"s, "\xff\xfe tail\r", "\nnext\r\n"};
    for (size_t i = 1; i <= 120; ++i) {
        pieces.push_back(std::string(i * 512, static_cast<char>('a' + i % 26)) + "\n");
    }
    return pieces;
}

struct AppendCase {
    const char* name;
    bool bUnstyled;
    bool bReadOnly;
};

class EditorAppendTest : public ::testing::TestWithParam<AppendCase> {
protected:
    void SetUp() override {
        se = std::make_unique<VareEditor>();
        if (GetParam().bUnstyled) {
            se->UseUnstyledDocument();
        }
        QObject::connect(se.get(), &VareEditor::Change, [this] { ++iChanges; });
    }
    std::unique_ptr<VareEditor> se;
    int iChanges = 0;
};

TEST_P(EditorAppendTest, PiecesLandExactlyAtTheEndAndTheCaretStays) {
    se->SetText("head\r");
    se->SelStart(3);
    se->SelEnd(4);
    se->ReadOnly(GetParam().bReadOnly);
    std::string saExpected = "head\r";
    for (const std::string& sa : Pieces()) {
        se->Append(sa);
        saExpected += sa;
    }
    EXPECT_TRUE(se->Text() == saExpected) << se->GetTextLen() << " bytes of " << saExpected.size();
    // "head\r" + "\n" and "tail\r" + "\n" each count as one line break.
    EXPECT_EQ(se->Line(0), "head");
    EXPECT_EQ(se->Line(2), "\xff\xfe tail");
    EXPECT_EQ(se->LineCount(), 4 + 120 + 1);
    EXPECT_EQ(se->SelStart(), 3);
    EXPECT_EQ(se->SelEnd(), 4);
    EXPECT_EQ(se->ReadOnly(), GetParam().bReadOnly);
    EXPECT_GT(iChanges, 0) << "appending is an edit";

    // Emptied, the control gives its buffer back; appending starts over from nothing.
    se->ClearAll();
    se->Append("again\n");
    se->Append(std::string(3u << 20, 'z'));
    EXPECT_TRUE(se->Text() == "again\n" + std::string(3u << 20, 'z'));
}

INSTANTIATE_TEST_SUITE_P(Documents, EditorAppendTest,
                         ::testing::Values(AppendCase{"Styled", false, false},
                                           AppendCase{"Unstyled", true, false},
                                           AppendCase{"UnstyledReadOnly", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditorUnstyled, NewDocumentKeepsNoStylesAndTheControlsSettings) {
    VareEditor se;
    se.SetText("old text");
    se.SendScintilla(QsciScintillaBase::SCI_SETEOLMODE, long{QsciScintillaBase::SC_EOL_CR});
    se.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
    se.ReadOnly(true);
    const long iCodePage = se.SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE);
    se.UseUnstyledDocument();
    EXPECT_EQ(se.Text(), "");
    EXPECT_EQ(se.SendScintilla(QsciScintillaBase::SCI_GETDOCUMENTOPTIONS) &
                  QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE,
              QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE);
    EXPECT_EQ(se.SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE), iCodePage);
    EXPECT_EQ(se.EolStyle(), QsciScintillaBase::SC_EOL_CR);
    EXPECT_EQ(se.SendScintilla(QsciScintillaBase::SCI_GETUNDOCOLLECTION), 0);
    EXPECT_TRUE(se.ReadOnly());

    // Text set on it reads back as it was; styling it stores nothing.
    se.ReadOnly(false);
    se.SetText("caf\xc3\xa9\r\nx");
    se.SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL);
    se.SendScintilla(QsciScintillaBase::SCI_SETSTYLING, 3UL, 5L);
    EXPECT_EQ(se.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1UL), 0);
    EXPECT_EQ(se.Text(), "caf\xc3\xa9\r\nx");
    EXPECT_EQ(se.LineCount(), 2);

    // A clearing, as before each compile's output, keeps it so.
    se.ClearAll();
    EXPECT_TRUE(se.bHighlightingOff());
}

} // namespace
