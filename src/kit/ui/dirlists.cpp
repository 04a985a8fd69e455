/*
 * Two pickers, one of volumes and one of folders, that report a new choice through their Change
 * signals. A folder activated by the user and one set by the program go through the same setPath,
 * which checks the folder, stores it, rebuilds the rows and then signals.
 */
#include "kit/ui/dirlists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

#include "kit/volumes.h"

namespace kit {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
  // Filled before the connection is made, so the first volume becoming current emits no Change.
  addItems(mountedVolumeRoots());
  connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) emit Change(itemText(i));
  });
}

void DriveList::setDrive(const QString& path) {
  const QString root = volumeRoot(path);
  if (root.isEmpty()) return;
  int i = findText(root);
  if (i < 0) {
    addItem(root);
    i = count() - 1;
  }
  setCurrentIndex(i);
}

DirList::DirList(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) {
    setPath(it->data(Qt::UserRole).toString());
  });
}

bool DirList::setPath(const QString& path) {
  const QFileInfo fi(path);
  if (path.isEmpty() || !fi.isDir() || !fi.isReadable()) return false;
  const QString clean = QDir::cleanPath(fi.absoluteFilePath());
  if (clean == path_) return true;
  path_ = clean;
  fill();
  emit Change(path_);
  return true;
}

void DirList::fill() {
  clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  QStringList chain;
  // Climbs until cdUp fails at the root: /usr/lib gives the chain /, /usr, /usr/lib.
  for (QDir d(path_);; ) {
    chain.prepend(d.absolutePath());
    if (!d.cdUp()) break;
  }
  int depth = 0;
  for (const QString& p : chain) {
    const QString name = depth == 0 ? p : QFileInfo(p).fileName();
    auto* it = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, this);
    it->setData(Qt::UserRole, p);
    ++depth;
  }
  // Done before the subfolders are added, while the last row is still the current folder.
  setCurrentRow(count() - 1);
  const QDir here(path_);
  for (const QString& sub : here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* it = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + sub, this);
    it->setData(Qt::UserRole, here.filePath(sub));
  }
}

}  // namespace kit
