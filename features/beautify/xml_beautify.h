#pragma once
// The XML/HTML beautifier: the document parsed into the XML tree and written back out in the
// tree's own indented layout.
#include <string>
#include <string_view>

// What the beautifier command does with the document: replace its text, or show a message
// and leave it as it was.
struct TBeautifyOutcome {
    bool bReplace = false;
    std::string saText;    // the new document text when bReplace
    std::string saCaption; // the message otherwise
    std::string saMessage;
};

// The command's decision for a document: a document with unsaved changes is never touched (the
// way back from a result the user dislikes is File > Revert, or Undo); text the XML reader
// refuses gives its error. The prolog (declaration, comments, document type) stays as it was;
// the elements after it are written in the tree's layout, with the comments, processing
// instructions, CDATA sections and text inside them kept in place, so that beautifying the
// result again gives the same text. The tree writes CR LF after each line;
// P_SALINEBREAK, the document's own line break, takes its place where no value of the tree holds a
// CR of its own.
TBeautifyOutcome BeautifyXMLDocument(const std::string& P_SATEXT, bool P_BUNSAVED,
                                     std::string_view P_SALINEBREAK);

// The SQL item's message.
extern const char* const gsaSQLBeautifierCaption;
extern const char* const gsaSQLBeautifierText;
