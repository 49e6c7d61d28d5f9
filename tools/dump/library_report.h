// The report of --check --recursive: one line per track, sorted by path, then
// a summary; or the same as one JSON document.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "tools/dump/library_row.h"

namespace virelap::dump {

// "lib/a/TRACK.TRK: 75 segments, 2000 records, 75 joins, 2 open, worst gap
// 0.3520 m at 13/14", or "lib/b/BAD.TRK: error: ..." for one that did not
// open; nothing for a skipped .DAT.
std::string LibraryLine(const LibraryRow& row);

// "300 tracks: 296 closed, 3 with open joins, 1 not opened; 2 .DAT files
// skipped, which hold no track of their name"
std::string LibrarySummary(std::span<const LibraryRow> rows);

void WriteLibraryText(std::ostream& out, std::span<const LibraryRow> rows);

// {"tolerance": ..., "tracks": [one object a line, as --check --json writes
// a PATH's, without its open joins, with "segments" and "records"],
// "skipped": [paths], "summary": {"tracks", "closed", "openJoins",
// "notOpened", "skipped"}}
void WriteLibraryJson(std::ostream& out, std::span<const LibraryRow> rows,
                      const JoinTolerances& tolerances);

}  // namespace virelap::dump
