/*
 * Parses the configuration text line by line into a TQXEditorOptions tree while it arrives in
 * chunks. Feed splits each chunk at '\n' and builds each line in saLine. A line longer than
 * iMaxLineBytes is dropped as it streams in. EndLine hands a finished line to Apply, which routes
 * it to an extension, a global key found through a hashed index, or a language key. Limits on
 * languages, extensions and words turn excess lines into skips, which record a count and the first
 * line number. The calls go in this order: construct, Feed as often as needed, Finish once, then
 * Skipped.
 */
#include "foundation/strings.h"
#include "settings/config_file.h"
#include "settings/config_keys.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {
bool bIsBlank(char P_CH) {
    // Every byte up to and including the space counts as blank, control characters included. The
    // unsigned cast keeps bytes of 128 and above non-blank, even where char is signed.
    return static_cast<unsigned char>(P_CH) <= 32;
}

std::string_view svLTrimmed(std::string_view P_SV) {
    size_t iStart = 0;
    while (iStart < P_SV.size() && bIsBlank(P_SV[iStart])) {
        ++iStart;
    }
    return P_SV.substr(iStart);
}

std::string_view svRTrimmed(std::string_view P_SV) {
    size_t iEnd = P_SV.size();
    while (iEnd > 0 && bIsBlank(P_SV[iEnd - 1])) {
        --iEnd;
    }
    return P_SV.substr(0, iEnd);
}

// Folds ASCII letters only, so key matching ignores case just for 'a' to 'z'.
std::string saUpper(std::string_view P_SV) {
    std::string sa(P_SV);
    for (char& ch : sa) {
        if (ch >= 'a' && ch <= 'z') {
            ch = static_cast<char>(ch - 'a' + 'A');
        }
    }
    return sa;
}

// Upper-cased key -> definition, so that each line costs one hash look-up.
template <class TKey>
std::unordered_map<std::string, const TKey*> IndexOf(const std::vector<TKey>& P_KEYS) {
    std::unordered_map<std::string, const TKey*> index;
    for (const TKey& key : P_KEYS) {
        // emplace does not overwrite, so if two keys fold to the same upper-case text, the first
        // in table order wins.
        index.emplace(saUpper(key.saKey), &key);
    }
    return index;
}

const std::unordered_map<std::string, const TQXGlobalKey*>& GlobalIndex() {
    // Built once, on first use, and shared by every reader after that.
    static const auto index = IndexOf(GlobalKeys());
    return index;
}

const std::unordered_map<std::string, const TQXLangKey*>& LangIndex() {
    static const auto index = IndexOf(LangKeys());
    return index;
}
} // namespace

struct TQXConfigReader::State {
    State(TQXEditorOptions& P_OPTIONS, TQXConfigLimits P_LIMITS)
        : Options(P_OPTIONS), Limits(P_LIMITS), iWordBudget(P_LIMITS.iMaxWords) {
        // Items already present count as found, so that a reader on a non-empty tree still
        // refuses a second entry for a language or an extension.
        for (VFC_DLITEM* p = Options.LangXDL.lpFirst; p != nullptr; p = p->lpNext) {
            auto* item = static_cast<VFC_XDLITEM*>(p);
            Languages.emplace(saUpper(item->saName), item);
        }
        for (VFC_DLITEM* p = Options.ExtXDL.lpFirst; p != nullptr; p = p->lpNext) {
            Extensions.insert(saUpper(static_cast<VFC_XDLITEM*>(p)->saValue));
        }
    }

    void EndLine();
    void Apply(std::string_view P_SALINE);
    void ApplyExtension(std::string_view P_SAVALUE);
    void ApplyLanguage(const std::string& P_SAKEY, std::string_view P_SAVALUE);
    VFC_XDLITEM* LanguageItem(const std::string& P_SANAME);
    template <class TKey, class TOwner>
    void Decode(const TKey& P_KEY, TOwner& P_OWNER, std::string_view P_SAVALUE);
    void Skip();

    TQXEditorOptions& Options;
    TQXConfigLimits Limits;
    // One budget for the whole file: words taken by any word-list key reduce what all later
    // word-list keys may take.
    size_t iWordBudget;
    // The line being assembled, and whether the current line is too long to keep.
    std::string saLine;
    bool bSkipping = false;
    // EndLine increments this before applying the line, so line numbers start at 1 and Skip sees
    // the number of the current line.
    size_t iLineNo = 0;
    TQXConfigSkips Skips;
    // Upper-cased short name -> LangXDL item; upper-cased extensions of ExtXDL.
    std::unordered_map<std::string, VFC_XDLITEM*> Languages;
    std::unordered_set<std::string> Extensions;
};

void TQXConfigReader::State::Skip() {
    // Only the first skip stores its line number; later skips only raise the count.
    if (Skips.iLines++ == 0) {
        Skips.iFirstLine = iLineNo;
    }
}

void TQXConfigReader::State::EndLine() {
    ++iLineNo;
    if (bSkipping) {
        Skip();
    } else {
        Apply(saLine);
    }
    saLine.clear();
    bSkipping = false;
}

// Text values are taken to the line end, blanks included, since the writer writes them as
// stored; every other value is read without the blanks and control characters around it.
template <class TKey, class TOwner>
void TQXConfigReader::State::Decode(const TKey& P_KEY, TOwner& P_OWNER,
                                    std::string_view P_SAVALUE) {
    // The value keeps any blanks after the '=', because Apply trims only in front of the key.
    // Right-trimming here also removes a '\r' left in the value.
    const std::string saValue(P_KEY.eKind == TQXValueKind::Text ? P_SAVALUE
                                                                : svRTrimmed(P_SAVALUE));
    if (!bDecodeValue(P_KEY.eKind, P_KEY.Names, P_KEY.Field(P_OWNER), saValue, iWordBudget)) {
        Skip();
    }
}

void TQXConfigReader::State::Apply(std::string_view P_SALINE) {
    // Only the line end goes; leading blanks and control characters are not part of the key.
    if (P_SALINE.ends_with('\r')) {
        P_SALINE.remove_suffix(1);
    }
    const std::string_view sv = svLTrimmed(P_SALINE);
    // Blank lines and lines starting with ';' or "//" are comments; the writer's header and footer
    // lines all start with "//".
    if (svRTrimmed(sv).empty() || sv[0] == ';' || sv.starts_with("//")) {
        return;
    }
    const size_t iEq = sv.find('=');
    // A line without '=' or with an empty key is ignored silently, and it is not counted as a
    // skip.
    if (iEq == std::string_view::npos || iEq == 0) {
        return;
    }
    const std::string saKey = saUpper(sv.substr(0, iEq));
    const std::string_view saValue = sv.substr(iEq + 1);
    // Extensions are checked first, because "global.ext" is not in the global key table and its
    // value holds a second '='.
    if (saKey == "GLOBAL.EXT") {
        ApplyExtension(svRTrimmed(saValue));
        return;
    }
    const auto& globals = GlobalIndex();
    if (auto it = globals.find(saKey); it != globals.end()) {
        Decode(*it->second, Options, saValue);
        return;
    }
    if (saKey.starts_with("LANG.")) {
        ApplyLanguage(saKey, saValue);
    }
}

void TQXConfigReader::State::ApplyExtension(std::string_view P_SAVALUE) {
    // The value is "<language>=<extension>": "global.ext=CPP=cpp" gives the name "CPP" and the
    // extension "cpp". A value without '=' is dropped silently.
    const size_t iEq = P_SAVALUE.find('=');
    if (iEq == std::string_view::npos) {
        return;
    }
    const std::string saExt(P_SAVALUE.substr(iEq + 1));
    const std::string saFolded = saUpper(saExt);
    // An extension already present, compared without case, is dropped silently, so "CPP" after
    // "cpp" keeps only the first entry.
    if (Extensions.contains(saFolded)) {
        return;
    }
    // Only new extensions count against the limit; duplicates were handled above.
    if (Extensions.size() >= Limits.iMaxExtensions) {
        Skip();
        return;
    }
    Extensions.insert(saFolded);
    Options.ExtXDL.AppendItem_saName_N_saValue(std::string(P_SAVALUE.substr(0, iEq)), saExt);
}

VFC_XDLITEM* TQXConfigReader::State::LanguageItem(const std::string& P_SANAME) {
    if (auto it = Languages.find(P_SANAME); it != Languages.end()) {
        return it->second;
    }
    // The first mention of a language past the limit counts as a skip. Each of its later lines
    // counts as another skip, because the name never gets into Languages.
    if (Languages.size() >= Limits.iMaxLanguages) {
        Skip();
        return nullptr;
    }
    Options.LangXDL.AppendItem_saName(P_SANAME);
    VFC_XDLITEM* item = Options.LangXDL.XItem();
    // Every item the reader creates owns a fresh TQXLangOptions, so LangOptionsOf in ApplyLanguage
    // finds options for it. The stored name is the upper-cased one from the key.
    item->lpPTR = new TQXLangOptions(P_SANAME, "");
    Languages.emplace(P_SANAME, item);
    return item;
}

void TQXConfigReader::State::ApplyLanguage(const std::string& P_SAKEY, std::string_view P_SAVALUE) {
    // "LANG." name [ "." subkey ]; the key is upper-cased already.
    const size_t iNameStart = 5;
    const size_t iDot = P_SAKEY.find('.', iNameStart);
    // For "LANG.CPP.TABWIDTH" the dot after position 5 gives the name "CPP". For "LANG.CPP" find
    // returns npos and substr takes the rest of the key, so the name is "CPP" as well.
    const std::string saName = P_SAKEY.substr(iNameStart, iDot - iNameStart);
    if (saName.empty()) {
        return;
    }
    VFC_XDLITEM* item = LanguageItem(saName);
    // A key without a subkey still creates the language item, but it sets nothing else.
    if (item == nullptr || iDot == std::string::npos) {
        return;
    }
    const std::string saSubKey = P_SAKEY.substr(iDot + 1);
    TQXLangOptions* lang = TQXEditorOptions::LangOptionsOf(item);
    // The writer's "uid" and "user" lines are read over and never restored.
    if (saSubKey.empty() || saSubKey == "UID" || saSubKey == "USER") {
        return;
    }
    if (saSubKey == "VALUE") {
        // The value is kept in both the list item and the language options, and it is taken
        // without trimming.
        item->saValue = P_SAVALUE;
        lang->saValue = P_SAVALUE;
        return;
    }
    if (saSubKey == "DESC") {
        item->saDesc = P_SAVALUE;
        return;
    }
    const auto& index = LangIndex();
    if (auto it = index.find(saSubKey); it != index.end()) {
        Decode(*it->second, *lang, P_SAVALUE);
    }
}

TQXConfigReader::TQXConfigReader(TQXEditorOptions& P_OPTIONS, TQXConfigLimits P_LIMITS)
    : PVT_State(std::make_unique<State>(P_OPTIONS, P_LIMITS)) {}

TQXConfigReader::~TQXConfigReader() = default;

void TQXConfigReader::Feed(std::string_view P_SACHUNK) {
    State& s = *PVT_State;
    while (!P_SACHUNK.empty()) {
        const size_t iLF = P_SACHUNK.find('\n');
        const std::string_view piece = P_SACHUNK.substr(0, iLF);
        if (!s.bSkipping) {
            // The limit applies to the assembled line before the '\n', a trailing '\r' included.
            // Once it is passed, the rest of the line is thrown away until the next '\n'.
            if (s.saLine.size() + piece.size() > s.Limits.iMaxLineBytes) {
                s.bSkipping = true;
                s.saLine.clear();
                // Releases the buffer so that an oversized line does not keep its memory for the
                // rest of the read.
                s.saLine.shrink_to_fit();
            } else {
                s.saLine += piece;
            }
        }
        // A line without '\n' continues in the next chunk; Finish handles a last line that never
        // gets one.
        if (iLF == std::string_view::npos) {
            return;
        }
        s.EndLine();
        P_SACHUNK.remove_prefix(iLF + 1);
    }
}

void TQXConfigReader::Finish() {
    State& s = *PVT_State;
    // Text after the final '\n' is applied, and an oversized last line is counted. Nothing is
    // counted when the file ends with '\n'.
    if (s.bSkipping || !s.saLine.empty()) {
        s.EndLine();
    }
}

const TQXConfigSkips& TQXConfigReader::Skipped() const {
    return PVT_State->Skips;
}
