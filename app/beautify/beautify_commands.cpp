/*
 * Menu handlers for the Beautify items. The XML one passes the editor's text, its changed flag and
 * its line-break bytes to BeautifyXMLDocument, then acts on the outcome.
 */
#include "app/beautify/beautify_commands.h"

#include "app/dialogs/frmyesno.h"
#include "app/window/frmeditor.h"
#include "features/beautify/xml_beautify.h"
#include "platform/editor/line_breaks.h"
#include "platform/editor/vare_editor.h"

void mnuBea_XMLClick(TfrmEditor& P_FRM) {
    const TBeautifyOutcome r =
        BeautifyXMLDocument(P_FRM.SE->Text(), P_FRM.QazVare->FileChanged(),
                            LineBreakBytes(static_cast<TLineBreak>(P_FRM.SE->EolStyle())));
    // Either all the text is replaced or the outcome's caption and message are shown, never both.
    if (r.bReplace) {
        P_FRM.SE->ReplaceAllText(r.saText);
    } else {
        ShowMessageDialog(&P_FRM, r.saCaption, r.saMessage, "Ok");
    }
}

void mnuBea_SQLClick(TfrmEditor& P_FRM) {
    ShowMessageDialog(&P_FRM, gsaSQLBeautifierCaption, gsaSQLBeautifierText, "Ok");
}
