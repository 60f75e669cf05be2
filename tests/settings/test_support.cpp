/*
 * Builds the settings test helpers: a scratch folder per object, splitting text at CR LF, a guard
 * that swaps the settings message sink, and a text dump of a TQXEditorOptions tree. The dump goes
 * through an unnamed-namespace Dumper that writes one "name=value" line per value into a string
 * stream. saDump walks the editor fields in a fixed order, then walks each language item and hands
 * that item's options to DumpLang. Because the line order never changes, two dumps compare as
 * plain strings, and a changed setting shows up as one differing line.
 */
#include "test_support.h"

#include <atomic>
#include <cstring>
#include <sstream>
#include <type_traits>
#include <unistd.h>

// The folder name joins the process id with a counter shared by every ScratchDir of the process,
// so the third folder made by process 4711 ends in _4711_2. remove_all first clears a folder left
// over from an earlier process that had the same id.
ScratchDir::ScratchDir() {
    static std::atomic<int> counter{0};
    Path = std::filesystem::temp_directory_path() /
           ("vesko_settings_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(Path);
    std::filesystem::create_directories(Path);
}

// Owner rights are added back before removal so that a folder whose rights were narrowed can still
// be listed and emptied. The error_code overloads report file system failures into ec instead of
// throwing.
ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(Path, ec);
}

// Splits only at CR LF pairs, so a lone LF or CR stays inside its line. A final CR LF adds no
// empty line, because the loop stops once iStart reaches the end: "a\r\nb\r\n" gives {"a","b"},
// "a\r\n\r\nb" gives {"a","","b"}, and an empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& P_SATEXT) {
    std::vector<std::string> lines;
    size_t iStart = 0;
    while (iStart < P_SATEXT.size()) {
        size_t iEnd = P_SATEXT.find("\r\n", iStart);
        if (iEnd == std::string::npos) {
            lines.push_back(P_SATEXT.substr(iStart));
            break;
        }
        lines.push_back(P_SATEXT.substr(iStart, iEnd - iStart));
        // Steps past both characters of the pair.
        iStart = iEnd + 2;
    }
    return lines;
}

// Installs a sink that appends each message to Messages, and keeps the sink it replaced. The
// lambda holds this, so the object must stay where it was made while its sink is installed.
CapturedMessages::CapturedMessages() {
    PVT_Previous = SetSettingsMessageSink(
        [this](const TQXSettingsMessage& P_MSG) { Messages.push_back(P_MSG); });
}

// Puts the replaced sink back, so nested captures unwind correctly only when they end in the
// reverse order of their start.
CapturedMessages::~CapturedMessages() {
    SetSettingsMessageSink(PVT_Previous);
}

namespace {
// Collects the dump: each helper turns one value or group of values into one or more "name=value"
// lines in Out, in call order.
class Dumper {
public:
    void Put(const std::string& P_SANAME, const std::string& P_SAVALUE) {
        Out << P_SANAME << '=' << P_SAVALUE << '\n';
    }
    // Integers print in decimal, and a bool reaches this overload through conversion to int64_t,
    // so true prints as 1.
    void Put(const std::string& P_SANAME, int64_t P_I8) { Put(P_SANAME, std::to_string(P_I8)); }
    // Prints four flag letters in a fixed order, with a dash for each flag that is off: bold and
    // underline only gives "B--U".
    void Style(const std::string& P_SANAME, const TQXStyle& P_STYLE) {
        Put(P_SANAME, std::string(P_STYLE.Bold ? "B" : "-") + (P_STYLE.Italic ? "I" : "-") +
                          (P_STYLE.StrikeOut ? "S" : "-") + (P_STYLE.Underline ? "U" : "-"));
    }
    // Writes five lines under one prefix, from KeyAttri.Background through KeyAttri.StyleMask for
    // a prefix of KeyAttri.
    void Attri(const std::string& P_SANAME, const TQXAttri& P_ATTRI) {
        Put(P_SANAME + ".Background", P_ATTRI.Background);
        Put(P_SANAME + ".Foreground", P_ATTRI.Foreground);
        Put(P_SANAME + ".FrameColor", P_ATTRI.FrameColor);
        Style(P_SANAME + ".Style", P_ATTRI.Style);
        Style(P_SANAME + ".StyleMask", P_ATTRI.StyleMask);
    }
    // Brackets each word so that word boundaries and empty words stay visible: the words if and
    // else give "[if][else]", and an empty list gives an empty value.
    void List(const std::string& P_SANAME, const VFC_XDL& P_LIST) {
        std::string sa;
        for (const std::string& w : Words(P_LIST)) {
            sa += "[" + w + "]";
        }
        Put(P_SANAME, sa);
    }
    std::ostringstream Out;
};

// The switch objects are nothing but booleans, so their bytes list every switch in order.
template <class T> std::string saSwitches(const T& P_SWITCHES) {
    // The assertion keeps the memcpy of the object's bytes well defined. Each byte becomes one
    // digit, so a struct of three bools true, false, true gives "101".
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &P_SWITCHES, sizeof(T));
    std::string sa;
    for (unsigned char b : bytes) {
        sa += b != 0 ? '1' : '0';
    }
    return sa;
}

// Every name gets the prefix P, such as "lang.cpp.". The order of calls is the order of lines, and
// it must be the same in both dumps being compared.
void DumpLang(Dumper& D, const std::string& P, const TQXLangOptions& L) {
    D.Put(P + "saName", L.saName);
    D.Put(P + "saValue", L.saValue);
    D.Put(P + "ActiveDot", L.ActiveDot);
    D.Attri(P + "CommentAttri", L.CommentAttri);
    const TQXComments& c = L.Comments;
    // The six comment-style flags become one string of digits, in the order Ansi, Asm, Bas, C,
    // Pas, VB.
    D.Put(P + "Comments", std::to_string(c.AnsiStyle) + std::to_string(c.AsmStyle) +
                              std::to_string(c.BasStyle) + std::to_string(c.CStyle) +
                              std::to_string(c.PasStyle) + std::to_string(c.VBStyle));
    D.Attri(P + "ConstantAttri", L.ConstantAttri);
    D.List(P + "Constants", L.Constants);
    D.Put(P + "DefaultFilter", L.DefaultFilter);
    D.Put(P + "DetectPreprocessor", L.DetectPreprocessor);
    D.Put(P + "DollarVariables", L.DollarVariables);
    D.Attri(P + "DotAttri", L.DotAttri);
    D.Put(P + "Entity", L.Entity);
    D.Attri(P + "EntityAttri", L.EntityAttri);
    D.Attri(P + "IdentifierAttri", L.IdentifierAttri);
    D.Put(P + "IdentifierChars", L.IdentifierChars);
    D.Attri(P + "KeyAttri", L.KeyAttri);
    D.List(P + "KeyWords", L.KeyWords);
    D.Put(P + "Markup", L.Markup);
    D.Attri(P + "NumberAttri", L.NumberAttri);
    D.Attri(P + "ObjectAttri", L.ObjectAttri);
    D.List(P + "Objects", L.Objects);
    D.Attri(P + "PreprocessorAttri", L.PreprocessorAttri);
    D.Attri(P + "SpaceAttri", L.SpaceAttri);
    D.Attri(P + "StringAttri", L.StringAttri);
    D.Put(P + "StringDelim", L.StringDelim);
    D.Attri(P + "SymbolAttri", L.SymbolAttri);
    D.Attri(P + "VariableAttri", L.VariableAttri);
    D.Put(P + "NestedComments", L.NestedComments);
    D.Attri(P + "DirectiveAttri", L.DirectiveAttri);
    D.Attri(P + "InvalidAttri", L.InvalidAttri);
    D.Attri(P + "DirectAttri", L.DirectAttri);
    D.Attri(P + "AsmAttri", L.AsmAttri);
    D.Attri(P + "DocumentAttri", L.DocumentAttri);
    D.Attri(P + "OperatorAttri", L.OperatorAttri);
    D.Attri(P + "PragmaAttri", L.PragmaAttri);
    D.Attri(P + "TextAttri", L.TextAttri);
    D.Attri(P + "UnDefKeyAttri", L.UnDefKeyAttri);
    D.Attri(P + "ValueAttri", L.ValueAttri);
    D.Attri(P + "AttributeAttri", L.AttributeAttri);
    D.Attri(P + "AttributeValueAttri", L.AttributeValueAttri);
    D.Attri(P + "CDATAAttri", L.CDATAAttri);
    D.Attri(P + "DocTypeAttri", L.DocTypeAttri);
    D.Attri(P + "ElementAttri", L.ElementAttri);
    D.Attri(P + "EntityRefAttri", L.EntityRefAttri);
    D.Attri(P + "NamespaceAttributeAttri", L.NamespaceAttributeAttri);
    D.Attri(P + "NamespaceAttributeValueAttri", L.NamespaceAttributeValueAttri);
    D.Attri(P + "ProcessingInstructionAttri", L.ProcessingInstructionAttri);
    D.Put(P + "WantBracesParsed", L.WantBracesParsed);
    D.Attri(P + "SecondKeyAttri", L.SecondKeyAttri);
    D.List(P + "SecondKeyWords", L.SecondKeyWords);
    D.Attri(P + "VarAttri", L.VarAttri);
    D.Attri(P + "InvalidSymbolAttri", L.InvalidSymbolAttri);
    D.Attri(P + "BraceAttri", L.BraceAttri);
    D.Attri(P + "BracketAttri", L.BracketAttri);
    D.Attri(P + "ControlSequenceAttri", L.ControlSequenceAttri);
    D.Attri(P + "MathModeAttri", L.MathModeAttri);
    D.Attri(P + "DataTypeAttri", L.DataTypeAttri);
    D.Attri(P + "DefaultPackageAttri", L.DefaultPackageAttri);
    D.Attri(P + "ExceptionAttri", L.ExceptionAttri);
    D.Attri(P + "FunctionAttri", L.FunctionAttri);
    D.Attri(P + "PLSQLAttri", L.PLSQLAttri);
    D.Put(P + "SQLDialect", L.SQLDialect);
    D.Attri(P + "SQLPlusAttri", L.SQLPlusAttri);
    D.Attri(P + "TableNameAttri", L.TableNameAttri);
    D.List(P + "TableNames", L.TableNames);
    D.Attri(P + "DocStringAttri", L.DocStringAttri);
    D.Attri(P + "FloatAttri", L.FloatAttri);
    D.Attri(P + "NonKeyAttri", L.NonKeyAttri);
    D.Attri(P + "OctalAttri", L.OctalAttri);
    D.Attri(P + "SystemAttri", L.SystemAttri);
    D.Attri(P + "HexAttri", L.HexAttri);
    D.Attri(P + "ErrorAttri", L.ErrorAttri);
    D.Put(P + "SaveOnCompile", L.SaveOnCompile);
    D.Put(P + "UserCompile", L.UserCompile);
    D.Put(P + "UserRun", L.UserRun);
    // Each user command prints as its name and its command joined by a bar.
    D.Put(P + "User1", L.User1Name + "|" + L.User1Command);
    D.Put(P + "User2", L.User2Name + "|" + L.User2Command);
    D.Put(P + "User3", L.User3Name + "|" + L.User3Command);
    D.Put(P + "User4", L.User4Name + "|" + L.User4Command);
    D.Put(P + "User5", L.User5Name + "|" + L.User5Command);
}
} // namespace

// Writes extension entries first, then the editor fields, then each language item followed by its
// options. Each list is walked from lpFirst along lpNext.
std::string saDump(const TQXEditorOptions& E, bool P_BWITHUIDS) {
    Dumper D;
    for (const VFC_DLITEM* p = E.ExtXDL.lpFirst; p != nullptr; p = p->lpNext) {
        const auto* item = static_cast<const VFC_XDLITEM*>(p);
        // The line is keyed by the item's saValue, with saName as the value.
        D.Put("ext." + item->saValue, item->saName);
    }
    D.Put("saDefaultLang", E.saDefaultLang);
    D.Put("BlockIndent", E.BlockIndent);
    const TQXBookmarkOptions& b = E.BookMarkOptions;
    // Three flags as digits, then the left margin and the offset separated by spaces, for example
    // "101 20 0".
    D.Put("BookMarkOptions", std::to_string(b.DrawBookmarksFirst) + std::to_string(b.EnableKeys) +
                                 std::to_string(b.GlyphsVisible) + " " +
                                 std::to_string(b.LeftMargin) + " " + std::to_string(b.XOffset));
    const TQXBorderSpacing& s = E.BorderSpacing;
    // Writes eight values, each as its own line under the same name, so the order of this list
    // decides which line carries which value. The casts give every entry one type, which the
    // braced list needs to deduce its element type.
    for (int32_t i : {s.Around, s.Bottom, int32_t(s.CellAlignHorizontal),
                      int32_t(s.CellAlignVertical), s.InnerBorder, s.Left, s.Right, s.Top}) {
        D.Put("BorderSpacing", i);
    }
    D.Put("BorderStyle", E.BorderStyle);
    D.Put("BracketHighlightStyle", E.BracketHighlightStyle);
    D.Attri("BracketMatchColor", E.BracketMatchColor);
    D.Put("Color", E.Color);
    D.Put("DefaultSelectionMode", E.DefaultSelectionMode);
    D.Put("ExtraCharSpacing", E.ExtraCharSpacing);
    D.Put("ExtraLineSpacing", E.ExtraLineSpacing);
    D.Attri("FoldedCodeColor", E.FoldedCodeColor);
    const TQXFont& f = E.Font;
    // Uses the same pattern for the font's numeric fields; the name and style follow as lines of
    // their own.
    for (int32_t i : {int32_t(f.CharSet), f.Color, f.Height, f.Orientation, int32_t(f.Pitch),
                      int32_t(f.Quality), f.Size}) {
        D.Put("Font", i);
    }
    D.Put("Font.Name", f.Name);
    D.Style("Font.Style", f.Style);
    const TQXGutter& g = E.Gutter;
    for (int32_t i : {int32_t(g.AutoSize), g.Color, int32_t(g.Cursor), g.LeftOffset, g.RightOffset,
                      int32_t(g.Visible), g.Width}) {
        D.Put("Gutter", i);
    }
    D.Put("HideSelection", E.HideSelection);
    D.Attri("HighlightAllColor", E.HighlightAllColor);
    D.Attri("IncrementColor", E.IncrementColor);
    D.Attri("LineHighlightColor", E.LineHighlightColor);
    D.Put("MaxLeftChar", E.MaxLeftChar);
    D.Put("MaxUndo", E.MaxUndo);
    D.Attri("MouseLinkColor", E.MouseLinkColor);
    // Each switch set is written as a digit string through saSwitches.
    D.Put("Options", saSwitches(E.Options));
    D.Put("Options2", saSwitches(E.Options2));
    D.Put("RightEdge", E.RightEdge);
    D.Put("RightEdgeColor", E.RightEdgeColor);
    D.Put("ScrollBars", E.ScrollBars);
    D.Attri("SelectedColor", E.SelectedColor);
    D.Put("TabWidth", E.TabWidth);
    D.Put("WantTabs", E.WantTabs);
    D.Put("HighlightLimitMB", E.HighlightLimitMB);
    D.Put("bSpecialSNRMsgRead", E.bSpecialSNRMsgRead);
    D.Put("bColumnModeMsgRead", E.bColumnModeMsgRead);
    D.Put("bSpecialSNR", E.bSpecialSNR);
    for (const VFC_DLITEM* p = E.LangXDL.lpFirst; p != nullptr; p = p->lpNext) {
        const auto* item = static_cast<const VFC_XDLITEM*>(p);
        const std::string P = "lang." + item->saName + ".";
        // The item line reads "saValue|saDesc|UID|i8User". Without UIDs the third field is empty,
        // as in "v|d||0", so trees that differ only in UIDs dump the same.
        D.Put(P + "item", item->saValue + "|" + item->saDesc + "|" +
                              (P_BWITHUIDS ? std::to_string(item->UID) : "") + "|" +
                              std::to_string(item->i8User));
        // The options object that belongs to this item is dumped under the same prefix.
        DumpLang(D, P, *TQXEditorOptions::LangOptionsOf(item));
    }
    return D.Out.str();
}

// Searches LangXDL by short name and, on success, reads lpItem, so it relies on the search leaving
// the found item there. A miss gives nullptr.
TQXLangOptions* FindLang(TQXEditorOptions& P_OPTIONS, const std::string& P_SANAME) {
    if (!P_OPTIONS.LangXDL.FoundItem_saName(P_SANAME, true)) {
        return nullptr;
    }
    return TQXEditorOptions::LangOptionsOf(P_OPTIONS.LangXDL.lpItem);
}

// Each node is cast to VFC_XDLITEM, so P_LIST must hold only such items; an empty list gives an
// empty vector.
std::vector<std::string> Words(const VFC_XDL& P_LIST) {
    std::vector<std::string> words;
    for (const VFC_DLITEM* p = P_LIST.lpFirst; p != nullptr; p = p->lpNext) {
        words.push_back(static_cast<const VFC_XDLITEM*>(p)->saName);
    }
    return words;
}
