// File/Print: the document's lines in the editor's font, page after page.
#include "app/dialogs/dialog_hooks.h"
#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "features/documents/print_layout.h"
#include "platform/editor/vare_editor.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The font of the editor's default text style.
QFont EditorFont(VareEditor& P_SE) {
    // The buffer starts zeroed and SCI_STYLEGETFONT writes the face name of STYLE_DEFAULT into it,
    // so the name read back ends in a NUL.
    char name[256] = {};
    P_SE.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, QsciScintillaBase::STYLE_DEFAULT, name);
    QFont f(QString::fromLatin1(name));
    const long size =
        P_SE.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, QsciScintillaBase::STYLE_DEFAULT);
    // A size of zero or less falls back to 10 points.
    f.setPointSize(size > 0 ? static_cast<int>(size) : 10);
    // The TypeWriter hint lets Qt pick a monospace face when the named family is not installed.
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

} // namespace

bool TfrmEditor::bEditor_Print() {
    // The printer is made once and kept, so the choices made in the dialog carry over to the next
    // print.
    if (!PVT_Printer) {
        PVT_Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    QPrinter& printer = *PVT_Printer;
    // A printDialog hook replaces the modal dialog, and returning false cancels just as rejecting
    // the dialog does.
    if (DialogHooks().printDialog) {
        if (!DialogHooks().printDialog(printer)) {
            return false;
        }
    } else {
        QPrintDialog PrintDialog1(&printer, this);
        if (PrintDialog1.exec() != QDialog::Accepted) {
            return false;
        }
    }
    QPainter canvas;
    if (!canvas.begin(&printer)) {
        ShowMessageDialog(this, "Print", "Unable to start the print job.");
        return false;
    }
    // The font and metrics take the printer as their device, so point sizes resolve at the
    // printer's resolution.
    const QFont font(EditorFont(*SE), &printer);
    canvas.setFont(font);
    const QFontMetrics fm(font, &printer);
    // The line height is the box of "Gg" (ascender and descender) plus 2 units of gap.
    const int h = fm.boundingRect("Gg").height() + 2;
    // The 25-unit margin of a 96-dpi canvas, at the printer's resolution.
    const int margin = 25 * printer.resolution() / 96;
    // The paint rectangle is in device pixels at the printer's resolution, the same units as h and
    // margin; at 600 dpi the margin is 25*600/96 = 156.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int64_t perPage = iLinesPerPage(page.height(), h, margin);
    const int32_t lines = SE->LineCount();
    for (int32_t i = 0; i < lines; ++i) {
        const TPrintPlacement at = PrintPlacement(i, perPage, h, margin);
        if (i > 0 && at.i8Y == margin) {
            printer.newPage();
        }
        // Each line is drawn into a single row between the margins, with its tabs expanded.
        canvas.drawText(QRect(margin, static_cast<int>(at.i8Y), page.width() - 2 * margin, h),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextSingleLine,
                        qsFromBytes(SE->Line(i)));
    }
    canvas.end();
    return true;
}
