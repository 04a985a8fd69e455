#include "kit/ui/filelists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

namespace kit {

QString joinPath(const QString& dir, const QString& name) {
  if (dir.endsWith(QLatin1Char('/'))) return dir + name;
  return dir + QLatin1Char('/') + name;
}

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
  QStringList roots;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady() && QFileInfo(v.rootPath()).isDir()) roots << v.rootPath();
  if (!roots.contains(QStringLiteral("/"))) roots << QStringLiteral("/");
  roots.removeDuplicates();
  std::sort(roots.begin(), roots.end());
  addItems(roots);
  setDrive(QDir::currentPath());
  connect(this, &QComboBox::activated, this, [this] { emit Change(); });
}

QString DriveListBox::drive() const { return currentText(); }

void DriveListBox::setDrive(const QString& path) {
  const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  int best = -1;
  qsizetype bestLen = -1;
  for (int i = 0; i < count(); ++i) {
    const QString root = itemText(i);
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
    if (it) setPath(it->data(Qt::UserRole).toString());
  });
  setPath(QDir::currentPath());
}

bool DirListBox::setPath(const QString& p) {
  const QFileInfo fi(p);
  if (p.isEmpty() || !fi.isDir() || !fi.isReadable()) return false;
  path_ = QDir::cleanPath(fi.absoluteFilePath());
  rebuild();
  emit Change();
  return true;
}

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
    const QString name = dir == QStringLiteral("/") ? dir : QFileInfo(dir).fileName();
    auto* it = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, this);
    it->setData(Qt::UserRole, dir);
    ++depth;
  }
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

void FileListBox::refresh() {
  const QSignalBlocker quiet(this);
  clear();
  if (path_.isEmpty()) return;
  QDir d(path_);
  d.setNameFilters({pattern_});  // without QDir::CaseSensitive the match ignores case
  d.setFilter(QDir::Files);
  d.setSorting(QDir::Name | QDir::IgnoreCase);
  addItems(d.entryList());
  setCurrentRow(-1);
}

}  // namespace kit
