#include "app/window/toolbar_icons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap GlyphPixmap(const QString& P_TEXT, int P_ISIZE, const QColor& P_BACK,
                    const QColor& P_FORE) {
    QPixmap pm(P_ISIZE, P_ISIZE);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (P_BACK.alpha() > 0) {
        p.setBrush(P_BACK);
        p.setPen(P_BACK.darker(140));
        p.drawRoundedRect(QRectF(0.5, 0.5, P_ISIZE - 1, P_ISIZE - 1), 3, 3);
    }
    QFont f("DejaVu Sans");
    f.setPixelSize(P_TEXT.size() > 2 ? P_ISIZE * 5 / 16 : P_ISIZE * 10 / 16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(P_FORE);
    p.drawText(QRect(0, 0, P_ISIZE, P_ISIZE), Qt::AlignCenter, P_TEXT);
    return pm;
}

} // namespace

QIcon ThemeIcon(const char* P_NAME, const QString& P_FALLBACKTEXT) {
    const QString name = QString::fromLatin1(P_NAME);
    if (!name.isEmpty() && QIcon::hasThemeIcon(name)) {
        return QIcon::fromTheme(name);
    }
    QIcon icon;
    icon.addPixmap(GlyphPixmap(P_FALLBACKTEXT, 16, QColor(230, 236, 245), QColor(30, 60, 120)));
    icon.addPixmap(GlyphPixmap(P_FALLBACKTEXT, 32, QColor(230, 236, 245), QColor(30, 60, 120)));
    return icon;
}

QIcon MainIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        icon.addPixmap(GlyphPixmap("V", size, QColor(40, 90, 160), Qt::white));
    }
    return icon;
}
