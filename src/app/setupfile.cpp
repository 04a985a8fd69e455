#include "app/setupfile.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/formmain.h"
#include "kit/ui/controls.h"
#include "kit/ui/filelists.h"
#include "kit/ui/msgbox.h"

namespace {

QLabel* named(QWidget* parent, const char* name, const QString& text, bool wrap = false) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setWordWrap(wrap);
  return l;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& title) {
  auto* g = new QGroupBox(title, parent);
  g->setObjectName(QString::fromLatin1(name));
  return g;
}

kit::OptionButton* option(QWidget* parent, const char* name, const QString& text) {
  auto* o = new kit::OptionButton(text, parent);
  o->setObjectName(QString::fromLatin1(name));
  return o;
}

}  // namespace

setupfile::setupfile() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Karvell Setup File"));
  setWidthTwips(10200);
  setHeightTwips(7600);

  QGroupBox* frame3 = frame(this, "Frame3", QStringLiteral("Define Location of Data Files"));
  drive1_ = new kit::DriveListBox(frame3);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  drive1_->setAccessibleName(tr("Drive"));
  dir1_ = new kit::DirListBox(frame3);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setAccessibleName(tr("Data file directory"));
  QGroupBox* frame5 = frame(frame3, "Frame5", QStringLiteral("Move to another existing Data File Directory: "));
  userdir_ = named(frame5, "userdir", QStringLiteral("Current drive and path"), true);
  QLabel* label9 = named(frame5, "Label9", QStringLiteral("Click on 'Apply to confirm:"));
  auto* apply = new QPushButton(QStringLiteral("Apply"), frame5);
  apply->setObjectName(QStringLiteral("Comdriveok"));
  label9->setBuddy(apply);
  auto* f5 = new QGridLayout(frame5);
  f5->addWidget(userdir_, 0, 0, 1, 2);
  f5->addWidget(label9, 1, 0);
  f5->addWidget(apply, 1, 1);
  auto* f3 = new QVBoxLayout(frame3);
  f3->addWidget(drive1_);
  f3->addWidget(dir1_, 1);
  f3->addWidget(frame5);

  QGroupBox* frame4 = frame(this, "Frame4", QStringLiteral("Current File Structure:"));
  QLabel* label5 = named(frame4, "Label5", QStringLiteral("Data files:"));
  lbldatafiles_ = named(frame4, "lbldatafiles", QString(), true);
  auto* f4 = new QHBoxLayout(frame4);
  f4->addWidget(label5, 0, Qt::AlignTop);
  f4->addWidget(lbldatafiles_, 1);

  QGroupBox* frame1 = frame(this, "Frame1", QStringLiteral("Select System of Units "));
  optsi_ = option(frame1, "Optsi", QStringLiteral("SI Units"));
  opteng_ = option(frame1, "Opteng", QStringLiteral("English Units"));
  auto* f1 = new QGridLayout(frame1);
  f1->addWidget(optsi_, 0, 0);
  f1->addWidget(opteng_, 0, 1);
  f1->addWidget(named(frame1, "Label1", QStringLiteral("All programs will start up using the system of units defined here."), true), 1, 0, 1, 2);
  f1->addWidget(named(frame1, "Label2",
                      QStringLiteral("Note that if a data file is read in differing units, the units in the data "
                                     "file will be applied and cannot be changed thereafter."),
                      true),
                2, 0, 1, 2);

  QGroupBox* frame6 = frame(this, "Frame6", QStringLiteral("Select Paper Size:"));
  opta4_ = option(frame6, "Opta4", QStringLiteral("A4 (210 x 297mm)"));
  optyank_ = option(frame6, "Optyank", QStringLiteral("8.5\" x 11\" (216mm x 279mm)"));
  optquarto_ = option(frame6, "Optquarto", QStringLiteral("8.5 x 10.8\" (215 x 275mm)"));
  auto* f6 = new QVBoxLayout(frame6);
  f6->addWidget(opta4_);
  f6->addWidget(optyank_);
  f6->addWidget(optquarto_);
  f6->addWidget(named(frame6, "Label8", QStringLiteral("All printed output will be set to this paper size."), true));

  pagetype_ = named(this, "pagetype", QStringLiteral("Nothing yet"));
  lblunits_ = named(this, "Lblunits", QString());
  lblversion_ = named(this, "lblversion", QString());
  auto* facts = new QGridLayout;
  const std::pair<QLabel*, QLabel*> pairs[] = {
      {named(this, "Label6", QStringLiteral("Paper size")), pagetype_},
      {named(this, "Label4", QStringLiteral("Current units:")), lblunits_},
      {named(this, "lblv", QStringLiteral("Current version")), lblversion_}};
  int row = 0;
  for (const auto& [caption, value] : pairs) {
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    facts->addWidget(caption, row, 0);
    facts->addWidget(value, row++, 1);
  }

  QLabel* label7 = named(this, "Label7",
                         QStringLiteral("To accommodate large and multi-screen systems, when initially started Karvell "
                                        "will locate at the top left of your screen area. The main menu may then be "
                                        "'dragged and dropped' to any location, which the system will remember and "
                                        "use for subsequent start-ups."),
                         true);
  auto* ok = new QPushButton(QStringLiteral("OK - Use This Setup"), this);
  ok->setObjectName(QStringLiteral("Commok"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Command1"));

  auto* right = new QVBoxLayout;
  right->addWidget(frame4);
  right->addWidget(frame1);
  right->addWidget(frame6);
  right->addLayout(facts);
  right->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* grid = new QGridLayout(this);
  grid->addWidget(frame3, 0, 0);
  grid->addLayout(right, 0, 1);
  grid->addWidget(label7, 1, 0, 1, 2);
  grid->addLayout(buttons, 2, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  // A drive that cannot be read leaves the directory list where it is.
  connect(drive1_, &kit::DriveListBox::Change, this, [this] { dir1_->setPath(drive1_->drive()); });
  connect(dir1_, &kit::DirListBox::Change, this, [this] { userdir_->setText(QDir::toNativeSeparators(dir1_->path())); });
  connect(apply, &QPushButton::clicked, this, [this] {
    // A path the file cannot hold exactly would come back mangled or cut.
    const QString path = userdir_->text();
    if (!app::pathFitsSetupFile(path)) {
      kit::msgBox(QStringLiteral("The directory %1 cannot be stored in the set-up file kvsetup.kv2: it holds a "
                                 "character outside the file's character set or a double quote. Choose another "
                                 "data directory.")
                      .arg(path),
                  kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Karvell Help"));
      return;
    }
    lbldatafiles_->setText(path);
  });
  connect(opta4_, &kit::OptionButton::Click, this, [this] { pagetype_->setText(QStringLiteral("A4")); });
  connect(optyank_, &kit::OptionButton::Click, this, [this] { pagetype_->setText(QStringLiteral("Letter")); });
  connect(optquarto_, &kit::OptionButton::Click, this, [this] { pagetype_->setText(QStringLiteral("Quarto")); });
  connect(ok, &QPushButton::clicked, this, &setupfile::Commok_Click);
  connect(cancel, &QPushButton::clicked, this, &setupfile::Command1_Click);
}

void setupfile::formLoad() {
  formmain* menu = app::mainMenu();
  setLeftTwips(menu->leftTwips() + 2500);
  setTopTwips(menu->topTwips() + 2000);
  const app::SetupRead r = app::readSetupFile(QDir::current().filePath(QString::fromLatin1(app::kSetupFileName)));
  // A file removed or damaged since the menu read it: show what the menu holds.
  record_ = r.status == app::SetupRead::Status::Ok ? r.record : menu->setupRecord();
  fill();
}

void setupfile::fill() {
  formmain* menu = app::mainMenu();
  if (record_.units == QLatin1String("si")) optsi_->setValue(true);
  else if (record_.units == QLatin1String("eng")) opteng_->setValue(true);
  if (record_.pagetype == QLatin1String("a4")) opta4_->setValue(true);
  else if (record_.pagetype == QLatin1String("letter")) optyank_->setValue(true);
  else if (record_.pagetype == QLatin1String("quarto")) optquarto_->setValue(true);
  lbldatafiles_->setText(record_.userdir);
  lblunits_->setText(record_.units);
  lblversion_->setText(menu->versionText());
  // A stored directory that no longer exists leaves the lists where they are.
  if (!dir1_->setPath(menu->userdir())) return;
  drive1_->setDrive(dir1_->path());
}

void setupfile::setUserdirLabel(const QString& s) { userdir_->setText(s); }

void setupfile::Commok_Click() {
  if (kit::msgBox(QStringLiteral("Are you sure you want save any changes to your set-up file ? "),
                  kit::MsgButtons::YesNo, kit::MsgIcon::Question, windowTitle()) != kit::MsgAnswer::Yes)
    return;
  formmain* menu = app::mainMenu();
  record_.userdir = lbldatafiles_->text();
  if (optsi_->value()) record_.units = QStringLiteral("si");
  else if (opteng_->value()) record_.units = QStringLiteral("eng");
  if (opta4_->value()) record_.pagetype = QStringLiteral("a4");
  else if (optyank_->value()) record_.pagetype = QStringLiteral("letter");
  else if (optquarto_->value()) record_.pagetype = QStringLiteral("quarto");
  menu->setPagetype(record_.pagetype);
  menu->setUnits(record_.units);
  menu->setUserdir(record_.userdir);
  record_.top = menu->topTwips();
  record_.left = menu->leftTwips();
  QString error;
  if (!kit::writeFileAtomically(QDir::current().filePath(QString::fromLatin1(app::kSetupFileName)),
                                app::editorSetupBytes(record_, menu->versionText()), &error))
    kit::msgBox(QStringLiteral("The set-up file kvsetup.kv2 cannot be written in %1 (%2). The new settings are in "
                               "use for this run but will not be kept for the next start.")
                    .arg(QDir::toNativeSeparators(QDir::currentPath()), error),
                kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Karvell Help"));
  kit::Forms::unload(this);
}

void setupfile::Command1_Click() { kit::Forms::unload(this); }
