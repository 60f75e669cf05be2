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

// Limits that keep a damaged or hostile file from exhausting memory. The options dialog edits
// word lists in a memo, one word per line, so even a list of a million words (some 5 MB) is far
// beyond what anyone builds there; the limits lie well above that and bound the memory of a
// hostile file to about 1.5 GB of word items. Whatever lies beyond them is skipped, and the
// reader counts the lines it skipped or cut so that the user can be told.
struct TQXConfigLimits {
    // Longer lines are skipped whole.
    size_t iMaxLineBytes = size_t{64} << 20;
    // Lines naming further new languages or extensions are skipped.
    size_t iMaxLanguages = 10000;
    size_t iMaxExtensions = 100000;
    // Words of all word lists together; a line that would pass the limit keeps the words
    // before it.
    size_t iMaxWords = 8000000;
};

// Lines that the limits kept out of the tree, whole or in part.
struct TQXConfigSkips {
    size_t iLines = 0;
    // 1-based number of the first such line; 0 when none.
    size_t iFirstLine = 0;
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
    const TQXConfigSkips& Skipped() const;

private:
    struct State;
    std::unique_ptr<State> PVT_State;
};
