#include "datafiles/filemanager.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QPushButton>
#include <utility>

#include "app/formmain.h"
#include "datafiles/record.h"
#include "kit/atomicfile.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/filelists.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/focusorder.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"

namespace {

// Window heights of the two modes are outer heights; the client area is that
// less the title bar and frame.
constexpr double kFrameTwips = 285;
constexpr double kReadHeight = 3765;
constexpr double kWriteHeight = 4600;
constexpr double kWidth = 6255;

using kit::Kind;

void tell(const QString& text) { kit::msgBox(text, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation); }

}  // namespace

Filemanager::Filemanager() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("File Manager"));
  // The design positions fit an 8-point sans serif of Arial's metrics.
  setFont(QFont(QStringLiteral("Arial"), 8));
  constexpr kit::Look kBold{.bold = kit::Face::Bold};
  kit::build(this, {
      {"lblinstr", Kind::Label, "", 240, 240, 5055, 255, kBold, &lblinstr_},
      {"Label1", Kind::Label, "File type:", 240, 480, 735, 255},
      {"source", Kind::Label, "source", 960, 480, 495, 255, {}, &source_},
      {"fullname", Kind::Label, "full file name", 1680, 480, 3735, 255, {}, &fullname_},
      {"Drive1", Kind::DriveList, "", 240, 840, 2055, 315, {.accessible = "Drive"}, &drive1_},
      {"Dir1", Kind::DirList, "", 240, 1380, 2055, 2055, {.accessible = "Directory"}, &dir1_},
      {"File1", Kind::FileList, "", 2520, 840, 2655, 2376, {.accessible = "Data files"}, &file1_},
      {"lblmode", Kind::Label, "lblmode", 5400, 2280, 615, 255, {}, &lblmode_},
      {"Command2", Kind::Button, "Cancel", 5280, 2880, 735, 375, {}, &command2_},
      {"Shape1", Kind::Box, "", 240, 3555, 4935, 525, {.shape = QFrame::Box}, &shape1_},
      {"Lblfilename", Kind::Label, "Enter file name here:", 480, 3720, 1815, 255,
       {.prompts = "Filenameonly", .bold = kit::Face::Bold}, &lblfilename_},
      {"Filenameonly", Kind::Field, "Filenameonly", 2520, 3675, 2415, 285, {}, &filenameonly_},
      {"Command1", Kind::Button, "OK", 5280, 3650, 735, 375, kBold, &command1_},
  });
  shape1_->lower();

  dir1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dir1_->setTextElideMode(Qt::ElideRight);

  connect(drive1_, &kit::DriveListBox::Change, this, &Filemanager::Drive1_Change);
  connect(dir1_, &kit::DirListBox::Change, this, &Filemanager::Dir1_Change);
  connect(file1_, &kit::FileListBox::Click, this, &Filemanager::File1_Click);
  connect(filenameonly_, &QLineEdit::textChanged, this, &Filemanager::Filenameonly_Change);
  connect(command1_, &QPushButton::clicked, this, &Filemanager::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &Filemanager::Command2_Click);

  setDialogButtons(command1_, command2_);
  setFixedSize(kit::twipsToPixelsX(kWidth), kit::twipsToPixelsY(kWriteHeight - kFrameTwips));
  file1_->setPath(dir1_->path());
}

Filemanager* Filemanager::open(const QString& code, bool write) {
  auto* f = kit::form<Filemanager>();
  f->setSource(code);
  f->setMode(write ? QStringLiteral("write") : QStringLiteral("read"));
  f->nameFirst_ = write;
  f->show();
  f->raise();
  f->activateWindow();
  return f;
}

QString Filemanager::source() const { return source_->text(); }
QString Filemanager::mode() const { return lblmode_->text(); }
void Filemanager::setSource(const QString& code) { source_->setText(code); }
void Filemanager::setMode(const QString& m) { lblmode_->setText(m); }
QString Filemanager::fullname() const { return kit::filePathShown(fullname_); }
// A long path does not fit the label: the file's name shows whole, its folder
// shortened, and a screen reader hears the whole path once.
void Filemanager::setFullname(const QString& s) { kit::showFilePath(fullname_, s); }

void Filemanager::formActivate() {
  kit::centreOnMenu(this);
  lblmode_->hide();

  const QString userdir = app::mainMenu()->userdir();
  if (!dir1_->setPath(userdir)) {
    // The list stays where it is, or the nearest directory above that still exists.
    QString at = dir1_->path();
    while (!QFileInfo(at).isDir() && QFileInfo(at).absolutePath() != at) at = QFileInfo(at).absolutePath();
    if (!dir1_->setPath(at)) dir1_->setPath(QDir::currentPath());
    // Once a run for each folder: the window is made anew at each opening.
    static QSet<QString> warned;
    if (!warned.contains(userdir)) {
      warned.insert(userdir);
      tell(QStringLiteral("The data directory \"%1\" does not exist or cannot be read. The list shows \"%2\" instead; choose "
                          "another directory here, or set the data directory with Set-up.")
               .arg(userdir, dir1_->path()));
    }
  }
  file1_->setPattern(QStringLiteral("*.") + source());

  const bool read = mode() == QStringLiteral("read");
  const bool write = mode() == QStringLiteral("write");
  if (!read && !write) return;
  setWindowTitle(read ? QStringLiteral("Karvell File Manager - Read") : QStringLiteral("Karvell File Manager - Save"));
  lblinstr_->setText(read ? QStringLiteral("Click on required file")
                          : QStringLiteral("Enter file name. The file type is NOT required."));
  for (QWidget* w : {static_cast<QWidget*>(command1_), static_cast<QWidget*>(fullname_),
                     static_cast<QWidget*>(filenameonly_), static_cast<QWidget*>(lblfilename_)})
    w->setVisible(write);
  setFixedHeight(kit::twipsToPixelsY((read ? kReadHeight : kWriteHeight) - kFrameTwips));
  // Save opens on the name, selected, so that a typed name replaces the
  // design text and Return saves under it: left to the drive list, first in
  // Tab order, the keys would go there and OK would save "Filenameonly".
  if (write && std::exchange(nameFirst_, false)) {
    kit::putCursorIn(filenameonly_);
  }
}

void Filemanager::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && !(e->modifiers() & ~Qt::KeypadModifier) && focusWidget() == file1_ && !file1_->fileName().isEmpty()) {
    // The list has picked the file on Enter (and so read it in read mode);
    // saving then goes under the picked name.
    if (mode() == QStringLiteral("write")) Command1_Click();
    return;
  }
  kit::Form::keyPressEvent(e);
}

bool Filemanager::queryUnload(CloseReason reason) {
  if (reason == CloseReason::User) Command2_Click();
  return true;
}

void Filemanager::Drive1_Change() {
  dir1_->setPath(drive1_->drive());  // a drive that cannot be read leaves the list where it was
}

void Filemanager::Dir1_Change() { file1_->setPath(dir1_->path()); }

void Filemanager::File1_Click() {
  const QString name = file1_->fileName();
  if (name.isEmpty()) return;
  if (!file1_->pickedAsTyped()) {
    tell(QStringLiteral("The file \"%1\" is shown not as typed: its name holds a byte that is not UTF-8, shown as "
                        "\"\uFFFD\", so the program cannot name it to the system to read it or save over it. "
                        "Rename it to a name of UTF-8 characters (a file manager of the desktop can) and open it "
                        "again. Nothing was read.")
             .arg(kit::joinPath(file1_->path(), name)));
    return;
  }
  filenameonly_->setText(name);
  filenameonly_->setText(name.left(name.size() - 4));
  setFullname(kit::joinPath(file1_->path(), name));
  if (mode() == QStringLiteral("read")) readdatafile();
}

QString Filemanager::typedName() const {
  QString name = filenameonly_->text().trimmed();
  const QString ext = QStringLiteral(".") + source();
  if (name.endsWith(ext, Qt::CaseInsensitive)) name.chop(ext.size());
  return name;
}

void Filemanager::Filenameonly_Change() {
  setFullname(kit::joinPath(file1_->path(), typedName() + file1_->pattern().right(4)));
}

void Filemanager::Command1_Click() {
  // OK saves and shows in Save only: a Read never writes, however its
  // hidden OK were reached.
  if (mode() != QStringLiteral("write")) return;
  const QString code = source();
  if (!writedatafile()) return;
  kit::Forms::unload(this);
  if (const auto* r = datafiles::findRecord(code); r && r->afterOk) r->afterOk();
}

void Filemanager::Command2_Click() {
  const QString code = source();
  kit::Forms::unload(this);
  if (const auto* r = datafiles::findRecord(code); r && r->afterCancel) r->afterCancel();
}

void Filemanager::readdatafile() {
  lblinstr_->setText(QStringLiteral("Select drive / directory "));
  const datafiles::Record* r = datafiles::findRecord(source());
  if (!r) {
    tell(QStringLiteral("There is no data file record for the file type \"%1\".").arg(source()));
    return;
  }
  // The clicked file's own name: the list matches the extension in any case.
  const QString path = kit::joinPath(file1_->path(), file1_->fileName());
  const QString problem = datafiles::loadRecord(*r, path);
  if (!problem.isEmpty()) {
    lblinstr_->setText(QStringLiteral("Click on required file"));
    tell(problem);
  }
}

bool Filemanager::writedatafile() {
  kit::putCursorIn(filenameonly_);
  const QString typed = filenameonly_->text().trimmed();
  const QString name = typedName();
  if (name.isEmpty()) {
    kit::msgBox(QStringLiteral("No file name entered"));
    return true;
  }
  const datafiles::Record* r = datafiles::findRecord(source());
  if (!r) {
    tell(QStringLiteral("There is no data file record for the file type \"%1\". Nothing was saved.").arg(source()));
    return true;
  }
  if (typed.contains(QLatin1Char('/')) || typed.contains(QLatin1Char('\\')) || name == QStringLiteral(".") ||
      name == QStringLiteral("..")) {
    tell(QStringLiteral("The file name \"%1\" names a directory. Enter the name only; choose the directory in "
                        "the list. Nothing was saved.")
             .arg(typed));
    return false;
  }
  for (QChar c : name) {
    if (c.unicode() < 0x20 || c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('?') ||
        c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|')) {
      tell(QStringLiteral("The file name \"%1\" holds the character \"%2\", which a file name cannot hold. "
                          "Nothing was saved.")
               .arg(typed, c.unicode() < 0x20 ? QStringLiteral("?") : QString(c)));
      return false;
    }
  }
  const QString dir = file1_->path();
  if (!QFileInfo(dir).isDir()) {
    tell(QStringLiteral("The directory \"%1\" does not exist. Nothing was saved.").arg(dir));
    return false;
  }
  const QString path = kit::joinPath(dir, name + QStringLiteral(".") + source());
  // A folder, a pipe or a device of that name, a read-only file or a folder
  // that takes no new file is refused before any question of replacing it.
  if (const QString fault = kit::saveRefusal(path); !fault.isEmpty()) {
    tell(QStringLiteral("The file \"%1\" could not be saved (%2). Nothing was written.").arg(path, fault));
    return false;
  }
  if (QFileInfo::exists(path) &&
      !kit::replaceConfirmed(QStringLiteral("The file \"%1\" already exists. Do you want to replace it?").arg(path),
                             kit::MsgIcon::Question))
    return false;
  setFullname(path);
  const datafiles::SaveResult res = datafiles::saveRecord(*r, path);
  if (!res.ok) {
    tell(res.error);
    return false;
  }
  if (!res.notice.isEmpty()) tell(res.notice);
  return true;
}
