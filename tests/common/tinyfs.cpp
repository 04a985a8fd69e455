/*
 * Gives tests a small tmpfs they can fill, free and remount read-only, and a cap on file size for
 * the whole process. TinyFs tries a plain mount first and enters namespaces of its own only if
 * that fails, keeping both reasons for why(). The methods that change the filesystem need
 * mounted() to be true, as the directory otherwise lies on the ordinary disk.
 */
#include "tinyfs.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "testkit.h"

namespace testkit {
namespace {

// Reads errno, so it must come right after the call that failed.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool writeProcFile(const char* path, const QByteArray& text) {
  const int fd = ::open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.constData(), text.size()) == text.size();
  ::close(fd);
  return ok;
}

// Once per process: a user namespace where the test process is root, with a
// mount namespace of its own, so it may mount a tmpfs without privileges.
// The kernel allows it only while the process has one thread.
bool enterOwnNamespaces(QString* why) {
  // Kept for the process, so later objects get the first outcome and its reason without a second
  // unshare.
  static int state = 0;  // 0 not tried, 1 entered, -1 refused
  static QString reason;
  if (state == 0) {
    // Read before unshare: until the maps are written, the ids inside the new namespace show as
    // the overflow id.
    const QByteArray uid = QByteArray::number(::geteuid()), gid = QByteArray::number(::getegid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      reason = QStringLiteral("unshare of a user and mount namespace: ") + systemError();
      state = -1;
    } else {
      // Without privileges, the kernel refuses a write to gid_map until setgroups is denied.
      writeProcFile("/proc/self/setgroups", "deny");
      // For user 1000 the line is "0 1000 1": id 0 inside is 1000 outside, for one id.
      const bool mapped = writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") &&
                          writeProcFile("/proc/self/gid_map", "0 " + gid + " 1");
      state = mapped ? 1 : -1;
      if (!mapped) reason = QStringLiteral("mapping the user into the namespace: ") + systemError();
    }
  }
  if (why) *why = reason;
  return state == 1;
}

// Shared with the remount, which would clear these flags if it left them out.
constexpr unsigned long kMountFlags = MS_NOSUID | MS_NODEV;

}  // namespace

TinyFs::TinyFs(qint64 bytes) : dir_(tempDir() + QStringLiteral("/tinyfs")), bytes_(bytes) {
  QDir().mkpath(dir_);
  const auto tryMount = [this] {
    const QByteArray options = "size=" + QByteArray::number(bytes_) + ",mode=0755";
    return ::mount("tmpfs", QFile::encodeName(dir_).constData(), "tmpfs", kMountFlags, options.constData()) == 0;
  };
  if (tryMount()) {
    mounted_ = true;
    return;
  }
  // Saved now, because the attempts below overwrite errno.
  const QString direct = systemError();
  QString inNamespace;
  if (enterOwnNamespaces(&inNamespace)) {
    if (tryMount()) {
      mounted_ = true;
      return;
    }
    inNamespace = QStringLiteral("mount in a namespace of its own: ") + systemError();
  }
  why_ = QStringLiteral("no tmpfs can be mounted here (mount: %1; %2)").arg(direct, inNamespace);
}

TinyFs::~TinyFs() {
  // Detaching works even while a file there is still open.
  if (mounted_) ::umount2(QFile::encodeName(dir_).constData(), MNT_DETACH);
}

bool TinyFs::fill() {
  const QByteArray name = QFile::encodeName(file(QStringLiteral("filler")));
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) {
    ADD_FAILURE() << "filler: " << systemError().toStdString();
    return false;
  }
  const QByteArray block(4096, 'f');
  // A short write still counts as progress; the loop ends at the write that adds nothing.
  while (::write(fd, block.constData(), block.size()) > 0) {
  }
  // Kept before close and statvfs can change it. A FileSizeLimit in force would leave EFBIG here
  // and fail the check.
  const int err = errno;
  ::close(fd);
  struct statvfs s {};
  ::statvfs(QFile::encodeName(dir_).constData(), &s);
  if (err != ENOSPC || s.f_bavail != 0) {
    ADD_FAILURE() << "the filesystem is not full: " << std::strerror(err) << ", " << s.f_bavail << " blocks free";
    return false;
  }
  return true;
}

void TinyFs::freeSpace() { QFile::remove(file(QStringLiteral("filler"))); }

bool TinyFs::setReadOnly(bool readOnly) {
  const QByteArray options = "size=" + QByteArray::number(bytes_) + ",mode=0755";
  const unsigned long flags = MS_REMOUNT | kMountFlags | (readOnly ? MS_RDONLY : 0);
  if (::mount("tmpfs", QFile::encodeName(dir_).constData(), "tmpfs", flags, options.constData()) == 0) return true;
  ADD_FAILURE() << "remount: " << systemError().toStdString();
  return false;
}

std::string folderEntries(const QString& dir) {
  return QDir(dir)
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
      .join(QStringLiteral(" | "))
      .toStdString();
}

// Lowers only the soft limit, so the destructor may raise it again without privileges. Nested
// limits must end in reverse order, as each restores the value it found.
FileSizeLimit::FileSizeLimit(qint64 bytes) {
  rlimit r{};
  ::getrlimit(RLIMIT_FSIZE, &r);
  oldSoft_ = r.rlim_cur;
  r.rlim_cur = static_cast<rlim_t>(bytes);
  EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &r), 0) << systemError().toStdString();
}

FileSizeLimit::~FileSizeLimit() {
  rlimit r{};
  ::getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = static_cast<rlim_t>(oldSoft_);
  ::setrlimit(RLIMIT_FSIZE, &r);
}

}  // namespace testkit
