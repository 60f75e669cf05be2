#include "features/recovery/journal.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

bool bWriteAt(int P_IFD, std::string_view P_SA, uint64_t P_U8AT) {
    while (!P_SA.empty()) {
        const ssize_t n = pwrite(P_IFD, P_SA.data(), P_SA.size(), static_cast<off_t>(P_U8AT));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        P_SA.remove_prefix(static_cast<size_t>(n));
        P_U8AT += static_cast<uint64_t>(n);
    }
    return true;
}

} // namespace

int64_t i8NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

TJournal::TJournal(std::string P_SAFOLDER) : PVT_saFolder(std::move(P_SAFOLDER)) {}

TJournal::~TJournal() {
    Discard();
}

bool TJournal::bBegin(const std::string& P_SANAME) {
    Discard();
    if (!bMakeJournalFolder(PVT_saFolder)) {
        return false;
    }
    PVT_Header = TJournalHeader{P_SANAME, FileStampOf(P_SANAME), i8NowMs()};
    PVT_i8LastChangeMs = PVT_Header.i8BeganMs;
    return PVT_bStartSnapshot();
}

void TJournal::Adopt(TLeftJournal&& P_LEFT) {
    Discard();
    const TJournalReplay& r = P_LEFT.Replay;
    // A damaged tail goes, so that what we append follows the last good record.
    if (r.bDamaged && ftruncate(P_LEFT.Fd.Get(), static_cast<off_t>(r.u8GoodEnd)) != 0) {
        return;
    }
    PVT_Header = r.Header;
    PVT_i8LastChangeMs = r.i8LastChangeMs;
    PVT_saPath = std::move(P_LEFT.saPath);
    PVT_Fd = std::move(P_LEFT.Fd);
    PVT_u8Size = r.u8GoodEnd;
    PVT_u8EditBytes = r.u8EditBytes;
    PVT_u8TextBytes = r.saText.size();
}

void TJournal::Edit(int64_t P_I8POS, int64_t P_I8REMOVED, std::string_view P_SAINSERTED) {
    const int64_t now = i8NowMs();
    PVT_i8LastChangeMs = now;
    if (P_SAINSERTED.size() >= PVT_u8LargeEditBytes) {
        // Recording it would copy it and write it at once, holding up the window. The edits
        // before it go on file first, so that a crash before the new snapshot is in place
        // loses only this insertion and what follows it.
        if (!PVT_bFileBehind) {
            bFlush();
        }
        PVT_bFileBehind = PVT_Fd.bValid();
        PVT_Pending.clear();
        PVT_DropSnapshot();
        PVT_bStartSnapshot();
        return;
    }
    if (bWriting()) {
        PVT_RecordInWritten(P_I8POS, P_I8REMOVED, P_SAINSERTED);
        // Without a journal yet, the snapshot being written holds every edit (see bFlush):
        // keeping them too would copy a large insertion for nothing.
        if (!PVT_Fd.bValid()) {
            return;
        }
    }
    if (PVT_bFileBehind) {
        // The snapshot being written holds this edit, or the next one if that one failed.
        return;
    }
    if (!PVT_Pending.empty()) {
        TJournalEdit& last = PVT_Pending.back();
        const int64_t end = last.i8Pos + static_cast<int64_t>(last.saInserted.size());
        // Typing and erasing what was just typed add to the last record.
        if (P_I8REMOVED == 0 && P_I8POS == end) {
            last.saInserted.append(P_SAINSERTED);
            last.i8TimeMs = now;
            return;
        }
        if (P_SAINSERTED.empty() && P_I8POS + P_I8REMOVED == end && P_I8POS >= last.i8Pos) {
            last.saInserted.resize(last.saInserted.size() - static_cast<size_t>(P_I8REMOVED));
            last.i8TimeMs = now;
            return;
        }
    }
    PVT_Pending.push_back(TJournalEdit{P_I8POS, P_I8REMOVED, std::string(P_SAINSERTED), now});
}

void TJournal::PVT_RecordInWritten(int64_t P_I8POS, int64_t P_I8REMOVED,
                                   std::string_view P_SAINSERTED) {
    // Only what falls before the written end is recorded; the rest is read with the slices to
    // come. An insertion is reported once it is in the text, so one at the written end is read
    // with them too.
    const int64_t now = i8NowMs();
    if (!P_SAINSERTED.empty()) {
        if (P_I8POS < PVT_i8Written) {
            const TJournalEdit e{P_I8POS, 0, std::string(P_SAINSERTED), now};
            AppendEditRecord(PVT_saNewRecords, std::span(&e, 1));
            PVT_i8Written += static_cast<int64_t>(P_SAINSERTED.size());
        }
        return;
    }
    const int64_t i8InWritten = std::min(P_I8POS + P_I8REMOVED, PVT_i8Written) - P_I8POS;
    if (i8InWritten > 0) {
        const TJournalEdit e{P_I8POS, i8InWritten, {}, now};
        AppendEditRecord(PVT_saNewRecords, std::span(&e, 1));
        PVT_i8Written -= i8InWritten;
    }
}

bool TJournal::bFlush() {
    if (PVT_Pending.empty()) {
        return true;
    }
    // Without a journal yet, the snapshot being written holds these edits.
    if (PVT_Fd.bValid()) {
        // One record: a write cut short by a crash replays none of these edits, rather than
        // the first of them, which together may be a text the document never had.
        std::string sa;
        AppendEditRecord(sa, PVT_Pending);
        if (!bWriteAt(PVT_Fd.Get(), sa, PVT_u8Size)) {
            // No partial record may stay behind for the next one to follow.
            if (ftruncate(PVT_Fd.Get(), static_cast<off_t>(PVT_u8Size)) != 0) {
                std::perror("journal");
            }
            return false;
        }
        PVT_u8Size += sa.size();
        PVT_u8EditBytes += sa.size();
    }
    PVT_Pending.clear();
    return true;
}

bool TJournal::bCompactionDue() const {
    return PVT_Fd.bValid() && !bWriting() &&
           (PVT_bFileBehind || PVT_u8EditBytes > std::max(PVT_u8CompactMinBytes, PVT_u8TextBytes));
}

bool TJournal::bCompact() {
    if (!PVT_Fd.bValid() || bWriting() || !bFlush()) {
        return false;
    }
    return PVT_bStartSnapshot();
}

bool TJournal::PVT_bStartSnapshot() {
    PVT_New = NewJournalFile(PVT_saFolder);
    if (!PVT_New.Fd.bValid()) {
        return false;
    }
    PVT_saNewRecords = std::string(gsaJournalMagic);
    AppendHeaderRecord(PVT_saNewRecords, PVT_Header);
    PVT_u8NewSize = 0;
    PVT_i8Written = 0;
    return true;
}

void TJournal::Continue(TTextPieces P_TEXT) {
    if (!bWriting()) {
        return;
    }
    const int64_t i8To = std::min(PVT_i8Written + PVT_i8SliceBytes, P_TEXT.Length());
    AppendPieceRecord(PVT_saNewRecords, P_TEXT, PVT_i8Written, i8To);
    const bool bDone = i8To == P_TEXT.Length();
    if (bDone) {
        AppendSnapshotEndRecord(PVT_saNewRecords, PVT_i8LastChangeMs, i8To);
    }
    if (!bWriteAt(PVT_New.Fd.Get(), PVT_saNewRecords, PVT_u8NewSize)) {
        PVT_DropSnapshot();
        return;
    }
    // Writing each slice back now leaves little for the rename at the end to wait for (the file
    // system writes out a file renamed over another before the rename: 50 ms for 200 MB).
    sync_file_range(PVT_New.Fd.Get(), static_cast<off_t>(PVT_u8NewSize),
                    static_cast<off_t>(PVT_saNewRecords.size()), SYNC_FILE_RANGE_WRITE);
    PVT_u8NewSize += PVT_saNewRecords.size();
    PVT_saNewRecords.clear();
    PVT_i8Written = i8To;
    if (!bDone) {
        return;
    }
    const std::string path =
        PVT_saPath.empty() ? saJournalPath(PVT_saFolder, PVT_Header.i8BeganMs) : PVT_saPath;
    if (rename(PVT_New.saPath.c_str(), path.c_str()) != 0) {
        PVT_DropSnapshot();
        return;
    }
    // The new journal holds every edit made so far: those still pending are in it.
    PVT_Pending.clear();
    PVT_bFileBehind = false;
    PVT_saPath = path;
    CloseAside(std::exchange(PVT_Fd, std::move(PVT_New.Fd)));
    PVT_New = {};
    PVT_u8Size = PVT_u8NewSize;
    PVT_u8EditBytes = 0;
    PVT_u8TextBytes = static_cast<uint64_t>(i8To);
}

void TJournal::PVT_DropSnapshot() {
    if (PVT_New.Fd.bValid()) {
        unlink(PVT_New.saPath.c_str());
        CloseAside(std::move(PVT_New.Fd));
    }
    PVT_New = {};
    PVT_saNewRecords.clear();
}

void TJournal::Discard() {
    PVT_DropSnapshot();
    if (PVT_Fd.bValid()) {
        unlink(PVT_saPath.c_str());
        CloseAside(std::move(PVT_Fd));
    }
    PVT_saPath.clear();
    PVT_Pending.clear();
    PVT_bFileBehind = false;
    PVT_u8Size = PVT_u8EditBytes = PVT_u8TextBytes = 0;
}
