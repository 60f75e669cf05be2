#include "app/dialogs/file_filter.h"

#include <QStringList>

QString qsQtFileFilter(const std::string& P_SAFILTER) {
    const QStringList parts =
        QString::fromLocal8Bit(P_SAFILTER.data(), static_cast<qsizetype>(P_SAFILTER.size()))
            .split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            // "*.*" means every file where the filters were written; here it would hide the
            // names without a dot (Makefile, README).
            if (p == "*.*") {
                p = "*";
            }
        }
        const QString joined = patterns.join(' ');
        QString caption = parts[i].trimmed();
        // A caption that already shows its patterns shows them once, as they now are.
        if (caption.contains('(')) {
            caption = caption.left(caption.indexOf('(')).trimmed();
        }
        out << caption + " (" + joined + ")";
    }
    return out.join(";;");
}
