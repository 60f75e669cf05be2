// The bytes an editor copies, cuts or drags out, carried as they are. The control hands other
// programs the text decoded as UTF-8, in which every byte that is not UTF-8 becomes a
// replacement character; pasted back from that text, a file in another encoding would lose
// those bytes. So the bytes go along in a format of this program's own, which a paste into any
// of its editors prefers.
#include "platform/editor/vare_editor.h"

#include <QMimeData>

namespace {

const QString gsBytesFormat = QStringLiteral("application/x-vesko-vare-bytes");
// Present when the bytes come from a column selection.
const QString gsColumnFormat = QStringLiteral("application/x-vesko-vare-column");

} // namespace

QMimeData* VareEditor::toMimeData(const QByteArray& P_TEXT, bool P_BCOLUMN) const {
    QMimeData* data = QsciScintilla::toMimeData(P_TEXT, P_BCOLUMN);
    data->setData(gsBytesFormat, P_TEXT);
    if (P_BCOLUMN) {
        data->setData(gsColumnFormat, QByteArrayLiteral("1"));
    }
    return data;
}

QByteArray VareEditor::fromMimeData(const QMimeData* P_SOURCE, bool& P_BCOLUMN) const {
    if (!P_SOURCE->hasFormat(gsBytesFormat)) {
        return QsciScintilla::fromMimeData(P_SOURCE, P_BCOLUMN);
    }
    P_BCOLUMN = P_SOURCE->hasFormat(gsColumnFormat);
    return P_SOURCE->data(gsBytesFormat);
}
