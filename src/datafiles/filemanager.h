#pragma once
#include <QString>

#include "kit/ui/forms.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kit {
class DriveListBox;
class DirListBox;
class FileListBox;
}  // namespace kit

// The file manager: lists the data files of one module code in the data
// directory and loads a clicked file into the module (read mode) or saves the
// module under a typed name (write mode). Modeless; unloaded after each load,
// save or cancel. The module code and mode are its mailboxes `source` and
// `lblmode`, written by the module before it shows the window (see open()).
class Filemanager : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "Filemanager";
  Filemanager();

  // A module's Open (write = false) or Save (write = true) button.
  static Filemanager* open(const QString& code, bool write);

  void formActivate() override;
  // Closing from the title bar is a Cancel.
  bool queryUnload(CloseReason reason) override;

  QString source() const;
  QString mode() const;
  void setSource(const QString& code);
  void setMode(const QString& mode);  // "read" or "write"
  QString fullname() const;

  // Loads the file picked in the file list into the module of `source`.
  void readdatafile();
  // Saves the module under the typed name; false keeps the window open so
  // the user can correct a refused name or choose another one.
  bool writedatafile();

 public slots:
  void Drive1_Change();
  void Dir1_Change();
  void File1_Click();
  void Filenameonly_Change();
  void Command1_Click();
  void Command2_Click();

 protected:
  // Enter in the file list reads the chosen file, or saves under its name.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString typedName() const;
  void setFullname(const QString& s);

  QLabel* lblinstr_;
  QLabel* source_;
  QLabel* fullname_;
  kit::DriveListBox* drive1_;
  kit::DirListBox* dir1_;
  kit::FileListBox* file1_;
  QLabel* lblmode_;
  QPushButton* command2_;
  QFrame* shape1_;
  QLabel* lblfilename_;
  QLineEdit* filenameonly_;
  QPushButton* command1_;
  bool nameFirst_ = false;  // opened for Save: the next activation puts the focus in the name box
};
