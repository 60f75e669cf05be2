#pragma once
// Command lines of external tools (compiler, run, user commands, browser) become argument
// vectors here, once, so a file name put into a command is never parsed again.
//
// Quoting rules, a small part of the POSIX shell's:
//   - blanks (space, tab, line breaks) separate arguments; runs of blanks count as one;
//   - '...' keeps everything up to the next ' as it is;
//   - "..." keeps everything up to the next unescaped ", where \" stands for " and a doubled
//     backslash for one (any other backslash is kept);
//   - outside quotes a backslash keeps the next character as it is;
//   - quoted and unquoted pieces without blanks between them form one argument ('' is an empty
//     argument);
//   - no other character is special: $, `, ;, |, &, <, >, *, ~ and # are plain text.
// Nothing is expanded and no shell runs; a user who wants one writes sh -c '...' sh %1.
#include <string>
#include <vector>

// Splits P_SACMD into P_ARGS. False, with the reason in P_SAERROR, for an unfinished quote or
// escape, or a command line without any argument.
bool bSplitCommandLine(const std::string& P_SACMD, std::vector<std::string>& P_ARGS,
                       std::string& P_SAERROR);

// Every P_SAPLACEHOLDER in every argument replaced by P_SATEXT, left to right in one pass: the
// inserted text is never looked at again. An empty placeholder changes nothing.
std::vector<std::string> PlaceText(const std::vector<std::string>& P_ARGS,
                                   const std::string& P_SAPLACEHOLDER, const std::string& P_SATEXT);
// PlaceText for the file-name placeholder "%1".
std::vector<std::string> PlaceFileName(const std::vector<std::string>& P_ARGS,
                                       const std::string& P_SAFILE);

// Splits P_SACMD and places P_SAFILE; false (reason in P_SAERROR) as bSplitCommandLine.
bool bCommandArguments(const std::string& P_SACMD, const std::string& P_SAFILE,
                       std::vector<std::string>& P_ARGS, std::string& P_SAERROR);

// The arguments written back as a command line that splits into exactly them: plain arguments
// as they are, others in single quotes (a ' inside as '\'').
std::string saJoinCommandLine(const std::vector<std::string>& P_ARGS);
