/*
 * Turns the rows of a library check into a report, as text or as JSON. Both forms take their
 * totals from one tally, Counts, so they cannot disagree on how many tracks were closed, open or
 * not opened. The text form passes each row that was not skipped to LibraryLine and ends with
 * LibrarySummary; the JSON form goes over the rows once for the tracks and again for the skipped
 * paths. Rows are written in the order given: nothing here sorts them.
 */
#include "tools/dump/library_report.h"

#include <cstdint>

#include "geometry/join_figure_text.h"
#include "tools/dump/check_json.h"
#include "tools/dump/json_report.h"
#include "tools/dump/json_writer.h"

namespace virelap::dump {

namespace {

using Kind = LibraryRow::Kind;

// Counts rows, not joins, and puts each in one group by its kind. The tally is made whole in the
// constructor, so a Counts is never seen half filled.
struct Counts {
    size_t closed = 0;
    size_t openJoins = 0;
    size_t notOpened = 0;
    size_t skipped = 0;

    explicit Counts(std::span<const LibraryRow> rows) {
        for (const LibraryRow& row : rows) {
            switch (row.kind) {
                case Kind::Checked:
                    // A track with five open joins adds one here, not five; one whose openJoins is
                    // 0 is closed, even if it has line findings.
                    ++(row.openJoins > 0 ? openJoins : closed);
                    break;
                case Kind::NotOpened:
                    ++notOpened;
                    break;
                case Kind::Skipped:
                    ++skipped;
                    break;
            }
        }
    }
    // Skipped files are left out of the total: 296 closed, 3 with open joins, 1 not opened and 2
    // skipped make 300 tracks, not 302.
    size_t tracks() const { return closed + openJoins + notOpened; }
};

// Only exactly 1 takes the singular, so zero reads "0 joins".
std::string Counted(int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

// Tells only NotOpened apart and gives any other row its figures, so a caller leaves Skipped rows
// out first, as WriteLibraryText does.
std::string LibraryLine(const LibraryRow& row) {
    const std::string& path = row.open.path;
    if (row.kind == Kind::NotOpened) {
        // Only the first dialog is shown, and a row without one still gets a line that says it
        // failed. ErrorLine brings its own "error: ", so the word is not added in that branch.
        return row.open.dialogs.empty() ? path + ": error"
                                        : path + ": " + ErrorLine(path, row.open.dialogs[0]);
    }
    std::string line = path + ": " + Counted(row.segments, "segment", "segments") + ", " +
                       Counted(row.records, "record", "records") + ", " +
                       Counted(static_cast<int64_t>(row.joins), "join", "joins") + ", " +
                       std::to_string(row.openJoins) + " open";
    // The gap is optional; without one the line goes straight from the open joins to the line
    // findings.
    if (row.worst.Gap) {
        line += ", worst gap " + MetresText(row.worst.Gap->Value) + " at " +
                SegmentPairText(row.worst.Gap->From, row.worst.Gap->To);
    }
    return line + ", " +
           Counted(static_cast<int64_t>(row.lineFindings), "line finding", "line findings");
}

std::string LibrarySummary(std::span<const LibraryRow> rows) {
    const Counts counts(rows);
    std::string summary = Counted(static_cast<int64_t>(counts.tracks()), "track", "tracks") + ": " +
                          std::to_string(counts.closed) + " closed, " +
                          std::to_string(counts.openJoins) + " with open joins, " +
                          std::to_string(counts.notOpened) + " not opened";
    // The clause is left out when nothing was skipped. Its verb and pronoun follow the count: "1
    // .DAT file skipped, which holds no track of its name".
    if (counts.skipped > 0) {
        summary += "; " + Counted(static_cast<int64_t>(counts.skipped), ".DAT file", ".DAT files") +
                   " skipped, " + (counts.skipped == 1 ? "which holds" : "which hold") +
                   " no track of " + (counts.skipped == 1 ? "its" : "their") + " name";
    }
    return summary;
}

void WriteLibraryText(std::ostream& out, std::span<const LibraryRow> rows) {
    for (const LibraryRow& row : rows) {
        if (row.kind != Kind::Skipped) out << LibraryLine(row) << '\n';
    }
    out << LibrarySummary(rows) << '\n';
}

void WriteLibraryJson(std::ostream& out, std::span<const LibraryRow> rows,
                      const JoinTolerances& tolerances) {
    using Layout = JsonWriter::Layout;
    JsonWriter json(out);
    json.BeginObject(Layout::Block);
    json.Key("tolerance");
    WriteTolerance(json, tolerances);

    json.Key("tracks");
    json.BeginArray(Layout::Block);
    for (const LibraryRow& row : rows) {
        if (row.kind == Kind::Skipped) continue;
        json.BeginObject();
        json.Key("open");
        WriteOpenRecord(json, row.open);
        json.Key("member");
        if (row.member.empty()) {
            json.Null();
        } else {
            json.String(row.member);
        }
        // A track that did not open has no figure keys at all, rather than zeros that could be
        // taken for measurements.
        if (row.kind == Kind::Checked) {
            json.Key("segments");
            json.Int(row.segments);
            json.Key("records");
            json.Int(row.records);
            json.Key("count");
            WriteJoinCount(json, row.joins, row.openJoins);
            json.Key("worst");
            WriteWorstFigures(json, row.worst);
            json.Key("lineFindings");
            json.Int(static_cast<int64_t>(row.lineFindings));
        }
        json.EndObject();
    }
    json.EndArray();

    json.Key("skipped");
    json.BeginArray(Layout::Block);
    // A second pass, since the skipped paths go in an array of their own; it is written even when
    // empty.
    for (const LibraryRow& row : rows) {
        if (row.kind == Kind::Skipped) json.String(row.open.path);
    }
    json.EndArray();

    const Counts counts(rows);
    json.Key("summary");
    json.BeginObject();
    json.Key("tracks");
    // Equals the length of the "tracks" array, as both leave out just the Skipped rows.
    json.Int(static_cast<int64_t>(counts.tracks()));
    json.Key("closed");
    json.Int(static_cast<int64_t>(counts.closed));
    json.Key("openJoins");
    json.Int(static_cast<int64_t>(counts.openJoins));
    json.Key("notOpened");
    json.Int(static_cast<int64_t>(counts.notOpened));
    json.Key("skipped");
    json.Int(static_cast<int64_t>(counts.skipped));
    json.EndObject();
    json.EndObject();
}

}  // namespace virelap::dump
