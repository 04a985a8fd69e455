/*
 * Climbs from the absolute path to an ancestor that exists, then asks QStorageInfo for its mount
 * root.
 */
#include "kit/volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace kit {

QString volumeRoot(const QString& path) {
  QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  while (!QFileInfo::exists(p)) {
    const QString parent = QFileInfo(p).path();
    // A root is its own parent: without this stop a missing root would loop forever.
    if (parent == p) return {};
    p = parent;
  }
  const QStorageInfo s(p);
  return s.isValid() ? s.rootPath() : QString();
}

}  // namespace kit
