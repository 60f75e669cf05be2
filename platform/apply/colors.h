// The settings' colour encoding and Qt colours.
//
// A setting colour is 0x00BBGGRR for an RGB colour, a system colour by index when the top bit
// is set (the index is one of the desktop's colour roles: 13 highlight, 14 highlighted text,
// 15 button face, ...), and clNoColor for "leave the default".
#pragma once

#include <QColor>
#include <cstdint>

// Whether P_ICOLOR is the "no colour" value (the default applies).
bool bIsNoColor(int32_t P_ICOLOR);
// Whether P_ICOLOR names a system colour by index.
bool bIsSystemColor(int32_t P_ICOLOR);
// The Qt colour of a setting colour: RGB values directly, system colours from the application
// palette. "No colour" and unknown system indexes give an invalid QColor, so callers fall back
// to their default with QColor::isValid().
QColor ColorToQColor(int32_t P_ICOLOR);
// The setting colour (0x00BBGGRR) of an RGB Qt colour; alpha is dropped.
int32_t QColorToColor(const QColor& P_COLOR);
