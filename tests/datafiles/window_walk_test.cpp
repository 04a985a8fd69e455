// Every window of every module, as a person meets it: each showing control is
// heard by what it shows (a label by its text, a number with what it is and
// its unit, a button or option by its caption, a frame by its own caption, a
// field by a name of its own), a blank label or a line says nothing, a red
// value says it fails, each shown label is under the pointer, no Tab stop lies out of sight, the focus is
// marked on a control that shows and takes it, and each
// caption fits its control without running into another. The windows are walked as they open, after
// a refused Execute, and with saved cases executed so that result labels hold
// values; each module's own window tests run the same checks after their
// worked cases (testkit::expectHeardAndLegible).
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/modulemanifest.h"
#include "datafiles/record.h"
#include "kit/ui/control.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

QString latin1(const char* s) { return QString::fromLatin1(s); }


void expectHeardAndLegible(const char* when) {
  SCOPED_TRACE(when);
  testkit::expectHeardAndLegible();
}

// A label still showing its own control name holds the design's stand-in
// for a result no calculation has written yet.
bool standIn(const QString& finding) {
  const QString name = finding.section(QLatin1Char(' '), 0, 0);
  return finding.startsWith(name + QStringLiteral(" \"") + name + QStringLiteral("\":"));
}

bool opensFromTheMenu(const char* window) {
  for (const app::ModuleSpec& m : app::modules())
    for (const app::ModuleRow& r : m.menuRows)
      if (r.window && QByteArray(r.window) == window) return true;
  return false;
}

// A module's windows load in manifest order and stay until the module is
// done (a companion window takes its data from its module's window); each is
// looked at alone. A window the program opens only to show results stacks
// its alternative frames until a calculation chooses one: as it opens, its
// captions are heard and fit; they are looked at for overlap once executed.
TEST(WindowWalk, EveryWindowAsItOpens) {
  for (const app::ModuleSpec& m : app::modules()) {
    for (const app::WindowFactory& w : m.windows) {
      SCOPED_TRACE(std::string(m.name) + " " + w.name);
      kit::Form* f = kit::Forms::load(latin1(w.name));
      ASSERT_NE(f, nullptr);
      f->show();
      QApplication::processEvents();
      QStringList found = testkit::unheardControls(f) + testkit::clippedFieldTexts(f) +
                          testkit::tabStopsOutOfSight(f) + testkit::focusUnseen(f);
      for (const QString& c : testkit::unreadableCaptions(f))
        if (!standIn(c)) found << c;
      if (opensFromTheMenu(w.name))
        found += testkit::overlappingCaptions(f) + testkit::showingUnseen(f) + testkit::unreachedByPointer(f);
      EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
      f->hide();
    }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// Reads a data file into its module's window, as a user opens it, and
// presses every Execute the window shows.
void openAndExecute(const app::DataFileSpec& d, const QString& path) {
  const datafiles::Record* r = datafiles::findRecord(latin1(d.code));
  ASSERT_NE(r, nullptr);
  kit::Form* f = kit::Forms::load(latin1(d.window));
  ASSERT_NE(f, nullptr);
  f->show();
  ASSERT_EQ(datafiles::loadRecord(*r, path), QString());
  for (QPushButton* b : f->findChildren<QPushButton*>())
    if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Execute")))
      testkit::click(b);
}

// Each module's file as its window saves it when it opens, read back and
// executed: the calculation refuses the empty inputs, and what the windows
// then show (blanks, messages) is heard and fits.
TEST(WindowWalk, EveryModuleRefusingItsEmptyFile) {
  for (const app::ModuleSpec& m : app::modules())
    for (const app::DataFileSpec& d : m.dataFiles) {
      if (!d.registerRecord) continue;
      SCOPED_TRACE(d.code);
      openAndExecute(d, latin1(KARVELL_TEST_DATA) + QStringLiteral("/records/seed.") + latin1(d.code));
      expectHeardAndLegible(d.code);
      kit::Forms::unloadAll();
      testkit::flushDeletes();
    }
}

// Each module's file read from, and saved into, a folder 200 characters
// deep: its window's file-name label shows the file's name whole, the folder
// shortened to fit, the whole path as its tip and as what a screen reader
// hears, once; its report reads the whole path.
TEST(WindowWalk, EveryModuleShowsItsFileFromADeepFolder) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  QString folder = root.path();
  for (int i = 0; folder.size() < 200; ++i) folder += QStringLiteral("/a-folder-of-the-project-%1").arg(i);
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const app::ModuleSpec& m : app::modules())
    for (const app::DataFileSpec& d : m.dataFiles) {
      if (!d.registerRecord) continue;
      SCOPED_TRACE(d.code);
      const QString code = latin1(d.code);
      const QString read = folder + QStringLiteral("/case-with-a-longer-description.") + code;
      const QString saved = folder + QStringLiteral("/saved-again-under-another-name.") + code;
      QFile::remove(read);
      ASSERT_TRUE(QFile::copy(latin1(KARVELL_TEST_DATA) + QStringLiteral("/records/seed.") + code, read));
      const datafiles::Record* r = datafiles::findRecord(code);
      ASSERT_NE(r, nullptr);
      kit::Form* f = kit::Forms::load(latin1(d.window));
      ASSERT_NE(f, nullptr);
      f->show();
      auto* label = kit::control<QLabel>(f, d.fileLabel);
      for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "read");
        if (save) ASSERT_TRUE(datafiles::saveRecord(*r, saved).ok);
        else ASSERT_EQ(datafiles::loadRecord(*r, read), QString());
        QApplication::processEvents();
        // A record that keeps the name of the file read shows it after a save.
        const std::string path = (save && r->labelOnSave ? saved : read).toStdString();
        const QString name = QString::fromStdString(path).section(QLatin1Char('/'), -1);
        EXPECT_TRUE(label->text().endsWith(QLatin1Char('/') + name)) << label->text().toStdString();
        for (const QString& c : testkit::unreadableCaptions(f))
          EXPECT_FALSE(c.startsWith(label->objectName() + QLatin1Char(' '))) << c.toStdString();
        const QString where = f->objectName() + QLatin1Char('/') + label->objectName() + QLatin1Char(' ');
        for (const QString& c : testkit::unheardControls(f)) EXPECT_FALSE(c.startsWith(where)) << c.toStdString();
        EXPECT_EQ(label->toolTip().toStdString(), path);
        EXPECT_EQ(kit::filePathShown(label).toStdString(), path);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), path);
        EXPECT_EQ(a->text(QAccessible::Description).count(name), 0);
      }
      kit::Forms::unloadAll();
      testkit::flushDeletes();
    }
}

// Saved flange cases executed: the results windows each opens, with values.
TEST(WindowWalk, FlangeCasesExecuted) {
  const app::DataFileSpec* flg = app::findDataFile(QStringLiteral("flg"));
  ASSERT_NE(flg, nullptr);
  for (const char* file : {"english_pd5500_rf_pw.flg", "si_asme_rtj.flg", "si_en13445_fullface_comb.flg"}) {
    SCOPED_TRACE(file);
    openAndExecute(*flg, latin1(KARVELL_TEST_DATA) + QLatin1Char('/') + latin1(file));
    expectHeardAndLegible(file);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace
