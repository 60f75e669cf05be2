/*
 * Provides the settings dialog's tables of values and names. The fixed tables are written in
 * case-insensitive name order and wrapped at compile time. The character-set and cursor tables are
 * derived on first use from shared name tables: a prefix or suffix is added to each name and the
 * result is sorted the same way.
 */
#include "features/options/choice_lists.h"

#include "foundation/lists.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {
// The values follow the settings, not the listing, so they are out of numeric order: Center is 3
// though it is listed first.
constexpr TQXEnumName kCellAlign[] = {
    {3, "Center"}, {0, "Fill"}, {1, "Left-Top"}, {2, "Right-Bottom"}};
constexpr TQXEnumName kBorderStyle[] = {{0, "None"}, {1, "Single"}};
constexpr TQXEnumName kBracket[] = {{2, "Both"}, {0, "Left of cursor"}, {1, "Right of cursor"}};
constexpr TQXEnumName kSelection[] = {{2, "Column"}, {3, "Current"}, {1, "Line"}, {0, "Normal"}};
constexpr TQXEnumName kScrollBars[] = {
    {6, "Auto Both"}, {4, "Auto Horizontal"}, {5, "Auto Vertical"}, {3, "Both"}, {1, "Horizontal"},
    {0, "None"},      {2, "Vertical"}};
constexpr TQXEnumName kPitch[] = {{0, "Default"}, {2, "Fixed"}, {1, "Variable"}};
constexpr TQXEnumName kQuality[] = {{4, "Antialiased"}, {5, "Cleartype"}, {6, "Cleartype Natural"},
                                    {0, "Default"},     {1, "Draft"},     {3, "Non-Antialiased"},
                                    {2, "Proof"}};
constexpr TQXEnumName kStringDelim[] = {{1, "Double Quote"}, {0, "Single Quote"}};
constexpr TQXEnumName kSQLDialect[] = {{6, "Ingres"},   {1, "InterBase6"}, {7, "MSSQL2K"},
                                       {2, "MSSQL7"},   {3, "MySQL"},      {4, "Oracle"},
                                       {0, "Standard"}, {5, "Sybase"}};

// A settings name table with every name decorated, sorted as the dialog's lists sort.
class DecoratedTable {
public:
    // A name "X" becomes "crX" with the prefix "cr", or "X_CHARSET" with the suffix "_CHARSET".
    DecoratedTable(TQXEnumTable P_SRC, const char* P_SAPREFIX, const char* P_SASUFFIX) {
        for (const TQXEnumName& e : P_SRC) {
            Names.push_back(P_SAPREFIX + std::string(e.saName) + P_SASUFFIX);
            // Entries point into Names. A deque keeps earlier strings in place as more are
            // appended, so those pointers stay valid; a growing vector would move them.
            Entries.push_back({e.iValue, Names.back().c_str()});
        }
        // Only Entries is sorted. Each entry keeps its value and its pointer, so Names can stay in
        // insertion order.
        std::sort(Entries.begin(), Entries.end(), [](const TQXEnumName& a, const TQXEnumName& b) {
            return iCompareKeys(a.saName, b.saName, false) < 0;
        });
    }
    std::deque<std::string> Names;
    std::vector<TQXEnumName> Entries;
};
} // namespace

// constinit makes these tables constant-initialised, before any dynamic initialisation, so other
// static initialisers can already use them.
constinit const TQXEnumTable gOptCellAlign{kCellAlign};
constinit const TQXEnumTable gOptBorderStyle{kBorderStyle};
constinit const TQXEnumTable gOptBracketHighlightStyle{kBracket};
constinit const TQXEnumTable gOptSelectionMode{kSelection};
constinit const TQXEnumTable gOptScrollBars{kScrollBars};
constinit const TQXEnumTable gOptFontPitch{kPitch};
constinit const TQXEnumTable gOptFontQuality{kQuality};
constinit const TQXEnumTable gOptStringDelim{kStringDelim};
constinit const TQXEnumTable gOptSQLDialect{kSQLDialect};

TQXEnumTable OptCharSets() {
    // Built on the first call and kept for the rest of the run, so the names its entries point to
    // stay alive. C++ runs this first construction only once, even when callers arrive
    // concurrently.
    static const DecoratedTable t(gCharSetNames, "", "_CHARSET");
    return t.Entries;
}

TQXEnumTable OptCursors() {
    static const DecoratedTable t(gCursorNames, "cr", "");
    return t.Entries;
}
