// The error box of the window names the file that a message does not name:
// the message stays the box's text, the file's name and folder go below it,
// and where the text alone does not say what is wrong, what it means first.
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <optional>

#include "app/dialogs.h"
#include "tests/app/form_fixture.h"

namespace virelap::testing {
namespace {

using ErrorBoxTest = FormFixture;

// Each case spoils one lap file of an otherwise good track and opens the track through the menu.
// The box must name the lap file at fault, not the track that was chosen.
TEST_F(ErrorBoxTest, MessagesThatNameNoFileNameItBelow) {
    const std::string folder = dir.path().string();
    writer::LapFile n4 = writer::UniformLap(100, 0);
    n4.Version = 65539;
    writer::LapFile headless = writer::UniformLap(100, 0);
    // One byte short of the eight that a lap file must hold at least.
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
        // The track is written anew for each case, and before the lap file is spoiled: in the
        // other order the writing could put the good file back.
        const std::string track = WriteTrack();
        const std::filesystem::path path = dir / c.lapFile;
        if (c.replacement) {
            writer::WriteBytes(path, writer::Serialize(*c.replacement));
        } else {
            std::filesystem::remove(path);
        }
        // The recorded boxes pile up from one open to the next. The comparisons below expect
        // exactly one entry, so the earlier ones must go first.
        dialogs->errors.clear();
        dialogs->informativeTexts.clear();
        // The path has to be queued before the trigger, because the scripted dialog answers with
        // it while the open runs.
        dialogs->choices.push_back(track);
        form->Open1->trigger();
        EXPECT_EQ(dialogs->errors, std::vector<std::string>{c.text});
        // A box without informative text still records an entry, an empty string, so the Pit.LP
        // case expects a list of one empty string and not an empty list.
        EXPECT_EQ(dialogs->informativeTexts, std::vector<std::string>{c.informativeText});
    }
}

TEST_F(ErrorBoxTest, TheTrackFileIsNamedAsChosen) {
    // The folder "gone" is never created, so the folder is missing as well as the file. The box
    // must still split the path into the name and the folder as chosen.
    const std::string missing = (dir / "gone" / "Track.trk").string();
    dialogs->choices.push_back(missing);
    form->Open1->trigger();
    EXPECT_EQ(dialogs->errors, std::vector<std::string>{"File not found"});
    EXPECT_EQ(dialogs->informativeTexts,
              std::vector<std::string>{"File: Track.trk\nFolder: " + (dir / "gone").string()});
}

TEST_F(ErrorBoxTest, AFolderOrAFileTooShortForATrackIsExplainedAboveItsName) {
    const std::string folder = dir.path().string();
    std::filesystem::create_directory(dir / "HARBOUR");
    // Six bytes, too few for the header, so the read itself fails. The 200 zero bytes of BAD.TRK
    // get past that point and are turned down for their content instead.
    writer::WriteBytes(dir / "notes.TRK", {'h', 'e', 'l', 'l', 'o', '\n'});
    writer::WriteBytes(dir / "BAD.TRK", writer::Bytes(200, 0));
    struct Case {
        std::string path;
        std::string text;
        std::string informativeText;
        // Only the file rejected for its content beeps; the folder and the short file fail with a
        // box alone.
        int beeps;
    };
    const Case cases[] = {
        {(dir / "HARBOUR").string(), "I/O error 21",
         "HARBOUR is a folder, not a track file.\nFile: HARBOUR\nFolder: " + folder, 0},
        {(dir / "notes.TRK").string(), "Read beyond end of file",
         "The file is shorter than a GPL track's header; it is probably not a track.\nFile: "
         "notes.TRK\nFolder: " +
             folder,
         0},
        // Its text names no file: the box does.
        {(dir / "BAD.TRK").string(), "Not a valid GPL TRK file.",
         "File: BAD.TRK\nFolder: " + folder, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs->errors.clear();
        dialogs->informativeTexts.clear();
        // The count adds up over opens like the lists, so it starts again from zero for each case.
        dialogs->beeps = 0;
        dialogs->choices.push_back(c.path);
        form->Open1->trigger();
        EXPECT_EQ(dialogs->errors, std::vector<std::string>{c.text});
        EXPECT_EQ(dialogs->informativeTexts, std::vector<std::string>{c.informativeText});
        EXPECT_EQ(dialogs->beeps, c.beeps);
    }
}

// The box grows to show its whole text, a long folder's name too, within
// the screen: no line of it is cut off, the name wrapped at its slashes.
TEST_F(ErrorBoxTest, TheBoxShowsItsWholeTextWithinTheScreen) {
    // Over 300 characters, ending in a long name without spaces, so the text has to wrap several
    // times and cannot rely on blanks alone for its breaks.
    const QString folder = "/home/user/" +
                           QString("Grand Prix Legends tracks/1967 season/").repeated(8) +
                           "Monza_Historic_Circuit_Version_Two";
    // The second round makes the message itself wrap too, so both texts compete for the height of
    // the box.
    const QString longText =
        "The file is shorter than a GPL track's header; it is probably not a track. " +
        QString("It says so once more. ").repeated(8);
    for (const QString& text : {QString("File not found"), longText}) {
        SCOPED_TRACE(text.toStdString());
        std::unique_ptr<QMessageBox> box =
            MakeErrorBox(form.get(), text, "File: Track.trk\nFolder: " + folder);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        // The frame includes the title bar, and its size is dependable only once the window is
        // exposed. The available area leaves out desktop panels.
        EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()));
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            // A message box also holds labels without text, such as the one for its icon, and
            // these have nothing to measure.
            if (label->text().isEmpty() || !label->isVisible()) continue;
            SCOPED_TRACE(label->text().toStdString());
            const QRect room = label->contentsRect();
            // The text is laid out again at the label's present width. The result may be larger
            // than the room given: a greater height means lines cut off at the bottom, a greater
            // width a piece of text that could not be broken.
            const QRect needed = label->fontMetrics().boundingRect(
                room, Qt::TextWordWrap | label->alignment(), label->text());
            EXPECT_LE(needed.width(), room.width());
            EXPECT_LE(needed.height(), room.height());
            // Within the box.
            EXPECT_TRUE(
                box->rect().contains(QRect(label->mapTo(box.get(), QPoint(0, 0)), label->size())));
        }
    }
}

}  // namespace
}  // namespace virelap::testing
