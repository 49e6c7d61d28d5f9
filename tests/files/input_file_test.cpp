#include "files/input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "support/temp_folder.h"
#include "support/track_writer.h"

namespace virelap {
namespace {

TEST(IoStatus, TextsOfTheRuntimeReport) {
    struct Case {
        IoStatus status;
        const char* text;
    };
    const Case cases[] = {
        {IoStatus::FromErrno(ENOENT), "File not found"},
        {IoStatus::FromErrno(ENOTDIR), "File not found"},
        {IoStatus::FromErrno(EACCES), "File access denied"},
        {IoStatus::FromErrno(EPERM), "File access denied"},
        {IoStatus::FromErrno(EROFS), "File access denied"},
        {IoStatus::FromErrno(EMFILE), "Too many open files"},
        {IoStatus::FromErrno(ENFILE), "Too many open files"},
        {IoStatus::FromErrno(ENAMETOOLONG), "Invalid filename"},
        {IoStatus::FromErrno(EISDIR), "I/O error 21"},
        {IoStatus::FromErrno(EINVAL), "I/O error 22"},
        {IoStatus::EndOfFile(), "Read beyond end of file"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.status.ok());
        EXPECT_EQ(c.status.Text(), c.text);
    }
    EXPECT_TRUE(IoStatus::Ok().ok());
}

class InputFileTest : public ::testing::Test {
  protected:
    writer::TempFolder dir;
    InputFile file;
};

TEST_F(InputFileTest, ReadsExactBlocksAtAbsolutePositions) {
    writer::WriteBytes(dir / "f", {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(file.Open((dir / "f").string()).ok());
    int64_t size = 0;
    ASSERT_TRUE(file.Size(size).ok());
    EXPECT_EQ(size, 6);
    std::array<uint8_t, 2> two{};
    ASSERT_TRUE(file.SeekTo(3).ok());
    ASSERT_TRUE(file.ReadExact(two).ok());
    EXPECT_EQ(two, (std::array<uint8_t, 2>{4, 5}));
    // One byte left: the block of two cannot be completed.
    EXPECT_EQ(file.ReadExact(two).Text(), "Read beyond end of file");
}

TEST_F(InputFileTest, SeekFromTwoToTheThirtyFirstIsInvalid) {
    writer::WriteBytes(dir / "f", {1});
    ASSERT_TRUE(file.Open((dir / "f").string()).ok());
    EXPECT_TRUE(file.SeekTo((uint64_t{1} << 31) - 1).ok());
    EXPECT_EQ(file.SeekTo(uint64_t{1} << 31).Text(), "I/O error 22");
    EXPECT_EQ(file.SeekTo(UINT32_MAX).Text(), "I/O error 22");
}

TEST_F(InputFileTest, AFifoWithoutWriterNeverBlocks) {
    const auto fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(file.Open(fifo).ok());
    std::array<uint8_t, 4> bytes{};
    EXPECT_FALSE(file.ReadExact(bytes).ok());
}

TEST_F(InputFileTest, OpensReadOnlyFiles) {
    writer::WriteBytes(dir / "f", {7});
    ASSERT_EQ(::chmod((dir / "f").c_str(), 0444), 0);
    EXPECT_TRUE(file.Open((dir / "f").string()).ok());
}

}  // namespace
}  // namespace virelap
