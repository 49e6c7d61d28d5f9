#include "tools/dump/library_row.h"

#include "files/dat_lookup.h"
#include "files/io_status.h"
#include "files/track_path.h"
#include "session/open_command.h"

namespace virelap::dump {

LibraryRow CheckFoundPath(State& state, const FoundPath& found, const JoinTolerances& tolerances) {
    LibraryRow row;
    row.open.path = found.path;
    row.member = found.member;
    if (found.folderError != 0) {
        row.open.dialogs.push_back({UserMessage::Kind::Io,
                                    IoStatus::FromErrno(found.folderError).Text(), found.path,
                                    false, std::nullopt});
        return row;
    }
    // Other programs keep .dat files of their own beside tracks; one that
    // cannot be read is opened, to say why, as a check of it alone would. One
    // in a zip lies beside lap files, and its open says what is wrong with it.
    if (found.member.empty() && EqualIgnoringAsciiCase(ExtensionOf(found.path), ".DAT") &&
        LookUpDatTrack(found.path) == DatLookup::NoTrackOfItsName) {
        row.kind = LibraryRow::Kind::Skipped;
        return row;
    }
    OpenOptions measured;
    measured.Tolerances = tolerances;
    const OpenResult result = OpenTrack(state, found.path, measured);
    row.open = RecordOpen(found.path, result);
    if (!result.Check) return row;
    row.kind = LibraryRow::Kind::Checked;
    row.segments = result.Summary.Segments;
    row.records = result.Summary.Records;
    row.joins = result.Check->Joins.size();
    row.openJoins = result.Check->OpenCount;
    row.worst = result.Check->Worst;
    if (result.LineCheck) row.lineFindings = result.LineCheck->Findings.size();
    return row;
}

}  // namespace virelap::dump
