#pragma once
// Toolbar and window icons: the desktop's icon theme where it has one, drawn fallbacks otherwise.
#include <QIcon>
#include <QString>

// The theme icon P_NAME, or a 16-pixel glyph drawing P_FALLBACKTEXT.
QIcon ThemeIcon(const char* P_NAME, const QString& P_FALLBACKTEXT);
// The program's main icon.
QIcon MainIcon();
