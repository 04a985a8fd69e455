// The one atomic save behind data files, the set-up file and reports to PDF,
// on a really full and a read-only filesystem: the write fails with the
// system's cause, the earlier file keeps every byte, and no temporary file
// is left.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>

#include "kit/atomicfile.h"
#include "testkit.h"
#include "tinyfs.h"

namespace {

const QByteArray kOldBytes = "the earlier file, every byte of it\r\n";

// A save of `size` bytes over an existing file and to a new name.
struct SaveCase {
  const char* what;
  qint64 size;
};
const SaveCase kSaves[] = {{"ten bytes", 10}, {"a block cut short", 5000}, {"200 KB", 200 * 1024}};

// Both saves fail with `cause`; the earlier file is as it was, the new name
// is not made, and the folder holds nothing else.
void expectSavesRefused(const QString& dir, const QString& cause) {
  const std::string before = testkit::folderEntries(dir);
  for (const SaveCase& c : kSaves) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"old.flg", "new.flg"}) {
      QString error;
      EXPECT_FALSE(kit::writeFileAtomically(dir + "/" + name, QByteArray(c.size, 'x'), &error)) << name;
      EXPECT_EQ(error.toStdString(), cause.toStdString()) << name;
    }
    EXPECT_EQ(testkit::readBytes(dir + "/old.flg"), kOldBytes);
    EXPECT_EQ(testkit::folderEntries(dir), before);
  }
}

TEST(AtomicFileDisk, FullFilesystemKeepsTheEarlierFile) {
  testkit::TinyFs fs(256 * 1024);
  if (!fs.mounted()) GTEST_SKIP() << fs.why().toStdString();
  ASSERT_TRUE(kit::writeFileAtomically(fs.file("old.flg"), kOldBytes));
  ASSERT_TRUE(fs.fill());
  expectSavesRefused(fs.path(), QStringLiteral("No space left on device"));
  EXPECT_EQ(testkit::folderEntries(fs.path()), "filler | old.flg");
  // With room again the same saves go through.
  fs.freeSpace();
  ASSERT_TRUE(kit::writeFileAtomically(fs.file("old.flg"), "replaced"));
  ASSERT_TRUE(kit::writeFileAtomically(fs.file("new.flg"), "made"));
  EXPECT_EQ(testkit::readBytes(fs.file("old.flg")), "replaced");
  EXPECT_EQ(testkit::folderEntries(fs.path()), "new.flg | old.flg");
}

// Read-only for the super-user too: the temporary file cannot be made.
TEST(AtomicFileDisk, ReadOnlyFilesystemKeepsTheEarlierFile) {
  testkit::TinyFs fs(256 * 1024);
  if (!fs.mounted()) GTEST_SKIP() << fs.why().toStdString();
  ASSERT_TRUE(kit::writeFileAtomically(fs.file("old.flg"), kOldBytes));
  ASSERT_TRUE(fs.setReadOnly(true));
  expectSavesRefused(fs.path(), QStringLiteral("Read-only file system"));
  ASSERT_TRUE(fs.setReadOnly(false));
  EXPECT_EQ(testkit::folderEntries(fs.path()), "old.flg");
}

// Without a filesystem of its own, a file size limit fails the writes as a
// full disk does, on any machine: the failure path is always run.
TEST(AtomicFileDisk, WriteFailureKeepsTheEarlierFile) {
  const QString dir = testkit::tempDir();
  ASSERT_TRUE(kit::writeFileAtomically(dir + "/old.flg", kOldBytes));
  // Four bytes: every save below is cut short, the first write part way.
  testkit::FileSizeLimit limit(4);
  expectSavesRefused(dir, QStringLiteral("File too large"));
}

// A failed write stays failed: what the writer writes after it (a PDF
// writer never asks) is refused, and commit gives the first cause.
TEST(AtomicFileDisk, FirstFailureStands) {
  const QString dir = testkit::tempDir();
  kit::AtomicFile f(dir + "/report.pdf");
  ASSERT_TRUE(f.open());
  const QString temporary = f.temporaryPath();
  EXPECT_TRUE(QFileInfo(temporary).fileName().startsWith("report.pdf.kvtmp-"));
  {
    testkit::FileSizeLimit limit(8192);
    f.device()->write(QByteArray(100 * 1024, 'x'));
    EXPECT_FALSE(f.good());
    EXPECT_EQ(f.device()->write("%%EOF\n"), -1);
    EXPECT_FALSE(f.commit());
  }
  EXPECT_EQ(f.errorString().toStdString(), "File too large");
  EXPECT_FALSE(QFile::exists(temporary));
  EXPECT_EQ(testkit::folderEntries(dir), "");
}

// A file marked read-only is never replaced, not even by the super-user
// (whom the system would let rename over it).
TEST(AtomicFileDisk, ReadOnlyFileIsNotReplaced) {
  const QString dir = testkit::tempDir();
  const QString path = dir + "/old.flg";
  ASSERT_TRUE(kit::writeFileAtomically(path, kOldBytes));
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(path, readOnly));
  QString error;
  EXPECT_FALSE(kit::writeFileAtomically(path, "new", &error));
  EXPECT_EQ(error.toStdString(), "the file is read-only");
  EXPECT_EQ(testkit::readBytes(path), kOldBytes);
  EXPECT_EQ(QFile::permissions(path) & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
  EXPECT_EQ(testkit::folderEntries(dir), "old.flg");
}

// A save that is dropped (a report abandoned half way) leaves the target
// and the folder as they were.
TEST(AtomicFileDisk, CancelOrDestroyLeavesNothing) {
  const QString dir = testkit::tempDir();
  ASSERT_TRUE(kit::writeFileAtomically(dir + "/old.flg", kOldBytes));
  {
    kit::AtomicFile cancelled(dir + "/old.flg");
    ASSERT_TRUE(cancelled.open());
    cancelled.device()->write("half");
    cancelled.cancel();
    kit::AtomicFile dropped(dir + "/new.flg");
    ASSERT_TRUE(dropped.open());
    dropped.device()->write("half");
  }
  EXPECT_EQ(testkit::readBytes(dir + "/old.flg"), kOldBytes);
  EXPECT_EQ(testkit::folderEntries(dir), "old.flg");
}

}  // namespace
