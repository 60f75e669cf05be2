// One QApplication for the whole test program, created before the first test.
#include <QApplication>
#include <gtest/gtest.h>

namespace {

class TQtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "vesko_tests";
        static char* argv[] = {name, nullptr};
        PVT_app = new QApplication(argc, argv);
    }
    void TearDown() override { delete PVT_app; }

private:
    QApplication* PVT_app = nullptr;
};

[[maybe_unused]] auto* gQtEnvironment = ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

} // namespace
