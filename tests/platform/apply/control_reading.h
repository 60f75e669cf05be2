// Reading what the editor control was given back from it.
#pragma once

#include <QColor>
#include <QFont>
#include <Qsci/qsciscintilla.h>
#include <cstdlib>

// Scintilla keeps colours as 0x00BBGGRR.
inline QColor FromScintilla(long P_V) {
    return QColor(int(P_V & 0xFF), int((P_V >> 8) & 0xFF), int((P_V >> 16) & 0xFF));
}

inline QColor StyleFore(QsciScintilla& P_ED, int P_ISTYLE) {
    return FromScintilla(P_ED.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, P_ISTYLE));
}

inline QColor StyleBack(QsciScintilla& P_ED, int P_ISTYLE) {
    return FromScintilla(P_ED.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, P_ISTYLE));
}

// Fonts reach Scintilla with Qt's weights (as negative numbers).
inline bool StyleBold(QsciScintilla& P_ED, int P_ISTYLE) {
    return std::abs(P_ED.SendScintilla(QsciScintillaBase::SCI_STYLEGETWEIGHT, P_ISTYLE)) >
           QFont::Normal;
}
