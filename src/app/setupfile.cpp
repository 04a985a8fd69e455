#include "app/setupfile.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/formmain.h"
#include "kit/ui/builder.h"
#include "kit/ui/controls.h"
#include "kit/ui/filelists.h"
#include "kit/ui/msgbox.h"

namespace {
// A directory the set-up file cannot hold exactly, and what follows from it.
void tellUnstorable(const QString& dir, const QString& then) {
  kit::msgBox(QStringLiteral("The directory %1 cannot be stored in the set-up file kvsetup.kv2 (it holds a "
                             "character outside the file's character set or a double quote). %2")
                  .arg(dir, then),
              kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Karvell Help"));
}
}  // namespace

setupfile::setupfile() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Karvell Setup File"));
  setWidthTwips(10200);
  setHeightTwips(7600);

  using kit::Kind;
  constexpr kit::Look kWrap{.wrap = true, .laidOut = true};
  constexpr kit::Look kLaid{.laidOut = true};
  QGroupBox *frame3, *frame5, *frame4, *frame1, *frame6;
  QLabel *label9, *label5, *label1, *label2, *label8, *label6, *label4, *lblv, *label7;
  QPushButton *apply, *ok, *cancel;
  kit::build(this, {
      {"Frame3", Kind::Frame, "Define Location of Data Files", 0, 0, 0, 0, kLaid, &frame3},
      {"Drive1", Kind::DriveList, "", 0, 0, 0, 0, {.in = "Frame3", .accessible = "Drive", .laidOut = true}, &drive1_},
      {"Dir1", Kind::DirList, "", 0, 0, 0, 0, {.in = "Frame3", .accessible = "Data file directory", .laidOut = true},
       &dir1_},
      {"Frame5", Kind::Frame, "Move to another existing Data File Directory: ", 0, 0, 0, 0,
       {.in = "Frame3", .laidOut = true}, &frame5},
      {"userdir", Kind::Label, "Current drive and path", 0, 0, 0, 0, {.in = "Frame5", .wrap = true, .laidOut = true},
       &userdir_},
      {"Label9", Kind::Label, "Click on 'Apply to confirm:", 0, 0, 0, 0,
       {.in = "Frame5", .prompts = "Comdriveok", .laidOut = true}, &label9},
      {"Comdriveok", Kind::Button, "Apply", 0, 0, 0, 0, {.in = "Frame5", .laidOut = true}, &apply},
      {"Frame4", Kind::Frame, "Current File Structure:", 0, 0, 0, 0, kLaid, &frame4},
      {"Label5", Kind::Label, "Data files:", 0, 0, 0, 0, {.in = "Frame4", .laidOut = true}, &label5},
      {"lbldatafiles", Kind::Label, "", 0, 0, 0, 0, {.in = "Frame4", .wrap = true, .laidOut = true}, &lbldatafiles_},
      {"Frame1", Kind::Frame, "Select System of Units ", 0, 0, 0, 0, kLaid, &frame1},
      {"Optsi", Kind::Option, "SI Units", 0, 0, 0, 0, {.in = "Frame1", .laidOut = true}, &optsi_},
      {"Opteng", Kind::Option, "English Units", 0, 0, 0, 0, {.in = "Frame1", .laidOut = true}, &opteng_},
      {"Label1", Kind::Label, "All programs will start up using the system of units defined here.", 0, 0, 0, 0,
       {.in = "Frame1", .wrap = true, .laidOut = true}, &label1},
      {"Label2", Kind::Label,
       "Note that if a data file is read in differing units, the units in the data file will be applied and cannot "
       "be changed thereafter.",
       0, 0, 0, 0, {.in = "Frame1", .wrap = true, .laidOut = true}, &label2},
      {"Frame6", Kind::Frame, "Select Paper Size:", 0, 0, 0, 0, kLaid, &frame6},
      {"Opta4", Kind::Option, "A4 (210 x 297mm)", 0, 0, 0, 0, {.in = "Frame6", .laidOut = true}, &opta4_},
      {"Optyank", Kind::Option, "8.5\" x 11\" (216mm x 279mm)", 0, 0, 0, 0, {.in = "Frame6", .laidOut = true},
       &optyank_},
      {"Optquarto", Kind::Option, "8.5 x 10.8\" (215 x 275mm)", 0, 0, 0, 0, {.in = "Frame6", .laidOut = true},
       &optquarto_},
      {"Label8", Kind::Label, "All printed output will be set to this paper size.", 0, 0, 0, 0,
       {.in = "Frame6", .wrap = true, .laidOut = true}, &label8},
      {"pagetype", Kind::Label, "Nothing yet", 0, 0, 0, 0, {.bold = kit::Face::Bold, .laidOut = true}, &pagetype_},
      {"Lblunits", Kind::Label, "", 0, 0, 0, 0, {.bold = kit::Face::Bold, .laidOut = true}, &lblunits_},
      {"lblversion", Kind::Label, "", 0, 0, 0, 0, {.bold = kit::Face::Bold, .laidOut = true}, &lblversion_},
      {"Label6", Kind::Label, "Paper size", 0, 0, 0, 0, kLaid, &label6},
      {"Label4", Kind::Label, "Current units:", 0, 0, 0, 0, kLaid, &label4},
      {"lblv", Kind::Label, "Current version", 0, 0, 0, 0, kLaid, &lblv},
      {"Label7", Kind::Label,
       "To accommodate large and multi-screen systems, when initially started Karvell will locate at the top left of "
       "your screen area. The main menu may then be 'dragged and dropped' to any location, which the system will "
       "remember and use for subsequent start-ups.",
       0, 0, 0, 0, kWrap, &label7},
      {"Commok", Kind::Button, "OK - Use This Setup", 0, 0, 0, 0, kLaid, &ok},
      {"Command1", Kind::Button, "Cancel", 0, 0, 0, 0, kLaid, &cancel},
  });
  auto* f5 = new QGridLayout(frame5);
  f5->addWidget(userdir_, 0, 0, 1, 2);
  f5->addWidget(label9, 1, 0);
  f5->addWidget(apply, 1, 1);
  auto* f3 = new QVBoxLayout(frame3);
  f3->addWidget(drive1_);
  f3->addWidget(dir1_, 1);
  f3->addWidget(frame5);
  auto* f4 = new QHBoxLayout(frame4);
  f4->addWidget(label5, 0, Qt::AlignTop);
  f4->addWidget(lbldatafiles_, 1);
  auto* f1 = new QGridLayout(frame1);
  f1->addWidget(optsi_, 0, 0);
  f1->addWidget(opteng_, 0, 1);
  f1->addWidget(label1, 1, 0, 1, 2);
  f1->addWidget(label2, 2, 0, 1, 2);
  auto* f6 = new QVBoxLayout(frame6);
  f6->addWidget(opta4_);
  f6->addWidget(optyank_);
  f6->addWidget(optquarto_);
  f6->addWidget(label8);
  auto* facts = new QGridLayout;
  const std::pair<QLabel*, QLabel*> pairs[] = {{label6, pagetype_}, {label4, lblunits_}, {lblv, lblversion_}};
  int row = 0;
  for (const auto& [caption, value] : pairs) {
    facts->addWidget(caption, row, 0);
    facts->addWidget(value, row++, 1);
  }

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
      tellUnstorable(path, QStringLiteral("Choose another data directory."));
      return;
    }
    lbldatafiles_->setText(path);
  });
  connect(opta4_, &kit::OptionButton::Click, this, [this] { pagetype_->setText(QStringLiteral("A4")); });
  connect(optyank_, &kit::OptionButton::Click, this, [this] { pagetype_->setText(QStringLiteral("Letter")); });
  connect(optquarto_, &kit::OptionButton::Click, this, [this] { pagetype_->setText(QStringLiteral("Quarto")); });
  setDialogButtons(ok, cancel);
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

bool setupfile::event(QEvent* e) {
  const bool done = kit::Form::event(e);
  if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show) holdNotesWhole();
  return done;
}

// The layout gives the window the height its notes need at the width it
// first guesses for them; at the window's own width a note may run over more
// lines (a wider font, a long data directory), and the layout would squeeze
// it, cutting its first and last lines. The window grows to hold them whole.
void setupfile::holdNotesWhole() {
  const int need = layout()->totalHeightForWidth(width());
  if (need > height()) resize(width(), need);
}

void setupfile::setUserdirLabel(const QString& s) { userdir_->setText(s); }

void setupfile::Commok_Click() {
  // Yes replaces the set-up file.
  if (!kit::replaceConfirmed(QStringLiteral("Are you sure you want save any changes to your set-up file ? "),
                             kit::MsgIcon::Question, windowTitle()))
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
  // Started in a directory the file cannot hold, the stored directories are
  // still that one: written, they would come back mangled or cut.
  for (const QString& dir : {record_.installdir, record_.userdir})
    if (!app::pathFitsSetupFile(dir)) {
      tellUnstorable(dir, QStringLiteral("The new settings are in use for this run but will not be kept for the "
                                         "next start."));
      kit::Forms::unload(this);
      return;
    }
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
