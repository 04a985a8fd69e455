// Every module window's file-name label, as a file read or saved fills it:
// a long file name shows whole (its folder shortened or left out), and the
// label stays clear of the controls beside it.
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "app/modulemanifest.h"
#include "kit/ui/filepathlabel.h"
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

TEST(FileNameLabels, ALongFileNameShowsWholeInEveryModuleWindowPictures) {
  const QString folder = QStringLiteral("/home/engineer/projects/unit-12-steam-and-condensate/line-lists");
  for (const app::ModuleSpec& m : app::modules())
    for (const app::DataFileSpec& d : m.dataFiles) {
      SCOPED_TRACE(std::string(d.code) + " " + d.window + "." + d.fileLabel);
      const QString name = QStringLiteral("drain-line-heavy-wall-b313-rev-b-with-long-suffix.") + latin(d.code);
      kit::Form* w = kit::Forms::load(latin(d.window));
      ASSERT_NE(w, nullptr);
      w->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
      auto* label = w->findChild<QLabel*>(latin(d.fileLabel));
      ASSERT_NE(label, nullptr);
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

}  // namespace
