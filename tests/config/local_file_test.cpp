// The local files of the transfers: reading blocks, and a copy that takes
// the chosen name only when it is complete.
#include "config/shared/local_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <csignal>
#include <vector>

namespace config {
namespace {

// The marker tells a missing file from an empty one.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed on
// return, so the bytes can be read at once.
void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class LocalFileTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  QTemporaryDir folder;
};

TEST_F(LocalFileTest, PathsWithAFolder) {
  EXPECT_TRUE(PathHasDirectory("/tmp/ap.img"));
  EXPECT_TRUE(PathHasDirectory("./ap.img"));
  EXPECT_FALSE(PathHasDirectory("ap.img"));
  // The backslash does not count as a separator, so a Windows path is taken for a bare name.
  EXPECT_FALSE(PathHasDirectory("C:\\firmware\\ap.img"));
}

TEST_F(LocalFileTest, ReaderGivesExactBlocksAndRefusesWhatTheFileNoLongerHolds) {
  Put(Path("image.img"), "0123456789");
  LocalFileReader reader;
  EXPECT_FALSE(reader.Open(Path("missing.img")));
  ASSERT_TRUE(reader.Open(Path("image.img")));
  EXPECT_EQ(reader.Size(), 10u);
  std::array<uint8_t, 4> block{};
  ASSERT_TRUE(reader.ReadAt(6, block));
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(block.data()), 4), "6789");
  // A read is all or nothing: four bytes from 8 would pass the end at 10.
  EXPECT_FALSE(reader.ReadAt(8, block)) << "two bytes left";
  // The file shrinks after it was opened: its size stays, the read fails.
  QFile::resize(Path("image.img"), 5);
  EXPECT_EQ(reader.Size(), 10u);
  // 4 + 4 is still within the remembered size of 10, so the refusal has to come from the read
  // itself, which finds one byte.
  EXPECT_FALSE(reader.ReadAt(4, block));
}

TEST_F(LocalFileTest, WriterFillsGapsWithZerosAndReplacesTheFileOnCommit) {
  Put(Path("ap.cfg"), "old settings");
  LocalFileWriter writer;
  ASSERT_TRUE(writer.Open(Path("ap.cfg")));
  const std::array<uint8_t, 3> first{'a', 'b', 'c'};
  const std::array<uint8_t, 2> second{'d', 'e'};
  ASSERT_TRUE(writer.WriteAt(0, first));
  // Bytes 3 to 5 were skipped and must read as zeros, which makes 3 + 3 + 2 = 8 bytes.
  ASSERT_TRUE(writer.WriteAt(6, second));
  // The last write ended at 8, so 2 lies behind it. The refused write must not spoil the Commit
  // that follows.
  EXPECT_FALSE(writer.WriteAt(2, second)) << "no going back";
  EXPECT_EQ(Contents(Path("ap.cfg")), "old settings") << "nothing under the name before Commit";
  ASSERT_TRUE(writer.Commit());
  // The length is given because the text contains zero bytes and would otherwise end at the first.
  EXPECT_EQ(Contents(Path("ap.cfg")), QByteArray("abc\0\0\0de", 8));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ap.cfg"});
}

// Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
// ignored the write fails with an error instead, and that error is what the writer has to notice.
TEST_F(LocalFileTest, WriterThatTheDiskCannotHoldDoesNotCommit) {
  Put(Path("ap.cfg"), "old settings");
  LocalFileWriter writer;
  ASSERT_TRUE(writer.Open(Path("ap.cfg")));
  const std::vector<uint8_t> bytes(3000, 'x');
  // The disk takes 2000 bytes of a file, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  // Only the soft limit is lowered; the hard one stays, so the old value can be set again without
  // privileges.
  small.rlim_cur = 2000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is not checked, since buffered bytes may meet the limit only in Commit.
  writer.WriteAt(0, bytes);
  const bool committed = writer.Commit();
  // The limit holds for the whole process, so it is lifted before the checks below read files or
  // report anything.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(committed);
  EXPECT_EQ(Contents(Path("ap.cfg")), "old settings");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ap.cfg"});
}

TEST_F(LocalFileTest, WriterWithoutCommitLeavesTheChosenFileAsItWas) {
  Put(Path("ap.cfg"), "old settings");
  {
    // The inner block ends the writer's life without Commit; its destructor has to drop the
    // written bytes.
    LocalFileWriter writer;
    ASSERT_TRUE(writer.Open(Path("ap.cfg")));
    const std::array<uint8_t, 3> bytes{'n', 'e', 'w'};
    ASSERT_TRUE(writer.WriteAt(0, bytes));
  }
  EXPECT_EQ(Contents(Path("ap.cfg")), "old settings");
  {
    LocalFileWriter writer;
    ASSERT_TRUE(writer.Open(Path("fresh.cfg")));
    // Discard is the explicit way to give up, and fresh.cfg must not appear in the folder.
    writer.Discard();
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ap.cfg"});
  LocalFileWriter nowhere;
  // Open does not make a missing folder.
  EXPECT_FALSE(nowhere.Open(Path("no-such-folder/ap.cfg")));
}

}  // namespace
}  // namespace config
