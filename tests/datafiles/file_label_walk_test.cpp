// Every module window's file-name label, as a file read or saved fills it:
// a long file name shows whole (its folder shortened or left out), and the
// label stays clear of the controls beside it.
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "app/modulemanifest.h"
#include "datafiles/record.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

QString latin(const char* s) { return QString::fromLatin1(s); }

// The showing widgets beside the label (its parent's other children) that
// its rectangle covers in part.
QStringList controlsUnder(const QLabel* label) {
  QStringList out;
  const QWidget* parent = label->parentWidget();
  for (const QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != label && w->isVisible() && w->geometry().intersects(label->geometry()))
      out << w->objectName();
  return out;
}

// The module window of a data file shown, with its file-name label.
void showWindow(const app::DataFileSpec& d, kit::Form*& w, QLabel*& label) {
  w = kit::Forms::load(latin(d.window));
  ASSERT_NE(w, nullptr);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  label = w->findChild<QLabel*>(latin(d.fileLabel));
  ASSERT_NE(label, nullptr);
}

TEST(FileNameLabels, ALongFileNameShowsWholeInEveryModuleWindowPictures) {
  const QString folder = QStringLiteral("/home/engineer/projects/unit-12-steam-and-condensate/line-lists");
  for (const app::ModuleSpec& m : app::modules())
    for (const app::DataFileSpec& d : m.dataFiles) {
      SCOPED_TRACE(std::string(d.code) + " " + d.window + "." + d.fileLabel);
      const QString name = QStringLiteral("drain-line-heavy-wall-b313-rev-b-with-long-suffix.") + latin(d.code);
      kit::Form* w = nullptr;
      QLabel* label = nullptr;
      ASSERT_NO_FATAL_FAILURE(showWindow(d, w, label));
      kit::showFilePath(label, folder + QLatin1Char('/') + name);
      const QString shown = label->text();
      EXPECT_TRUE(QString(shown).remove(QLatin1Char('\n')).contains(name)) << shown.toStdString();
      // And the label's box holds what it is given: no line wrapped again
      // below its bottom edge, no line running past its side.
      if (label->wordWrap())
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << shown.toStdString();
      else
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width()) << shown.toStdString();
      EXPECT_TRUE(label->isVisible());
      EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << label->parentWidget()->objectName().toStdString();
      EXPECT_EQ(controlsUnder(label), QStringList());
      // The whole path stays the tip and what a report reads back.
      EXPECT_EQ(kit::filePathShown(label), folder + QLatin1Char('/') + name);
      testkit::savePng(w, QStringLiteral("filelabel-") + latin(d.code));
      kit::Forms::unloadAll();
      testkit::flushDeletes();
    }
}

// One rule for every module: a file's name stands beside a line only while
// the line is the file's. Saved, the label names the file; a box of the
// record typed, it says the line changed (on screen, to a reader, and to a
// page through filePathShown); typed back, the file's again. Before, every
// module kept the name beside a line typed over the file's.
TEST(FileNameLabels, AFileNameIsMarkedChangedOnceABoxOfTheLineIsTyped) {
  for (const app::ModuleSpec& m : app::modules())
    for (const app::DataFileSpec& d : m.dataFiles) {
      SCOPED_TRACE(std::string(d.code) + " " + d.window + "." + d.fileLabel);
      const datafiles::Record* rec = datafiles::findRecord(latin(d.code));
      ASSERT_NE(rec, nullptr);
      kit::Form* w = nullptr;
      QLabel* label = nullptr;
      ASSERT_NO_FATAL_FAILURE(showWindow(d, w, label));
      // A window that opens with a choice still to make (the flange type)
      // made it: the first option of each group.
      for (const datafiles::OptionGroup& g : rec->groups) {
        if (g.chosen != datafiles::Chosen::One || !g.options.front().window.isEmpty()) continue;
        bool any = false;
        for (const datafiles::Target& t : g.options)
          if (auto* o = w->findChild<QAbstractButton*>(t.control)) any = any || o->isChecked();
        if (auto* first = w->findChild<QAbstractButton*>(g.options.front().control); first && !any) {
          first->click();
          if (!first->isChecked()) first->setChecked(true);  // one the window enables later
        }
      }
      // Saved, then read back (a record may keep the name of the file last
      // read on a save): the line is the file's.
      const QString path = testkit::tempDir() + QStringLiteral("/line.") + latin(d.code);
      const datafiles::SaveResult saved = datafiles::saveRecord(*rec, path);
      ASSERT_TRUE(saved.ok) << saved.error.toStdString();
      ASSERT_EQ(datafiles::loadRecord(*rec, path), QString());
      EXPECT_EQ(kit::filePathShown(label), path);
      EXPECT_FALSE(kit::fileMarkedChanged(label));
      // The first box of the record a person can type into (on a panel of
      // the module, the panel shown).
      QLineEdit* box = nullptr;
      for (const datafiles::Statement& s : rec->statements)
        for (const datafiles::Field& f : s.fields) {
          QWidget* on = f.target.window.isEmpty() ? w : kit::Forms::find(f.target.window);
          if (box || f.source != datafiles::Field::Source::Text || !on) continue;
          if (auto* e = on->findChild<QLineEdit*>(f.target.control);
              e && e->isVisibleTo(on) && e->isEnabled() && !e->isReadOnly())
            box = e;
        }
      ASSERT_NE(box, nullptr);
      box->window()->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(box->window()));
      const QString was = box->text();
      box->setFocus();
      QTest::keyClick(box, Qt::Key_End);
      QTest::keyClick(box, Qt::Key_7);
      ASSERT_NE(box->text(), was) << box->objectName().toStdString();
      EXPECT_TRUE(kit::fileMarkedChanged(label)) << box->objectName().toStdString();
      EXPECT_EQ(kit::filePathShown(label), path + QLatin1String(kit::kChangedMark));
      EXPECT_TRUE(label->text().endsWith(QLatin1String(kit::kChangedMark))) << label->text().toStdString();
      QTest::keyClick(box, Qt::Key_Backspace);
      ASSERT_EQ(box->text(), was);
      EXPECT_FALSE(kit::fileMarkedChanged(label));
      EXPECT_EQ(kit::filePathShown(label), path);
      kit::Forms::unloadAll();
      testkit::flushDeletes();
    }
}

}  // namespace
