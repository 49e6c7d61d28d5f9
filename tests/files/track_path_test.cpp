/*
 * Checks the path helpers on plain strings, without touching a file: ASCII case folding, splitting
 * a path into folder, name and extension, and exchanging the extension.
 */
#include "files/track_path.h"

#include <gtest/gtest.h>

namespace virelap {
namespace {

TEST(TrackPath, UpperCasesOnlyAsciiLetters) {
    EXPECT_EQ(UpperCaseAscii("/gpl/tracks/monza/monza.dat"), "/GPL/TRACKS/MONZA/MONZA.DAT");
    EXPECT_EQ(UpperCaseAscii("r\xc3\xa9ims_1.trk"), "R\xc3\xa9IMS_1.TRK");  // é stays
    // The characters just outside both letter ranges: @ and [ enclose A to Z, ` and { enclose a to
    // z. A range check off by one would change them.
    EXPECT_EQ(UpperCaseAscii("a[z]{@`"), "A[Z]{@`");
}

TEST(TrackPath, SplitsFolderNameAndExtension) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* extension;
    };
    // Only a forward slash separates, so backslashes stay in the name. The folder loses its final
    // slash unless it is the root, and a bare name gets ".".
    const Case cases[] = {
        {"/gpl/tracks/monza/monza.dat", "/gpl/tracks/monza", "monza.dat", ".dat"},
        {"/monza.trk", "/", "monza.trk", ".trk"},
        {"monza.trk", ".", "monza.trk", ".trk"},
        {"tracks/monza", "tracks", "monza", ""},
        {"/gpl/v1.0/monza", "/gpl/v1.0", "monza", ""},  // a dot of the folder is no extension
        {"/gpl/c:\\x\\monza.a.dat", "/gpl", "c:\\x\\monza.a.dat", ".dat"},
        {"/gpl/tracks/", "/gpl/tracks", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderPart(c.path), c.folder);
        EXPECT_EQ(FileNamePart(c.path), c.name);
        EXPECT_EQ(ExtensionOf(c.path), c.extension);
    }
}

TEST(TrackPath, ChangesTheExtensionOfTheName) {
    EXPECT_EQ(ChangeExtension("MONZA.DAT", ".TRK"), "MONZA.TRK");
    // Only the last dot counts.
    EXPECT_EQ(ChangeExtension("MONZA.A.DAT", ".TRK"), "MONZA.A.TRK");
    EXPECT_EQ(ChangeExtension("MONZA", ".TRK"), "MONZA.TRK");
}

TEST(TrackPath, ComparesIgnoringOnlyAsciiCase) {
    EXPECT_TRUE(EqualIgnoringAsciiCase("minrace.lp", "MinRace.LP"));
    EXPECT_FALSE(EqualIgnoringAsciiCase("MinRace.LP ", "MinRace.LP"));
    EXPECT_FALSE(EqualIgnoringAsciiCase("\xc3\xa9", "\xc3\x89"));  // é and É differ
}

}  // namespace
}  // namespace virelap
