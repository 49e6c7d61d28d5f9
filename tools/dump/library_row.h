// One track of --check --recursive: what its check found, kept small so that
// a library of any size is held in little memory.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/track_check.h"
#include "session/state.h"
#include "tools/dump/open_record.h"
#include "tools/dump/track_finder.h"

namespace virelap::dump {

struct LibraryRow {
    enum class Kind {
        Checked,    // opened, and its joins measured
        NotOpened,  // refused or unreadable, or a folder that could not be read
        Skipped,    // a .DAT that holds no track of its name
    };
    Kind kind = Kind::NotOpened;
    // The path as found; its dialog, for one that did not open.
    OpenRecord open;
    // Of a track in a zip: its name in the zip; empty otherwise.
    std::string member;
    int32_t segments = 0;
    int32_t records = 0;
    size_t joins = 0;
    int32_t openJoins = 0;
    WorstFigures worst;
    // Of the lap line check with the default kink limit, every line judged.
    size_t lineFindings = 0;
};

// Opens the path found, in state as File > Open does, measures its joins and
// judges its lap lines.
LibraryRow CheckFoundPath(State& state, const FoundPath& found, const JoinTolerances& tolerances);

}  // namespace virelap::dump
