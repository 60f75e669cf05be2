// The configuration file on disk: round trips, failures, and files the reader cannot fully use.
#include "settings/config_file.h"
#include "settings/config_keys.h"
#include "settings/word_lists.h"
#include "test_support.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <type_traits>
#include <unistd.h>

namespace {
// Exact message texts the loader and saver show. The IO variants are followed by an error number
// and its text, e.g. "5 DOS:Access Denied.".
const std::string kLoadFailedMissing =
    "201008131401 - TQXEditorOptions.bLoadEditorOptionsFromFile failed";
const std::string kLoadFailedIO =
    "201008131421 - TQXEditorOptions.bLoadEditorOptionsFromFile failed. IOREsult: ";
const std::string kSaveFailed =
    "Trouble saving configuration in laz_settings.bSaveConfigurationToFile - IOREsult:";

// What a tree looks like after a save and a load: language objects carry their items' display
// names, and item ids are not compared.
std::string saAsReadBack(TQXEditorOptions& E) {
    // Copies each language item's saValue into the language options attached to it. This changes
    // E, so the caller dumps E only after this.
    for (VFC_DLITEM* p = E.LangXDL.lpFirst; p != nullptr; p = p->lpNext) {
        TQXEditorOptions::LangOptionsOf(p)->saValue = static_cast<VFC_XDLITEM*>(p)->saValue;
    }
    return saDump(E, false);
}

std::string saSaveAndLoad(const TQXEditorOptions& P_OPTIONS, TQXEditorOptions& P_LOADED) {
    ScratchDir dir;
    const std::string saPath = dir.File("dideduravir.cfg");
    CapturedMessages shown;
    // The save and the load must both succeed without any message; CapturedMessages collects what
    // is shown while it lives.
    EXPECT_TRUE(P_OPTIONS.bSaveEditorOptionsToFile(nullptr, saPath));
    EXPECT_TRUE(P_LOADED.bLoadEditorOptionsFromFile(nullptr, saPath));
    EXPECT_TRUE(shown.Messages.empty());
    // The caller supplies P_LOADED so it can inspect the loaded tree further.
    return saDump(P_LOADED, false);
}

TEST(ConfigFile, DefaultsSurviveASaveAndALoad) {
    TQXEditorOptions E;
    E.LoadDefaults();
    TQXEditorOptions loaded;
    const std::string saLoaded = saSaveAndLoad(E, loaded);
    EXPECT_EQ(saLoaded, saAsReadBack(E));
}

// Gives every field a file can hold a value other than its current one.
template <class TOwner, class TKey>
void Scramble(TOwner& P_OWNER, const std::vector<TKey>& P_KEYS, uint32_t P_U4LANGUAGE, int& i) {
    for (const TKey& key : P_KEYS) {
        // A key not written for this language would not come back after a load, so it is left
        // alone.
        if ((key.u4WrittenFor & P_U4LANGUAGE) == 0) {
            continue;
        }
        // i counts changed fields, so each value is distinct from all the others.
        ++i;
        std::visit(
            [&](auto* lp) {
                using T = std::remove_pointer_t<decltype(lp)>;
                if constexpr (std::is_same_v<T, bool>) {
                    *lp = !*lp;
                } else if constexpr (std::is_integral_v<T>) {
                    // An enum swaps between its first and last named value, so it always stays a
                    // valid name.
                    if (key.eKind == TQXValueKind::Enum) {
                        const int32_t iFirst = key.Names.front().iValue;
                        *lp = static_cast<T>(*lp == iFirst ? key.Names.back().iValue : iFirst);
                    } else {
                        *lp = static_cast<T>(i % 2 ? -1000 - i : 1000 + i);
                    }
                } else if constexpr (std::is_same_v<T, std::string>) {
                    *lp = "text=" + std::to_string(i) + " &x";
                } else {
                    // A word list gets a word unique to this key, added twice.
                    lp->AppendItem_saName("w" + std::to_string(i));
                    lp->AppendItem_saName("w" + std::to_string(i));
                }
            },
            key.Field(P_OWNER));
    }
}

TEST(ConfigFile, EveryStoredFieldSurvivesASaveAndALoad) {
    TQXEditorOptions E;
    int i = 0;
    Scramble(E, GlobalKeys(), u4AllLanguages, i);
    std::vector<std::string> names;
    // Scrambles every built-in language and then the user-defined "MINE", each with its own
    // extension, display name, description and language options.
    for (int l = 0; l < giAnyEditor; ++l) {
        names.emplace_back(gLanguages[static_cast<size_t>(l)].saName);
    }
    names.push_back("MINE");
    for (const std::string& saName : names) {
        E.ExtXDL.AppendItem_saName_N_saValue(saName, "x" + saName);
        E.LangXDL.AppendItem_saName_N_saValue(saName, "Display " + saName);
        E.LangXDL.Item_saDesc("about " + saName);
        auto* L = new TQXLangOptions(saName, "");
        E.LangXDL.Item_lpPTR(L);
        // Only the keys written for this language's bit are changed.
        Scramble(*L, LangKeys(), u4LanguageBit(saName), i);
    }
    TQXEditorOptions loaded;
    const std::string saLoaded = saSaveAndLoad(E, loaded);
    EXPECT_EQ(saLoaded, saAsReadBack(E));
    EXPECT_EQ(saDump(E).find("Gutter=-4\n"), std::string::npos) << "cursor was not scrambled";
}

// A configurable language added to P_OPTIONS, as the options dialog adds one.
TQXLangOptions& AddLanguage(TQXEditorOptions& P_OPTIONS, const std::string& P_SANAME) {
    // The language's name is also its display name.
    P_OPTIONS.LangXDL.AppendItem_saName_N_saValue(P_SANAME, P_SANAME);
    auto* L = new TQXLangOptions(P_SANAME, "");
    P_OPTIONS.LangXDL.Item_lpPTR(L);
    // The returned options let the caller set fields on the new language.
    return *L;
}

TEST(ConfigFile, TextValuesSurviveASaveAndALoadAsStored) {
    // The options dialog stores commands, filters and identifier characters untrimmed.
    const std::string texts[] = {
        "Mono ",
        "  both sides  ",
        "tab\t",
        "a=b=c",
        "=",
        "x= ",
        "caf\xE9",
        "\xA0",
        "caf\xC3\xA9 \xE2\x82\xAC ",
        "make %1 ; echo \t ",
        "end\x1f",
        "ends in CR\r",
        " ",
        "",
    };
    for (const std::string& saText : texts) {
        TQXEditorOptions E;
        E.LoadDefaults();
        E.Font.Name = saText;
        TQXLangOptions* cpp = FindLang(E, "CPP");
        ASSERT_NE(cpp, nullptr);
        cpp->UserCompile = saText;
        cpp->DefaultFilter = saText;
        TQXLangOptions& mine = AddLanguage(E, "MINE");
        mine.IdentifierChars = saText;
        mine.User5Command = saText;
        // Sets the display name and description through the language list's current item.
        E.LangXDL.Item_saValue(saText);
        E.LangXDL.Item_saDesc(saText);
        TQXEditorOptions loaded;
        // The quotes in the message show leading and trailing spaces.
        EXPECT_EQ(saSaveAndLoad(E, loaded), saAsReadBack(E)) << "'" << saText << "'";
    }
}

TEST(ConfigFile, FiveMegabyteWordListSurvivesASaveAndALoad) {
    TQXEditorOptions E;
    E.LoadDefaults();
    TQXLangOptions& big = AddLanguage(E, "BIG");
    // 1.2 million distinct short words: more than a million words on one line of some 6 MB.
    for (int i = 0; i < 1200000; ++i) {
        std::string saWord;
        for (int n = i; saWord.empty() || n > 0; n /= 36) {
            saWord += "0123456789abcdefghijklmnopqrstuvwxyz"[n % 36];
        }
        big.KeyWords.AppendItem_saName(saWord);
    }
    big.Objects.AppendItem_saName("last");
    ASSERT_GT(saWordLine(big.KeyWords).size(), 5000000u);
    TQXEditorOptions loaded;
    const std::string saLoaded = saSaveAndLoad(E, loaded);
    EXPECT_EQ(saLoaded, saAsReadBack(E));
    ASSERT_NE(FindLang(loaded, "BIG"), nullptr);
    EXPECT_EQ(FindLang(loaded, "BIG")->KeyWords.iItems, 1200000);
}

TEST(ConfigFile, ReadInChunksOfAnySizeGivesTheSameTree) {
    const std::string saText = saReadRaw(VESKO_TEST_DATA "/settings/expected_defaults.cfg");
    ASSERT_FALSE(saText.empty());
    TQXEditorOptions whole;
    {
        // One Feed of the whole text followed by Finish is the reference result.
        TQXConfigReader reader(whole);
        reader.Feed(saText);
        reader.Finish();
    }
    ASSERT_EQ(whole.LangXDL.iItems, 17);
    // Chunk boundaries fall inside keys, values and CRLF pairs, and the 1-byte case splits
    // everything, yet the tree must match.
    for (size_t iChunk : {1u, 2u, 3u, 7u, 4096u}) {
        TQXEditorOptions E;
        TQXConfigReader reader(E);
        for (size_t iPos = 0; iPos < saText.size(); iPos += iChunk) {
            reader.Feed(std::string_view(saText).substr(iPos, iChunk));
        }
        // Finish handles any last line that has no newline.
        reader.Finish();
        EXPECT_EQ(saDump(E), saDump(whole)) << "chunk " << iChunk;
    }
}

TEST(ConfigFile, MissingFileIsReportedAndLeavesTheTreeEmpty) {
    ScratchDir dir;
    TQXEditorOptions E;
    E.LoadDefaults();
    CapturedMessages shown;
    // LoadDefaults filled the lists first, so the empty lists below show that a failed load clears
    // them.
    EXPECT_FALSE(E.bLoadEditorOptionsFromFile(&E, dir.File("none.cfg")));
    ASSERT_EQ(shown.Messages.size(), 1u);
    EXPECT_EQ(shown.Messages[0].saCaption, "Error");
    EXPECT_EQ(shown.Messages[0].saText, kLoadFailedMissing);
    // The message is owned by the first argument passed to the load.
    EXPECT_EQ(shown.Messages[0].lpOwner, &E);
    EXPECT_FALSE(shown.Messages[0].bPlainBox);
    EXPECT_EQ(E.LangXDL.iItems, 0);
    EXPECT_EQ(E.ExtXDL.iItems, 0);
}

TEST(ConfigFile, ReadErrorIsReportedAndLeavesTheTreeEmpty) {
    // A folder opens for reading but every read of it fails.
    ScratchDir dir;
    TQXEditorOptions E;
    E.LoadDefaults();
    CapturedMessages shown;
    EXPECT_FALSE(E.bLoadEditorOptionsFromFile(nullptr, dir.Path.string()));
    ASSERT_EQ(shown.Messages.size(), 1u);
    EXPECT_EQ(shown.Messages[0].saText, kLoadFailedIO + "5 DOS:Access Denied.");
    EXPECT_EQ(E.LangXDL.iItems, 0);
    // The caller's fallback then finds the lists empty, as it expects.
    E.LoadDefaults();
    // The defaults hold 17 languages.
    EXPECT_EQ(E.LangXDL.iItems, 17);
}

TEST(ConfigFile, UnopenableFileIsReported) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop the super-user";
    }
    ScratchDir dir;
    const std::string saPath = dir.File("locked.cfg");
    WriteRaw(saPath, "global.TabWidth=4\n");
    // With no permissions the file exists but cannot be opened.
    std::filesystem::permissions(saPath, std::filesystem::perms::none);
    TQXEditorOptions E;
    CapturedMessages shown;
    EXPECT_FALSE(E.bLoadEditorOptionsFromFile(nullptr, saPath));
    ASSERT_EQ(shown.Messages.size(), 1u);
    EXPECT_EQ(shown.Messages[0].saText, kLoadFailedIO + "5 DOS:Access Denied.");
}

TEST(ConfigFile, SaveIntoAMissingFolderIsReported) {
    ScratchDir dir;
    TQXEditorOptions E;
    CapturedMessages shown;
    EXPECT_FALSE(E.bSaveEditorOptionsToFile(&E, dir.File("no/such/folder.cfg")));
    ASSERT_EQ(shown.Messages.size(), 1u);
    // Save errors use the plain box; load errors do not.
    EXPECT_TRUE(shown.Messages[0].bPlainBox);
    EXPECT_EQ(shown.Messages[0].lpOwner, &E);
    EXPECT_EQ(shown.Messages[0].saText, kSaveFailed + "3 3 DOS:Path not Found.");
}

// A write that fails part-way (here: the file-size limit) keeps the previous configuration.
TEST(ConfigFile, FailedSaveLeavesThePreviousFileIntact) {
    ScratchDir dir;
    const std::string saPath = dir.File("dideduravir.cfg");
    const std::string saPrevious = "global.TabWidth=3\r\n";
    WriteRaw(saPath, saPrevious);
    TQXEditorOptions E;
    E.LoadDefaults();
    CapturedMessages shown;

    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // SIGXFSZ would end the process when the limit is exceeded. Ignored, the write fails with an
    // error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Lowers the soft file-size limit so the write fails after 4096 bytes.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool bSaved = E.bSaveEditorOptionsToFile(nullptr, saPath);
    // The limit and handler are restored before any check, so a failure cannot leave them set for
    // later tests.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(bSaved);
    ASSERT_EQ(shown.Messages.size(), 1u);
    EXPECT_TRUE(shown.Messages[0].saText.starts_with(kSaveFailed + "101 101 "))
        << shown.Messages[0].saText;
    EXPECT_EQ(saReadRaw(saPath), saPrevious);
    size_t iFiles = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path)) {
        ++iFiles;
    }
    // The scratch folder must hold only the original file.
    EXPECT_EQ(iFiles, 1u) << "a temporary file was left behind";
}

TEST(ConfigFile, SaveReplacesAnExistingFile) {
    ScratchDir dir;
    const std::string saPath = dir.File("dideduravir.cfg");
    // The old file is longer than the new text, so leftover bytes would show if the save did not
    // replace the whole file.
    WriteRaw(saPath, std::string(200000, 'x'));
    TQXEditorOptions E;
    E.LoadDefaults();
    ASSERT_TRUE(E.bSaveEditorOptionsToFile(nullptr, saPath));
    EXPECT_EQ(saReadRaw(saPath), saEditorOptionsText(E));
}

TEST(ConfigFile, OnlyLinesBeyondTheLimitsAreSkippedAndTheUserIsTold) {
    ScratchDir dir;
    const std::string saPath = dir.File("long.cfg");
    std::string saWords;
    for (int i = 0; i < (1 << 20); ++i) {
        saWords += "a ";
    }
    const size_t iTooLong = TQXConfigLimits().iMaxLineBytes;
    WriteRaw(saPath, "global.TabWidth=5\nlang.X.Keywords=" + saWords +
                          "\nglobal.Font.Name=" + std::string(3 << 20, 'm') +
                          "\nglobal.BlockIndent=6\nglobal.Font.Name=" + std::string(iTooLong, 'n') +
                          "\nglobal.ExtraLineSpacing=7\n");
    TQXEditorOptions E;
    CapturedMessages shown;
    ASSERT_TRUE(E.bLoadEditorOptionsFromFile(nullptr, saPath));
    EXPECT_EQ(E.TabWidth, 5);
    EXPECT_EQ(E.BlockIndent, 6);
    EXPECT_EQ(E.ExtraLineSpacing, 7);
    ASSERT_NE(FindLang(E, "X"), nullptr);
    // All 1,048,576 words are kept, even though every one is "a".
    EXPECT_EQ(FindLang(E, "X")->KeyWords.iItems, 1 << 20);
    EXPECT_EQ(E.Font.Name, std::string(3 << 20, 'm'));
    ASSERT_EQ(shown.Messages.size(), 1u);
    EXPECT_EQ(shown.Messages[0].saCaption, "Error");
    EXPECT_EQ(shown.Messages[0].saText,
              "201008131422 - TQXEditorOptions.bLoadEditorOptionsFromFile skipped 1 line beyond "
              "its limits, the first at line 5.");
}

TEST(ConfigFile, LimitsStopGrowthButNotReading) {
    TQXConfigLimits limits;
    limits.iMaxLineBytes = 40;
    limits.iMaxLanguages = 2;
    limits.iMaxExtensions = 2;
    limits.iMaxWords = 5;
    TQXEditorOptions E;
    TQXConfigReader reader(E, limits);
    // The word cap counts across lists: A's three words plus B's first two reach 5, so "6" and A's
    // "7" are cut. The Font.Name lines are 17 + 31 = 48 and 17 + 32 = 49 bytes, both over 40. The
    // last line has no newline and is read by Finish.
    reader.Feed("lang.A.Keywords=1 2 3\nlang.B.Keywords=4 5 6\nlang.C.value=x\n"
                "lang.A.Objects=7\nlang.A.value=first\nlang.A.Objects=\n"
                "global.ext=A=a\nglobal.ext=B=b\nglobal.ext=A=a\nglobal.ext=C=c\n"
                "global.Font.Name=0123456789012345678901234567890\nglobal.TabWidth=2\n"
                "global.Font.Name=01234567890123456789012345678901");
    reader.Finish();
    EXPECT_EQ(E.LangXDL.iItems, 2);
    EXPECT_EQ(E.ExtXDL.iItems, 2);
    EXPECT_EQ(Words(FindLang(E, "A")->KeyWords), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Words(FindLang(E, "B")->KeyWords), (std::vector<std::string>{"4", "5"}));
    EXPECT_TRUE(Words(FindLang(E, "A")->Objects).empty());
    EXPECT_EQ(FindLang(E, "A")->saValue, "first");
    EXPECT_EQ(E.Font.Name, "");
    EXPECT_EQ(E.TabWidth, 2);
    // Cut word lists (lines 2 and 4), the third language (3), the third extension (10) and the
    // two long lines (11, 13); an empty word list and a repeated extension lose nothing.
    EXPECT_EQ(reader.Skipped().iLines, 6u);
    EXPECT_EQ(reader.Skipped().iFirstLine, 2u);
}

TEST(ConfigFile, BinaryJunkIsReadWithoutHarm) {
    ScratchDir dir;
    const std::string saPath = dir.File("junk.cfg");
    // A fixed seed makes the junk the same on every run.
    std::mt19937 random(20100813);
    std::string saJunk(1 << 20, '\0');
    for (char& ch : saJunk) {
        ch = static_cast<char>(random());
    }
    // Random bytes hold a newline about every 256 bytes, so the TabWidth line stands on its own
    // line between the junk.
    WriteRaw(saPath, saJunk + "\nglobal.TabWidth=4\n" + saJunk);
    TQXEditorOptions E;
    CapturedMessages shown;
    EXPECT_TRUE(E.bLoadEditorOptionsFromFile(nullptr, saPath));
    EXPECT_EQ(E.TabWidth, 4);
    // Junk lines are ignored without counting as a load failure or a skipped line.
    EXPECT_TRUE(shown.Messages.empty());
}
} // namespace
