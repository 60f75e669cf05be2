// Printing to a PDF file through the print seam.
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Pages of a PDF as Qt writes it: one "/Type /Page" object per page.
int iPdfPages(const std::string& P_SAPDF) {
    static const QRegularExpression page("/Type\\s*/Page(?!s)");
    int n = 0;
    auto it = page.globalMatch(QString::fromLatin1(P_SAPDF.data(), P_SAPDF.size()));
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

class Print : public WindowTest {
protected:
    std::string pdf = scratch.File("out.pdf");

    void PrintTo() {
        DialogHooks().printDialog = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
        ASSERT_TRUE(frm.bEditor_Print());
    }

    std::string Lines(int P_IN) {
        std::string s;
        for (int i = 1; i <= P_IN; ++i) {
            s += "line " + std::to_string(i) + (i < P_IN ? "\n" : "");
        }
        return s;
    }
};

TEST_F(Print, CancelledDialogPrintsNothing) {
    DialogHooks().printDialog = [](QPrinter&) { return false; };
    EXPECT_FALSE(frm.bEditor_Print());
    EXPECT_TRUE(saReadRaw(pdf).empty());
}

TEST_F(Print, AShortDocumentFitsOnePage) {
    frm.SE->SetText(Lines(10));
    PrintTo();
    EXPECT_EQ(iPdfPages(saReadRaw(pdf)), 1);
}

TEST_F(Print, ALongDocumentContinuesOnFurtherPages) {
    // A4 in a 10-point font holds well under 200 lines a page.
    frm.SE->SetText(Lines(60));
    PrintTo();
    const int pages60 = iPdfPages(saReadRaw(pdf));
    frm.SE->SetText(Lines(600));
    PrintTo();
    const int pages600 = iPdfPages(saReadRaw(pdf));
    EXPECT_GE(pages60, 1);
    EXPECT_GE(pages600, 4);
    // Ten times the lines, about ten times the pages: none are lost or wasted.
    EXPECT_GE(pages600, 10 * pages60 - 10);
    EXPECT_LE(pages600, 10 * pages60);
}

} // namespace
