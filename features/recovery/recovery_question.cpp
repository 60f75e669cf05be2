/*
 * Builds the start-up question about a left journal and tells whether the journal's file has
 * changed on disk since then. The time of the last change arrives in milliseconds and is shown as
 * local time.
 */
#include "features/recovery/recovery_question.h"

#include "features/recovery/journal_folder.h"

#include <ctime>

namespace {

std::string saLocalTime(int64_t P_I8MS) {
    // The milliseconds are cut to whole seconds, and the fraction is dropped rather than rounded.
    const std::time_t t = static_cast<std::time_t>(P_I8MS / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

} // namespace

std::string saRecoverQuestion(const std::string& P_SAFILENAME, int64_t P_I8LASTCHANGEMS,
                              bool P_BCHANGEDONDISK) {
    std::string sa = "Vesko Vare ended without saving the changes to " +
                     (P_SAFILENAME.empty() ? std::string("No Name") : P_SAFILENAME) +
                     ".\r\nLast change: " + saLocalTime(P_I8LASTCHANGEMS) + ".\r\n";
    if (P_BCHANGEDONDISK) {
        sa += "The file has changed on disk since these changes were made.\r\n";
    }
    return sa + "Yes opens the document as it was, No keeps the changes for a later start, "
                "Delete discards them.";
}

bool bChangedOnDisk(const TJournalHeader& P_HEADER) {
    // An unnamed document has no file to compare against, so it never counts as changed on disk.
    return !P_HEADER.saFileName.empty() && FileStampOf(P_HEADER.saFileName) != P_HEADER.Stamp;
}
