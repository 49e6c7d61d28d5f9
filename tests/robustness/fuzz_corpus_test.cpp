// The fuzz seeds and every input that once made a harness fail, run through
// their targets: a fault found once stays caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/targets/fuzz_targets.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;

// A folder that does not exist gives an empty list, so a target without regressions is fine. The
// sort is needed because directory_iterator has no set order.
std::vector<fs::path> InputsIn(const fs::path& dir) {
    std::vector<fs::path> inputs;
    if (fs::is_directory(dir)) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads through the stream buffer, which keeps whitespace bytes that >> would skip.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

TEST(FuzzCorpusTest, SeedsAndRegressionsAreHandledSoundly) {
    const fs::path fuzzDir = VIRELAP_FUZZ_DIR;
    for (const fuzz::FuzzTarget& target : fuzz::FuzzTargets()) {
        const std::string name(target.name);
        SCOPED_TRACE(name);
        const auto seeds = InputsIn(fuzzDir / "corpus" / name);
        // Guards against a loop that passes because it ran nothing, as with a wrong folder or a
        // target whose name has no corpus.
        EXPECT_FALSE(seeds.empty()) << "no seeds for " << name;
        auto inputs = InputsIn(fuzzDir / "regressions" / name);
        inputs.insert(inputs.end(), seeds.begin(), seeds.end());
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(input.string());
            // nullopt means that the target found no fault; EXPECT lets the remaining inputs run.
            EXPECT_EQ(target.run(ReadAll(input)), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace virelap::testing
