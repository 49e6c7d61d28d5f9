// The committed sample circuits are exactly what the generator writes today.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "opened_track.h"
#include "support/temp_folder.h"
#include "tools/make_sample/layout_plan.h"
#include "tools/make_sample/named_layouts.h"
#include "tools/make_sample/track_build.h"

namespace virelap::sample_tests {
namespace {

using sample::CircuitLayout;

// A set orders the names, so two folders compare equal whatever order the file system lists them
// in.
std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Read without newline translation, because the comparison below is byte for byte.
std::vector<char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CommittedSample : public ::testing::TestWithParam<CircuitLayout> {};

TEST_P(CommittedSample, RegeneratesUnchanged) {
    const CircuitLayout& layout = GetParam();
    const std::filesystem::path committed = SamplesDir() / layout.Name;
    writer::TempFolder fresh;
    sample::WriteTrack(sample::PlanFromLayout(layout), fresh.path());

    // The names must agree before any contents are compared. After that, going through the
    // committed names covers the fresh folder as well.
    ASSERT_EQ(FileNames(fresh.path()), FileNames(committed));
    uintmax_t bytes = 0;
    for (const std::string& name : FileNames(committed)) {
        // Compared as a whole; printing a megabyte of difference helps nobody.
        EXPECT_TRUE(ReadAll(fresh / name) == ReadAll(committed / name)) << name << " differs";
        bytes += std::filesystem::file_size(committed / name);
    }
    // The limit is 3145728 bytes for one circuit, not for the whole set, since the sum starts
    // again with each parameter.
    EXPECT_LT(bytes, 3u * 1024 * 1024);
}

// A layout added to NamedLayouts gets its own case. Its Name becomes part of the test name, so it
// must be unique and made of characters that GoogleTest accepts, and a committed folder of that
// name must exist.
INSTANTIATE_TEST_SUITE_P(Named, CommittedSample, ::testing::ValuesIn(sample::NamedLayouts()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace virelap::sample_tests
