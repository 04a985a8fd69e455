#pragma once
// Every file the program writes (data files, the set-up file, reports to
// PDF) goes through one atomic save, built on QSaveFile: a target that is a
// symbolic link is followed to the file it names (which stays where it is,
// the link untouched), the bytes go to a temporary file beside that file,
// every write, the sync to disk and the close are checked, and only then is
// the temporary file renamed over it. A failed write (a full disk, a
// read-only folder, a write error) leaves the earlier file as it was and no
// temporary file behind. Only a regular file is ever replaced: a name that
// is (or links to) a folder, a named pipe or a device is refused, naming
// what it is, and left as it was. The file replaced keeps its owner and group
// where the program may give them. A file of more than one name (hard links)
// is not replaced but written in place, once the whole content was written
// beside it and a copy of its earlier content made there, so every name
// holds the new content; a write cut short puts the earlier content back.
#include <QByteArray>
#include <QString>
#include <memory>

class QIODevice;
struct stat;

namespace kit {

class AtomicFile {
 public:
  explicit AtomicFile(const QString& target);
  // A temporary file not committed is removed.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  const QString& target() const { return target_; }
  // Creates the temporary file ("<name>." and six letters or digits, beside
  // the file a link names; for a name within seven bytes of the folder's
  // limit, the name's start). False, with the cause in errorString(), when the
  // folder cannot take it or the target is a read-only file: a file marked
  // read-only is never replaced.
  bool open();
  // Where the bytes go, once open() succeeded. The first write that fails
  // is kept: later writes are refused and commit() fails with its cause.
  QIODevice* device();
  // No write has failed so far.
  bool good() const;
  // Bytes accepted so far, and the last few of them (up to 16).
  qint64 written() const;
  QByteArray tail() const;
  // Writes out what is still buffered, syncs to disk, closes and renames the
  // temporary file over the target (keeping the target's permissions). On any
  // failure the temporary file is removed, the target is untouched and
  // errorString() says why.
  bool commit();
  // Drops what was written; the target is untouched.
  void cancel();
  // The cause of the first failure ("No space left on device").
  QString errorString() const;

 private:
  bool abandon(const QString& why);
#ifdef Q_OS_UNIX
  static void keepOwner(int fd, const struct stat& old);
  bool writeInPlace(const QByteArray& bytes);
#endif
  class Device;
  QString target_;
  QString error_;
  std::unique_ptr<Device> file_;
  bool ours_ = false;  // the temporary file is there and ours to remove
  QString replaced_;  // the file replaced: the target, its links followed
  QString through_;   // a name within seven bytes of the folder's limit: the shorter name saved first
  bool inPlace_ = false;  // the file has other names: written in place at commit
};

// Why a save to `path` may not go ahead, or nothing: the name, after its
// links, stands for something a save would replace that is not a regular
// file ("it is a named pipe (FIFO), not a regular file"; "it is a link to
// \"/dev/null\", a character device, not a regular file"; a folder, a
// block device, a socket), it is a chain of links that never ends, or it is
// a link into a folder that does not exist (which the message names).
// AtomicFile::open() refuses these before anything is made; a caller may ask
// first, so it asks nothing about replacing what it will refuse.
QString saveTargetFault(const QString& path);

// Why a save to `path` would be refused before anything is written, or
// nothing: what saveTargetFault says, a folder that does not exist ("the
// folder \"/x/y\" does not exist"), a file that may not be replaced ("the
// file is read-only"), a name longer than the folder takes ("the name is 300
// bytes long, and the folder takes names of 255 bytes at most"), or a folder
// that takes no new file ("the folder \"/x\" cannot be written (Permission
// denied)"). A dialog asks it before
// any question of replacing, so it takes only a name it can save.
QString saveRefusal(const QString& path);

// The whole of `bytes` to `path` through an AtomicFile.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Saves of earlier versions that were cut short could leave a temporary file
// "<name>.kvtmp-" and six letters or digits; each save removes those of its
// folder that are older than ten minutes. Returns how many it removed.
int removeStaleTemporaries(const QString& dir);

// Has a write the system stops fail with its cause instead of ending the
// program by the signal it raises by default: past the file-size limit
// (`ulimit -f`; SIGXFSZ, then "File too large"), or into a connection closed
// at its other end (SIGPIPE, then "Broken pipe": the X server's once the
// display has gone, which the program then leaves as it does with nothing
// open). The program's main runs it first, before the application object
// is made (which may warn on standard error as it is made); a second call
// does nothing more.
void ignoreWriteSignals();

}  // namespace kit
