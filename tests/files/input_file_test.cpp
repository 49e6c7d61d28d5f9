/*
 * Pins down the texts and numbers an IoStatus gives for a failed call, then the InputFile that
 * returns such statuses. The status tests need no file. The InputFile tests share a fixture with a
 * temporary folder and a file not yet opened: each puts something in the folder and opens it, and
 * seeks and reads come after that. Failures are mostly compared by their text, which the tests of
 * opening tracks expect in their reports too.
 */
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
    // Several errors share one text, and those without a text of their own fall back to "I/O
    // error" and the number. The end of a file is no errno, so it has its own constructor
    // function.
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

// Every build reports an error by the number Linux gives it, also where the
// C library numbers errors otherwise (WebAssembly).
TEST(IoStatus, ErrorNumbersAreThoseOfLinux) {
    struct Case {
        int error;
        int number;
    };
    // On the left stands the macro of the build's C library, on the right the Linux number as a
    // literal. Where the two differ, the table tests a real translation; on Linux the number must
    // come back unchanged.
    const Case cases[] = {
        {EPERM, 1},         {ENOENT, 2},   {EINTR, 4},    {EIO, 5},        {ENXIO, 6},
        {EBADF, 9},         {EAGAIN, 11},  {ENOMEM, 12},  {EACCES, 13},    {EFAULT, 14},
        {EBUSY, 16},        {EEXIST, 17},  {EXDEV, 18},   {ENODEV, 19},    {ENOTDIR, 20},
        {EISDIR, 21},       {EINVAL, 22},  {ENFILE, 23},  {EMFILE, 24},    {ETXTBSY, 26},
        {EFBIG, 27},        {ENOSPC, 28},  {ESPIPE, 29},  {EROFS, 30},     {EPIPE, 32},
        {ENAMETOOLONG, 36}, {ENOSYS, 38},  {ELOOP, 40},   {EOVERFLOW, 75}, {EOPNOTSUPP, 95},
        {ETIMEDOUT, 110},   {ESTALE, 116}, {EDQUOT, 122},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinuxErrno(c.error), c.number) << c.number;
    }
    EXPECT_EQ(IoStatus::FromErrno(EIO).Text(), "I/O error 5");
    EXPECT_EQ(IoStatus::FromErrno(ENOSPC).Text(), "I/O error 28");
    EXPECT_EQ(IoStatus::FromErrno(EOVERFLOW).Text(), "I/O error 75");
    // An error of no name keeps its number.
    EXPECT_EQ(LinuxErrno(4000), 4000);
    EXPECT_EQ(IoStatus::FromErrno(4000).Text(), "I/O error 4000");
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
    // Positions count from 0 and each byte is its position plus one, so position 3 gives 4 and 5
    // and leaves only the 6.
    ASSERT_TRUE(file.SeekTo(3).ok());
    ASSERT_TRUE(file.ReadExact(two).ok());
    EXPECT_EQ(two, (std::array<uint8_t, 2>{4, 5}));
    // One byte left: the block of two cannot be completed.
    EXPECT_EQ(file.ReadExact(two).Text(), "Read beyond end of file");
}

TEST_F(InputFileTest, SeekFromTwoToTheThirtyFirstIsInvalid) {
    writer::WriteBytes(dir / "f", {1});
    ASSERT_TRUE(file.Open((dir / "f").string()).ok());
    // The file has one byte, yet this seek succeeds: the limit is on the position, not on the
    // file's size. Going past the end shows only at the next read.
    EXPECT_TRUE(file.SeekTo((uint64_t{1} << 31) - 1).ok());
    EXPECT_EQ(file.SeekTo(uint64_t{1} << 31).Text(), "I/O error 22");
    EXPECT_EQ(file.SeekTo(UINT32_MAX).Text(), "I/O error 22");
}

TEST_F(InputFileTest, AFifoWithoutWriterNeverBlocks) {
    const auto fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The open has to return although nobody holds the other end. The read then has no bytes to
    // give and must fail rather than wait.
    ASSERT_TRUE(file.Open(fifo).ok());
    std::array<uint8_t, 4> bytes{};
    EXPECT_FALSE(file.ReadExact(bytes).ok());
}

TEST_F(InputFileTest, OpensReadOnlyFiles) {
    writer::WriteBytes(dir / "f", {7});
    // Without write permission, an open that also asked for writing would be denied.
    ASSERT_EQ(::chmod((dir / "f").c_str(), 0444), 0);
    EXPECT_TRUE(file.Open((dir / "f").string()).ok());
}

}  // namespace
}  // namespace virelap
