/*
 * Makes the toolbar and window icons, preferring the desktop's icon theme and painting a
 * replacement when the theme lacks one. ThemeIcon's fallback is a light rounded tile with short
 * bold text, drawn at 16 and 32 pixels. MainIcon's fallback paints the program's design on a
 * 128-unit grid scaled to eight sizes. Every drawing goes into a transparent, antialiased pixmap.
 */
#include "app/window/toolbar_icons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap GlyphPixmap(const QString& P_TEXT, int P_ISIZE, const QColor& P_BACK,
                    const QColor& P_FORE) {
    QPixmap pm(P_ISIZE, P_ISIZE);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A fully transparent background skips the tile and leaves only the glyph.
    if (P_BACK.alpha() > 0) {
        p.setBrush(P_BACK);
        p.setPen(P_BACK.darker(140));
        // The half-pixel inset places the outline on whole pixels, and the -1 keeps the right and
        // bottom edges inside the pixmap.
        p.drawRoundedRect(QRectF(0.5, 0.5, P_ISIZE - 1, P_ISIZE - 1), 3, 3);
    }
    QFont f("DejaVu Sans");
    // Text longer than two characters is drawn at half size: at 16 pixels that is 5 instead of 10,
    // at 32 pixels 10 instead of 20.
    f.setPixelSize(P_TEXT.size() > 2 ? P_ISIZE * 5 / 16 : P_ISIZE * 10 / 16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(P_FORE);
    p.drawText(QRect(0, 0, P_ISIZE, P_ISIZE), Qt::AlignCenter, P_TEXT);
    return pm;
}

// The program's icon on a 128-unit grid: a blue tile with lines of code and a white V.
QPixmap MainIconPixmap(int P_ISIZE) {
    QPixmap pm(P_ISIZE, P_ISIZE);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale maps the 128-unit grid onto the pixmap; at 16 pixels it is 0.125, so the V's
    // 14-unit stroke becomes 1.75 pixels.
    p.scale(P_ISIZE / 128.0, P_ISIZE / 128.0);
    // The gradient runs from the tile's top edge (y = 6) to its bottom edge (6 + 116 = 122).
    QLinearGradient tile(0, 6, 0, 122);
    tile.setColorAt(0, QColor(0x3a, 0x78, 0xc2));
    tile.setColorAt(1, QColor(0x1f, 0x4f, 0x8f));
    p.setBrush(tile);
    p.setPen(QPen(QColor(0x17, 0x3d, 0x6e), 3));
    p.drawRoundedRect(QRectF(6, 6, 116, 116), 18, 18);
    QColor code(0x9c, 0xc3, 0xef);
    code.setAlphaF(0.75);
    p.setPen(QPen(code, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QLineF(22, 26, 62, 26));
    p.drawLine(QLineF(32, 40, 80, 40));
    p.drawLine(QLineF(32, 54, 58, 54));
    p.drawLine(QLineF(22, 104, 50, 104));
    p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(50, 62), QPointF(74, 112), QPointF(106, 30)}));
    return pm;
}

QIcon DrawnMainIcon() {
    QIcon icon;
    // Several exact sizes let QIcon choose the closest pixmap instead of scaling one.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(MainIconPixmap(size));
    }
    return icon;
}

} // namespace

QIcon ThemeIcon(const char* P_NAME, const QString& P_FALLBACKTEXT) {
    const QString name = QString::fromLatin1(P_NAME);
    // An empty name skips the theme lookup and goes straight to the drawn glyph.
    if (!name.isEmpty() && QIcon::hasThemeIcon(name)) {
        return QIcon::fromTheme(name);
    }
    QIcon icon;
    icon.addPixmap(GlyphPixmap(P_FALLBACKTEXT, 16, QColor(230, 236, 245), QColor(30, 60, 120)));
    icon.addPixmap(GlyphPixmap(P_FALLBACKTEXT, 32, QColor(230, 236, 245), QColor(30, 60, 120)));
    return icon;
}

QIcon MainIcon() {
    // The installed icon where there is one, so that the window matches its launcher; from the
    // build tree the same design drawn here (dist/zarorevad.svg).
    return QIcon::fromTheme("zarorevad", DrawnMainIcon());
}
