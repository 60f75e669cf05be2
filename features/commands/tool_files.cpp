/*
 * Works out where the temporary copy handed to an external tool lies, and decides whether a file
 * name a tool reports means the document or that copy. bNamesDocument calls saTempCopyPath, so
 * both agree on the copy's place.
 */
#include "features/commands/tool_files.h"

#include <filesystem>

namespace {

constexpr const char* kTempName = "!zarorevad_tempfile";

std::filesystem::path Normal(const std::filesystem::path& P_PATH) {
    return P_PATH.lexically_normal();
}

} // namespace

std::string saTempCopyPath(const std::string& P_SADOCUMENT, const std::string& P_SACURRENTDIR) {
    if (P_SADOCUMENT.empty()) {
        return (std::filesystem::path(P_SACURRENTDIR) / kTempName).string();
    }
    const size_t slash = P_SADOCUMENT.rfind('/');
    const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    // A dot counts only when it lies in the last path part. For "/a.b/c" the dot is before nameAt,
    // so the copy gets no extension. "/src/x.cpp" gives "/src/" plus the temporary name plus
    // ".cpp".
    const size_t dot = P_SADOCUMENT.rfind('.');
    const std::string saExt =
        dot != std::string::npos && dot >= nameAt ? P_SADOCUMENT.substr(dot) : "";
    return P_SADOCUMENT.substr(0, nameAt) + kTempName + saExt;
}

bool bNamesDocument(const std::string& P_SAREPORTED, const std::string& P_SAWORKFOLDER,
                    const std::string& P_SADOCUMENT, const std::string& P_SACURRENTDIR) {
    if (P_SAREPORTED.empty()) {
        return false;
    }
    // When the reported name is absolute, operator/ yields it unchanged and drops the work folder,
    // so both forms end up comparable.
    const std::filesystem::path reported =
        Normal(std::filesystem::path(P_SAWORKFOLDER) / P_SAREPORTED);
    // An unnamed document can only match through its temporary copy in the current folder.
    return (!P_SADOCUMENT.empty() && reported == Normal(P_SADOCUMENT)) ||
           reported == Normal(saTempCopyPath(P_SADOCUMENT, P_SACURRENTDIR));
}
