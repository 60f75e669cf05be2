/*
 * Checks ParseCommandLine. Document names must pass through byte for byte whatever their encoding,
 * --help, -v and --quit-when-ready must set their flags, and "--" must end option parsing.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TCommandLine Parse(std::vector<std::string> P_ARGS) {
    std::vector<char*> argv;
    for (std::string& a : P_ARGS) {
        // a.data() points into P_ARGS, which lives until ParseCommandLine returns, so argv stays
        // valid for the whole call.
        argv.push_back(a.data());
    }
    // A null entry follows the last argument, as in a real argv, while the count passed excludes
    // it.
    argv.push_back(nullptr);
    return ParseCommandLine(static_cast<int>(P_ARGS.size()), argv.data());
}

TEST(CommandLine, TheDocumentNameKeepsItsBytes) {
    // Latin-1 "café.txt", not valid UTF-8, and UTF-8 "é" as well.
    const std::string latin1 = "/tmp/caf\xE9.txt";
    const std::string utf8 = "/tmp/caf\xC3\xA9.txt";
    EXPECT_EQ(Parse({"zarorevad", latin1}).args, std::vector<std::string>{latin1});
    EXPECT_EQ(Parse({"zarorevad", utf8}).args, std::vector<std::string>{utf8});
    const TCommandLine cl = Parse({"zarorevad", "--quit-when-ready", latin1});
    EXPECT_TRUE(cl.bQuitWhenReady);
    EXPECT_EQ(cl.args, std::vector<std::string>{latin1});
}

TEST(CommandLine, OptionsAndWhatEndsThem) {
    EXPECT_TRUE(Parse({"zarorevad", "--help"}).bHelp);
    EXPECT_TRUE(Parse({"zarorevad", "-v"}).bVersion);
    // After "--", "--help" is a plain argument and sets no flag.
    const TCommandLine cl = Parse({"zarorevad", "--", "--help"});
    EXPECT_FALSE(cl.bHelp);
    EXPECT_EQ(cl.args, std::vector<std::string>{"--help"});
    EXPECT_TRUE(Parse({"zarorevad"}).args.empty());
}

} // namespace
