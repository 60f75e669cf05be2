/*
 * Fills a combo box with the named, system, "None" and "Default" colours, each item holding its
 * 32-bit colour value as data, and ends it with a "Custom..." item that has no data. SetColor
 * selects the item whose data matches, or else creates or rewrites a single custom entry just
 * before "Custom...". Activating "Custom..." runs the replaceable picker, starting from the last
 * chosen colour, and then either applies the result or goes back. SetColor, PVT_SetCustom and
 * PVT_Chosen all keep PVT_iLastIndex, the entry to return to.
 */
#include "platform/widgets/color_box.h"

#include "platform/apply/colors.h"
#include "settings/attri.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <iterator>

namespace {
struct TNamedColor {
    int32_t iColor;
    const char* saName;
};

constexpr uint32_t kSys = 0x80000000u;
// Tags a system-colour index with the top bit, e.g. Sys(13) is 0x8000000D, the same value as
// clHighlight.
constexpr int32_t Sys(uint32_t P_I) {
    return static_cast<int32_t>(kSys | P_I);
}

// Standard, extended and system colours with the names the list shows.
constexpr TNamedColor kColors[] = {
    {0x000000, "Black"},
    {0x000080, "Maroon"},
    {0x008000, "Green"},
    {0x008080, "Olive"},
    {0x800000, "Navy"},
    {0x800080, "Purple"},
    {0x808000, "Teal"},
    {0x808080, "Gray"},
    {0xC0C0C0, "Silver"},
    {0x0000FF, "Red"},
    {0x00FF00, "Lime"},
    {0x00FFFF, "Yellow"},
    {0xFF0000, "Blue"},
    {0xFF00FF, "Fuchsia"},
    {0xFFFF00, "Aqua"},
    {0xFFFFFF, "White"},
    {0xC0DCC0, "Money Green"},
    {0xF0CAA6, "Sky Blue"},
    {0xF0FBFF, "Cream"},
    {0xA4A0A0, "Medium Gray"},
    {Sys(0), "Scroll Bar"},
    {Sys(1), "Desktop Background"},
    {Sys(2), "Active Caption"},
    {Sys(3), "Inactive Caption"},
    {Sys(4), "Menu"},
    {Sys(5), "Window"},
    {Sys(6), "Window Frame"},
    {Sys(7), "Menu Text"},
    {Sys(8), "Window Text"},
    {Sys(9), "Caption Text"},
    {Sys(10), "Active Border"},
    {Sys(11), "Inactive Border"},
    {Sys(12), "Application Workspace"},
    {Sys(13), "Highlight"},
    {Sys(14), "Highlighted Text"},
    {Sys(15), "Button Face"},
    {Sys(16), "Button Shadow"},
    {Sys(17), "Gray Text"},
    {Sys(18), "Button Text"},
    {Sys(19), "Inactive Caption Text"},
    {Sys(20), "Button Highlight"},
    {Sys(21), "3D Dark Shadow"},
    {Sys(22), "3D Light"},
    {Sys(23), "Info Text"},
    {Sys(24), "Info Background"},
    {Sys(26), "Hot Light"},
    {Sys(27), "Gradient Active Caption"},
    {Sys(28), "Gradient Inactive Caption"},
    {Sys(29), "Menu Highlight"},
    {Sys(30), "Menu Bar"},
    {clNoColor, "None"},
    {clDefault, "Default"},
};

constexpr const char* kCustomText = "Custom...";

// Draws a 16×16 square outlined in black and filled with the colour; a colour that gives no valid
// QColor stays unfilled and is crossed by a diagonal.
QIcon Swatch(int32_t P_ICOLOR) {
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setPen(Qt::black);
    const QColor c = ColorToQColor(P_ICOLOR);
    if (c.isValid()) {
        p.setBrush(c);
    }
    p.drawRect(0, 0, 15, 15);
    if (!c.isValid()) {
        p.drawLine(0, 15, 15, 0);
    }
    return QIcon(pix);
}
} // namespace

ColorBox::ColorBox(QWidget* P_PARENT) : QComboBox(P_PARENT) {
    for (const TNamedColor& c : kColors) {
        addItem(Swatch(c.iColor), QString::fromLatin1(c.saName), c.iColor);
    }
    // Kept last: PVT_Chosen treats the last index as this item, and PVT_SetCustom inserts before
    // it.
    addItem(QString::fromLatin1(kCustomText));
    connect(this, &QComboBox::activated, this, &ColorBox::PVT_Chosen);
    // Starts on "None", which also gives PVT_iLastIndex a real entry instead of -1.
    SetColor(clNoColor);
}

// One picker shared by every box, returned by reference so it can be reassigned; the default
// dialog returns an invalid colour on cancel.
std::function<QColor(const QColor&, QWidget*)>& ColorBox::CustomColorPicker() {
    static std::function<QColor(const QColor&, QWidget*)> pick = [](const QColor& P_START,
                                                                    QWidget* P_PARENT) {
        return QColorDialog::getColor(P_START, P_PARENT);
    };
    return pick;
}

void ColorBox::SetColor(int32_t P_ICOLOR) {
    const int i = findData(P_ICOLOR);
    if (i >= 0) {
        setCurrentIndex(i);
        PVT_iLastIndex = i;
    } else {
        PVT_SetCustom(P_ICOLOR);
    }
}

int32_t ColorBox::Color() const {
    return currentData().toInt();
}

void ColorBox::PVT_SetCustom(int32_t P_ICOLOR) {
    // One custom entry at most, between the named colours and "Custom...".
    const int custom = static_cast<int>(std::size(kColors));
    const QString text =
        QStringLiteral("#%1").arg(static_cast<uint32_t>(P_ICOLOR), 8, 16, QLatin1Char('0'));
    if (count() == custom + 1) {
        insertItem(custom, Swatch(P_ICOLOR), text, P_ICOLOR);
    } else {
        setItemData(custom, P_ICOLOR);
        setItemText(custom, text);
        setItemIcon(custom, Swatch(P_ICOLOR));
    }
    setCurrentIndex(custom);
    PVT_iLastIndex = custom;
}

void ColorBox::PVT_Chosen(int P_IINDEX) {
    if (P_IINDEX != count() - 1) {
        PVT_iLastIndex = P_IINDEX;
        return;
    }
    const int32_t before = itemData(PVT_iLastIndex).toInt();
    const QColor chosen = CustomColorPicker()(ColorToQColor(before), this);
    if (chosen.isValid()) {
        // A picked colour equal to a named entry's value selects that entry rather than the custom
        // one.
        SetColor(QColorToColor(chosen));
    } else {
        // Cancelled: the box shows again the entry chosen before "Custom...".
        setCurrentIndex(PVT_iLastIndex);
    }
}
