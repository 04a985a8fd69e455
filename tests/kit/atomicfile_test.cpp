// The one atomic save behind data files, the set-up file and reports to PDF,
// on a really full and a read-only filesystem: the write fails with the
// system's cause, the earlier file keeps every byte, and no temporary file
// is left.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>

#include "kit/atomicfile.h"
#include "testkit.h"
#include "tinyfs.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Past the file-size limit the system raises SIGXFSZ, which ends a program
// by default: the program's start has the write fail with its cause
// instead, so the save says so and the earlier file stays. In a child
// process, whose limit and signals are its own.
TEST(AtomicFileDisk, FileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
  const QString dir = testkit::tempDir();
  const QString path = dir + "/old.flg";
  ASSERT_TRUE(kit::writeFileAtomically(path, kOldBytes));
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);  // as a program starts
    kit::ignoreWriteSignals();
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = 16 * 1024;  // `ulimit -f 16`
    ::setrlimit(RLIMIT_FSIZE, &r);
    QString error;
    const bool saved = kit::writeFileAtomically(path, QByteArray(26 * 1024, 'x'), &error);
    std::_Exit(!saved && error == QLatin1String("File too large") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail with \"File too large\"";
  EXPECT_EQ(testkit::readBytes(path), kOldBytes);
  EXPECT_EQ(testkit::folderEntries(dir), "old.flg");
}

// A write into a connection closed at its other end (the X server's, once
// the display has gone) raises SIGPIPE, which ends a program by default: from
// the program's start it fails with EPIPE, and the window system's own
// handling then ends the program as with nothing open.
TEST(AtomicFileDisk, WriteIntoAClosedConnectionFailsInsteadOfEndingTheProgram) {
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::signal(SIGPIPE, SIG_DFL);  // as a program starts
    kit::ignoreWriteSignals();
    int ends[2];
    if (::pipe(ends) != 0) std::_Exit(2);
    ::close(ends[0]);
    std::_Exit(::write(ends[1], "x", 1) == -1 && errno == EPIPE ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A name within seven bytes of the folder's 255 is saved over as often as
// a short one (the temporary name beside it would be too long): each save
// replaces the file, keeps its permissions and leaves nothing else. The
// names: ASCII, and 2-byte letters whose cut must fall between letters.
TEST(AtomicFileNames, LongNameIsSavedOverAgain) {
  const struct {
    const char* what;
    QString name;
  } cases[] = {
      {"248 bytes", QString(244, QLatin1Char('a')) + ".flg"},
      {"249 bytes", QString(245, QLatin1Char('b')) + ".flg"},
      {"255 bytes", QString(251, QLatin1Char('c')) + ".flg"},
      {"255 bytes of two-byte letters", "d" + QString(125, QChar(0xE9)) + ".flg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_LE(QFile::encodeName(c.name).size(), 255);
    const QString dir = testkit::tempDir();
    const QString path = dir + "/" + c.name;
    for (int save = 1; save <= 3; ++save) {
      const QByteArray bytes = "save " + QByteArray::number(save) + "\r\n";
      QString error;
      ASSERT_TRUE(kit::writeFileAtomically(path, bytes, &error)) << "save " << save << ": " << error.toStdString();
      EXPECT_EQ(testkit::readBytes(path), bytes);
      EXPECT_EQ(testkit::folderEntries(dir), c.name.toStdString());
      if (save == 1) ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
      else EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
  }
}

// A failed write stays failed: what the writer writes after it (a PDF
// writer never asks) is refused, and commit gives the first cause.
TEST(AtomicFileDisk, FirstFailureStands) {
  const QString dir = testkit::tempDir();
  kit::AtomicFile f(dir + "/report.pdf");
  ASSERT_TRUE(f.open());
  // Beside the target, the temporary file "report.pdf." and six letters or
  // digits, or none where the system keeps it unnamed until the commit.
  const QStringList made = QDir(dir).entryList(QDir::Files | QDir::Hidden);
  ASSERT_LE(made.size(), 1);
  if (!made.isEmpty())
    EXPECT_TRUE(QRegularExpression("^report\\.pdf\\.[A-Za-z0-9]{6}$").match(made[0]).hasMatch()) << made[0].toStdString();
  {
    testkit::FileSizeLimit limit(8192);
    f.device()->write(QByteArray(100 * 1024, 'x'));
    EXPECT_FALSE(f.good());
    EXPECT_EQ(f.device()->write("%%EOF\n"), -1);
    EXPECT_FALSE(f.commit());
  }
  EXPECT_EQ(f.errorString().toStdString(), "File too large");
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

// A name the folder takes is at most as long as its file system allows, in
// bytes of its encoding: refused before anything is made, beyond it, naming
// the length; saved at it. A letter outside ASCII counts two bytes (UTF-8).
TEST(AtomicFileDisk, NameLongerThanTheFolderTakesIsRefused) {
  const QString dir = testkit::tempDir();
  const long most = ::pathconf(QFile::encodeName(dir).constData(), _PC_NAME_MAX);
  if (most != 255) GTEST_SKIP() << "the temporary folder takes names of " << most << " bytes, not 255";
  const char* const tooLong = "the name is 256 bytes long, and the folder takes names of 255 bytes at most";
  const struct {
    const char* name;
    QString file;
    const char* refusal;  // "" where it is saved
  } cases[] = {
      {"255 bytes", QString(251, QLatin1Char('a')) + ".pdf", ""},
      {"256 bytes", QString(252, QLatin1Char('a')) + ".pdf", tooLong},
      {"126 two-byte letters", QString(126, QChar(0xE9)) + ".pdf", tooLong},
      {"125 two-byte letters", QString(125, QChar(0xE9)) + ".pdfx", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir + "/" + c.file;
    EXPECT_EQ(kit::saveRefusal(path).toStdString(), c.refusal);
    QString error;
    EXPECT_EQ(kit::writeFileAtomically(path, "new", &error), !*c.refusal) << error.toStdString();
    EXPECT_EQ(QFile::exists(path), !*c.refusal);
    QFile::remove(path);
  }
  EXPECT_EQ(testkit::folderEntries(dir), "");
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

namespace {

// What a symbolic link holds, as written.
std::string linkText(const QString& link) {
  std::error_code ec;
  return std::filesystem::read_symlink(QFile::encodeName(link).toStdString(), ec).string();
}

// A save through a symbolic link writes the file the link names: the link
// stays a link with the same text, the file there gets the new bytes, and no
// other file is left in either folder.
struct LinkCase {
  const char* what;
  const char* linkTo;  // the link's text; the link is work/linked.flg
  const char* target;  // the file it leads to, from the test folder
  bool targetExists;
  const char* shared;  // what the folders hold afterwards
  const char* work;
};
const LinkCase kLinks[] = {
    {"to a file in another folder", "../shared/case.flg", "shared/case.flg", true, "case.flg", "hop.flg | linked.flg"},
    {"to a file beside it", "case.flg", "work/case.flg", true, "case.flg", "case.flg | hop.flg | linked.flg"},
    {"through a chain of two links", "hop.flg", "shared/case.flg", true, "case.flg", "hop.flg | linked.flg"},
    {"dangling: the save makes the file it names", "../shared/new.flg", "shared/new.flg", false,
     "case.flg | new.flg", "hop.flg | linked.flg"},
};

TEST(AtomicFileLinks, SaveWritesTheLinkedFileAndKeepsTheLink) {
  for (const LinkCase& c : kLinks) {
    SCOPED_TRACE(c.what);
    const QString dir = testkit::tempDir();
    ASSERT_TRUE(QDir(dir).mkpath("shared") && QDir(dir).mkpath("work"));
    testkit::writeBytes(dir + "/shared/case.flg", kOldBytes);
    if (c.targetExists) testkit::writeBytes(dir + "/" + c.target, kOldBytes);
    ASSERT_TRUE(QFile::link("../shared/case.flg", dir + "/work/hop.flg"));
    const QString link = dir + "/work/linked.flg";
    ASSERT_TRUE(QFile::link(c.linkTo, link));
    QString error;
    ASSERT_TRUE(kit::writeFileAtomically(link, "new", &error)) << error.toStdString();
    EXPECT_EQ(linkText(link), c.linkTo);
    EXPECT_EQ(testkit::readBytes(dir + "/" + c.target), "new");
    EXPECT_FALSE(QFileInfo(dir + "/" + c.target).isSymLink());
    EXPECT_EQ(testkit::folderEntries(dir + "/shared"), c.shared);
    EXPECT_EQ(testkit::folderEntries(dir + "/work"), c.work);
  }
}

// Where the link leads to a file that may not be replaced, or to no file at
// all, the save says why and changes nothing.
TEST(AtomicFileLinks, RefusedThroughALinkChangesNothing) {
  const QString dir = testkit::tempDir();
  const QString locked = dir + "/locked.flg";
  testkit::writeBytes(locked, kOldBytes);
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  ASSERT_TRUE(QFile::link("locked.flg", dir + "/tolocked.flg"));
  ASSERT_TRUE(QFile::link("loopb.flg", dir + "/loopa.flg"));
  ASSERT_TRUE(QFile::link("loopa.flg", dir + "/loopb.flg"));
  const std::string before = testkit::folderEntries(dir);
  const struct {
    const char* link;
    const char* cause;
  } refusals[] = {{"tolocked.flg", "the file is read-only"}, {"loopa.flg", "Too many levels of symbolic links"}};
  for (const auto& r : refusals) {
    QString error;
    EXPECT_FALSE(kit::writeFileAtomically(dir + "/" + r.link, "new", &error)) << r.link;
    EXPECT_EQ(error.toStdString(), r.cause) << r.link;
  }
  EXPECT_EQ(testkit::readBytes(locked), kOldBytes);
  EXPECT_TRUE(QFileInfo(dir + "/tolocked.flg").isSymLink());
  EXPECT_EQ(linkText(dir + "/loopa.flg"), "loopb.flg");
  EXPECT_EQ(testkit::folderEntries(dir), before);
}

// Only a regular file is replaced: a name that is, or links to, a named pipe,
// a device or a folder is refused before anything is made, naming what it
// is, and stays what it was; so is a link into a folder that does not exist.
TEST(AtomicFileLinks, NotARegularFileIsRefusedAndLeftAsItWas) {
  const QString dir = testkit::tempDir();
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir + "/pipe.flg").constData(), 0644), 0);
  ASSERT_TRUE(QDir(dir).mkdir("folder.flg"));
  const struct {
    const char* name;
    const char* linkTo;  // nullptr: the name itself
    QString cause;
  } refusals[] = {
      {"pipe.flg", nullptr, "it is a named pipe (FIFO), not a regular file"},
      {"topipe.flg", "pipe.flg", "it is a link to \"" + dir + "/pipe.flg\", a named pipe (FIFO), not a regular file"},
      {"tonull.flg", "/dev/null", "it is a link to \"/dev/null\", a character device, not a regular file"},
      {"tofull.flg", "/dev/full", "it is a link to \"/dev/full\", a character device, not a regular file"},
      {"folder.flg", nullptr, "it is a folder, not a regular file"},
      {"tofolder.flg", "folder.flg", "it is a link to \"" + dir + "/folder.flg\", a folder, not a regular file"},
      {"intomissing.flg", "missing/case.flg",
       "it is a link to \"" + dir + "/missing/case.flg\", and the folder \"" + dir + "/missing\" does not exist"},
  };
  for (const auto& r : refusals)
    if (r.linkTo) ASSERT_TRUE(QFile::link(r.linkTo, dir + "/" + r.name)) << r.name;
  const std::string before = testkit::folderEntries(dir);
  struct stat devices[2] {};
  ASSERT_EQ(::stat("/dev/null", &devices[0]), 0);
  ASSERT_EQ(::stat("/dev/full", &devices[1]), 0);
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.name);
    const QString path = dir + "/" + r.name;
    // Asked first, so nothing is written to a device where the check is missing.
    ASSERT_EQ(kit::saveTargetFault(path).toStdString(), r.cause.toStdString());
    QString error;
    EXPECT_FALSE(kit::writeFileAtomically(path, "new", &error));
    EXPECT_EQ(error.toStdString(), r.cause.toStdString());
    kit::AtomicFile f(path);
    EXPECT_FALSE(f.open());
    EXPECT_EQ(f.errorString().toStdString(), r.cause.toStdString());
    if (r.linkTo) EXPECT_EQ(linkText(path), r.linkTo);
  }
  struct stat pipe {};
  ASSERT_EQ(::stat(QFile::encodeName(dir + "/pipe.flg").constData(), &pipe), 0);
  EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
  EXPECT_TRUE(QFileInfo(dir + "/folder.flg").isDir());
  EXPECT_EQ(testkit::folderEntries(dir + "/folder.flg"), "");
  EXPECT_EQ(testkit::folderEntries(dir), before);
  for (const auto& [dev, d] : {std::pair{"/dev/null", devices[0]}, std::pair{"/dev/full", devices[1]}}) {
    struct stat now {};
    ASSERT_EQ(::stat(dev, &now), 0);
    EXPECT_TRUE(S_ISCHR(now.st_mode)) << dev;
    EXPECT_EQ(now.st_ino, d.st_ino) << dev;
  }
}

// A link into a folder that takes no new file (here a read-only filesystem,
// which binds the super-user too): the cause is named, both stay as they were.
TEST(AtomicFileLinks, LinkIntoAReadOnlyFolder) {
  testkit::TinyFs fs(256 * 1024);
  if (!fs.mounted()) GTEST_SKIP() << fs.why().toStdString();
  ASSERT_TRUE(kit::writeFileAtomically(fs.file("case.flg"), kOldBytes));
  ASSERT_TRUE(fs.setReadOnly(true));
  const QString dir = testkit::tempDir();
  ASSERT_TRUE(QFile::link(fs.file("case.flg"), dir + "/case.flg"));
  ASSERT_TRUE(QFile::link(fs.file("new.flg"), dir + "/new.flg"));
  for (const char* name : {"case.flg", "new.flg"}) {
    QString error;
    EXPECT_FALSE(kit::writeFileAtomically(dir + "/" + name, "new", &error)) << name;
    EXPECT_EQ(error.toStdString(), "Read-only file system") << name;
    EXPECT_TRUE(QFileInfo(dir + "/" + name).isSymLink()) << name;
  }
  EXPECT_EQ(testkit::readBytes(fs.file("case.flg")), kOldBytes);
  EXPECT_EQ(testkit::folderEntries(dir), "case.flg | new.flg");
  ASSERT_TRUE(fs.setReadOnly(false));
  EXPECT_EQ(testkit::folderEntries(fs.path()), "case.flg");
}

// A file with a second hard link is written in place, once the new content
// was written whole beside it: every name holds the new bytes, it stays one
// file, and nothing is left beside it. Past the file-size limit the new
// content cannot be written whole: neither name changes.
TEST(AtomicFileLinks, HardLinkedFileIsWrittenInPlaceForEveryName) {
  const QString dir = testkit::tempDir();
  testkit::writeBytes(dir + "/case.flg", kOldBytes);
  ASSERT_EQ(::link(QFile::encodeName(dir + "/case.flg").constData(), QFile::encodeName(dir + "/other.flg").constData()), 0);
  struct stat before {};
  ASSERT_EQ(::stat(QFile::encodeName(dir + "/case.flg").constData(), &before), 0);
  for (const QByteArray bytes : {QByteArray("new"), QByteArray(2000, 'l')}) {
    ASSERT_TRUE(kit::writeFileAtomically(dir + "/case.flg", bytes));
    EXPECT_EQ(testkit::readBytes(dir + "/case.flg"), bytes);
    EXPECT_EQ(testkit::readBytes(dir + "/other.flg"), bytes);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(dir + "/other.flg").constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(testkit::folderEntries(dir), "case.flg | other.flg");
  }
  {
    testkit::FileSizeLimit limit(1024);
    QString error;
    EXPECT_FALSE(kit::writeFileAtomically(dir + "/other.flg", QByteArray(4096, 'x'), &error));
    EXPECT_EQ(error.toStdString(), "File too large");
  }
  EXPECT_EQ(testkit::readBytes(dir + "/case.flg"), QByteArray(2000, 'l'));
  EXPECT_EQ(testkit::folderEntries(dir), "case.flg | other.flg");
}

// A file replaced keeps its owner and group where the program may give them:
// the super-user saving another user's file leaves it theirs, its mode kept.
TEST(AtomicFileOwner, ReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the super-user may give a file to another user";
  const QString dir = testkit::tempDir();
  const QString path = dir + "/case.flg";
  testkit::writeBytes(path, kOldBytes);
  const QByteArray name = QFile::encodeName(path);
  ASSERT_EQ(::chown(name.constData(), 4321, 4322), 0);
  ASSERT_EQ(::chmod(name.constData(), 0640), 0);
  ASSERT_TRUE(kit::writeFileAtomically(path, "new"));
  struct stat st {};
  ASSERT_EQ(::stat(name.constData(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(testkit::readBytes(path), "new");
}

}  // namespace
