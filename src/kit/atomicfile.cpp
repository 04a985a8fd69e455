#include "kit/atomicfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kit {
namespace {

constexpr QLatin1StringView kTempMark("kvtmp-");
// A temporary file this old is left from a save that never finished (killed
// at the rename, power lost); a save of another run in the same folder
// finishes well within it.
constexpr qint64 kStaleSeconds = 10 * 60;
constexpr qsizetype kTailBytes = 16;

// The temporary files saves of earlier versions left when they were cut
// short: "<name>.kvtmp-" and six letters or digits.
bool isOurTemporary(const QString& fileName) {
  const qsizetype at = fileName.lastIndexOf(QLatin1String(".") + kTempMark);
  if (at <= 0 || fileName.size() != at + 1 + kTempMark.size() + 6) return false;
  for (qsizetype i = at + 1 + kTempMark.size(); i < fileName.size(); ++i)
    if (!fileName[i].isLetterOrNumber() || fileName[i].unicode() > 0x7F) return false;
  return true;
}

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Why an existing file may not be replaced, or nothing: marked read-only (no
// write permission for anyone, as the read-only attribute shows on Windows;
// the mode bits are read because the super-user may write any file), or not
// writable here (another user's file, a read-only filesystem).
QString refusalToReplace(const QString& path) {
  constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  if (!(QFile::permissions(path) & kAnyWrite)) return QStringLiteral("the file is read-only");
#ifdef Q_OS_UNIX
  if (::access(QFile::encodeName(path).constData(), W_OK) != 0) return systemError();
#else
  if (!QFileInfo(path).isWritable()) return QStringLiteral("the file is read-only");
#endif
  return {};
}

// The file `path` names, a chain of symbolic links followed as QSaveFile
// follows it (a dangling link gives the name it points at, where the save
// makes the file); a link still when the chain does not end.
QString linkedFile(const QString& path) {
  QFileInfo at(path);
  for (int depth = 0; depth < 128; ++depth) {
    if (!at.isSymLink()) return at.filePath();
    at.setFile(at.symLinkTarget());
  }
  return path;
}

#ifdef Q_OS_UNIX
// What a file type that is not a regular file is, in words.
QString kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return QStringLiteral("a folder");
  if (S_ISFIFO(mode)) return QStringLiteral("a named pipe (FIFO)");
  if (S_ISCHR(mode)) return QStringLiteral("a character device");
  if (S_ISBLK(mode)) return QStringLiteral("a block device");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  return QStringLiteral("a special file");
}
#endif

#ifdef Q_OS_UNIX
// The longest name the folder's file system takes, in bytes; 0 where unknown.
long nameMax(const QString& folder) {
  const long most = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
  return most > 0 ? most : 0;
}
#endif

// QSaveFile names its temporary file beside the target "<name>." and six
// letters or digits (seven bytes more), and where it writes unnamed first it
// needs that name to replace an existing file. A name within seven bytes of
// the folder's limit (249 to 255 bytes on most) leaves no room: the first
// save makes the file, every later one fails ("Unknown error"). Such a name
// is saved through a shorter one beside it, which is renamed over it: the
// name's start cut to leave room for QSaveFile's own seven bytes and ours,
// then a dot and six letters or digits. Empty where the name has room.
QString shortTemporaryFor(const QString& file) {
#ifdef Q_OS_UNIX
  constexpr int kSuffixBytes = 7;  // "." and six letters or digits
  const QFileInfo at(file);
  const long most = nameMax(at.absolutePath());
  if (most == 0 || QFile::encodeName(at.fileName()).size() + kSuffixBytes <= most) return {};
  QString stem = at.fileName();
  while (!stem.isEmpty() && QFile::encodeName(stem).size() + 2 * kSuffixBytes > most) stem.chop(1);
  if (!stem.isEmpty() && stem.back().isHighSurrogate()) stem.chop(1);
  if (stem.isEmpty()) stem = QStringLiteral("kvsave");
  static const QLatin1StringView kLetters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  for (int attempt = 0; attempt < 100; ++attempt) {
    QString name = stem + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
      name += kLetters.at(static_cast<qsizetype>(QRandomGenerator::global()->bounded(int(kLetters.size()))));
    const QString path = at.absoluteDir().filePath(name);
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) return path;
  }
#else
  Q_UNUSED(file);
#endif
  return {};
}

}  // namespace

QString saveTargetFault(const QString& path) {
  const QString file = linkedFile(path);
  // A chain of links that never ends names no file: QSaveFile would replace
  // the link itself.
  if (QFileInfo(file).isSymLink()) return QString::fromLocal8Bit(std::strerror(ELOOP));
  const bool linked = file != path;
  QString kind;
#ifdef Q_OS_UNIX
  struct stat st {};
  if (::lstat(QFile::encodeName(file).constData(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) kind = kindOf(st.st_mode);
  } else if (errno == ENOENT && linked) {
    const QString folder = QFileInfo(file).absolutePath();
    if (!QFileInfo(folder).isDir())
      return QStringLiteral("it is a link to \"%1\", and the folder \"%2\" does not exist").arg(file, folder);
  }
#else
  const QFileInfo at(file);
  if (at.isDir()) kind = QStringLiteral("a folder");
  else if (at.exists() && !at.isFile()) kind = QStringLiteral("a special file");
  else if (!at.exists() && linked && !QFileInfo(at.absolutePath()).isDir())
    return QStringLiteral("it is a link to \"%1\", and the folder \"%2\" does not exist").arg(file, at.absolutePath());
#endif
  if (kind.isEmpty()) return {};
  return linked ? QStringLiteral("it is a link to \"%1\", %2, not a regular file").arg(file, kind)
                : QStringLiteral("it is %1, not a regular file").arg(kind);
}

QString saveRefusal(const QString& path) {
  if (QString fault = saveTargetFault(path); !fault.isEmpty()) return fault;
  const QFileInfo target(linkedFile(path));
  if (target.isFile())
    if (QString refusal = refusalToReplace(target.filePath()); !refusal.isEmpty()) return refusal;
  const QString folder = target.absolutePath();
  if (!QFileInfo(folder).isDir()) return QStringLiteral("the folder \"%1\" does not exist").arg(folder);
#ifdef Q_OS_UNIX
  // The folder's file system takes names up to a length in bytes (255 on
  // most), counted in its encoding: a letter outside ASCII takes two or more.
  const long most = nameMax(folder);
  if (const qsizetype bytes = QFile::encodeName(target.fileName()).size(); most > 0 && bytes > most)
    return QStringLiteral("the name is %1 bytes long, and the folder takes names of %2 bytes at most")
        .arg(bytes)
        .arg(most);
#endif
  // The new file is made beside the target first.
#ifdef Q_OS_UNIX
  if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
    return QStringLiteral("the folder \"%1\" cannot be written (%2)").arg(folder, systemError());
#else
  if (!QFileInfo(folder).isWritable()) return QStringLiteral("the folder \"%1\" cannot be written").arg(folder);
#endif
  return {};
}

// A file whose first failed write is kept: a PDF writer or a stream goes on
// writing after a failure and never asks. It buffers on its own and writes
// what it holds unbuffered, so a write the system cuts short (the last free
// block of a disk) is tried again for the rest and the system's cause of the
// failure ("No space left on device") reaches the message, not a short count.
class AtomicFile::Device : public QSaveFile {
 public:
  QString failure;
  qint64 written = 0;
  QByteArray tail;
  // Every byte written, kept where the file is written in place at the end.
  bool keepAll = false;
  QByteArray all;

  // Writes out what is buffered; false once any write has failed.
  bool drain() {
    for (qsizetype done = 0; failure.isEmpty() && done < buffer_.size();) {
      const qint64 n = QSaveFile::writeData(buffer_.constData() + done, buffer_.size() - done);
      if (n > 0) done += n;
      else failure = error() != NoError ? errorString() : QStringLiteral("a write to the file failed");
    }
    buffer_.clear();
    return failure.isEmpty();
  }
  // Drops the temporary file and what is still buffered.
  void drop() {
    buffer_.clear();
    if (!isOpen()) return;
    cancelWriting();
    commit();
  }

 protected:
  qint64 writeData(const char* data, qint64 len) override {
    if (!failure.isEmpty()) return -1;
    buffer_.append(data, len);
    if (keepAll) all.append(data, len);
    written += len;
    tail.append(data + len - std::min<qint64>(len, kTailBytes), std::min<qint64>(len, kTailBytes));
    tail = tail.right(kTailBytes);
    if (buffer_.size() >= kBufferBytes && !drain()) return -1;
    return len;
  }

 private:
  static constexpr qsizetype kBufferBytes = 64 * 1024;
  QByteArray buffer_;
};

AtomicFile::AtomicFile(const QString& target) : target_(target), file_(std::make_unique<Device>()) {}

AtomicFile::~AtomicFile() { cancel(); }

bool AtomicFile::open() {
  Q_ASSERT(!ours_);
  error_.clear();
  // The checks look at the file a link names, where QSaveFile writes: it
  // would rename its temporary file over a pipe or a device as over a file.
  const QFileInfo target(linkedFile(target_));
  error_ = saveTargetFault(target_);
  if (error_.isEmpty() && target.isFile()) error_ = refusalToReplace(target.filePath());
  if (!error_.isEmpty()) return false;
  removeStaleTemporaries(target.absolutePath());
  replaced_ = target.absoluteFilePath();
  through_ = shortTemporaryFor(replaced_);
#ifdef Q_OS_UNIX
  // A file of more than one name is written in place at the end, so every
  // name holds the new content: what is written is kept for it.
  struct stat st {};
  inPlace_ = ::stat(QFile::encodeName(replaced_).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
  file_->keepAll = inPlace_;
#endif
  file_->setFileName(through_.isEmpty() ? target_ : through_);
  // QSaveFile never writes into the target itself: a folder that takes no
  // new file fails the save here (no direct-write fallback is enabled).
  if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    error_ = file_->errorString();
    return false;
  }
  ours_ = true;
  return true;
}

QIODevice* AtomicFile::device() { return file_.get(); }
bool AtomicFile::good() const { return file_->failure.isEmpty(); }
qint64 AtomicFile::written() const { return file_->written; }
QByteArray AtomicFile::tail() const { return file_->tail; }
QString AtomicFile::errorString() const { return error_.isEmpty() ? file_->failure : error_; }

bool AtomicFile::commit() {
  if (!ours_) return abandon(error_.isEmpty() ? QStringLiteral("the file was not opened") : error_);
  if (!file_->drain()) return abandon(file_->failure);
#ifdef Q_OS_UNIX
  // A full disk or a failing device can show only here (network folders);
  // QSaveFile syncs too but lets a failure pass.
  if (::fsync(file_->handle()) != 0) return abandon(systemError());
  struct stat old {};
  const bool replacing = ::stat(QFile::encodeName(replaced_).constData(), &old) == 0 && S_ISREG(old.st_mode);
  if (replacing && inPlace_ && old.st_nlink > 1) {
    // The whole content could be written beside it: now into the file itself.
    file_->drop();
    ours_ = false;
    return writeInPlace(file_->all);
  }
  if (replacing) keepOwner(file_->handle(), old);
#endif
  // Closes (a failure there is reported) and renames over the target:
  // rename(2), MoveFileEx with replace on Windows, puts the new file in the
  // old one's place in one step, so either file is whole at any moment.
  if (!file_->commit()) return abandon(file_->errorString());
  ours_ = false;
  if (through_.isEmpty()) return true;
  // Saved under the shorter name: renamed over the file in one step, with
  // the file's permissions, as QSaveFile keeps them.
  const QString through = std::exchange(through_, QString());
  if (QFileInfo(replaced_).isFile()) QFile::setPermissions(through, QFile::permissions(replaced_));
  if (std::rename(QFile::encodeName(through).constData(), QFile::encodeName(replaced_).constData()) != 0) {
    error_ = systemError();
    QFile::remove(through);
    return false;
  }
  return true;
}

#ifdef Q_OS_UNIX
void AtomicFile::keepOwner(int fd, const struct stat& old) {
  // The owner and group of the file replaced, where the program may give
  // them (the super-user any; another user a group of theirs); the mode
  // again after, as a change of owner clears the set-user and set-group bits.
  if (old.st_uid == ::geteuid() && old.st_gid == ::getegid()) return;
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) return;
  ::fchmod(fd, old.st_mode & 07777);
}

namespace {
bool writeAll(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
    if (n <= 0) return false;
    done += n;
  }
  return ::ftruncate(fd, bytes.size()) == 0 && ::fsync(fd) == 0;
}
}  // namespace

bool AtomicFile::writeInPlace(const QByteArray& bytes) {
  // The earlier content, copied beside it first: a write cut short puts it
  // back, and a save killed midway leaves it there.
  QFile target(replaced_);
  if (!target.open(QIODevice::ReadOnly)) {
    error_ = target.errorString();
    return false;
  }
  const QByteArray before = target.readAll();
  target.close();
  // Named as the temporary files of a save are ("<name>." and six letters
  // or digits; a name near the folder's limit, its start cut short).
  const QString stem = through_.isEmpty() ? replaced_ + QLatin1Char('.') : through_.chopped(6);
  QTemporaryFile safe(stem + QStringLiteral("XXXXXX"));
  errno = 0;
  if (!safe.open() || safe.write(before) != before.size() || !safe.flush() || ::fsync(safe.handle()) != 0) {
    error_ = QStringLiteral("no copy of its earlier content could be made beside it (%1)")
                 .arg(errno ? systemError() : safe.errorString());
    return false;
  }
  const int fd = ::open(QFile::encodeName(replaced_).constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    error_ = systemError();
    return false;
  }
  errno = 0;
  bool ok = writeAll(fd, bytes);
  if (!ok) {
    error_ = errno ? systemError() : QStringLiteral("a write to the file failed");
    // The earlier content back: it took that room before.
    if (!writeAll(fd, before)) {
      ::close(fd);
      safe.setAutoRemove(false);
      error_ += QStringLiteral("; its earlier content is kept in \"%1\"").arg(safe.fileName());
      return false;
    }
  }
  ::close(fd);
  return ok;
}
#endif

bool AtomicFile::abandon(const QString& why) {
  error_ = why.isEmpty() ? QStringLiteral("the file could not be written") : why;
  cancel();
  return false;
}

void AtomicFile::cancel() {
  if (!ours_) return;
  ours_ = false;
  file_->drop();
}

int removeStaleTemporaries(const QString& dir) {
  int removed = 0;
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const QFileInfoList found = QDir(dir).entryInfoList({QStringLiteral("*.") + kTempMark + QStringLiteral("*")},
                                                       QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& fi : found)
    if (isOurTemporary(fi.fileName()) && fi.lastModified().toUTC().secsTo(now) >= kStaleSeconds &&
        QFile::remove(fi.filePath()))
      ++removed;
  return removed;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  AtomicFile f(path);
  const bool ok = f.open() && f.device()->write(bytes) == bytes.size() && f.commit();
  if (!ok && error) *error = f.errorString();
  return ok;
}

void ignoreWriteSignals() {
#ifdef Q_OS_UNIX
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

}  // namespace kit
