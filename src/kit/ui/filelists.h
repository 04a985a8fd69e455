#pragma once
#include <QComboBox>
#include <QListWidget>
#include <QString>

#include "kit/ui/controls.h"

namespace kit {

// The three file choosers of the windows that browse for files: a drive list,
// a directory list and a file list. Paths always use '/'.

// The drive list. On Linux a "drive" is a mounted volume, named by its root
// path. Change runs when the user picks another drive.
class DriveListBox : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveListBox(QWidget* parent = nullptr);
  QString drive() const;
  // Shows the volume that holds path (the one with the longest matching root).
  void setDrive(const QString& path);
 signals:
  void Change();
};

// The directory list: the path's ancestors from the root down to the path
// itself, then the path's subdirectories. Activating an entry (double click or
// Enter) moves there. Change runs whenever the path is set.
class DirListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit DirListBox(QWidget* parent = nullptr);
  QString path() const { return path_; }
  // False, with the list left where it was, when p is no readable directory.
  bool setPath(const QString& p);
 signals:
  void Change();

 private:
  void rebuild();
  QString path_;
};

// The file list: files of one directory whose names match a pattern such as
// "*.flg". The match ignores case, so "ABC.FLG" is listed for "*.flg". Click
// (of ListBox) runs whenever a file is picked, by a click, Enter or code, and
// when the picked file is clicked again (a read refused with a message may be
// tried again); the arrow keys only browse the files.
class FileListBox : public ListBox {
  Q_OBJECT
 public:
  explicit FileListBox(QWidget* parent = nullptr);
  QString path() const { return path_; }
  void setPath(const QString& p);
  QString pattern() const { return pattern_; }
  void setPattern(const QString& p);
  // The picked file's name, empty when none is picked.
  QString fileName() const;
  // Whether the picked file's name is shown as the system holds it: a name
  // with a byte that is not UTF-8 is listed with U+FFFD for it, its tool tip
  // and description saying so (notShownAsTyped()), and cannot be given back
  // to the system by the name shown. True when none is picked.
  bool pickedAsTyped() const;
  // Selects a file by name (exact match); runs Click when the selection changes.
  bool selectFile(const QString& name);
  void refresh();

 private:
  QString path_;
  QString pattern_ = QStringLiteral("*.*");
};

// What the file list says of a name shown not as typed.
QString notShownAsTyped();

// a + '/' + b, without doubling the separator after a root such as "/".
QString joinPath(const QString& dir, const QString& name);

}  // namespace kit
