// Helpers shared by the settings tests: a scratch folder, file access, captured messages and
// a readable dump of a whole settings tree for comparisons.
#pragma once

#include "settings/editor_options.h"
#include "settings/messages.h"
#include "tests/support/files.h"

#include <filesystem>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    std::string File(const std::string& P_SANAME) const { return (Path / P_SANAME).string(); }
    std::filesystem::path Path;
};

std::vector<std::string> SplitLines(const std::string& P_SATEXT);

// Catches what the settings code shows while the object lives.
class CapturedMessages {
public:
    CapturedMessages();
    ~CapturedMessages();
    std::vector<TQXSettingsMessage> Messages;

private:
    TQXSettingsMessageSink PVT_Previous;
};

// Every setting of the tree as "name=value" lines (languages with their item fields and word
// lists), so that two trees compare with one EXPECT_EQ and a difference shows as a line.
std::string saDump(const TQXEditorOptions& P_OPTIONS, bool P_BWITHUIDS = true);

// The language object of the short name P_SANAME, or null.
TQXLangOptions* FindLang(TQXEditorOptions& P_OPTIONS, const std::string& P_SANAME);
// The words of a word list in order.
std::vector<std::string> Words(const VFC_XDL& P_LIST);
