// Letters whose case the editor switches where they lie: the control lays the lines out again
// as it would lay out the new text, though it is not told of the change itself.
#include "platform/editor/vare_editor.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <string>

namespace {

using B = QsciScintillaBase;

// An editor wrapping words in a proportional font, where capitals are wider than small letters.
void ShowWrapping(VareEditor& P_SE, const std::string& P_SATEXT) {
    P_SE.SendScintilla(B::SCI_STYLESETFONT, static_cast<unsigned long>(B::STYLE_DEFAULT),
                       "DejaVu Sans");
    P_SE.SendScintilla(B::SCI_STYLESETSIZE, static_cast<unsigned long>(B::STYLE_DEFAULT), 12L);
    P_SE.SendScintilla(B::SCI_STYLECLEARALL);
    P_SE.SendScintilla(B::SCI_SETWRAPMODE, static_cast<unsigned long>(B::SC_WRAP_WORD));
    P_SE.resize(300, 400);
    P_SE.show();
    P_SE.SetText(P_SATEXT);
}

void Settle(VareEditor& P_SE) {
    for (int i = 0; i < 3; ++i) {
        P_SE.viewport()->repaint();
        QApplication::processEvents();
    }
}

long iWraps(VareEditor& P_SE, unsigned long P_ILINE) {
    return P_SE.SendScintilla(B::SCI_WRAPCOUNT, P_ILINE);
}

TEST(EditorInPlace, ConvertedLinesWrapAsTheNewTextDoes) {
    std::string saLine;
    for (int i = 0; i < 40; ++i) {
        saLine += "iiii llll ";
    }
    const std::string saSmall = saLine + "\n" + saLine + "\n" + saLine;
    std::string saCapitals = saSmall;
    for (char& c : saCapitals) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    VareEditor fresh;
    ShowWrapping(fresh, saCapitals);
    Settle(fresh);
    VareEditor se;
    ShowWrapping(se, saSmall);
    Settle(se);
    const long iSmallWraps = iWraps(se, 1);
    ASSERT_NE(iSmallWraps, iWraps(fresh, 1)) << "capitals must wrap otherwise for this test";

    ASSERT_TRUE(se.ConvertCase(0, static_cast<int64_t>(saSmall.size()), true));
    Settle(se);
    ASSERT_EQ(se.Text(), saCapitals);
    for (unsigned long iLine : {0UL, 1UL, 2UL}) {
        EXPECT_EQ(iWraps(se, iLine), iWraps(fresh, iLine)) << "line " << iLine;
    }
    se.undo();
    Settle(se);
    ASSERT_EQ(se.Text(), saSmall);
    EXPECT_EQ(iWraps(se, 1), iSmallWraps);
}

} // namespace
