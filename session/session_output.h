// What a shell shows, as the session hands it back after every input: the
// status line's two rows, the title, the progress bar, the follow mark, the
// scale bar's label, the rows of the open joins and of the changes, and the
// revisions that tell a shell when to draw the scene or the profiles anew. A
// shell renders this value and decides nothing of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/output_file.h"
#include "model/lap_lines_list.h"
#include "session/open_result.h"
#include "session/profile_axis.h"
#include "session/reload_policy.h"
#include "session/status_text.h"
#include "viewer/palette.h"
#include "viewer/show_groups.h"

namespace virelap {

// The progress bar as the build left it: Value within 0 to Max, as the
// build's position one past the end shows full.
struct ProgressShown {
    int32_t Max = 100;
    int32_t Value = 0;
    friend bool operator==(const ProgressShown&, const ProgressShown&) = default;
};
ProgressShown ProgressOf(int32_t position, int32_t max);

// The scale bar's label over the bar the renderer draws: its text ends
// RightInset view pixels from the view's right edge, its foot lies
// BottomInset pixels above the view's bottom edge (the baseline in the
// window, the bottom of the line box on the page), in Colour.
struct ScaleLabelShown {
    std::string Text;  // "200 m"
    double RightInset = 0.0;
    double BottomInset = 0.0;
    Rgba Colour;
};

// The box an open shows: never after a change on disk, which says how it
// ended in the status line only.
struct BoxShown {
    bool Io = false;  // an I/O error rather than a refusal of the file
    std::string Text;
    std::string Details;  // the file's name and folder, for a text that names none
    bool Beep = false;
};

// What an open or a reload did besides what the rows show.
struct OpenReport {
    OpenKind Kind = OpenKind::Open;
    bool Completed = false;
    LogLines Log;  // to append to the log, in order
    std::optional<BoxShown> Box;
};

// A row of View > Changes: where, what, and where the largest move lies.
struct ChangeRowShown {
    std::string Where;
    std::string Change;
    std::string At;
};

// A point of the profiles: metres along the lap, and a DLat or a height in metres.
struct ProfilePoint {
    double Metres = 0.0;
    double Value = 0.0;
};

// The profiles' axes as both plots draw them: the distance along the lap
// they share (From to To, metres; the lap ends at End, where the extent and
// the traces end), and the ends of the lateral and of the height plot's
// value axis. The ticks of any of them are TicksOf its ends.
struct ProfileAxesShown {
    double From = 0.0;
    double To = 1.0;
    double End = 1.0;
    AxisBounds Lateral;
    AxisBounds Height;
};

// A lap line as the lap line check's ticks show it: its name in the Lap
// Lines List, its key in the settings, and whether the check judges it.
struct JudgedLine {
    std::string Caption;  // "Race"
    std::string Key;      // "race"
    bool Judged = true;
};

struct SessionOutput {
    // The status line's first row: the measure while it is new, else the
    // last status posted (a new one hides the measure until it changes).
    StatusMessage Status;
    // Its second row: the readout of the pinned node or the node under the
    // pointer.
    std::string Readout;
    // The measure between two Ctrl+clicked nodes, or what to do next; empty
    // without one.
    std::string Measure;
    // Metres along the lap of the pinned node, where the profiles mark it.
    std::optional<double> Pinned;
    std::string Title;
    ProgressShown Progress;
    bool Following = false;
    // Where the profiles mark Follow's point while it rides.
    std::optional<double> FollowAt;
    std::optional<ScaleLabelShown> ScaleLabel;

    // The open joins of the last completed open's check, as the table's rows.
    std::string JoinSummary;
    std::vector<std::vector<std::string>> JoinRows;
    // What the last reload changed.
    std::string ChangeSummary;
    std::vector<ChangeRowShown> ChangeRows;
    // The lap line check's findings on the track on screen, as the rows of
    // View > Lap Line Check (line, records, segments, finding, largest at),
    // and the lines it judges.
    std::string LineSummary;
    std::vector<std::vector<std::string>> LineRows;
    std::vector<JudgedLine> JudgedLines;  // one per lap file, in the order of the files
    // Where the profiles' lateral plot marks each finding: the metres along
    // the lap of its largest record and that record's DLat.
    std::vector<ProfilePoint> LineFindingPoints;
    bool HasPreviousVersion = false;
    // There is a track to reload.
    bool CanReload = false;
    // Move whenever the rows of the joins, or of the changes, change.
    uint64_t JoinsRevision = 0;
    uint64_t ChangesRevision = 0;
    uint64_t LinesRevision = 0;
    // Moves whenever the profiles' table (of the current or of the previous
    // version) changes.
    uint64_t ProfileRevision = 0;
    // The profiles' axes, fitted to the whole lap whenever the profiles'
    // table is made anew (Session::Profile()).
    ProfileAxesShown ProfileAxes;
    // Moves whenever the scene changes: a shell draws when it differs from
    // the one its last frame showed.
    uint64_t SceneRevision = 0;

    // The view rings the place last framed: the shell ticks the session's
    // clock (Session::ClockTick) until it is unset.
    bool MarkShown = false;

    // Of the input that made this value:
    std::optional<OpenReport> Opened;        // an open or a reload ran
    bool KeyTaken = false;                   // the view took the key
    std::optional<std::string> GoToRefusal;  // why Go To cannot frame the place
    bool FollowStepped = false;              // a follow tick moved the ride on
    bool ProfileRangeMoved = false;          // the profiles' distance axis moved
    bool ProfileClicked = false;             // the button let go over the profiles without a drag
    ReloadAdvice Reload;                     // what the reload policy advises
};

// Whether a frame is due: the scene's revision moved since the one drawn.
class FrameRevision {
  public:
    bool Due(const SessionOutput& output) const {
        return !drawn_ || output.SceneRevision != revision_;
    }
    void Drew(uint64_t revision) {
        revision_ = revision;
        drawn_ = true;
    }
    // The next frame draws whatever the revision (a new drawing buffer).
    void Forget() { drawn_ = false; }
    uint64_t Revision() const { return revision_; }

  private:
    uint64_t revision_ = 0;
    bool drawn_ = false;
};

}  // namespace virelap
