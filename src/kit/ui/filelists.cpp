/*
 * Fills three lists from the file system: mounted volumes, a directory with its ancestors and
 * subdirectories, and the files of one directory that match a pattern. The lists are not linked to
 * each other here. The drive and directory lists emit Change without a path, so a handler reads
 * drive() or path() and hands it on to the next list. The file list is rebuilt by refresh() after
 * each new path or pattern, and it remembers which names cannot be turned back into the bytes the
 * system holds.
 */
#include "kit/ui/filelists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>
#include <QRegularExpression>
#include <algorithm>
#include <vector>
#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace kit {

QString joinPath(const QString& dir, const QString& name) {
  if (dir.endsWith(QLatin1Char('/'))) return dir + name;
  return dir + QLatin1Char('/') + name;
}

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
  QStringList roots;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady() && QFileInfo(v.rootPath()).isDir()) roots << v.rootPath();
  // With "/" present, an absolute Unix path has at least one root to match in setDrive.
  if (!roots.contains(QStringLiteral("/"))) roots << QStringLiteral("/");
  roots.removeDuplicates();
  std::sort(roots.begin(), roots.end());
  addItems(roots);
  setDrive(QDir::currentPath());
  // activated comes from the user's choice and not from setCurrentIndex, so setDrive emits no
  // Change.
  connect(this, &QComboBox::activated, this, [this] { emit Change(); });
}

QString DriveListBox::drive() const { return currentText(); }

void DriveListBox::setDrive(const QString& path) {
  const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  int best = -1;
  qsizetype bestLen = -1;
  for (int i = 0; i < count(); ++i) {
    const QString root = itemText(i);
    // The slash is added before comparing so that "/mnt/a" does not claim "/mnt/ab/x"; a root
    // equal to the path matches without it.
    const bool under = p == root || p.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
    if (under && root.size() > bestLen) {
      best = i;
      bestLen = root.size();
    }
  }
  if (best >= 0) setCurrentIndex(best);
}

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) {
    // toString() gives a string of its own, which outlives the item: rebuild() deletes the item
    // while setPath still runs.
    if (it) setPath(it->data(Qt::UserRole).toString());
  });
  setPath(QDir::currentPath());
}

// The path and rows are replaced before Change is emitted, so a handler sees the new state.
// Setting the same path again still rebuilds and emits.
bool DirListBox::setPath(const QString& p) {
  const QFileInfo fi(p);
  if (p.isEmpty() || !fi.isDir() || !fi.isReadable()) return false;
  path_ = QDir::cleanPath(fi.absoluteFilePath());
  rebuild();
  emit Change();
  return true;
}

// Each row keeps its full path in UserRole, since its text is indented by two spaces a level. For
// "/home/ann" the rows are "/", "home" after 2 spaces, "ann" after 4, and its subdirectories after
// 6.
void DirListBox::rebuild() {
  clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  QStringList chain;
  for (QDir d(path_);; ) {
    chain.prepend(d.absolutePath());
    if (!d.cdUp()) break;
  }
  int depth = 0;
  for (const QString& dir : chain) {
    // fileName() of "/" is empty, so the root shows its own path.
    const QString name = dir == QStringLiteral("/") ? dir : QFileInfo(dir).fileName();
    auto* it = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, this);
    it->setData(Qt::UserRole, dir);
    ++depth;
  }
  // Must come before the subdirectories are added, while the last row is still the path itself.
  setCurrentRow(count() - 1);
  const QStringList subs =
      QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& s : subs) {
    auto* it = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + s, this);
    it->setData(Qt::UserRole, joinPath(path_, s));
  }
}

FileListBox::FileListBox(QWidget* parent) : ListBox(parent) {}

void FileListBox::setPath(const QString& p) {
  path_ = QDir::cleanPath(QFileInfo(p).absoluteFilePath());
  refresh();
}

void FileListBox::setPattern(const QString& p) {
  pattern_ = p;
  refresh();
}

QString FileListBox::fileName() const { return text(); }

bool FileListBox::selectFile(const QString& name) {
  const auto found = findItems(name, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  setCurrentItem(found.first());
  return true;
}

namespace {

// A file of a folder, by the name it shows and whether that is the name the
// system holds.
struct ListedFile {
  QString shown;
  bool asTyped = true;
};

// The files of `dir` (hidden ones left out) whose names match `pattern`,
// case ignored, sorted by name ignoring case. QDir leaves out a name whose
// bytes are not UTF-8 (written by a program with another encoding, or
// copied from an older disk) without a word: read here from the system, such
// a name shows with U+FFFD for each byte it cannot show.
std::vector<ListedFile> filesOf(const QString& dir, const QString& pattern) {
  std::vector<ListedFile> files;
  const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                 QRegularExpression::CaseInsensitiveOption);
#ifdef Q_OS_UNIX
  DIR* d = ::opendir(QFile::encodeName(dir).constData());
  if (!d) return files;
  while (const dirent* e = ::readdir(d)) {
    const QByteArray name(e->d_name);
    struct stat st {};
    // Flag 0 follows symbolic links, so a link to a regular file is listed and a broken one is
    // dropped. The raw bytes are used, so an undecodable name is still found.
    if (name.startsWith('.') || ::fstatat(::dirfd(d), e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    ListedFile f{QFile::decodeName(name)};
    // A byte replaced by U+FFFD encodes to other bytes than it came from, so the round trip
    // differs.
    f.asTyped = QFile::encodeName(f.shown) == name;
    if (match.match(f.shown).hasMatch()) files.push_back(std::move(f));
  }
  ::closedir(d);
#else
  QDir d(dir);
  d.setNameFilters({pattern});
  d.setFilter(QDir::Files);
  for (const QString& n : d.entryList()) files.push_back({n});
#endif
  std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
    const int c = QString::compare(a.shown, b.shown, Qt::CaseInsensitive);
    // Names differing only in case, such as "A.flg" and "a.flg", compare equal above; the exact
    // comparison gives them a fixed order.
    return c != 0 ? c < 0 : a.shown < b.shown;
  });
  return files;
}

constexpr int kNotAsTypedRole = Qt::UserRole + 1;

}  // namespace

QString notShownAsTyped() {
  return QStringLiteral("Shown not as typed: the name holds a byte that is not UTF-8, shown as \"\uFFFD\".");
}

void FileListBox::refresh() {
  // Keeps this list's signals quiet while rows are cleared and added, so a refresh does not pass
  // for a pick.
  const QSignalBlocker quiet(this);
  clear();
  if (path_.isEmpty()) return;
  for (const ListedFile& f : filesOf(path_, pattern_)) {
    auto* it = new QListWidgetItem(f.shown, this);
    if (f.asTyped) continue;
    it->setData(kNotAsTypedRole, true);
    it->setToolTip(notShownAsTyped());
    it->setData(Qt::AccessibleDescriptionRole, notShownAsTyped());
  }
  // No file is picked after a refresh, even if the earlier one is listed again.
  setCurrentRow(-1);
}

bool FileListBox::pickedAsTyped() const {
  const QListWidgetItem* it = currentItem();
  return !it || !it->data(kNotAsTypedRole).toBool();
}

}  // namespace kit
