// Documents too large to load at once or to highlight: the first part shown while the rest is
// read on a second thread, Escape cancelling, keys typed meanwhile, the highlighting limit and
// its note, saving byte for byte and moving a document between editors without copying it.
#include "app/window/frmeditor.h"
#include "foundation/strings.h"
#include "platform/editor/vare_editor.h"
#include "platform/highlighters/highlighters.h"
#include "settings/editor_options.h"
#include "tests/support/app/app_support.h"
#include "tests/support/app/window_fixture.h"
#include "tests/support/files.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QWheelEvent>
#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using B = QsciScintillaBase;

// About 6 MB of C with every kind of line break, a NUL byte and bytes that are not UTF-8, so
// that the load takes several chunks and a save shows any byte that changed.
std::string BigCText() {
    std::string sa = "int first_line;\n";
    for (int i = 0; i < 120000; ++i) {
        sa += "int f" + std::to_string(i) + "(void) { return " + std::to_string(i) + "; }";
        sa += i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r";
        if (i % 10007 == 0) {
            sa += std::string("\0\xff\xfe\xc3", 4) + "\r\n";
        }
    }
    return sa;
}

class LargeDocuments : public WindowTest {
protected:
    // Opens P_SAPATH through File/Open in the active window; P_DURING runs once the load shows
    // its first progress.
    void Open(const std::string& P_SAPATH, const std::function<void()>& P_DURING = {}) {
        std::vector<QMetaObject::Connection> watched;
        bool bRan = false;
        for (VareEditor* se : frm.LanguageEditors) {
            watched.push_back(
                QObject::connect(se, &VareEditor::LoadProgress, [&](int64_t, int64_t) {
                    if (P_DURING && !bRan) {
                        bRan = true;
                        // The window gets the activation back from the file dialog (here
                        // nobody gives it back by itself) as the load runs, and the user
                        // types into it.
                        ShowActive(frm);
                        P_DURING();
                    }
                }));
        }
        ShowActive(frm);
        WindowTest::Open(P_SAPATH);
        for (const auto& c : watched) {
            QObject::disconnect(c);
        }
        EXPECT_EQ(bRan, static_cast<bool>(P_DURING)) << "the load showed no progress";
    }

    // Queues key presses and releases on the focus widget, as the window system delivers them.
    static void PostKeys(const std::vector<std::pair<int, QString>>& P_KEYS) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        for (const auto& [key, text] : P_KEYS) {
            QCoreApplication::postEvent(focus,
                                        new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
            QCoreApplication::postEvent(
                focus, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
        }
    }

    // One notch of the mouse wheel, down, over P_SE's text.
    static void WheelDown(VareEditor& P_SE) {
        const QPointF pt(20, 20);
        QWheelEvent ev(pt, P_SE.viewport()->mapToGlobal(pt), QPoint(), QPoint(0, -120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(P_SE.viewport(), &ev);
    }

    QLabel* Note() const { return frm.findChild<QLabel*>("lblHighlightOff"); }

    // The style of each byte of P_SE's first P_ILEN bytes after the editor has styled them.
    static std::string Styles(VareEditor& P_SE, long P_ILEN) {
        P_SE.SendScintilla(B::SCI_COLOURISE, 0UL, P_ILEN);
        std::string sa;
        for (long i = 0; i < P_ILEN; ++i) {
            sa += static_cast<char>(
                P_SE.SendScintilla(B::SCI_GETSTYLEAT, static_cast<unsigned long>(i)));
        }
        return sa;
    }
};

TEST_F(LargeDocuments, EscapeCancelsTheLoadAndLeavesAnEmptyUnnamedDocument) {
    Open(scratch.Write("a.cpp", "int kept;\n"));
    const std::string big = scratch.Write("big.cpp", BigCText());
    Open(big, [] { PostKeys({{Qt::Key_Escape, ""}}); });
    EXPECT_EQ(frm.SE->GetTextLen(), 0);
    EXPECT_EQ(frm.QazVare->saFileName, "");
    EXPECT_FALSE(frm.QazVare->FileChanged());
    EXPECT_FALSE(frm.SE->Modified());
    EXPECT_EQ(frm.windowTitle(), "No Name");
    EXPECT_TRUE(script.Seen.empty()) << "a cancel is no error";
    for (VareEditor* se : frm.LanguageEditors) {
        EXPECT_EQ(se->GetTextLen(), 0) << se->objectName().toStdString();
    }
    // Nothing of the cancelled load comes later, and the window works on.
    QApplication::processEvents();
    EXPECT_EQ(frm.SE->GetTextLen(), 0);
    TypeText(frm, "new");
    EXPECT_TRUE(frm.SE->Text() == "new");
}

TEST_F(LargeDocuments, KeysTypedDuringTheLoadLandAtTheCaretAfterIt) {
    const std::string text = BigCText();
    const std::string big = scratch.Write("big.cpp", text);
    Open(big, [] { PostKeys({{Qt::Key_A, "a"}, {Qt::Key_B, "b"}, {Qt::Key_Return, "\r"}}); });
    QApplication::processEvents();
    const std::string saBreak(LineBreakBytes(static_cast<TLineBreak>(frm.SE->EolStyle())));
    EXPECT_TRUE(frm.SE->Text() == "ab" + saBreak + text) << frm.SE->Text().substr(0, 40);
    EXPECT_TRUE(frm.QazVare->FileChanged());
    EXPECT_EQ(saCurrentEditorName(frm), "SECPP");
    for (VareEditor* se : frm.LanguageEditors) {
        if (se != frm.SE) {
            EXPECT_EQ(se->GetTextLen(), 0) << se->objectName().toStdString();
        }
    }
}

TEST_F(LargeDocuments, TheFirstScreenScrollsUntilTheRestIsLoaded) {
    const std::string big = scratch.Write("big.cpp", BigCText());
    long iTopLine = -1;
    std::vector<QMetaObject::Connection> watched;
    for (VareEditor* se : frm.LanguageEditors) {
        // Reported once the rest is read, before it replaces what is shown.
        watched.push_back(QObject::connect(
            se, &VareEditor::LoadProgress, [&, se](int64_t P_DONE, int64_t P_TOTAL) {
                if (P_DONE < P_TOTAL || iTopLine >= 0) {
                    return;
                }
                WheelDown(*se);
                iTopLine = se->SendScintilla(B::SCI_GETFIRSTVISIBLELINE);
            }));
    }
    ShowActive(frm);
    WindowTest::Open(big);
    for (const auto& c : watched) {
        QObject::disconnect(c);
    }
    EXPECT_GT(iTopLine, 0);
}

TEST_F(LargeDocuments, WhatFollowsTheScreenIsStyledInTheBackground) {
    EditorOptions->HighlightLimitMB = 0;
    std::string text;
    for (int i = 0; i < 6000; ++i) {
        text += "int f" + std::to_string(i) + "(void) { return " + std::to_string(i) + "; }\n";
    }
    Open(scratch.Write("many.cpp", text));
    const long iLen = frm.SE->SendScintilla(B::SCI_GETLENGTH);
    QElapsedTimer clock;
    clock.start();
    while (frm.SE->SendScintilla(B::SCI_GETENDSTYLED) < iLen && clock.elapsed() < 60'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_EQ(frm.SE->SendScintilla(B::SCI_GETENDSTYLED), iLen);
    // The last line's keyword has the style of the first line's, which is not the default.
    const auto styleAt = [&](size_t P_U) {
        return frm.SE->SendScintilla(B::SCI_GETSTYLEAT, static_cast<unsigned long>(P_U));
    };
    const size_t uLastLine = text.rfind("int f");
    EXPECT_NE(styleAt(0), styleAt(3));
    EXPECT_EQ(styleAt(uLastLine), styleAt(0));
    EXPECT_EQ(styleAt(uLastLine + 3), styleAt(3));
}

// About 3 MB of C whose lines open and close blocks, comments over two lines and preprocessor
// lines: fold levels and states that the lexer carries from line to line.
std::string BlockCText() {
    std::string sa;
    for (int i = 0; i < 30000; ++i) {
        const std::string n = std::to_string(i);
        sa += "#define N" + n + " " + n + "\nint f" + n + "(int a) {\n    /* a comment\n" +
              "       over lines */\n    return a * N" + n + "; // done\n}\n";
    }
    return sa;
}

// Each byte of P_SE's text followed by its style.
std::string StyledText(VareEditor& P_SE) {
    // The control's text range (Sci_TextRange).
    struct {
        long iMin;
        long iMax;
        char* lpText;
    } range{0, static_cast<long>(P_SE.GetTextLen()), nullptr};
    std::string sa(2 * static_cast<size_t>(range.iMax) + 2, '\0');
    range.lpText = sa.data();
    P_SE.SendScintilla(B::SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
    return sa;
}

std::vector<long> FoldLevels(VareEditor& P_SE) {
    std::vector<long> a;
    for (long l = 0; l < P_SE.SendScintilla(B::SCI_GETLINECOUNT); ++l) {
        a.push_back(P_SE.SendScintilla(B::SCI_GETFOLDLEVEL, static_cast<unsigned long>(l)));
    }
    return a;
}

// A large file styled in the background, with an edit at its top while that runs, ends with the
// styles and fold levels that styling the same text at once gives.
TEST_F(LargeDocuments, BackgroundStylingEndsAsStylingAtOnceWithAnEditDuringIt) {
    Open(scratch.Write("blocks.cpp", BlockCText()));
    const auto endStyled = [&] { return frm.SE->SendScintilla(B::SCI_GETENDSTYLED); };
    QElapsedTimer clock;
    clock.start();
    while (endStyled() < 200'000 && clock.elapsed() < 60'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_LT(endStyled(), frm.SE->GetTextLen()) << "the styling ended before the edit";
    // An unclosed block from line 2 on: every later line's fold level changes.
    frm.SE->ReplaceRange(frm.SE->SendScintilla(B::SCI_POSITIONFROMLINE, 1UL) + 1,
                         frm.SE->SendScintilla(B::SCI_POSITIONFROMLINE, 1UL) + 1, "{\n");
    while (endStyled() < frm.SE->GetTextLen() && clock.elapsed() < 120'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_EQ(endStyled(), frm.SE->GetTextLen());

    VareEditor atOnce;
    InstallHighlighter(atOnce, "CPP");
    atOnce.SetText(frm.SE->Text());
    atOnce.SendScintilla(B::SCI_COLOURISE, 0UL, -1L);
    const std::string saStyled = StyledText(*frm.SE);
    const std::string saExpected = StyledText(atOnce);
    EXPECT_EQ(saStyled.size(), saExpected.size());
    const auto mismatch =
        std::mismatch(saStyled.begin(), saStyled.end(), saExpected.begin(), saExpected.end());
    EXPECT_TRUE(mismatch.first == saStyled.end())
        << "first difference at byte " << (mismatch.first - saStyled.begin()) / 2;
    EXPECT_TRUE(FoldLevels(*frm.SE) == FoldLevels(atOnce));
    // The lexer's work shows: keywords, comments and block levels differ from the default.
    EXPECT_NE(atOnce.SendScintilla(B::SCI_GETSTYLEAT, 0UL), 0);
    EXPECT_NE(FoldLevels(atOnce)[3], FoldLevels(atOnce)[0]);
}

struct LimitCase {
    const char* name;
    int32_t iLimitMB;
    bool bOff;
};

class HighlightLimit : public LargeDocuments, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(HighlightLimit, AboveTheLimitTheWindowSaysHighlightingIsOff) {
    EditorOptions->HighlightLimitMB = GetParam().iLimitMB;
    Open(scratch.Write("big.cpp", BigCText()));
    ASSERT_EQ(frm.SE->GetTextLen(), static_cast<int64_t>(BigCText().size()));
    EXPECT_EQ(frm.SE->bHighlightingOff(), GetParam().bOff);
    ASSERT_NE(Note(), nullptr);
    EXPECT_EQ(Note()->isVisible(), GetParam().bOff);
    if (GetParam().bOff) {
        EXPECT_EQ(Note()->text().toStdString(), "Highlighting off: file larger than 1 MB");
    }
    // "int" is a keyword: styled as one only with highlighting on.
    const std::string styles = Styles(*frm.SE, 3);
    EXPECT_EQ(styles == std::string(3, '\0'), GetParam().bOff);
    // New brings a highlighted document back, and the note goes.
    ASSERT_TRUE(frm.bEditor_FileNew());
    EXPECT_FALSE(frm.SE->bHighlightingOff());
    EXPECT_FALSE(Note()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Limits, HighlightLimit,
                         ::testing::Values(LimitCase{"Above", 1, true},
                                           LimitCase{"Below", 64, false},
                                           LimitCase{"NoLimit", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LargeDocuments, PlainDocumentSavesByteForByteBeforeAndAfterAnEditAtLineOne) {
    EditorOptions->HighlightLimitMB = 1;
    const std::string text = BigCText();
    const std::string path = scratch.Write("big.cpp", text);
    Open(path);
    ASSERT_TRUE(frm.SE->bHighlightingOff());
    // Unedited: the very bytes read.
    ASSERT_TRUE(frm.bEditor_FileSave());
    EXPECT_TRUE(saReadRaw(path) == text);
    // Typed at the top, where the control's gap then is: both sides written in order.
    TypeText(frm, "x");
    PressKey(frm, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(frm.QazVare->FileChanged());
    EXPECT_TRUE(saReadRaw(path) == "x" + text);
}

TEST_F(LargeDocuments, KeysAndACloseRequestDuringASaveWaitForTheWrittenFile) {
    const std::string text = BigCText();
    const std::string path = scratch.Write("big.cpp", text);
    Open(path);
    TypeText(frm, "x");
    // Pending when the save begins: they reach the window while it paints during the write.
    PostKeys({{Qt::Key_A, "a"}, {Qt::Key_B, "b"}});
    QCoreApplication::postEvent(&frm, new QCloseEvent);
    ASSERT_TRUE(frm.bEditor_FileSave());
    // The file holds the document as it was when saved; the keys come after it, in order.
    EXPECT_TRUE(saReadRaw(path) == "x" + text);
    QApplication::processEvents();
    EXPECT_TRUE(frm.SE->Text() == "xab" + text) << frm.SE->Text().substr(0, 40);
    EXPECT_TRUE(frm.QazVare->FileChanged());
    // The close request was refused, not asked about.
    EXPECT_TRUE(frm.isVisible());
    EXPECT_TRUE(script.Seen.empty());
}

TEST_F(LargeDocuments, SaveAsUnderAnotherLanguageMovesTheDocumentWithItsHistory) {
    // How each highlighter styles the text when it opens it.
    Open(scratch.Write("ref.pas", "begin int x;\n"));
    const std::string pascal = Styles(*frm.SE, 5);
    Open(scratch.Write("small.cpp", "int x;\n"));
    TypeText(frm, "begin ");
    const std::string cpp = Styles(*frm.SE, 5);
    ASSERT_NE(pascal, cpp);
    VareEditor* before = frm.SE;
    script.FileAnswers.push_back(scratch.File("moved.pas"));
    ASSERT_TRUE(frm.bEditor_FileSaveAs());
    EXPECT_EQ(saCurrentEditorName(frm), "SEFPC");
    EXPECT_EQ(before->GetTextLen(), 0);
    EXPECT_EQ(frm.SE->Text(), "begin int x;\n");
    EXPECT_FALSE(frm.QazVare->FileChanged());
    // The Free Pascal highlighter styles the moved document, not the C++ lexer that styled it
    // before (the lexer belongs to the document and comes along unless set again).
    EXPECT_EQ(Styles(*frm.SE, 5), pascal);
    // The typing is still undoable in the new editor.
    PressKey(frm, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(frm.SE->Text(), "begin int x;\n");
    EXPECT_TRUE(frm.SE->Text().ends_with("int x;\n"));
}

} // namespace
