// Files whose bytes are awkward for a text editor go through open and save unchanged.
#include "app/window/frmeditor.h"
#include "platform/editor/vare_editor.h"
#include "tests/support/app/window_fixture.h"

#include <gtest/gtest.h>

namespace {

struct BytesCase {
    const char* name;
    std::string data;
};

// The test body uses the script and scratch members and builds its own TfrmEditor for each case.
class ByteExact : public ScriptedTest, public ::testing::WithParamInterface<BytesCase> {};

std::string AllBytes() {
    std::string s;
    for (int i = 0; i < 256; ++i) {
        // Each value from 0 to 255 appears once, in order, so the file is 256 bytes long and
        // includes NUL and every non-ASCII byte.
        s += static_cast<char>(i);
    }
    return s;
}

TEST_P(ByteExact, OpenedAndSavedUneditedTheFileIsUnchanged) {
    const std::string path = scratch.Write(std::string(GetParam().name) + ".txt", GetParam().data);
    // The window is constructed with the path as its argument list, and the next assertion shows
    // that this opens the file at once.
    TfrmEditor frm({path});
    ASSERT_EQ(frm.QazVare->saFileName, path);
    EXPECT_EQ(frm.SE->Text(), GetParam().data);
    EXPECT_FALSE(frm.QazVare->FileChanged());
    ASSERT_TRUE(frm.bEditor_FileSave());
    EXPECT_EQ(saReadRaw(path), GetParam().data);
    // Saved under another extension, the moved text is still the same bytes.
    script.FileAnswers = {scratch.File("copy.cpp")};
    ASSERT_TRUE(frm.bEditor_FileSaveAs());
    // The .cpp extension moves the text into SECPP, so the bytes have to survive that move as
    // well.
    EXPECT_EQ(frm.SE, frm.SECPP);
    EXPECT_EQ(saReadRaw(scratch.File("copy.cpp")), GetParam().data);
}

// The explicit length 6 keeps the embedded NULs, which a plain literal would cut at the first one.
// The name lambda uses each case's name as the test-name suffix.
INSTANTIATE_TEST_SUITE_P(
    Files, ByteExact,
    ::testing::Values(BytesCase{"empty", ""}, BytesCase{"lf", "a\nb\n"},
                      BytesCase{"crlf", "a\r\nb\r\n"}, BytesCase{"cr", "a\rb\r"},
                      BytesCase{"mixed", "a\r\nb\nc\rd"}, BytesCase{"no_final_break", "abc"},
                      BytesCase{"nul", std::string("a\0b\0\0\n", 6)},
                      BytesCase{"bom", "\xEF\xBB\xBFhello\r\n"},
                      BytesCase{"invalid_utf8", "\xC3\x28 \xFF\xFE \xE2\x82\n"},
                      BytesCase{"latin1", "caf\xE9 na\xEFve\n"}, BytesCase{"all_bytes", AllBytes()},
                      BytesCase{"lone_cr_before_crlf", "\r\r\n\n\r"}),
    [](const ::testing::TestParamInfo<BytesCase>& info) { return std::string(info.param.name); });

} // namespace
