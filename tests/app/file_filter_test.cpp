#include "app/file_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, PairsBecomeQtFilters) {
    EXPECT_EQ(qsQtFileFilter("C++ Files|*.cpp;*.h|All Files|*.*"),
              "C++ Files (*.cpp *.h);;All Files (*.*)");
}

TEST(FileFilter, CaptionWithItsOwnPatternsShowsThemOnce) {
    EXPECT_EQ(qsQtFileFilter("Pascal (*.pas)|*.pas;*.pp"), "Pascal (*.pas *.pp)");
}

TEST(FileFilter, EmptyOrUnpairedGivesNoFilter) {
    EXPECT_EQ(qsQtFileFilter(""), "");
    EXPECT_EQ(qsQtFileFilter("Lonely caption"), "");
}

} // namespace
