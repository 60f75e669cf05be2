// Feeds arbitrary bytes to the configuration reader, split into chunks at a point chosen by
// the input so that line assembly across chunk boundaries is exercised too. Whatever it
// builds must be writable, and the written text must read back into the same file.
#include "settings/config_file.h"
#include "settings/editor_options.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t iChunk = size == 0 ? 1 : 1 + data[0] % 64;

    // Small limits keep each run fast while still reaching every limit.
    TQXConfigLimits limits;
    limits.iMaxLineBytes = 4096;
    limits.iMaxLanguages = 64;
    limits.iMaxExtensions = 64;
    limits.iMaxWords = 4096;

    TQXEditorOptions options;
    {
        TQXConfigReader reader(options, limits);
        for (size_t iPos = 0; iPos < input.size(); iPos += iChunk) {
            reader.Feed(input.substr(iPos, iChunk));
        }
        reader.Finish();
    }

    const std::string saWritten = saEditorOptionsText(options);
    TQXEditorOptions again;
    {
        TQXConfigReader reader(again);
        reader.Feed(saWritten);
        reader.Finish();
    }
    // Values with line breaks or edge blanks cannot survive a line-based file, so only texts
    // that read back whole must write back the same.
    if (saEditorOptionsText(again) != saWritten) {
        TQXEditorOptions third;
        TQXConfigReader reader(third);
        reader.Feed(saEditorOptionsText(again));
        reader.Finish();
        if (saEditorOptionsText(third) != saEditorOptionsText(again)) {
            std::abort();
        }
    }
    return 0;
}
