// The bytes an editor copies, cuts or drags out, carried as they are. Other programs read the
// text decoded as UTF-8, in which every byte that is not UTF-8 becomes a replacement character;
// pasted back from that text, a file in another encoding would lose those bytes. So the bytes go
// along in a format of this program's own, which a paste into any of its editors prefers.
//
// The text is decoded only when somebody asks for it. Under X11 the control offers every new
// selection as the primary selection, at each key that changes it: decoding a selection of
// 50 MB there took 100-500 ms a key, and nobody reads it until a middle-button paste.
#include "platform/editor/vare_editor.h"

#include <QMimeData>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace {

const QString gsTextFormat = QStringLiteral("text/plain");
const QString gsBytesFormat = QStringLiteral("application/x-vesko-vare-bytes");
// Present when the bytes come from a column selection.
const QString gsColumnFormat = QStringLiteral("application/x-vesko-vare-column");

class TBytesMimeData : public QMimeData {
public:
    TBytesMimeData(QByteArray P_BYTES, bool P_BCOLUMN)
        : PVT_bytes(std::move(P_BYTES)), PVT_bColumn(P_BCOLUMN) {}

    QStringList formats() const override {
        QStringList list{gsTextFormat, gsBytesFormat};
        if (PVT_bColumn) {
            list << gsColumnFormat;
        }
        return list;
    }
    bool hasFormat(const QString& P_FORMAT) const override { return formats().contains(P_FORMAT); }

protected:
    QVariant retrieveData(const QString& P_FORMAT, QMetaType P_TYPE) const override {
        if (P_FORMAT == gsBytesFormat) {
            return PVT_bytes;
        }
        if (P_FORMAT == gsColumnFormat && PVT_bColumn) {
            return QByteArrayLiteral("1");
        }
        if (P_FORMAT != gsTextFormat) {
            return {};
        }
        const QString text = QString::fromUtf8(PVT_bytes);
        return P_TYPE.id() == QMetaType::QString ? QVariant(text) : QVariant(text.toUtf8());
    }

private:
    const QByteArray PVT_bytes;
    const bool PVT_bColumn;
};

} // namespace

QMimeData* VareEditor::toMimeData(const QByteArray& P_TEXT, bool P_BCOLUMN) const {
    return new TBytesMimeData(P_TEXT, P_BCOLUMN);
}

QByteArray VareEditor::fromMimeData(const QMimeData* P_SOURCE, bool& P_BCOLUMN) const {
    if (!P_SOURCE->hasFormat(gsBytesFormat)) {
        return QsciScintilla::fromMimeData(P_SOURCE, P_BCOLUMN);
    }
    P_BCOLUMN = P_SOURCE->hasFormat(gsColumnFormat);
    return P_SOURCE->data(gsBytesFormat);
}
