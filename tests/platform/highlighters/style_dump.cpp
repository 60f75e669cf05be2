/*
 * Styles a text with whatever lexer the editor holds and turns the result into forms a test can
 * compare: raw style bytes, or a dump of {style}text runs that CompareGolden checks against a
 * golden file. Load replaces the whole document, so every styling call starts from the given text
 * alone. The text stays in the editor afterwards, so StyleBytes and StyleDump read whatever the
 * last styling call left.
 */
#include "tests/platform/highlighters/style_dump.h"

#include <Qsci/qscilexer.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using B = QsciScintillaBase;

void Load(QsciScintilla& e, const std::string& t) {
    e.SendScintilla(B::SCI_CLEARALL);
    // The explicit length also loads NUL bytes inside the text.
    e.SendScintilla(B::SCI_APPENDTEXT, static_cast<unsigned long>(t.size()), t.data());
}

// A style without a description is named by its number, so style 5 appears as "{5}".
std::string StyleName(QsciScintilla& e, int s) {
    QsciLexer* lx = e.lexer();
    const QString d = lx ? lx->description(s) : QString();
    return d.isEmpty() ? std::to_string(s) : d.toStdString();
}

} // namespace

void StyleWhole(QsciScintilla& P_EDITOR, const std::string& P_TEXT) {
    Load(P_EDITOR, P_TEXT);
    // An end of -1 asks Scintilla to style up to the document end.
    P_EDITOR.SendScintilla(B::SCI_COLOURISE, 0UL, -1L);
}

void StyleLineByLine(QsciScintilla& P_EDITOR, const std::string& P_TEXT) {
    Load(P_EDITOR, P_TEXT);
    const long lines = P_EDITOR.SendScintilla(B::SCI_GETLINECOUNT);
    for (long l = 0; l < lines; ++l) {
        const long from = P_EDITOR.SendScintilla(B::SCI_POSITIONFROMLINE, l);
        const long to = P_EDITOR.SendScintilla(B::SCI_GETLINEENDPOSITION, l) +
                        (l + 1 < lines ? P_EDITOR.SendScintilla(B::SCI_POSITIONFROMLINE, l + 1) -
                                             P_EDITOR.SendScintilla(B::SCI_GETLINEENDPOSITION, l)
                                       : 0);
        P_EDITOR.SendScintilla(B::SCI_COLOURISE, static_cast<unsigned long>(from), to);
    }
}

std::string StyleBytes(QsciScintilla& P_EDITOR) {
    const long len = P_EDITOR.SendScintilla(B::SCI_GETLENGTH);
    std::string out(static_cast<size_t>(len), '\0');
    for (long i = 0; i < len; ++i) {
        out[static_cast<size_t>(i)] =
            static_cast<char>(P_EDITOR.SendScintilla(B::SCI_GETSTYLEAT, i));
    }
    return out;
}

std::string StyleDump(QsciScintilla& P_EDITOR, bool P_BDROPCR) {
    const long len = P_EDITOR.SendScintilla(B::SCI_GETLENGTH);
    // The pointer is read only while the document stays unchanged.
    const auto* text =
        reinterpret_cast<const char*>(P_EDITOR.SendScintilla(B::SCI_GETCHARACTERPOINTER));
    std::string out;
    // -1 matches no style, so the first byte always opens a run.
    int last = -1;
    for (long i = 0; i < len; ++i) {
        // A skipped CR neither opens a run nor appears in the dump.
        if (P_BDROPCR && text[i] == '\r') {
            continue;
        }
        const int s = static_cast<int>(P_EDITOR.SendScintilla(B::SCI_GETSTYLEAT, i));
        if (s != last) {
            out += "{" + StyleName(P_EDITOR, s) + "}";
            last = s;
        }
        out += text[i];
    }
    return out;
}

std::string ReadFile(const std::string& P_SAPATH) {
    std::ifstream in(P_SAPATH, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string CompareGolden(const std::string& P_SAPATH, const std::string& P_SADUMP) {
    const std::string saNew = P_SAPATH + ".new";
    // Only the exact value "1" rewrites the golden file; any other value compares.
    const char* update = std::getenv("VESKO_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(P_SAPATH, std::ios::binary) << P_SADUMP;
        std::remove(saNew.c_str());
        return {};
    }
    const std::string golden = ReadFile(P_SAPATH);
    // A golden file that is missing or empty reads as empty and never counts as a match, even for
    // an empty dump.
    if (!golden.empty() && golden == P_SADUMP) {
        // A dump left by an earlier mismatch no longer tells anything.
        std::remove(saNew.c_str());
        return {};
    }
    std::ofstream(saNew, std::ios::binary) << P_SADUMP;
    if (golden.empty()) {
        return "missing golden file " + P_SAPATH + "; the dump is in " + saNew +
               " (review it and rename it, or run with VESKO_UPDATE_GOLDEN=1)";
    }
    size_t i = 0;
    // i ends at the first differing byte, or at the shorter length when one text is a prefix of
    // the other.
    while (i < golden.size() && i < P_SADUMP.size() && golden[i] == P_SADUMP[i]) {
        ++i;
    }
    // The window starts up to 60 bytes before the difference. A difference at byte 200 shows bytes
    // 140 to 259 of both texts; one at byte 30 shows bytes 0 to 119. substr cuts the window short
    // at the end of a text.
    const size_t from = i > 60 ? i - 60 : 0;
    return "styles differ from " + P_SAPATH + " at byte " + std::to_string(i) +
           "\n golden: " + golden.substr(from, 120) + "\n actual: " + P_SADUMP.substr(from, 120) +
           "\n whole dump: " + saNew + " (diff it against the golden file)";
}
