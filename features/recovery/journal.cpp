#include "features/recovery/journal.h"

#include "features/recovery/snapshot_writer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// The snapshot record around the text: kind, length, time, CRC.
constexpr uint64_t gu8SnapshotFrameBytes = 1 + 8 + 8 + 4;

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

bool TJournal::bBegin(const std::string& P_SANAME, TTextPieces P_TEXT) {
    Discard();
    if (!bMakeJournalFolder(PVT_saFolder)) {
        return false;
    }
    PVT_Header = TJournalHeader{P_SANAME, FileStampOf(P_SANAME), i8NowMs()};
    PVT_saPath.clear();
    return PVT_bStartWriter(P_TEXT);
}

void TJournal::Adopt(TLeftJournal&& P_LEFT) {
    Discard();
    const TJournalReplay& r = P_LEFT.Replay;
    // A damaged tail goes, so that what we append follows the last good record.
    if (r.bDamaged && ftruncate(P_LEFT.Fd.Get(), static_cast<off_t>(r.u8GoodEnd)) != 0) {
        return;
    }
    PVT_Header = r.Header;
    PVT_saPath = std::move(P_LEFT.saPath);
    PVT_Fd = std::move(P_LEFT.Fd);
    PVT_u8Size = r.u8GoodEnd;
    PVT_u8EditBytes = r.u8EditBytes;
    PVT_u8TextBytes = r.saText.size();
}

void TJournal::Edit(int64_t P_I8POS, int64_t P_I8REMOVED, std::string_view P_SAINSERTED) {
    const int64_t now = i8NowMs();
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

bool TJournal::bFlush() {
    if (PVT_Pending.empty()) {
        return true;
    }
    std::string sa;
    for (const TJournalEdit& e : PVT_Pending) {
        AppendEditRecord(sa, e);
    }
    if (PVT_Fd.bValid()) {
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
    if (bWriting()) {
        PVT_saSinceFork.append(sa);
    }
    PVT_Pending.clear();
    return true;
}

bool TJournal::bCompactionDue() const {
    return PVT_Fd.bValid() && !bWriting() &&
           PVT_u8EditBytes > std::max(PVT_u8CompactMinBytes, PVT_u8TextBytes);
}

bool TJournal::bCompact(TTextPieces P_TEXT) {
    if (!PVT_Fd.bValid() || bWriting() || !bFlush()) {
        return false;
    }
    return PVT_bStartWriter(P_TEXT);
}

bool TJournal::PVT_bStartWriter(TTextPieces P_TEXT) {
    PVT_New = NewJournalFile(PVT_saFolder);
    if (!PVT_New.Fd.bValid()) {
        return false;
    }
    std::string prefix(gsaJournalMagic);
    AppendHeaderRecord(prefix, PVT_Header);
    const TSnapshotJob job{PVT_New.Fd.Get(), prefix, i8NowMs(), P_TEXT, PVT_Fd.Get()};
    PVT_iWriter = StartSnapshotWriter(job);
    if (PVT_iWriter <= 0) {
        PVT_DropWriter();
        return false;
    }
    PVT_u8NewTextBytes = static_cast<uint64_t>(P_TEXT.Length());
    PVT_u8NewSize = prefix.size() + gu8SnapshotFrameBytes + PVT_u8NewTextBytes;
    PVT_saSinceFork.clear();
    return true;
}

void TJournal::PVT_DropWriter() {
    if (PVT_iWriter > 0) {
        kill(PVT_iWriter, SIGKILL);
        WriterState(PVT_iWriter, true);
    }
    PVT_iWriter = -1;
    if (PVT_New.Fd.bValid()) {
        unlink(PVT_New.saPath.c_str());
    }
    PVT_New = {};
    PVT_saSinceFork.clear();
}

void TJournal::Poll(bool P_BWAIT) {
    if (!bWriting()) {
        return;
    }
    const TWriterState state = WriterState(PVT_iWriter, P_BWAIT);
    if (state == TWriterState::wsRunning) {
        return;
    }
    PVT_iWriter = -1;
    const std::string path =
        PVT_saPath.empty() ? saJournalPath(PVT_saFolder, PVT_Header.i8BeganMs) : PVT_saPath;
    if (state == TWriterState::wsFailed ||
        !bWriteAt(PVT_New.Fd.Get(), PVT_saSinceFork, PVT_u8NewSize) ||
        rename(PVT_New.saPath.c_str(), path.c_str()) != 0) {
        // The old journal, if any, stays in use; without one the next edit begins again.
        PVT_DropWriter();
        return;
    }
    PVT_saPath = path;
    PVT_Fd = std::move(PVT_New.Fd);
    PVT_u8Size = PVT_u8NewSize + PVT_saSinceFork.size();
    PVT_u8EditBytes = PVT_saSinceFork.size();
    PVT_u8TextBytes = PVT_u8NewTextBytes;
    PVT_New = {};
    PVT_saSinceFork.clear();
}

void TJournal::Discard() {
    PVT_DropWriter();
    if (PVT_Fd.bValid()) {
        unlink(PVT_saPath.c_str());
        PVT_Fd = UniqueFd();
    }
    PVT_saPath.clear();
    PVT_Pending.clear();
    PVT_u8Size = PVT_u8EditBytes = PVT_u8TextBytes = 0;
}
