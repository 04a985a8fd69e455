#pragma once
#include <QComboBox>
#include <QListWidget>

namespace kit {

// Drive list: the mounted volumes (see kit/volumes.h). Change runs whenever the
// chosen drive changes, by the user or by setDrive.
class DriveList : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveList(QWidget* parent = nullptr);
  QString drive() const { return currentText(); }
  // Chooses the volume the path lies on.
  void setDrive(const QString& path);
 signals:
  void Change(const QString& drive);
};

// Directory list: the folders from the root down to the current path, then the
// folders inside it, one deeper. Activating a folder (double click, Enter)
// makes it the path. Change runs whenever the path changes.
class DirList : public QListWidget {
  Q_OBJECT
 public:
  explicit DirList(QWidget* parent = nullptr);
  QString path() const { return path_; }
  // False, with nothing changed, when the folder does not exist or cannot be read.
  bool setPath(const QString& path);
 signals:
  void Change(const QString& path);

 private:
  void fill();
  QString path_;
};

}  // namespace kit
