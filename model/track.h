// One track as an open reads it: where it was chosen, how its refusals name
// its files, its tables and its six lap-path images. The program shows one
// track; an open reads the next into another and takes it only when every
// check has passed, so a refused file never mixes with the track on screen.
#pragma once

#include <array>
#include <string>

#include "model/lap_files.h"
#include "model/track_tables.h"

namespace virelap {

struct Track {
    std::string TrackPath;    // the chosen path, a to z upper-cased
    std::string TrackFile;    // the chosen path, as the track file was opened under it
    std::string TrackFolder;  // folder of the path as chosen
    // How refusals name the track data: "TRACK1.TRK", or "TRACK1.TRK in track1.dat".
    std::string TrackDataName;
    // The lap files as found on disk (their own letter case), for refusals.
    std::array<std::string, kLapFileCount> LapFileFoundNames;

    TrackTables Tables;
    LapFileSlots LapFiles{};
};

}  // namespace virelap
