#include "platform/apply/colors.h"

#include "settings/attri.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace {

constexpr uint32_t kSystemBit = 0x80000000u;

struct TSystemRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The desktop's colour indexes (0..30) onto the nearest palette role.
constexpr std::array<TSystemRole, 31> kSystemRoles = {{
    {QPalette::Active, QPalette::Dark},            // 0 scroll bar
    {QPalette::Active, QPalette::Window},          // 1 background (desktop)
    {QPalette::Active, QPalette::Highlight},       // 2 active caption
    {QPalette::Inactive, QPalette::Window},        // 3 inactive caption
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Mid},             // 10 active border
    {QPalette::Inactive, QPalette::Mid},           // 11 inactive border
    {QPalette::Active, QPalette::Dark},            // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::WindowText},    // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 info background
    {QPalette::Active, QPalette::Window},          // 25 (unused index)
    {QPalette::Active, QPalette::Link},            // 26 hot light
    {QPalette::Active, QPalette::Highlight},       // 27 gradient active caption
    {QPalette::Inactive, QPalette::Window},        // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    {QPalette::Active, QPalette::Window},          // 30 menu bar
}};

} // namespace

bool bIsNoColor(int32_t P_ICOLOR) {
    return P_ICOLOR == clNoColor;
}

bool bIsSystemColor(int32_t P_ICOLOR) {
    return (static_cast<uint32_t>(P_ICOLOR) & kSystemBit) != 0;
}

QColor ColorToQColor(int32_t P_ICOLOR) {
    const auto u = static_cast<uint32_t>(P_ICOLOR);
    if (bIsNoColor(P_ICOLOR)) {
        return {};
    }
    if (bIsSystemColor(P_ICOLOR)) {
        const uint32_t index = u & 0xFFu;
        if ((u & 0x7FFFFF00u) != 0 || index >= kSystemRoles.size()) {
            return {};
        }
        const TSystemRole& r = kSystemRoles[index];
        return QGuiApplication::palette().color(r.group, r.role);
    }
    // The window framework's other special values (its "default" colour and the like) have
    // bits in the high byte; they mean "leave the default" as well.
    if ((u & 0xFF000000u) != 0) {
        return {};
    }
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

int32_t QColorToColor(const QColor& P_COLOR) {
    return static_cast<int32_t>(uint32_t(P_COLOR.red()) | (uint32_t(P_COLOR.green()) << 8) |
                                (uint32_t(P_COLOR.blue()) << 16));
}
