// virelap-write-bad-zips FOLDER: writes each zip of the bad zips' table
// (bad_zips.h) to FOLDER/N/tracks.zip, for the tests that are no C++ (the
// WebAssembly virelap-dump's), and prints one JSON line per case: its
// number, what it is and the path after the zip's that the open is given.
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "tests/support/bad_zips.h"
#include "tools/check_circuit.h"

int main(int argc, char** argv) {
    using namespace virelap::testing;
    if (argc != 2) {
        std::cerr << "usage: virelap-write-bad-zips FOLDER\n";
        return 2;
    }
    const std::vector<BadZip> table =
        BadZips(ClosedCircuit(), virelap::writer::SameLaps(virelap::writer::UniformLap(100, 0.0f)));
    for (size_t i = 0; i < table.size(); ++i) {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / std::to_string(i);
        std::filesystem::create_directories(folder);
        WriteBadZip(folder / "tracks.zip", table[i]);
        std::cout << nlohmann::json{{"folder", std::to_string(i)},
                                    {"what", table[i].what},
                                    {"chosen", table[i].chosen}}
                         .dump()
                  << "\n";
    }
    return 0;
}
