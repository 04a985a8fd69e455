#include "app/formmain.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "app/menuicons.h"
#include "app/menulayout.h"
#include "app/messagebox_form.h"
#include "app/moduletable.h"
#include "app/setupfile.h"
#include "app/standin.h"
#include "kit/ui/control.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/msgbox.h"
#include "kit/volumes.h"

namespace {

using app::ModuleRow;

constexpr double kRowTop = 480;
constexpr double kRowPitch = 700;
constexpr double kPictureWidth = 615;
constexpr double kPictureHeight = 495;

QFont sized(QFont f, double points, bool bold) {
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QString setupPath() { return QDir::current().filePath(QString::fromLatin1(app::kSetupFileName)); }

// The desktop (all screens) in twips, as the stored menu position is kept on it.
QRectF desktopTwips() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect r = s ? s->virtualGeometry() : QRect(0, 0, 1024, 768);
  return {kit::pixelsToTwipsX(r.x()), kit::pixelsToTwipsY(r.y()), kit::pixelsToTwipsX(r.width()),
          kit::pixelsToTwipsY(r.height())};
}

QToolButton* pictureButton(QWidget* parent, const char* name, const QString& tip) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(tip);
  b->setAccessibleName(tip);
  const QSize px(kit::twipsToPixelsX(kPictureWidth), kit::twipsToPixelsY(kPictureHeight));
  b->resize(px);
  b->setIconSize(px - QSize(6, 6));
  b->setIcon(app::menuIcon(b->objectName(), px - QSize(6, 6)));
  return b;
}

const char* const kNoSetupText =
    "No setup file found. a DEFAULT file will be generated in the current directory. Use 'Set-up' "
    "from the main menu to alter the settings if required.";

}  // namespace

formmain::formmain() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Karvell  Main Menu"));
  horcentre_ = mailbox("horcentre", QStringLiteral("horcentre"));
  vertcentre_ = mailbox("vertcentre", QStringLiteral("vertcentre"));
  units_ = mailbox("units", QStringLiteral("Units in use"));
  userdir_ = mailbox("userdir", QStringLiteral("No file directory defined."));
  installdir_ = mailbox("installdir", QStringLiteral("source directory"));
  pagetype_ = mailbox("pagetype", QStringLiteral("pagetype"));
  progname_ = mailbox("progname", QStringLiteral("progname"));
  progversion_ = mailbox("progversion", QStringLiteral("version no."));
  expfrom_ = mailbox("expfrom", QStringLiteral("expfrom"));
  devcode_ = mailbox("devcode", QStringLiteral("devcode"));

  frame1_ = new QGroupBox(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame2_ = new QGroupBox(this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  for (QGroupBox* f : {frame1_, frame2_}) f->resize(kit::twipsToPixelsX(app::kFrameWidth), kit::twipsToPixelsY(app::kFrameHeight));
  buildRows();
  buildRotating();
  buildDriveWarning();
  buildRunningPanel();

  labelverno_ = label(this, "Labelverno", QString());
  labelverno_->setFont(sized(font(), 9, true));
  labelverno_->resize(kit::twipsToPixelsX(3000), kit::twipsToPixelsY(300));
  label35_ = label(this, "Label35", QString());
  label35_->resize(kit::twipsToPixelsX(3000), kit::twipsToPixelsY(300));

  comsetup_ = new QPushButton(tr("Set-up File"), this);
  comsetup_->setObjectName(QStringLiteral("Comsetup"));
  comsetup_->resize(kit::twipsToPixelsX(app::kSetupButtonWidth), kit::twipsToPixelsY(app::kHelpButtonHeight));
  connect(comsetup_, &QPushButton::clicked, this, &formmain::Comsetup_Click);
  command21_ = pictureButton(this, "Command21", tr("General Help and Information"));
  connect(command21_, &QToolButton::clicked, this, [] {
    if (kit::Form* f = app::loadMenuWindow(QStringLiteral("mainhelp"), tr("General Help and Information"))) f->show();
  });
}

QLabel* formmain::mailbox(const char* name, const QString& initial) {
  auto* l = new QLabel(initial, this);
  l->setObjectName(QString::fromLatin1(name));
  l->hide();
  return l;
}

QLabel* formmain::label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

void formmain::buildRows() {
  const QFont titleFont = sized(font(), 8, true);
  const QFont descFont = sized(font(), 7, false);
  auto heading = [&](QGroupBox* frame, const char* name, const QString& text, double top) {
    QLabel* h = label(frame, name, text);
    h->setFont(sized(font(), 9, true));
    h->setAlignment(Qt::AlignCenter);
    kit::placeTwips(h, 120, top, app::kFrameWidth - 240, 300);
  };
  const QString designTitle = QStringLiteral("Design and Analysis Programs");
  heading(frame1_, "Label42", designTitle, 120);
  heading(frame2_, "Label43", designTitle, 120);
  heading(frame2_, "Label44", QStringLiteral("Data Base and Dimensional Facilities"), kRowTop + 7 * kRowPitch);

  int left = 0, right = 0;
  for (const ModuleRow& row : app::moduleRows()) {
    if (row.column == ModuleRow::Column::Rotating) continue;
    const bool inLeft = row.column == ModuleRow::Column::Left;
    QGroupBox* frame = inLeft ? frame1_ : frame2_;
    const int index = inLeft ? left++ : right++;
    const double top = kRowTop + index * kRowPitch + (!inLeft && index >= 7 ? 400 : 0);
    const QString title = QString::fromLatin1(row.titleText);
    QWidget* button;
    if (row.hidden) {
      // Built complete but never offered: the caption button with its picture
      // button, both hidden.
      auto* b = new QPushButton(QString::fromLatin1(row.caption), frame);
      b->setObjectName(QString::fromLatin1(row.button));
      b->setAccessibleName(title.simplified());
      QToolButton* picture = pictureButton(frame, "Command15", title.simplified());
      kit::moveTwips(picture, 150, top);
      picture->setEnabled(false);
      picture->hide();
      button = b;
    } else {
      button = pictureButton(frame, row.button, title.simplified());
    }
    kit::placeTwips(button, 150, top, kPictureWidth, kPictureHeight);
    QLabel* t = label(frame, row.titleLabel, title);
    // The longest titles stand alone and need three lines.
    t->setFont(title.size() > 100 ? descFont : titleFont);
    t->setWordWrap(true);
    t->setBuddy(button);
    QLabel* d = nullptr;
    if (row.descLabel) {
      kit::placeTwips(t, 900, top - 30, app::kFrameWidth - 1000, 270);
      d = label(frame, row.descLabel, QString::fromLatin1(row.descText));
      d->setFont(descFont);
      d->setWordWrap(true);
      d->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      kit::placeTwips(d, 900, top + 230, app::kFrameWidth - 1000, 440);
    } else {
      kit::placeTwips(t, 900, top - 30, app::kFrameWidth - 1000, 640);
      t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (row.hidden) {
      button->hide();
      t->hide();
      if (d) d->hide();
    }
    auto* ab = qobject_cast<QAbstractButton*>(button);
    if (!row.window) {
      connect(ab, &QAbstractButton::clicked, this, [this, button] {
        framerotate_->move(button->x() - kit::twipsToPixelsX(100), button->y() - kit::twipsToPixelsY(2300));
        framerotate_->show();
        framerotate_->raise();
      });
    } else {
      connect(ab, &QAbstractButton::clicked, this, [this, row] { launch(row); });
    }
  }
}

void formmain::buildRotating() {
  framerotate_ = new QGroupBox(QStringLiteral("  Rotating Equipment Nozzle Load Evaluation"), frame1_);
  framerotate_->setObjectName(QStringLiteral("Framerotate"));
  framerotate_->setFont(sized(font(), 8, true));
  framerotate_->setAutoFillBackground(true);
  framerotate_->resize(kit::twipsToPixelsX(5600), kit::twipsToPixelsY(3700));
  const QFont labelFont = sized(font(), 8, false);
  int i = 0;
  for (const ModuleRow& row : app::moduleRows()) {
    if (row.column != ModuleRow::Column::Rotating) continue;
    const double top = 420 + 520 * i++;
    const QString title = QString::fromLatin1(row.titleText);
    auto* b = new QPushButton(QString::fromLatin1(row.caption), framerotate_);
    b->setObjectName(QString::fromLatin1(row.button));
    b->setToolTip(title.simplified());
    b->setAccessibleName(title.simplified());
    kit::placeTwips(b, 200, top, 950, 420);
    QLabel* t = label(framerotate_, row.titleLabel, title);
    t->setFont(labelFont);
    t->setWordWrap(true);
    t->setBuddy(b);
    kit::placeTwips(t, 1250, top, 4250, 420);
    connect(b, &QPushButton::clicked, this, [this, row] { launch(row); });
  }
  QToolButton* help = pictureButton(framerotate_, "Command9", tr("Help file for rotating equipment"));
  kit::moveTwips(help, 200, 3080);
  connect(help, &QToolButton::clicked, this, [this] {
    recordCentre();
    if (kit::Form* f = app::loadMenuWindow(QStringLiteral("eqphelp"), tr("Help file for rotating equipment"))) f->show();
  });
  auto* hideButton = new QPushButton(tr("Hide"), framerotate_);
  hideButton->setObjectName(QStringLiteral("Command16"));
  kit::placeTwips(hideButton, 4300, 3130, 1100, 420);
  connect(hideButton, &QPushButton::clicked, framerotate_, &QWidget::hide);
  framerotate_->hide();
}

void formmain::buildDriveWarning() {
  frame3_ = new QGroupBox(QStringLiteral("WARNING !"), frame1_);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  frame3_->setAutoFillBackground(true);
  frame3_->setFont(sized(font(), 9, true));
  kit::placeTwips(frame3_, 100, 420, app::kFrameWidth - 200, 4200);
  const QFont body = sized(font(), 8, false);
  auto text = [&](const char* name, const QString& s, double left, double top, double width, double height) {
    QLabel* l = label(frame3_, name, s);
    l->setFont(body);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kit::placeTwips(l, left, top, width, height);
    return l;
  };
  const double w = app::kFrameWidth - 600;
  text("Label38", QStringLiteral("The current drive is not the same as stored in the set-up file. This probably "
                                 "results from using the software on a different computer."),
       200, 380, w, 700);
  text("Label31", QStringLiteral("Current drive:"), 200, 1200, 1800, 300);
  drivenow_ = text("drivenow", QString(), 2050, 1200, w - 1850, 300);
  text("Label37", QStringLiteral("Drive name saved:"), 200, 1550, 1800, 300);
  drivesaved_ = text("drivesaved", QString(), 2050, 1550, w - 1850, 300);
  for (QLabel* l : {drivenow_, drivesaved_}) l->setFont(sized(font(), 8, true));
  text("Label52",
       QStringLiteral("Drive assignments are controlled by your computer and not by Karvell. If a non-existent "
                      "drive is defined in the set-up file, usually from previous use on a different machine, a "
                      "fatal error will result when the input file manager is invoked."),
       200, 2000, w, 1150);
  text("Label53", QStringLiteral("Go to the set-up file and define a legal drive."), 200, 3250, w, 300)
      ->setFont(sized(font(), 8, true));
  auto* ignore = new QPushButton(tr("Ignore"), frame3_);
  ignore->setObjectName(QStringLiteral("Command24"));
  kit::placeTwips(ignore, 400, 3750, 1900, 450);
  connect(ignore, &QPushButton::clicked, frame3_, &QWidget::hide);
  auto* go = new QPushButton(tr("Go to Set-up File"), frame3_);
  go->setObjectName(QStringLiteral("Command27"));
  kit::placeTwips(go, 2700, 3750, 2300, 450);
  connect(go, &QPushButton::clicked, this, &formmain::Comsetup_Click);
  frame3_->hide();
}

void formmain::buildRunningPanel() {
  frameprog_ = new QGroupBox(this);
  frameprog_->setObjectName(QStringLiteral("frameprog"));
  frameprog_->setAutoFillBackground(true);
  frameprog_->resize(kit::twipsToPixelsX(app::kProgFrameWidth), kit::twipsToPixelsY(app::kProgFrameHeight));
  const double w = app::kProgFrameWidth - 600;
  QLabel* l5 = label(frameprog_, "Label5", QStringLiteral("Karvell is currently running:"));
  l5->setFont(sized(font(), 9, false));
  kit::placeTwips(l5, 300, 300, w, 300);
  currentprog_ = label(frameprog_, "currentprog", QStringLiteral("currentprog"));
  currentprog_->setFont(sized(font(), 12, true));
  currentprog_->setAlignment(Qt::AlignCenter);
  currentprog_->setWordWrap(true);
  kit::placeTwips(currentprog_, 300, 700, w, 600);
  QLabel* l28 = label(frameprog_, "Label28",
                      QStringLiteral("Karvell can be minimised and will remain in memory using the ' - ' button above."));
  QLabel* l27 = label(frameprog_, "Label27",
                      QStringLiteral("You need to maximise Karvell from the Windows bar, and return to the Main Menu "
                                     "to start another element of the program."));
  for (QLabel* l : {l28, l27}) {
    l->setWordWrap(true);
    l->setFont(sized(font(), 8, false));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  kit::placeTwips(l28, 300, 1450, w, 600);
  kit::placeTwips(l27, 300, 2150, w, 800);
  frameprog_->hide();
}

void formmain::arrange(double screenWidth, double screenHeight) {
  const app::MenuLayout m = app::menuLayout(screenWidth, screenHeight);
  resize(kit::twipsToPixelsX(m.width), kit::twipsToPixelsY(m.height));
  kit::moveTwips(frameprog_, m.progLeft, m.progTop);
  kit::moveTwips(frame1_, m.frame1Left, m.frame1Top);
  kit::moveTwips(frame2_, m.frame2Left, m.frame2Top);
  kit::moveTwips(command21_, m.helpLeft, m.helpTop);
  kit::moveTwips(comsetup_, m.setupLeft, m.setupTop);
  kit::moveTwips(labelverno_, m.versionLeft, m.versionTop);
  kit::moveTwips(label35_, m.dateLeft, m.dateTop);
  frameprog_->raise();
}

void formmain::formLoad() {
  progversion_->setText(QStringLiteral("4.00"));
  frame3_->hide();
  framerotate_->hide();
  label35_->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
  labelverno_->setText(versionText());
  arrange(kit::screenWidthTwips(), kit::screenHeightTwips());
  move(0, 0);
  readSetup();
  checkDrive();
}

QString formmain::versionText() const { return QStringLiteral("Version ") + progversion(); }

void formmain::readSetup() {
  const app::SetupRead r = app::readSetupFile(setupPath());
  if (r.status != app::SetupRead::Status::Ok) {
    defaultSetup(r);
    return;
  }
  setup_ = r.record;
  setInstalldir(setup_.installdir);
  setUserdir(setup_.userdir);
  setUnits(setup_.units);
  setPagetype(setup_.pagetype);
  // A position from a larger desktop is brought back onto this one.
  const QRectF d = desktopTwips();
  const app::MenuPosition p = app::clampMenuPosition(setup_.left, setup_.top, widthTwips(), heightTwips(),
                                                     d.x(), d.y(), d.width(), d.height());
  setTopTwips(p.top);
  setLeftTwips(p.left);
}

void formmain::defaultSetup(const app::SetupRead& failed) {
  const QString here = QDir::toNativeSeparators(QDir::currentPath());
  setup_ = app::SetupRecord::defaults(here);
  setInstalldir(setup_.installdir);
  setUserdir(setup_.userdir);
  setUnits(setup_.units);
  setPagetype(setup_.pagetype);
  const auto tell = [](const QString& text) {
    kit::msgBox(text, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Karvell Help"));
  };
  const QString forThisRun = QStringLiteral(
      "Karvell uses DEFAULT settings for this run only; they will not be kept for the next start.");
  // A directory the file's code page cannot hold would be stored mangled.
  if (!app::pathFitsSetupFile(here)) {
    memoryOnly_ = true;
    tell(QStringLiteral("The current directory %1 cannot be stored in the set-up file kvsetup.kv2 (it holds a "
                        "character outside the file's character set or a double quote). %2")
             .arg(here, forThisRun));
    return;
  }
  if (failed.status == app::SetupRead::Status::Damaged) {
    // The copy is made under a new name first, so a failed copy never loses
    // the backup of an earlier damaged file.
    const QDir dir = QDir::current();
    const QString bak = dir.filePath(QString::fromLatin1(app::kSetupBackupName));
    const QString fresh = bak + QStringLiteral(".new");
    QFile::remove(fresh);
    const bool kept = QFile::copy(setupPath(), fresh) && (!QFile::exists(bak) || QFile::remove(bak)) &&
                      QFile::rename(fresh, bak);
    if (!kept) {
      QFile::remove(fresh);
      memoryOnly_ = true;
      tell(QStringLiteral("The setup file kvsetup.kv2 is damaged (%1) and no copy of it could be kept, so it has "
                          "been left as it is. %2 Use 'Set-up' from the main menu to alter the settings if "
                          "required.")
               .arg(failed.reason, forThisRun));
      return;
    }
    tell(QStringLiteral("The setup file kvsetup.kv2 is damaged (%1). It has been kept as kvsetup.kv2.bak and a "
                        "DEFAULT file will be generated in the current directory. Use 'Set-up' from the main "
                        "menu to alter the settings if required.")
             .arg(failed.reason));
    writesetupfile();
    return;
  }
  // No file: write the default one first, so a folder that cannot hold it
  // gets one message saying so rather than the promise of a file.
  QString error;
  if (!kit::writeFileAtomically(setupPath(), app::menuSetupBytes(setup_, 0, 0), &error)) {
    memoryOnly_ = true;
    writeFailureShown_ = true;
    tell(QStringLiteral("No setup file found, and none can be written in %1 (%2). %3")
             .arg(here, error, forThisRun));
    return;
  }
  tell(QString::fromLatin1(kNoSetupText));
  writesetupfile();
}

void formmain::checkDrive() {
  drivenow_->setText(kit::volumeRoot(QDir::currentPath()));
  const QString saved = userdir();
  // A path that is not absolute here (a drive letter or a network share from
  // another machine) names a drive this computer does not have.
  drivesaved_->setText(QDir::isAbsolutePath(saved) && !saved.startsWith(QLatin1String("\\\\"))
                           ? kit::volumeRoot(saved)
                           : saved.left(2).toUpper());
  if (drivenow_->text() != drivesaved_->text()) frame3_->show();
}

void formmain::writesetupfile() {
  if (memoryOnly_) return;
  const QRectF d = desktopTwips();
  const app::MenuPosition p =
      app::clampMenuPosition(leftTwips(), topTwips(), widthTwips(), heightTwips(), d.x(), d.y(), d.width(), d.height());
  QString error;
  if (!kit::writeFileAtomically(setupPath(), app::menuSetupBytes(setup_, p.top, p.left), &error))
    setupWriteFailed(error);
}

void formmain::setupWriteFailed(const QString& error) {
  if (writeFailureShown_) return;
  writeFailureShown_ = true;
  kit::msgBox(QStringLiteral("The set-up file kvsetup.kv2 cannot be written in %1 (%2). Karvell carries on "
                             "with the settings it has in memory; they will not be kept for the next start.")
                  .arg(QDir::toNativeSeparators(QDir::currentPath()), error),
              kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Karvell Help"));
}

app::SetupRecord formmain::setupRecord() const {
  app::SetupRecord r = setup_;
  r.installdir = installdir();
  r.userdir = userdir();
  r.units = units();
  r.pagetype = pagetype();
  r.top = topTwips();
  r.left = leftTwips();
  return r;
}

void formmain::recordCentre() {
  setHorcentre(kit::generalTextSingle(static_cast<float>(widthTwips() / 2 + leftTwips())));
  setVertcentre(kit::generalTextSingle(static_cast<float>(heightTwips() / 2 + topTwips())));
}

void formmain::holdallbuttons() {
  if (leftTwips() < 0) setLeftTwips(0);
  if (topTwips() < 0) setTopTwips(0);
  recordCentre();
  frameprog_->show();
  frame1_->hide();
  frame2_->hide();
  frame1_->setEnabled(false);
  frame2_->setEnabled(false);
  kit::form<messagebox>();
  setup_.installdir = installdir();
  setup_.userdir = userdir();
  setup_.units = units();
  setup_.pagetype = pagetype();
  command21_->setEnabled(false);
  comsetup_->setEnabled(false);
  writesetupfile();
}

void formmain::freeallbuttons() {
  frameprog_->hide();
  frame1_->show();
  frame2_->show();
  frame1_->setEnabled(true);
  frame2_->setEnabled(true);
  command21_->setEnabled(true);
  comsetup_->setEnabled(true);
  expfrom_->setText(QStringLiteral(" "));
  runningModule_.clear();
}

void formmain::launch(const ModuleRow& row) {
  if (row.column == ModuleRow::Column::Rotating) framerotate_->hide();
  holdallbuttons();
  const QString window = QString::fromLatin1(row.window);
  const QString title = QString::fromLatin1(row.title);
  runningModule_ = window;
  if (row.order == ModuleRow::Order::First) setCurrentprog(title);
  kit::Form* f = app::loadMenuWindow(window, title);
  if (!f) {
    freeallbuttons();
    return;
  }
  if (auto* standIn = qobject_cast<ModuleStandIn*>(f)) standIn->setTitle(title);
  if (row.source)
    if (auto* source = f->findChild<QLabel*>(QStringLiteral("source"))) source->setText(QString::fromLatin1(row.source));
  f->show();
  f->raise();
  if (row.order == ModuleRow::Order::Last) setCurrentprog(title);
}

void formmain::Comsetup_Click() {
  auto* editor = kit::form<setupfile>();
  editor->setUserdirLabel(userdir());
  editor->show();
  editor->raise();
  editor->activateWindow();
  frame3_->hide();
}

bool formmain::queryUnload(CloseReason) {
  // A running module asks its own quit question first, so closing the menu
  // never drops its unsaved input silently.
  if (!runningModule_.isEmpty()) {
    if (kit::Form* module = kit::Forms::find(runningModule_)) {
      if (!module->queryUnload(CloseReason::App)) return false;
      kit::Forms::unload(module);
    }
  }
  for (kit::Form* f : kit::Forms::loaded())
    if (f != this) kit::Forms::unload(f);
  return true;
}

void formmain::mouseReleaseEvent(QMouseEvent* e) {
  recordCentre();
  kit::Form::mouseReleaseEvent(e);
}

void formmain::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, width(), height());
  g.setColorAt(0, QColor(214, 226, 240));
  g.setColorAt(1, QColor(246, 248, 251));
  p.fillRect(rect(), g);
}

QString formmain::horcentre() const { return horcentre_->text(); }
QString formmain::vertcentre() const { return vertcentre_->text(); }
QString formmain::units() const { return units_->text(); }
QString formmain::userdir() const { return userdir_->text(); }
QString formmain::installdir() const { return installdir_->text(); }
QString formmain::pagetype() const { return pagetype_->text(); }
QString formmain::currentprog() const { return currentprog_->text(); }
QString formmain::progname() const { return progname_->text(); }
QString formmain::progversion() const { return progversion_->text(); }
QString formmain::expfrom() const { return expfrom_->text(); }
QString formmain::devcode() const { return devcode_->text(); }
void formmain::setHorcentre(const QString& s) { horcentre_->setText(s); }
void formmain::setVertcentre(const QString& s) { vertcentre_->setText(s); }
void formmain::setUnits(const QString& s) { units_->setText(s); }
void formmain::setUserdir(const QString& s) { userdir_->setText(s); }
void formmain::setInstalldir(const QString& s) { installdir_->setText(s); }
void formmain::setPagetype(const QString& s) { pagetype_->setText(s); }
void formmain::setCurrentprog(const QString& s) { currentprog_->setText(s); }
void formmain::setProgname(const QString& s) { progname_->setText(s); }
void formmain::setExpfrom(const QString& s) { expfrom_->setText(s); }
void formmain::setDevcode(const QString& s) { devcode_->setText(s); }

bool formmain::recordedCentre(double& x, double& y) const {
  bool okx = false, oky = false;
  x = horcentre().toDouble(&okx);
  y = vertcentre().toDouble(&oky);
  return okx && oky;
}

namespace app {
formmain* mainMenu() { return kit::form<formmain>(); }

void redrawFlangeInput() {
  const formmain* menu = kit::Forms::find<formmain>();
  if (!menu || menu->currentprog() != QLatin1String("Flange design and analysis")) return;
  kit::Form* f = kit::Forms::find(QStringLiteral("Flangeinput1"));
  if (f && kit::hasProcedure(f, "retrieve")) kit::callProcedure(f, "retrieve");
}
}  // namespace app
