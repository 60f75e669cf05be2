// The window's icon: the installed theme icon when there is one, the same design drawn in the
// program otherwise.
#include "app/window/toolbar_icons.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Restores the icon theme and its search paths, which the tests below change.
class MainIconTest : public ::testing::Test {
protected:
    void TearDown() override {
        QIcon::setThemeSearchPaths(PVT_paths);
        QIcon::setThemeName(PVT_theme);
    }
    QTemporaryDir dir;

private:
    QStringList PVT_paths = QIcon::themeSearchPaths();
    QString PVT_theme = QIcon::themeName();
};

QImage Image(const QIcon& P_ICON) {
    return P_ICON.pixmap(64, 64).toImage();
}

TEST_F(MainIconTest, WithoutAnInstalledIconTheDrawnTileShows) {
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName("hicolor");
    const QImage img = Image(MainIcon());
    ASSERT_EQ(img.width(), 64);
    // The tile beside the code lines is blue, the middle of the V's left stroke white, and the
    // corner outside the rounded tile transparent.
    const QColor tile = img.pixelColor(8, 45);
    EXPECT_GT(tile.blue(), 120);
    EXPECT_LT(tile.red(), 80);
    EXPECT_EQ(img.pixelColor(31, 43), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
}

TEST_F(MainIconTest, AnInstalledIconIsUsed) {
    // An icon theme laid out as an installation leaves it: hicolor/48x48/apps/zarorevad.png.
    ASSERT_TRUE(QDir(dir.path()).mkpath("hicolor/48x48/apps"));
    QFile index(dir.filePath("hicolor/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                "[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QImage red(48, 48, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath("hicolor/48x48/apps/zarorevad.png")));
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName("hicolor");

    EXPECT_EQ(Image(MainIcon()).pixelColor(31, 43), QColor(Qt::red));
}

} // namespace
