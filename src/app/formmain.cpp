/*
 * Builds the main menu and starts the modules from it. The constructor creates the widgets;
 * formLoad then places them, reads the set-up file and compares drives. A click on a row goes
 * through launch, which calls holdallbuttons to swap the rows for the running panel and save the
 * set-up, then loads and shows the module window; freeallbuttons brings the rows back. Hidden
 * labels hold the state shared with other windows, while setup_ is the record that goes to disk.
 */
#include "app/formmain.h"

#include "app/reportpage.h"
#include "kit/ui/accessible.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include <filesystem>

#include "app/menuicons.h"
#include "app/menulayout.h"
#include "app/messagebox_form.h"
#include "app/moduletable.h"
#include "app/setupfile.h"
#include "app/standin.h"
#include "kit/ui/control.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/msgbox.h"
#include "kit/volumes.h"

namespace {

using app::ModuleRow;

// All in twips inside a frame. Row n, counted from 0, has its top at 480 + 700 n, so the third row
// starts at 1880; buildRows moves the right column's rows from the eighth on 400 further down.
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
  // The virtual geometry can start at a negative x or y when a screen lies left of or above the
  // primary one, so the corner is passed on with the size. With no screen at all, 1024 by 768
  // pixels are assumed.
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect r = s ? s->virtualGeometry() : QRect(0, 0, 1024, 768);
  return {kit::pixelsToTwipsX(r.x()), kit::pixelsToTwipsY(r.y()), kit::pixelsToTwipsX(r.width()),
          kit::pixelsToTwipsY(r.height())};
}

using kit::Kind;

// A picture button at left/top with its icon; what it opens is its tool tip
// and accessible name.
QToolButton* pictureButton(QWidget* parent, const char* name, const QString& tip, double left, double top) {
  auto* b = kit::adopt(new QToolButton(parent), {name, Kind::Own, "", left, top, kPictureWidth, kPictureHeight});
  b->setToolTip(tip);
  kit::setAccessibleWords(b, tip);
  const QSize px = b->size();
  b->setIconSize(px - QSize(6, 6));
  b->setIcon(app::menuButtonIcon(b->objectName(), px - QSize(6, 6)));
  return b;
}

const char* const kNoSetupText =
    "No setup file found. a DEFAULT file will be generated in the current directory. Use 'Set-up' "
    "from the main menu to alter the settings if required.";

}  // namespace

formmain::formmain() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Karvell  Main Menu"));
  // Escape never closes the program.
  setEscapeCloses(false);
  // Mailboxes: the other windows read and write the menu's state here.
  constexpr kit::Look kMailbox{.hidden = true, .laidOut = true};
  kit::build(this, {
      {"horcentre", Kind::Label, "horcentre", 0, 0, 0, 0, kMailbox, &horcentre_},
      {"vertcentre", Kind::Label, "vertcentre", 0, 0, 0, 0, kMailbox, &vertcentre_},
      {"units", Kind::Label, "Units in use", 0, 0, 0, 0, kMailbox, &units_},
      {"userdir", Kind::Label, "No file directory defined.", 0, 0, 0, 0, kMailbox, &userdir_},
      {"installdir", Kind::Label, "source directory", 0, 0, 0, 0, kMailbox, &installdir_},
      {"pagetype", Kind::Label, "pagetype", 0, 0, 0, 0, kMailbox, &pagetype_},
      {"progname", Kind::Label, "progname", 0, 0, 0, 0, kMailbox, &progname_},
      {"progversion", Kind::Label, "version no.", 0, 0, 0, 0, kMailbox, &progversion_},
      {"expfrom", Kind::Label, "expfrom", 0, 0, 0, 0, kMailbox, &expfrom_},
      {"devcode", Kind::Label, "devcode", 0, 0, 0, 0, kMailbox, &devcode_},
      // The two columns of module rows; arrange places them.
      {"Frame1", Kind::Frame, "", 0, 0, app::kFrameWidth, app::kFrameHeight, {}, &frame1_},
      {"Frame2", Kind::Frame, "", 0, 0, app::kFrameWidth, app::kFrameHeight, {}, &frame2_},
  });
  // The frames above have to exist first: buildRows fills both, and buildRotating and
  // buildDriveWarning put their panels inside frame1_.
  buildRows();
  buildRotating();
  buildDriveWarning();
  buildRunningPanel();

  kit::build(this, {
      {"Labelverno", Kind::Label, "", 0, 0, 3000, 300, {.pointSize = 9, .bold = kit::Face::Bold}, &labelverno_},
      {"Label35", Kind::Label, "", 0, 0, 3000, 300, {}, &label35_},
      {"Comsetup", Kind::Button, "Set-up File", 0, 0, app::kSetupButtonWidth, app::kHelpButtonHeight, {}, &comsetup_},
  });
  connect(comsetup_, &QPushButton::clicked, this, &formmain::Comsetup_Click);
  command21_ = pictureButton(this, "Command21", tr("General Help and Information"), 0, 0);
  connect(command21_, &QToolButton::clicked, this, [] {
    if (kit::Form* f = app::loadMenuWindow(QStringLiteral("mainhelp"), tr("General Help and Information"))) f->show();
  });
}

// Walks the module table once and places each non-rotating row as a button, a title and, where it
// has one, a description. Table order is screen order within a column, so moving an entry in the
// table moves it on the menu.
void formmain::buildRows() {
  const QFont titleFont = sized(font(), 8, true);
  const QFont descFont = sized(font(), 7, false);
  constexpr kit::Look kHeading{.pointSize = 9, .bold = kit::Face::Bold, .align = Qt::AlignCenter};
  constexpr double kHeadingWidth = app::kFrameWidth - 240;
  kit::build(frame1_, {{"Label42", Kind::Label, "Design and Analysis Programs", 120, 120, kHeadingWidth, 300, kHeading}});
  kit::build(frame2_, {
      {"Label43", Kind::Label, "Design and Analysis Programs", 120, 120, kHeadingWidth, 300, kHeading},
      {"Label44", Kind::Label, "Data Base and Dimensional Facilities", 120, kRowTop + 7 * kRowPitch, kHeadingWidth,
       300, kHeading},
  });

  int left = 0, right = 0;
  for (const ModuleRow& row : app::moduleRows()) {
    if (row.column == ModuleRow::Column::Rotating) continue;
    const bool inLeft = row.column == ModuleRow::Column::Left;
    QGroupBox* frame = inLeft ? frame1_ : frame2_;
    // Each column counts its own rows. A hidden row takes a number too, so its place stays empty
    // and the rows after it do not move up.
    const int index = inLeft ? left++ : right++;
    // The eighth right-hand row makes room for the Label44 heading: that heading stands at 480 + 7
    // * 700 = 5380 and ends at 5680, and the row starts at 5380 + 400 = 5780.
    const double top = kRowTop + index * kRowPitch + (!inLeft && index >= 7 ? 400 : 0);
    const QString title = QString::fromLatin1(row.titleText);
    QWidget* button;
    if (row.hidden) {
      // Built complete but never offered: the caption button with its picture
      // button, both hidden.
      auto* b = kit::build<QPushButton>(frame, {row.button, Kind::Button, row.caption, 150, top, kPictureWidth,
                                                kPictureHeight});
      kit::setAccessibleWords(b, title.simplified());
      QToolButton* picture = pictureButton(frame, "Command15", title.simplified(), 150, top);
      picture->setEnabled(false);
      picture->hide();
      button = b;
    } else {
      button = pictureButton(frame, row.button, title.simplified(), 150, top);
    }
    QLabel* t = kit::build<QLabel>(frame, {row.titleLabel, Kind::Label, "", 0, 0, 0, 0, {.laidOut = true}});
    t->setText(title);
    t->setFont(titleFont);
    t->setWordWrap(true);
    t->setBuddy(button);
    QLabel* d = nullptr;
    if (row.descLabel) {
      // With a description, the title gets 270 twips and the description runs from top + 230 to
      // top + 670, which is where the title of a row 700 further down begins. A taller description
      // would run into it.
      kit::placeTwips(t, 900, top - 30, app::kFrameWidth - 1000, 270);
      d = kit::build<QLabel>(frame, {row.descLabel, Kind::Label, row.descText, 0, 0, 0, 0, {.laidOut = true}});
      d->setFont(descFont);
      d->setWordWrap(true);
      d->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      kit::placeTwips(d, 900, top + 230, app::kFrameWidth - 1000, 440);
    } else {
      kit::placeTwips(t, 900, top - 30, app::kFrameWidth - 1000, 640);
      t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      // A title standing alone is bold like every other; one too long for its
      // lines at 8 points is set in bold at 7.
      if (t->heightForWidth(t->width()) > t->height()) t->setFont(sized(font(), 7, true));
    }
    if (row.hidden) {
      button->hide();
      t->hide();
      if (d) d->hide();
    }
    auto* ab = qobject_cast<QAbstractButton*>(button);
    // A row without a window opens the rotating equipment panel instead. framerotate_ is not built
    // yet at this point; the lambda reads the member at the click, by which time the constructor
    // has run buildRotating.
    if (!row.window) {
      connect(ab, &QAbstractButton::clicked, this, [this, button] {
        // For a button at x 150 the panel's left edge lands at 50 twips and its top 2300 above the
        // button's; raise() then lifts it over the rows.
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
  framerotate_ = kit::build<QGroupBox>(frame1_, {"Framerotate", Kind::Frame,
                                                 "  Rotating Equipment Nozzle Load Evaluation", 0, 0, 5600, 3700,
                                                 {.pointSize = 8, .bold = kit::Face::Bold, .opaque = true}});
  int i = 0;
  for (const ModuleRow& row : app::moduleRows()) {
    if (row.column != ModuleRow::Column::Rotating) continue;
    // Tops run 420, 940, 1460 and so on. Five rows fit: the fifth ends at 2500 + 420 = 2920, above
    // the help button at 3080, while a sixth, from 3020 to 3440, would run into it.
    const double top = 420 + 520 * i++;
    const QString title = QString::fromLatin1(row.titleText);
    auto* b = kit::build<QPushButton>(framerotate_, {row.button, Kind::Button, row.caption, 200, top, 950, 420});
    b->setToolTip(title.simplified());
    kit::setAccessibleWords(b, title.simplified());
    QLabel* t = kit::build<QLabel>(framerotate_, {row.titleLabel, Kind::Label, "", 1250, top, 4250, 420,
                                                  {.pointSize = 8, .bold = kit::Face::Plain, .wrap = true}});
    t->setText(title);
    t->setBuddy(b);
    connect(b, &QPushButton::clicked, this, [this, row] { launch(row); });
  }
  QToolButton* help = pictureButton(framerotate_, "Command9", tr("Help file for rotating equipment"), 200, 3080);
  connect(help, &QToolButton::clicked, this, [this] {
    recordCentre();
    if (kit::Form* f = app::loadMenuWindow(QStringLiteral("eqphelp"), tr("Help file for rotating equipment"))) f->show();
  });
  auto* hideButton = kit::build<QPushButton>(framerotate_, {"Command16", Kind::Button, "Hide", 4300, 3130, 1100, 420});
  connect(hideButton, &QPushButton::clicked, framerotate_, &QWidget::hide);
  framerotate_->hide();
}

void formmain::buildDriveWarning() {
  constexpr double w = app::kFrameWidth - 600;
  constexpr kit::Look kBody{.in = "Frame3", .pointSize = 8, .bold = kit::Face::Plain,
                            .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true};
  constexpr kit::Look kBold{.in = "Frame3", .pointSize = 8, .bold = kit::Face::Bold,
                            .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true};
  QPushButton *ignore = nullptr, *go = nullptr;
  kit::build(frame1_, {
      {"Frame3", Kind::Frame, "WARNING !", 100, 420, app::kFrameWidth - 200, 4200,
       {.pointSize = 9, .bold = kit::Face::Bold, .opaque = true}, &frame3_},
      {"Label38", Kind::Label,
       "The current drive is not the same as stored in the set-up file. This probably results from using the "
       "software on a different computer.",
       200, 380, w, 700, kBody},
      {"Label31", Kind::Label, "Current drive:", 200, 1200, 1800, 300, kBody},
      {"drivenow", Kind::Label, "", 2050, 1200, w - 1850, 300, kBold, &drivenow_},
      {"Label37", Kind::Label, "Drive name saved:", 200, 1550, 1800, 300, kBody},
      {"drivesaved", Kind::Label, "", 2050, 1550, w - 1850, 300, kBold, &drivesaved_},
      {"Label52", Kind::Label,
       "Drive assignments are controlled by your computer and not by Karvell. If a non-existent drive is defined in "
       "the set-up file, usually from previous use on a different machine, a fatal error will result when the input "
       "file manager is invoked.",
       200, 2000, w, 1150, kBody},
      {"Label53", Kind::Label, "Go to the set-up file and define a legal drive.", 200, 3250, w, 300, kBold},
      // Clear of the frame's bottom edge.
      {"Command24", Kind::Button, "Ignore", 400, 3620, 1900, 420, {.in = "Frame3"}, &ignore},
      {"Command27", Kind::Button, "Go to Set-up File", 2700, 3620, 2300, 420, {.in = "Frame3"}, &go},
  });
  connect(ignore, &QPushButton::clicked, frame3_, &QWidget::hide);
  connect(go, &QPushButton::clicked, this, &formmain::Comsetup_Click);
  frame3_->hide();
}

// The panel belongs to the window itself, since frame1_ and frame2_ are hidden while a module runs
// and would take it with them.
void formmain::buildRunningPanel() {
  constexpr double w = app::kProgFrameWidth - 600;
  constexpr kit::Look kNote{.in = "frameprog", .pointSize = 8, .bold = kit::Face::Plain,
                            .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true};
  kit::build(this, {
      {"frameprog", Kind::Frame, "", 0, 0, app::kProgFrameWidth, app::kProgFrameHeight, {.opaque = true},
       &frameprog_},
      {"Label5", Kind::Label, "Karvell is currently running:", 300, 300, w, 300,
       {.in = "frameprog", .pointSize = 9, .bold = kit::Face::Plain}},
      {"currentprog", Kind::Label, "currentprog", 300, 700, w, 600,
       {.in = "frameprog", .pointSize = 12, .bold = kit::Face::Bold, .align = Qt::AlignCenter, .wrap = true},
       &currentprog_},
      {"Label28", Kind::Label, "Karvell can be minimised and will remain in memory using the ' - ' button above.",
       300, 1450, w, 600, kNote},
      {"Label27", Kind::Label,
       "You need to maximise Karvell from the Windows bar, and return to the Main Menu to start another element of "
       "the program.",
       300, 2150, w, 800, kNote},
  });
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

// The order matters: the version label is filled before versionText reads it, arrange gives the
// window its size before readSetup clamps a stored position with it, and readSetup fills userdir
// before checkDrive compares its drive.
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

// Anything but a good file goes to defaultSetup, which leaves the window where it is and skips the
// data directory check.
void formmain::readSetup() {
  const app::SetupRead r = app::readSetupFile(setupPath());
  if (r.status != app::SetupRead::Status::Ok) {
    defaultSetup(r);
    return;
  }
  setup_ = r.record;
  // The labels are what other windows read and change; setup_ keeps the record as loaded until
  // holdallbuttons copies the labels back.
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
  checkDataDirectory();
}

// Said once at start, so the user learns it before saving work rather than
// when the file manager first opens.
void formmain::checkDataDirectory() {
  // The first test that fails names the reason, so a missing path is not also called unwritable. A
  // directory that passes returns without a message; one that fails is reported here but stays in
  // use.
  const QString dir = userdir();
  const QFileInfo info(dir);
  QString why;
  if (!info.exists()) why = QStringLiteral("does not exist");
  else if (!info.isDir()) why = QStringLiteral("is not a directory");
  else if (!info.isWritable()) why = QStringLiteral("cannot be written");
  else return;
  // The two-argument arg fills both markers in one pass, so a "%2" inside the directory name stays
  // as it is.
  kit::msgBox(QStringLiteral("The data directory \"%1\" named in the set-up file kvsetup.kv2 %2, so data files "
                             "cannot be saved there. Use 'Set-up' from the main menu to choose another data "
                             "directory.")
                  .arg(dir, why),
              kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Karvell Help"));
}

// The defaults are put in memory first, then one of three ways is taken: the current directory is
// one the file cannot hold, the file is damaged and is kept as a backup before a new one is
// written, or there is no file. Where nothing can be stored, memoryOnly_ stops writesetupfile from
// trying later.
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
    // The copy is made under a new name first and then renamed over the
    // backup in one step (rename(2) replaces), so a failed copy or rename
    // never loses the backup of an earlier damaged file.
    const QDir dir = QDir::current();
    const QString bak = dir.filePath(QString::fromLatin1(app::kSetupBackupName));
    const QString fresh = bak + QStringLiteral(".new");
    // QFile::copy refuses to overwrite, so a .new file left from an earlier run would make the
    // copy fail.
    QFile::remove(fresh);
    // The rename calls report through ec instead of throwing; each comma expression renames and
    // then yields whether ec stayed clear.
    std::error_code ec;
    // Something other than a regular file (a FIFO, a device) is never opened
    // to be copied, since opening may block: it is moved aside whole.
    const bool kept =
        failed.notRegular
            ? (std::filesystem::rename(QFile(setupPath()).filesystemFileName(), QFile(bak).filesystemFileName(), ec),
               !ec)
            : QFile::copy(setupPath(), fresh) &&
                  (std::filesystem::rename(QFile(fresh).filesystemFileName(), QFile(bak).filesystemFileName(), ec),
                   !ec);
    // No copy of the damaged file exists, so besides dropping a half-made .new file the run is set
    // to memory only; otherwise the next save would overwrite the original.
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
  // The position goes in as 0, 0 for this first write; the call to writesetupfile at the end
  // writes again with the window's own position.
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

// Both names go into the labels of the warning and are compared as shown there. A saved path
// "d:\data" that is not absolute on this system gives "D:", a network share gives its two
// backslashes, and an empty path gives an empty name.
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
  // The two calls take the position in opposite order: clampMenuPosition has left before top,
  // menuSetupBytes has top before left.
  if (!kit::writeFileAtomically(setupPath(), app::menuSetupBytes(setup_, p.top, p.left), &error))
    setupWriteFailed(error);
}

// Each module start saves the set-up, so a folder that refuses the file would bring this message
// every time; the flag lets it through once.
void formmain::setupWriteFailed(const QString& error) {
  if (writeFailureShown_) return;
  writeFailureShown_ = true;
  kit::msgBox(QStringLiteral("The set-up file kvsetup.kv2 cannot be written in %1 (%2). Karvell carries on "
                             "with the settings it has in memory; they will not be kept for the next start.")
                  .arg(QDir::toNativeSeparators(QDir::currentPath()), error),
              kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Karvell Help"));
}

// Gives a copy of the record with what the labels and the window hold at this moment, the position
// unclamped. setup_ is left untouched, and fields not set here keep its values.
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

// The centre is in twips: a window 12000 wide at left 600 gives 12000 / 2 + 600 = 6600. It is kept
// as text in the labels, and recordedCentre turns it back into numbers.
void formmain::recordCentre() {
  setHorcentre(kit::generalTextSingle(static_cast<float>(widthTwips() / 2 + leftTwips())));
  setVertcentre(kit::generalTextSingle(static_cast<float>(heightTwips() / 2 + topTwips())));
}

void formmain::holdallbuttons() {
  // A corner beyond the left or top edge is pulled in before the centre is recorded, so the centre
  // matches where the menu ends up.
  if (leftTwips() < 0) setLeftTwips(0);
  if (topTwips() < 0) setTopTwips(0);
  recordCentre();
  frameprog_->show();
  frame1_->hide();
  frame2_->hide();
  frame1_->setEnabled(false);
  frame2_->setEnabled(false);
  kit::form<messagebox>();
  // Other windows may have changed the labels since the last save, and writesetupfile takes these
  // settings from setup_ alone, so the copy must come before it.
  setup_.installdir = installdir();
  setup_.userdir = userdir();
  setup_.units = units();
  setup_.pagetype = pagetype();
  command21_->setEnabled(false);
  comsetup_->setEnabled(false);
  writesetupfile();
}

// Undoes holdallbuttons; launch calls it when a window fails to load. Clearing runningModule_
// matters as much as the buttons, since queryUnload would otherwise go looking for that module.
// currentprog keeps the last title.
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
  // Runs before the module window loads, so the recorded centre and the saved set-up are current
  // by then.
  holdallbuttons();
  const QString window = QString::fromLatin1(row.window);
  const QString title = QString::fromLatin1(row.title);
  runningModule_ = window;
  // First rows show their title before the window loads, Last rows after it is shown, so a Last
  // module still finds the previous title in currentprog while loading.
  if (row.order == ModuleRow::Order::First) setCurrentprog(title);
  kit::Form* f = app::loadMenuWindow(window, title);
  // Without this step the menu would keep showing the running panel, with its rows hidden and no
  // module to return from.
  if (!f) {
    freeallbuttons();
    return;
  }
  if (auto* standIn = qobject_cast<ModuleStandIn*>(f)) standIn->setTitle(title);
  if (row.source)
    kit::control<QLabel>(f, "source")->setText(QString::fromLatin1(row.source));
  f->show();
  f->raise();
  if (row.order == ModuleRow::Order::Last) setCurrentprog(title);
}

// Serves the Set-up File button and the drive warning alike, hence the frame3_ call at the end,
// which changes nothing when the warning is not up.
void formmain::Comsetup_Click() {
  auto* editor = kit::form<setupfile>();
  editor->setUserdirLabel(userdir());
  editor->show();
  editor->raise();
  editor->activateWindow();
  frame3_->hide();
}

// Returning false keeps the menu open. The module is asked before anything is unloaded, so a
// refusal leaves the windows loaded.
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
  // Jobs still waiting or printing stay with the print service.
  app::tellJobsLeft();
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

// The getters and setters work on the labels and nothing else. A new value of units, userdir,
// installdir or pagetype reaches the set-up file when holdallbuttons next copies the labels into
// setup_.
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

// Until a centre has been set, the labels hold their captions, such as "horcentre", which are no
// numbers, so the result is false. x and y are written even then, as 0 for a text that does not
// convert.
bool formmain::recordedCentre(double& x, double& y) const {
  bool okx = false, oky = false;
  x = horcentre().toDouble(&okx);
  y = vertcentre().toDouble(&oky);
  return okx && oky;
}

namespace app {
formmain* mainMenu() { return kit::form<formmain>(); }

// Does nothing unless the menu exists and currentprog holds exactly this title, so the text must
// match the module's title in the table. freeallbuttons leaves currentprog set, so the input
// window may be gone and is looked up separately.
void redrawFlangeInput() {
  const formmain* menu = kit::Forms::find<formmain>();
  if (!menu || menu->currentprog() != QLatin1String("Flange design and analysis")) return;
  kit::Form* f = kit::Forms::find(QStringLiteral("Flangeinput1"));
  if (f && kit::hasProcedure(f, "retrieve")) kit::callProcedure(f, "retrieve");
}
}  // namespace app
