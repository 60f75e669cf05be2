/*
 * Scans only the fifteen dedicated entries, never the empty-named last one, so both unknown and
 * empty names give giAnyEditor (15).
 */
#include "settings/languages.h"

#include "foundation/lists.h"

int iLanguageIndex(std::string_view P_SANAME, bool P_BCASESENSITIVE) {
    const std::string name(P_SANAME);
    for (int i = 0; i < giAnyEditor; ++i) {
        if (iCompareKeys(name, std::string(gLanguages[static_cast<size_t>(i)].saName),
                         P_BCASESENSITIVE) == 0) {
            return i;
        }
    }
    return giAnyEditor;
}
