// A data file's path in a file-name label of fixed width: the file's name
// whole, its folder shortened in the middle; the whole path as the tip, as
// what a screen reader hears (once) and as what reports read back.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>

#include "kit/ui/accessible.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

const QChar kEllipsis(0x2026);

QString deepPath(int folderChars, const QString& name) {
  QString folder = QStringLiteral("/home/engineer");
  for (int i = 0; folder.size() < folderChars; ++i) folder += QStringLiteral("/projects-%1").arg(i);
  return folder.left(folderChars) + QLatin1Char('/') + name;
}

TEST(FittedPath, NameWholeFolderShortenedInItsMiddle) {
  const QFontMetrics fm(QFont(QStringLiteral("Arial"), 8));
  const QString name = QStringLiteral("nps2half-with-a-longer-description.spn");
  struct Case {
    const char* what;
    QString path;
    int width;
  } const cases[] = {
      {"a short path fits whole", QStringLiteral("/tmp/a.spn"), 400},
      {"a 70-character folder", deepPath(70, name), 300},
      {"a 200-character folder", deepPath(200, name), 300},
      {"a folder of one long word", QStringLiteral("/") + QString(150, QLatin1Char('x')) + QStringLiteral("/p.clm"), 120},
      {"room for the name and an ellipsis", deepPath(70, name),
       fm.horizontalAdvance(QString(kEllipsis) + QLatin1Char('/') + name) + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString shown = kit::fittedPath(c.path, fm, c.width);
    EXPECT_LE(fm.horizontalAdvance(shown), c.width) << shown.toStdString();
    const QString fileName = c.path.section(QLatin1Char('/'), -1);
    EXPECT_TRUE(shown.endsWith(QLatin1Char('/') + fileName)) << shown.toStdString();
    if (fm.horizontalAdvance(c.path) <= c.width) {
      EXPECT_EQ(shown, c.path);
    } else {
      // The folder's start and end stay, the middle gives way.
      EXPECT_TRUE(shown.contains(kEllipsis)) << shown.toStdString();
      EXPECT_TRUE(shown.startsWith(kEllipsis) || shown.startsWith(c.path.left(2))) << shown.toStdString();
    }
  }
}

TEST(FittedPath, ANameLongerThanTheLabelKeepsItsStartAndExtension) {
  const QFontMetrics fm(QFont(QStringLiteral("Arial"), 8));
  const QString name = QString(300, QLatin1Char('n')) + QStringLiteral("-end.wtk");
  for (const QString& path : {QStringLiteral("/data/") + name, name}) {
    SCOPED_TRACE(path.left(12).toStdString());
    const QString shown = kit::fittedPath(path, fm, 150);
    EXPECT_LE(fm.horizontalAdvance(shown), 150);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("-end.wtk"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(kEllipsis));
    EXPECT_EQ(shown.startsWith(QString(kEllipsis) + QLatin1Char('/')), path.contains(QLatin1Char('/')))
        << shown.toStdString();
  }
}

// A label of several lines gives a file name, after the folder's last
// slash, the lines under its folder, shortened on the first line; a name wider than those lines takes every
// line after "…/". Broken after a '-' where one falls in the line, the name
// stays whole, never cut in its middle as one line must. A name longer than
// all the lines takes the one-line form.
TEST(FittedPath, ALabelOfSeveralLinesKeepsALongNameWhole) {
  const QFontMetrics fm(QFont(QStringLiteral("Arial"), 8));
  const QString name = QStringLiteral("hp-steam-condensate-drain-line-heavy-wall-b313-rev-b.wtk");
  const int narrow = fm.horizontalAdvance(name) * 3 / 4;  // a line holds three quarters of the name
  const int wide = fm.horizontalAdvance(name) + 10;
  enum Form { Whole, FolderThenName, AllName, OneLine };
  struct Case {
    const char* what;
    QString path;
    int width, lines;
    Form form;
  } const cases[] = {
      {"two lines, the name in one", deepPath(120, name), wide, 2, FolderThenName},
      {"three lines, the name in two", deepPath(120, name), narrow, 3, FolderThenName},
      {"two lines, the name in two", deepPath(120, name), narrow, 2, AllName},
      {"one line", deepPath(120, name), narrow, 1, OneLine},
      {"a short path fits one line", QStringLiteral("/tmp/a.wtk"), narrow, 3, Whole},
      {"a name past the lines", deepPath(60, QString(400, QLatin1Char('n')) + QStringLiteral("-end.wtk")), narrow, 3,
       OneLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString shown = kit::fittedPath(c.path, fm, c.width, c.lines);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    EXPECT_LE(lines.size(), c.lines) << shown.toStdString();
    for (const QString& l : lines) EXPECT_LE(fm.horizontalAdvance(l), c.width) << l.toStdString();
    switch (c.form) {
      case Whole: EXPECT_EQ(shown, c.path); break;
      case OneLine: EXPECT_EQ(shown, kit::fittedPath(c.path, fm, c.width)); break;
      case FolderThenName:
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("/home/"))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(kEllipsis)) << lines[0].toStdString();
        EXPECT_EQ(lines.mid(1).join(QString()), QLatin1Char('/') + name);
        break;
      case AllName: EXPECT_EQ(lines.join(QString()), QString(kEllipsis) + QLatin1Char('/') + name); break;
    }
    // A name over two lines is broken after a hyphen, not inside a word.
    if (c.form != OneLine && lines.size() > 1 && c.width == narrow)
      EXPECT_TRUE(lines[lines.size() - 2].endsWith(QLatin1Char('-'))) << shown.toStdString();
  }
}

// A window with a framed file-name label, as the module windows have.
class FilePathLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::describeValuesToScreenReaders();
    window.resize(500, 100);
    label = new QLabel(QStringLiteral("File name"), &window);
    label->setObjectName(QStringLiteral("filename"));
    label->setFrameShape(QFrame::Box);
    label->setAccessibleDescription(QStringLiteral("File name"));
    label->setGeometry(10, 10, 240, 17);
    window.show();
  }
  QString heard() { return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name); }
  QString described() { return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description); }
  QString reviewed() { return kit::reviewedText(label); }

  QWidget window;
  QLabel* label = nullptr;
};

TEST_F(FilePathLabel, ShowsTheNameWholeAndGivesTheWholePathAsTipNameAndReportText) {
  const QString path = deepPath(70, QStringLiteral("nps2half-with-a-longer-de.spn"));
  kit::showFilePath(label, path);
  EXPECT_TRUE(label->text().endsWith(QStringLiteral("/nps2half-with-a-longer-de.spn"))) << label->text().toStdString();
  EXPECT_TRUE(label->text().contains(kEllipsis));
  EXPECT_TRUE(testkit::unreadableCaptions(&window).isEmpty()) << testkit::unreadableCaptions(&window).join('\n').toStdString();
  EXPECT_EQ(label->toolTip(), path);
  EXPECT_EQ(kit::filePathShown(label), path);
  // Heard once, whole: the name says the path, the description (the tip) does not again.
  EXPECT_EQ(heard(), path);
  EXPECT_EQ(described(), QString());
  // Read line by line, it is what the screen shows.
  EXPECT_EQ(reviewed(), label->text());
}

TEST_F(FilePathLabel, AShortPathShowsWhole) {
  kit::showFilePath(label, QStringLiteral("/tmp/a.clm"));
  EXPECT_EQ(label->text(), QStringLiteral("/tmp/a.clm"));
  EXPECT_EQ(heard(), QStringLiteral("/tmp/a.clm"));
  EXPECT_EQ(label->toolTip(), QStringLiteral("/tmp/a.clm"));
}

TEST_F(FilePathLabel, FollowsTheLabelsWidthAndFont) {
  const QString path = deepPath(120, QStringLiteral("case.plp"));
  kit::showFilePath(label, path);
  const QString narrow = label->text();
  label->resize(480, label->height());
  EXPECT_GT(label->text().size(), narrow.size());
  EXPECT_TRUE(testkit::unreadableCaptions(&window).isEmpty());
  label->setFont(QFont(QStringLiteral("Arial"), 12));
  EXPECT_TRUE(testkit::unreadableCaptions(&window).isEmpty()) << label->text().toStdString();
  EXPECT_TRUE(label->text().endsWith(QStringLiteral("/case.plp")));
  EXPECT_EQ(kit::filePathShown(label), path);
}

TEST_F(FilePathLabel, ACaptionInPlaceOfThePathDropsItsTipAndName) {
  const QString path = deepPath(90, QStringLiteral("case.sho"));
  kit::showFilePath(label, path);
  kit::showFileCaption(label, QStringLiteral("Filename"));
  EXPECT_EQ(label->text(), QStringLiteral("Filename"));
  EXPECT_EQ(label->toolTip(), QString());
  EXPECT_EQ(kit::filePathShown(label), QStringLiteral("Filename"));
  EXPECT_EQ(heard(), QStringLiteral("Filename"));
  // A text the window writes itself is no path either, nor re-fitted on a resize.
  kit::showFilePath(label, path);
  label->setText(QStringLiteral("None"));
  EXPECT_FALSE(kit::showsFilePath(label));
  EXPECT_EQ(kit::filePathShown(label), QStringLiteral("None"));
  label->resize(300, label->height());
  EXPECT_EQ(label->text(), QStringLiteral("None"));
  // An empty path is no path.
  kit::showFilePath(label, QString());
  EXPECT_EQ(label->text(), QString());
  EXPECT_EQ(label->toolTip(), QString());
}

// A line changed since its file was read or saved: the path marked, the
// file's name and the mark whole in the label however long the folder, and
// the mark heard and read back by a report; unmarked, the path alone; a
// caption in its place, or a path shown anew, carries no mark.
TEST_F(FilePathLabel, APathMarkedChangedShowsTheNameAndTheMarkWhole) {
  const QString path = deepPath(90, QStringLiteral("a1.plp"));
  kit::markFileChanged(label, true);  // no path: nothing to mark
  EXPECT_FALSE(kit::fileMarkedChanged(label));
  kit::showFilePath(label, path);
  kit::markFileChanged(label, true);
  EXPECT_TRUE(label->text().endsWith(QStringLiteral("/a1.plp (changed)"))) << label->text().toStdString();
  EXPECT_TRUE(testkit::unreadableCaptions(&window).isEmpty()) << label->text().toStdString();
  EXPECT_EQ(kit::filePathShown(label), path + QStringLiteral(" (changed)"));
  EXPECT_EQ(heard(), path + QStringLiteral(" (changed)"));
  EXPECT_EQ(label->toolTip(), path);
  label->resize(480, label->height());
  EXPECT_TRUE(label->text().endsWith(QStringLiteral(" (changed)"))) << label->text().toStdString();
  kit::markFileChanged(label, false);
  EXPECT_EQ(kit::filePathShown(label), path);
  EXPECT_TRUE(label->text().endsWith(QStringLiteral("/a1.plp"))) << label->text().toStdString();
  kit::markFileChanged(label, true);
  kit::showFilePath(label, path);
  EXPECT_FALSE(kit::fileMarkedChanged(label));
  kit::markFileChanged(label, true);
  kit::showFileCaption(label, QStringLiteral("filename"));
  EXPECT_FALSE(kit::fileMarkedChanged(label));
  EXPECT_EQ(kit::filePathShown(label), QStringLiteral("filename"));
}

// A label of two lines: a long file name whole on its second line after the
// folder's last slash, the folder shortened on its first; a name wider than the label whole over
// both lines after "…/". Read line by line it is heard as it shows, its name
// the whole path.
TEST_F(FilePathLabel, AWrappedLabelOfTwoLinesShowsALongNameWhole) {
  const QString name = QStringLiteral("hp-steam-condensate-drain-line-heavy-wall-b313-rev-b.wtk");
  label->setWordWrap(true);
  const QFontMetrics fm = label->fontMetrics();
  const QString path = deepPath(90, name);
  for (const int width : {fm.horizontalAdvance(name) + 20, fm.horizontalAdvance(name) * 9 / 10}) {
    SCOPED_TRACE(width);
    label->setGeometry(10, 10, width, 2 * fm.lineSpacing() + 4);
    kit::showFilePath(label, path);
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << label->text().toStdString();
    EXPECT_TRUE(lines[0].contains(kEllipsis));
    EXPECT_TRUE(QString(label->text()).remove(QLatin1Char('\n')).endsWith(QLatin1Char('/') + name))
        << label->text().toStdString();
    EXPECT_TRUE(testkit::unreadableCaptions(&window).isEmpty())
        << testkit::unreadableCaptions(&window).join('\n').toStdString();
    EXPECT_EQ(heard(), path);
    EXPECT_EQ(kit::filePathShown(label), path);
    // Read line by line, as it shows.
    EXPECT_EQ(reviewed(), label->text().simplified());
  }
}

TEST_F(FilePathLabel, AWrappedLabelTakesThePathWholeWhereItsLinesHoldIt) {
  label->setWordWrap(true);
  label->setGeometry(10, 10, 240, 40);
  const QString twoLines = deepPath(40, QStringLiteral("trunnion-case.ytr"));
  kit::showFilePath(label, twoLines);
  EXPECT_EQ(label->text(), twoLines);
  const QString tooLong = deepPath(200, QStringLiteral("trunnion-case.ytr"));
  kit::showFilePath(label, tooLong);
  EXPECT_TRUE(label->text().endsWith(QStringLiteral("/trunnion-case.ytr")));
  EXPECT_TRUE(testkit::unreadableCaptions(&window).isEmpty()) << label->text().toStdString();
  EXPECT_EQ(heard(), tooLong);
}

}  // namespace
