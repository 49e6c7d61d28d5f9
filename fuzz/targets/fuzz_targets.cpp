/*
 * Ties each harness name to its function; a target is found by name only once it has a row here.
 */
#include "fuzz/targets/fuzz_targets.h"

namespace virelap::fuzz {

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"fuzz_trk", RunTrkReader},    {"fuzz_dat", RunDatLookup}, {"fuzz_lap", RunLapReader},
        {"fuzz_open", RunOpenCommand}, {"fuzz_zip", RunZipOpen},
    };
    return targets;
}

// The pointer stays valid, since the table is static and constant; an unknown name gives nullptr.
const FuzzTarget* FindFuzzTarget(std::string_view name) {
    for (const FuzzTarget& target : FuzzTargets()) {
        if (target.name == name) return &target;
    }
    return nullptr;
}

}  // namespace virelap::fuzz
