#pragma once
// The files external tools work on: the document itself or its temporary copy.
#include <string>

// The copy tools get when the document is not saved first: "!zarorevad_tempfile" followed by
// the extension of the document's name (from its last "."), in the document's folder; for an
// unnamed document "!zarorevad_tempfile" in P_SACURRENTDIR.
std::string saTempCopyPath(const std::string& P_SADOCUMENT, const std::string& P_SACURRENTDIR);

// True when P_SAREPORTED, a file name as a tool wrote it (absolute, or relative to the tool's
// working folder P_SAWORKFOLDER), is the document P_SADOCUMENT (empty when unnamed) or its
// temporary copy. Names are compared after "." and ".." are resolved, without following links.
bool bNamesDocument(const std::string& P_SAREPORTED, const std::string& P_SAWORKFOLDER,
                    const std::string& P_SADOCUMENT, const std::string& P_SACURRENTDIR);
