/*
 * Tests two helpers used when a tool runs on a document. saTempCopyPath builds the path of a
 * temporary copy with a fixed stem, placed in the document's own directory part and keeping only
 * the text after the last dot of the file name. bNamesDocument decides whether a file name
 * reported back, resolved against a folder, means the document. Both take the working folder as an
 * argument, and the tests pin it to "/cwd" so the unnamed-document cases are predictable.
 */
#include "features/commands/tool_files.h"

#include <gtest/gtest.h>

namespace {

// One document path and the exact temporary-copy path expected for it.
struct TempCase {
    const char* document;
    const char* copy;
};

class TempCopy : public ::testing::TestWithParam<TempCase> {};

TEST_P(TempCopy, SitsBesideTheDocumentWithItsExtension) {
    EXPECT_EQ(saTempCopyPath(GetParam().document, "/cwd"), GetParam().copy);
}

// Traced rows: "a.tar.gz" keeps only ".gz". The dot in folder "w.d" is ignored, so "Makefile" gets
// no extension. ".bashrc" keeps its whole name as the extension. Spaces, quotes and upper case
// pass through unchanged. A relative name gets no folder added. Only an empty document falls back
// to the working folder.
INSTANTIATE_TEST_SUITE_P(Documents, TempCopy,
                         ::testing::Values(TempCase{"/w/x.c", "/w/!zarorevad_tempfile.c"},
                                           TempCase{"/w/a.tar.gz", "/w/!zarorevad_tempfile.gz"},
                                           TempCase{"/w.d/Makefile", "/w.d/!zarorevad_tempfile"},
                                           TempCase{"/w/.bashrc", "/w/!zarorevad_tempfile.bashrc"},
                                           TempCase{"/w/my file's.PAS",
                                                    "/w/!zarorevad_tempfile.PAS"},
                                           TempCase{"rel.py", "!zarorevad_tempfile.py"},
                                           TempCase{"", "/cwd/!zarorevad_tempfile"}));

// A reported name, the folder it is resolved against, the document path, and whether they should
// match.
struct NameCase {
    const char* reported;
    const char* folder;
    const char* document;
    bool same;
};

class NamesDocument : public ::testing::TestWithParam<NameCase> {};

TEST_P(NamesDocument, ComparesResolvedNames) {
    EXPECT_EQ(bNamesDocument(GetParam().reported, GetParam().folder, GetParam().document, "/cwd"),
              GetParam().same);
}

// Traced rows: a relative name is joined to the folder, an absolute one ignores it, and
// "./sub/../x.c" normalises to the document. The temporary copy's name counts as the document. An
// unnamed document matches only that bare name in the working folder. Matching is case-sensitive,
// and an empty name never matches.
INSTANTIATE_TEST_SUITE_P(Names, NamesDocument,
                         ::testing::Values(NameCase{"x.c", "/w", "/w/x.c", true},
                                           NameCase{"/w/x.c", "/elsewhere", "/w/x.c", true},
                                           NameCase{"./sub/../x.c", "/w/", "/w/x.c", true},
                                           NameCase{"!zarorevad_tempfile.c", "/w", "/w/x.c", true},
                                           NameCase{"!zarorevad_tempfile", "/cwd", "", true},
                                           NameCase{"", "/cwd", "", false},
                                           NameCase{"x.c", "/cwd", "", false},
                                           NameCase{"y.c", "/w", "/w/x.c", false},
                                           NameCase{"x.c", "/v", "/w/x.c", false},
                                           NameCase{"X.c", "/w", "/w/x.c", false},
                                           NameCase{"", "/w", "/w/x.c", false}));

} // namespace
