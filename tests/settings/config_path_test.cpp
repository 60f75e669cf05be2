// Where the configuration file is looked for.
#include "settings/config_path.h"
#include "test_support.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Sets or clears an environment variable for the life of the object.
class EnvOverride {
public:
    // Reads the current value before changing anything, so the destructor can put it back; a null
    // value removes the variable instead of setting it to an empty string.
    EnvOverride(const char* P_SANAME, const char* P_SAVALUE) : PVT_saName(P_SANAME) {
        if (const char* sa = std::getenv(P_SANAME)) {
            PVT_Previous = sa;
        }
        if (P_SAVALUE != nullptr) {
            setenv(P_SANAME, P_SAVALUE, 1);
        } else {
            unsetenv(P_SANAME);
        }
    }
    // Restores the saved value, or removes the variable when it was unset at construction, so each
    // case leaves the environment as it found it.
    ~EnvOverride() {
        if (PVT_Previous) {
            setenv(PVT_saName.c_str(), PVT_Previous->c_str(), 1);
        } else {
            unsetenv(PVT_saName.c_str());
        }
    }

private:
    std::string PVT_saName;
    // Empty when the variable did not exist, which is kept apart from a variable set to an empty
    // string.
    std::optional<std::string> PVT_Previous;
};

struct PathCase {
    const char* saXdg;
    const char* saHome;
    const char* saExpected;
};

class ConfigPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(ConfigPath, BuildsTheFileName) {
    // Both overrides live to the end of the test, so saConfigFilePath sees exactly the two values
    // of the case; they are undone in reverse order.
    EnvOverride xdg("XDG_CONFIG_HOME", GetParam().saXdg);
    EnvOverride home("HOME", GetParam().saHome);
    EXPECT_EQ(saConfigFilePath(), GetParam().saExpected);
}

// The cases show the rules: a trailing slash on XDG_CONFIG_HOME is not doubled; an unset, empty or
// relative XDG_CONFIG_HOME falls back to HOME plus ".config"; with neither set only the bare file
// name is returned.
INSTANTIATE_TEST_SUITE_P(
    Settings, ConfigPath,
    ::testing::Values(PathCase{"/cfg", "/home/u", "/cfg/dideduravir.cfg"},
                      PathCase{"/cfg/", "/home/u", "/cfg/dideduravir.cfg"},
                      PathCase{nullptr, "/home/u", "/home/u/.config/dideduravir.cfg"},
                      PathCase{"", "/home/u", "/home/u/.config/dideduravir.cfg"},
                      PathCase{"relative", "/home/u", "/home/u/.config/dideduravir.cfg"},
                      PathCase{nullptr, nullptr, "dideduravir.cfg"}),
    [](const auto& P_INFO) { return "Case" + std::to_string(P_INFO.index); });

// Points XDG_CONFIG_HOME at a scratch folder, saves the factory settings to the resolved path and
// reads them back; 17 is the number of languages LoadDefaults creates.
TEST(ConfigPathFile, SavedAndLoadedThroughTheConfigFolder) {
    ScratchDir dir;
    EnvOverride xdg("XDG_CONFIG_HOME", dir.Path.c_str());
    TQXEditorOptions E;
    E.LoadDefaults();
    ASSERT_TRUE(E.bSaveEditorOptionsToFile(nullptr, saConfigFilePath()));
    EXPECT_TRUE(std::filesystem::exists(dir.Path / "dideduravir.cfg"));
    TQXEditorOptions loaded;
    ASSERT_TRUE(loaded.bLoadEditorOptionsFromFile(nullptr, saConfigFilePath()));
    EXPECT_EQ(loaded.LangXDL.iItems, 17);
}
} // namespace
