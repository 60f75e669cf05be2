#include "app/dialogs/file_filter.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
    const char* stored;
    const char* qt;
};

class FileFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilter, BecomesTheQtFilter) {
    EXPECT_EQ(qsQtFileFilter(GetParam().stored), GetParam().qt);
}

INSTANTIATE_TEST_SUITE_P(Filters, FileFilter,
                         ::testing::Values(
                             // "*.*" would hide the names without a dot (Makefile, README).
                             FilterCase{"C++ Files|*.cpp;*.h|All Files|*.*",
                                        "C++ Files (*.cpp *.h);;All Files (*)"},
                             FilterCase{"All Files (*.*)|*.*", "All Files (*)"},
                             FilterCase{"Text|*.txt; *.*", "Text (*.txt *)"},
                             // Only the whole pattern is every file; these keep their dot.
                             FilterCase{"Backups|*.*~;x*.*", "Backups (*.*~ x*.*)"},
                             FilterCase{"Pascal (*.pas)|*.pas;*.pp", "Pascal (*.pas *.pp)"},
                             FilterCase{"", ""}, FilterCase{"Lonely caption", ""}));

} // namespace
