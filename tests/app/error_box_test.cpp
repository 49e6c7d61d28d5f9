// The error box of the window names the file that a message does not name:
// the message stays the box's text, the file's name and folder go below it.
#include <filesystem>
#include <optional>

#include "tests/app/form_fixture.h"

namespace virelap::testing {
namespace {

using ErrorBoxTest = FormFixture;

TEST_F(ErrorBoxTest, MessagesThatNameNoFileNameItBelow) {
    const std::string folder = dir.path().string();
    writer::LapFile n4 = writer::UniformLap(100, 0);
    n4.Version = 65539;
    writer::LapFile headless = writer::UniformLap(100, 0);
    headless.ByteLength = 7;
    struct Case {
        const char* lapFile;
        std::optional<writer::LapFile> replacement;  // none: the file is removed
        std::string text;
        std::string informativeText;
    };
    const Case cases[] = {
        {"Pass2.LP", std::nullopt, "File not found", "File: Pass2.LP\nFolder: " + folder},
        {"Race.LP", n4, "The file is a N4/N2002/N2003 Lap File",
         "File: Race.LP\nFolder: " + folder},
        // This text names its file itself.
        {"Pit.LP", headless, "Pit.LP is 7 bytes long; a lap file holds at least 8 bytes.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string track = WriteTrack();
        const std::filesystem::path path = dir / c.lapFile;
        if (c.replacement) {
            writer::WriteBytes(path, writer::Serialize(*c.replacement));
        } else {
            std::filesystem::remove(path);
        }
        dialogs->errors.clear();
        dialogs->informativeTexts.clear();
        dialogs->choices.push_back(track);
        form->Open1->trigger();
        EXPECT_EQ(dialogs->errors, std::vector<std::string>{c.text});
        EXPECT_EQ(dialogs->informativeTexts, std::vector<std::string>{c.informativeText});
    }
}

TEST_F(ErrorBoxTest, TheTrackFileIsNamedAsChosen) {
    const std::string missing = (dir / "gone" / "Track.trk").string();
    dialogs->choices.push_back(missing);
    form->Open1->trigger();
    EXPECT_EQ(dialogs->errors, std::vector<std::string>{"File not found"});
    EXPECT_EQ(dialogs->informativeTexts,
              std::vector<std::string>{"File: Track.trk\nFolder: " + (dir / "gone").string()});
}

}  // namespace
}  // namespace virelap::testing
