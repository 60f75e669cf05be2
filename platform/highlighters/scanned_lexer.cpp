#include "platform/highlighters/scanned_lexer.h"

#include "platform/editor/vare_editor.h"

#include <Qsci/qsciscintilla.h>
#include <string_view>

TScannedLexer::TScannedLexer(const THighlighterInfo& P_INFO, std::span<const TStyleName> P_STYLES,
                             QObject* P_PARENT)
    : QsciLexerCustom(P_PARENT), VareHighlighter(P_INFO), PVT_styles(P_STYLES) {}

QString TScannedLexer::description(int style) const {
    for (const TStyleName& s : PVT_styles) {
        if (s.iStyle == style) {
            return QString::fromLatin1(s.saDescription);
        }
    }
    return {};
}

void TScannedLexer::styleText(int start, int end) {
    QsciScintilla* ed = editor();
    // While attaching, Scintilla asks for the whole document; leave it to the painting and
    // the idle styling instead.
    if (ed == nullptr || PVT_bAttaching || end <= start) {
        return;
    }
    using B = QsciScintillaBase;
    const long docLen = ed->SendScintilla(B::SCI_GETLENGTH);
    const long len = end - start;
    // One byte more than asked tells whether a CR at the end is followed by an LF.
    const long fetch = end < docLen ? len + 1 : len;
    const char* text = nullptr;
    if (const auto* se = qobject_cast<const VareEditor*>(ed)) {
        // Read without moving the buffer's gap: a save may be writing the text meanwhile.
        text = se->RangeView(start, start + fetch, PVT_textBuf).data();
    } else {
        text = reinterpret_cast<const char*>(
            ed->SendScintilla(B::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), fetch));
    }
    if (text == nullptr) {
        return;
    }
    const std::string_view range(text, static_cast<size_t>(len));
    const int next = fetch > len ? static_cast<unsigned char>(text[len]) : -1;
    const long line = ed->SendScintilla(B::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    const int state = line > 0 ? static_cast<int>(ed->SendScintilla(
                                     B::SCI_GETLINESTATE, static_cast<unsigned long>(line - 1)))
                               : 0;
    PVT_styleBuf.resize(static_cast<size_t>(len));
    PVT_lineStates.clear();
    Scanner().Scan(range, next, state, PVT_styleBuf.data(), PVT_lineStates);
    // Storing a line state raises a modification event, so store only the changed ones.
    for (size_t k = 0; k < PVT_lineStates.size(); ++k) {
        const auto l = static_cast<unsigned long>(line + long(k));
        if (ed->SendScintilla(B::SCI_GETLINESTATE, l) != PVT_lineStates[k]) {
            ed->SendScintilla(B::SCI_SETLINESTATE, l, static_cast<long>(PVT_lineStates[k]));
        }
    }
    ed->SendScintilla(B::SCI_STARTSTYLING, static_cast<unsigned long>(start), 0x1F);
    ed->SendScintilla(B::SCI_SETSTYLINGEX, static_cast<unsigned long>(len),
                      reinterpret_cast<const char*>(PVT_styleBuf.data()));
}
