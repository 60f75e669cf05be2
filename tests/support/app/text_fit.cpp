#include "tests/support/app/text_fit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Where a control draws: a label's text (or picture) where its alignment puts it, any other
// control its whole box.
QRect UsedRect(QWidget* P_W) {
    auto* l = qobject_cast<QLabel*>(P_W);
    if (l == nullptr) {
        return P_W->geometry();
    }
    const QSize need = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width()))
                                     : l->sizeHint().boundedTo(l->size());
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), need, l->geometry());
}

} // namespace

// Read back from the shown window P_W: every label's and button's text fits its control, every
// control lies inside the window, and no two controls draw over each other except the pairs
// named in P_SAOVERLAPS, which do so on purpose.
void ExpectTextsWhole(QWidget* P_W, const std::set<std::pair<QString, QString>>& P_SAOVERLAPS) {
    SCOPED_TRACE(P_W->metaObject()->className());
    ASSERT_TRUE(P_W->isVisible());
    std::vector<QWidget*> shown;
    for (QWidget* c : P_W->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isVisible()) {
            continue;
        }
        shown.push_back(c);
        const QString name = c->objectName() + " " + c->property("text").toString().left(30);
        EXPECT_TRUE(P_W->rect().contains(c->geometry())) << name.toStdString();
        const auto* l = qobject_cast<QLabel*>(c);
        if (l != nullptr && l->wordWrap()) {
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name.toStdString();
            // A wrapped label still needs room for its longest word.
            EXPECT_GE(l->width(), l->minimumSizeHint().width()) << name.toStdString();
        } else if (l != nullptr || qobject_cast<QAbstractButton*>(c) != nullptr) {
            EXPECT_GE(c->width(), c->sizeHint().width()) << name.toStdString();
            EXPECT_GE(c->height(), c->sizeHint().height()) << name.toStdString();
        }
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const QString a = shown[i]->objectName();
            const QString b = shown[j]->objectName();
            if (P_SAOVERLAPS.count({a, b}) + P_SAOVERLAPS.count({b, a}) == 0) {
                EXPECT_FALSE(UsedRect(shown[i]).intersects(UsedRect(shown[j])))
                    << a.toStdString() << " and " << b.toStdString();
            }
        }
    }
}
