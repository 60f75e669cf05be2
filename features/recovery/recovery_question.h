#pragma once
// The start-up question about a left journal.
#include "features/recovery/journal_records.h"

#include <string>

inline constexpr const char* gsaRecoverCaption = "Recover unsaved changes?";

// The answers, as the question's buttons give them.
enum class TRecoverAnswer { raClosed = -1, raKeep = 0, raRecover = 1, raDelete = 2 };

// The question's text: the document's name ("No Name" for an unnamed one), the local time of
// the last change, and whether its file changed on disk since the journal began
// (P_BCHANGEDONDISK).
std::string saRecoverQuestion(const std::string& P_SAFILENAME, int64_t P_I8LASTCHANGEMS,
                              bool P_BCHANGEDONDISK);
// Whether the file of the journal with header P_HEADER is not as it was when the journal began.
bool bChangedOnDisk(const TJournalHeader& P_HEADER);
