/*
 * Builds the About dialog with every part at a fixed pixel position. On the left is a painted
 * picture. The title is drawn twice: a black copy offset by two pixels, then the coloured copy on
 * top of it. A word-wrapped text is filled from the version fields on each show. Two buttons close
 * the dialog or open the product page in the browser.
 */
#include "app/online/frmabout.h"

#include "app/dialogs/frmyesno.h"
#include "features/online/info_texts.h"
#include "platform/services/web.h"
#include "platform/services/web_addresses.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// Both copies share the same 296x56 box, at x 224 plus the offset and y equal to the offset.
QLabel* TitleLabel(QWidget* P_PARENT, const QColor& P_COLOR, int P_IOFFSET) {
    auto* l = new QLabel("Vesko Vare", P_PARENT);
    QFont f("Courier New");
    f.setPixelSize(40);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, P_COLOR);
    l->setPalette(p);
    l->setGeometry(224 + P_IOFFSET, P_IOFFSET, 296, 56);
    return l;
}

} // namespace

QPixmap AboutPicture() {
    // The picture is 216x306, the same height as the dialog. It holds a vertical gradient from
    // dark to light blue, a rounded page, eight lines and a large letter centred over them.
    QPixmap pm(216, 306);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 306);
    sky.setColorAt(0, QColor(30, 60, 140));
    sky.setColorAt(1, QColor(135, 206, 235));
    p.fillRect(pm.rect(), sky);
    // A page with lines of text and the product's "V" over it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    p.drawRoundedRect(QRectF(38, 40, 140, 190), 8, 8);
    p.setPen(QPen(QColor(120, 140, 170), 3));
    for (int i = 0; i < 8; ++i) {
        // Line i lies at y 62+20i, and its right end steps back by 0, 22 or 44 in turn. For
        // example, i=4 ends at 140 and i=5 at 118, so the lines look like ragged text.
        p.drawLine(54, 62 + i * 20, 162 - (i % 3) * 22, 62 + i * 20);
    }
    QFont f("Courier New");
    f.setPixelSize(150);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(149, 2, 32));
    p.drawText(QRect(0, 60, 216, 200), Qt::AlignCenter, "V");
    return pm;
}

TfrmAbout::TfrmAbout(QWidget* P_OWNER) : QDialog(P_OWNER) {
    setWindowTitle("About...");
    setFixedSize(525, 306);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(135, 206, 235)); // sky blue
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    // As high as the window, not a pixel beyond it.
    Image1->setGeometry(0, 0, 216, 306);
    Image1->setPixmap(AboutPicture());
    // The black copy sits 2 pixels right of and below the coloured one: its shadow.
    lblTitleBottom = TitleLabel(this, Qt::black, 2);
    lblTitleBottom->setObjectName("lblTitleBottom");
    lblTitleTop = TitleLabel(this, QColor(149, 2, 32), 0);
    lblTitleTop->setObjectName("lblTitleTop");

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(216, 56, 304, 178);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    QFont f("Courier New");
    f.setPixelSize(19);
    f.setBold(true);
    Label1->setFont(f);

    BitBtn2 = new QPushButton("Visit us online...", this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(224, 264, 125, 31);
    BitBtn1 = new QPushButton("Close", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(395, 263, 125, 32);
    setTabOrder(BitBtn2, BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmAbout::BitBtn2Click);
}

void TfrmAbout::showEvent(QShowEvent* P_EV) {
    // The text is set at each show rather than in the constructor, so version numbers assigned
    // after construction are the ones shown.
    Label1->setText(qsFromBytes(saAboutText(iVersion, iRevision)));
    QDialog::showEvent(P_EV);
}

void TfrmAbout::BitBtn2Click() {
    std::string saError;
    // On failure the error text filled in by RunBrowser is shown; success shows nothing.
    if (!RunBrowser(saProductPage(), saError)) {
        ShowMessage(this, saError);
    }
}
