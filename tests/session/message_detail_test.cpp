// What a box shows below a message's text.
#include "session/message_detail.h"

#include <gtest/gtest.h>

namespace virelap {
namespace {

TEST(InformativeTextTest, TheDetailThenTheFileAndItsFolder) {
    using Kind = UserMessage::Kind;
    struct Case {
        const char* name;
        UserMessage message;
        std::string text;
    };
    // The fields after the kind and text are a path, whether the text already names its file, and
    // a detail. The path is cut at its last slash: "/tracks/harbour/Pass2.LP" gives Pass2.LP and
    // /tracks/harbour, while a bare "Pass2.LP" gets no Folder line. Newlines only separate lines;
    // none ends the text.
    const Case cases[] = {
        {"a text that names its file",
         {Kind::Error, "HARBOUR.TRK has 1200 segments.", {}, true, {}},
         ""},
        {"a text that names none",
         {Kind::Io, "File not found", "/tracks/harbour/Pass2.LP", false, {}},
         "File: Pass2.LP\nFolder: /tracks/harbour"},
        {"a file picked on its own",
         {Kind::Io, "File not found", "Pass2.LP", false, {}},
         "File: Pass2.LP"},
        {"a detail first",
         {Kind::Io, "I/O error 21", "/tracks/HARBOUR", false,
          "HARBOUR is a folder, not a track file."},
         "HARBOUR is a folder, not a track file.\nFile: HARBOUR\nFolder: /tracks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InformativeText(c.message), c.text);
    }
}

}  // namespace
}  // namespace virelap
