/*
 * Builds the About text by filling in the version placeholders, and gathers the Status window's
 * values from the document state.
 */
#include "features/online/info_texts.h"

#include "features/documents/qazvare.h"
#include "foundation/strings.h"

std::string saAboutText(int32_t P_IVERSION, int32_t P_IREVISION) {
    std::string sa = "v[@VERSION@].[@REVISION@]\r\n\r\nA text editor for programmers\r\nby "
                     "Vesko, LLC\r\n\r\nWritten with Qt and QScintilla";
    // Each placeholder becomes a plain decimal number, so 0 and 67 give "v0.67".
    sa = saSNRStr(sa, "[@VERSION@]", std::to_string(P_IVERSION));
    return saSNRStr(sa, "[@REVISION@]", std::to_string(P_IREVISION));
}

TStatusValues StatusValues(const TQazVare& P_QAZVARE, const std::string& P_SAEDITORNAME) {
    TStatusValues r;
    r.saFilename = P_QAZVARE.saFileName.empty() ? "New Document" : P_QAZVARE.saFileName;
    r.saCurrentLang = P_QAZVARE.saCurrentLang;
    r.saSyntaxEditor = P_SAEDITORNAME;
    r.saChanges = saTrueFalse(P_QAZVARE.FileChanged());
    // -1 is the value before any compile and is shown as "None". Any other exit status is shown as
    // its number.
    r.saCompileStatus =
        P_QAZVARE.iCompileExitStatus == -1 ? "None" : std::to_string(P_QAZVARE.iCompileExitStatus);
    return r;
}
