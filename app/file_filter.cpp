/*
 * Turns a filter of "|"-separated caption and pattern pairs into Qt's ";;"-joined form. For
 * example, "Text|*.txt;*.log" becomes "Text (*.txt *.log)". A last caption with no patterns after
 * it is dropped.
 */
#include "app/file_filter.h"

#include <QStringList>

QString qsQtFileFilter(const std::string& P_SAFILTER) {
    const QStringList parts =
        QString::fromLocal8Bit(P_SAFILTER.data(), static_cast<qsizetype>(P_SAFILTER.size()))
            .split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(';', ' ');
        QString caption = parts[i].trimmed();
        // A caption that already shows its patterns is kept as it is.
        if (!caption.contains('(')) {
            caption += " (" + patterns + ")";
        } else {
            // The text from the first "(" on is replaced by the patterns: "Text (old)" becomes
            // "Text (*.txt)".
            caption = caption.left(caption.indexOf('(')).trimmed() + " (" + patterns + ")";
        }
        out << caption;
    }
    return out.join(";;");
}
