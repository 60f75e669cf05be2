// The configuration file as text: the writer's output and the reader's line-by-line parser.
// TQXEditorOptions::bSaveEditorOptionsToFile and bLoadEditorOptionsFromFile put these on disk.
#pragma once

#include "settings/editor_options.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The whole configuration file for P_OPTIONS, every line ended by CR LF.
std::string saEditorOptionsText(const TQXEditorOptions& P_OPTIONS);

// Limits that keep a damaged or hostile file from exhausting memory. Whatever lies beyond them
// is ignored like any other line the reader cannot use.
struct TQXConfigLimits {
    // Longer lines are skipped whole.
    size_t iMaxLineBytes = 1u << 20;
    // Lines naming further new languages or extensions are skipped.
    size_t iMaxLanguages = 10000;
    size_t iMaxExtensions = 100000;
    // Words of all word lists together.
    size_t iMaxWords = 1000000;
};

// Fills a settings tree from the bytes of a configuration file, fed in chunks of any size.
// The tree must have been emptied first; lines are applied as they complete.
class TQXConfigReader {
public:
    explicit TQXConfigReader(TQXEditorOptions& P_OPTIONS, TQXConfigLimits P_LIMITS = {});
    ~TQXConfigReader();
    TQXConfigReader(const TQXConfigReader&) = delete;
    TQXConfigReader& operator=(const TQXConfigReader&) = delete;

    void Feed(std::string_view P_SACHUNK);
    // Applies a last line without a line end.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> PVT_State;
};
