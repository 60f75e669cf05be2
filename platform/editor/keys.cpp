/*
 * Maps a Qt key code and a keypad flag to a Windows virtual key code. It tries keypad digits and
 * the keypad table first, then letters and digits whose Qt codes already equal their virtual
 * codes, then the function-key run, and finally the general table. Anything still unmatched gives
 * 0.
 */
#include "platform/editor/keys.h"

#include <Qt>

namespace {

// One Qt key and the virtual code it maps to; several Qt keys share a code when they sit on the
// same physical key, as '<' and ',' do.
struct TKeyPair {
    int iQt;
    uint16_t u2VK;
};

// Keys whose virtual code is not their Latin-1 code.
constexpr TKeyPair gKeyTable[] = {
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},           {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},        {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},          {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},        {Qt::Key_CapsLock, 20},     {Qt::Key_Escape, 27},
    {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},     {Qt::Key_End, 35},
    {Qt::Key_Home, 36},         {Qt::Key_Left, 37},         {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},        {Qt::Key_Down, 40},         {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},       {Qt::Key_Delete, 46},       {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91},      {Qt::Key_Super_R, 92},      {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},     {Qt::Key_ScrollLock, 145},  {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},       {Qt::Key_Equal, 187},       {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},       {Qt::Key_Less, 188},        {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},  {Qt::Key_Period, 190},      {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},       {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},  {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},   {Qt::Key_Bar, 220},         {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},  {Qt::Key_Apostrophe, 222},  {Qt::Key_QuoteDbl, 222},
    {Qt::Key_Space, 32},        {Qt::Key_Exclam, '1'},      {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},  {Qt::Key_Dollar, '4'},      {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},   {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},   {Qt::Key_ParenRight, '0'},
};

// Keys of the numeric keypad that have codes of their own.
constexpr TKeyPair gKeypadTable[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

} // namespace

uint16_t VirtualKeyFromQt(int P_IQTKEY, bool P_BKEYPAD) {
    // Qt reports keypad keys with the same Qt::Key values as the main keys, so the keypad checks
    // must come first: otherwise keypad '*' would reach gKeyTable and map to the 8 key. A keypad
    // key not found here still falls through, so keypad Enter gives 13.
    if (P_BKEYPAD) {
        // Keypad digits run on from 96: keypad 5 gives 96 + 5 = 101.
        if (P_IQTKEY >= Qt::Key_0 && P_IQTKEY <= Qt::Key_9)
            return static_cast<uint16_t>(96 + (P_IQTKEY - Qt::Key_0));
        for (const TKeyPair& pair : gKeypadTable)
            if (pair.iQt == P_IQTKEY)
                return pair.u2VK;
    }
    // Qt's codes for A to Z and 0 to 9 are their uppercase ASCII codes, which are also their
    // virtual codes: Qt::Key_A passes through as 65.
    if ((P_IQTKEY >= Qt::Key_A && P_IQTKEY <= Qt::Key_Z) ||
        (P_IQTKEY >= Qt::Key_0 && P_IQTKEY <= Qt::Key_9))
        return static_cast<uint16_t>(P_IQTKEY);
    // F1 to F24 are consecutive in both numberings, so F3 gives 112 + 2 = 114.
    if (P_IQTKEY >= Qt::Key_F1 && P_IQTKEY <= Qt::Key_F24)
        return static_cast<uint16_t>(112 + (P_IQTKEY - Qt::Key_F1));
    // The remaining keys are looked up by a linear search; the first entry with the same Qt code
    // wins.
    for (const TKeyPair& pair : gKeyTable)
        if (pair.iQt == P_IQTKEY)
            return pair.u2VK;
    // 0 means the key has no virtual code, for any key outside every range and table.
    return 0;
}
