/*
 * Builds the status label's modifier text by testing the flags of a fixed table in label order and
 * appending each present flag's word; ssRight has no entry, so it never shows.
 */
#include "features/column/shift_state.h"

#include <utility>

std::string saShiftState(TShiftState P_SHIFT) {
    static constexpr std::pair<TShiftFlag, const char*> gWords[] = {
        {ssShift, "SHIFT "},   {ssAlt, "ALT "},       {ssCtrl, "CTRL "}, {ssLeft, "LEFT "},
        {ssMiddle, "MIDDLE "}, {ssDouble, "DOUBLE "}, {ssMeta, "META "}, {ssSuper, "SUPER "},
        {ssHyper, "HYPER "},   {ssAltGr, "ALTgr "},   {ssCaps, "CAPS "}, {ssNum, "NUM "},
        {ssScroll, "SCROLL "}, {ssTriple, "TRIPLE "}, {ssQuad, "QUAD "}, {ssExtra1, "EXTRA1 "},
        {ssExtra2, "EXTRA2 "},
    };
    std::string sa;
    for (const auto& [flag, word] : gWords) {
        if (P_SHIFT & flag) {
            sa += word;
        }
    }
    return sa;
}
