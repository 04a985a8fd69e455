#include "kit/volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace kit {

QString volumeRoot(const QString& path) {
  QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  while (!QFileInfo::exists(p)) {
    const QString parent = QFileInfo(p).path();
    if (parent == p) return {};
    p = parent;
  }
  const QStorageInfo s(p);
  return s.isValid() ? s.rootPath() : QString();
}

QStringList mountedVolumeRoots() {
  static const QStringList kPseudo = {QStringLiteral("/proc"), QStringLiteral("/sys"),
                                      QStringLiteral("/dev"), QStringLiteral("/run"),
                                      QStringLiteral("/snap"), QStringLiteral("/boot")};
  QStringList out;
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
    if (!s.isValid() || !s.isReady()) continue;
    const QByteArray type = s.fileSystemType();
    if (type == "tmpfs" || type == "devtmpfs" || type.startsWith("cgroup")) continue;
    const QString root = s.rootPath();
    bool pseudo = false;
    for (const QString& p : kPseudo)
      if (root == p || root.startsWith(p + QLatin1Char('/'))) pseudo = true;
    if (pseudo || out.contains(root)) continue;
    out.append(root);
  }
  out.sort();
  const int slash = out.indexOf(QStringLiteral("/"));
  if (slash > 0) out.move(slash, 0);
  return out;
}

}  // namespace kit
