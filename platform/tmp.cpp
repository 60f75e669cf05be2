/*
 * Uses the QScintilla editor class in a function that returns 0.
 */
#include <Qsci/qsciscintilla.h>
int vesko_tmp_ui(){QsciScintilla* s = nullptr; return s?1:0;}
