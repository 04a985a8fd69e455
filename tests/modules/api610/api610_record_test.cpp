// The eqp data file through the record frame: every option and field comes
// back in either unit system, a damaged or foreign file changes nothing.
#include <QFile>

#include "api610_window_fixture.h"
#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "drawnstate.h"
#include "kit/twips.h"
#include "printtitles.h"
#include "kit/ui/filelists.h"

namespace {

const char* const kTexts[] = {"fxsuc", "fysuc", "fzsuc", "mxsuc", "mysuc", "mzsuc", "fxdis", "fydis", "fzdis",
                              "mxdis", "mydis", "mzdis", "vecsucx", "vecsucy", "vecsucz", "vecdisx", "vecdisy",
                              "vecdisz", "suciso", "sucdp", "sucnb", "disiso", "disdp", "disnb", "apifac"};
const char* const kOptions[] = {"Optsi", "Opteng", "Option1", "Option2", "Option3", "Option4", "Option5",
                                "Option6", "Option7", "Option8", "Option9", "Option10", "Option11"};

class EqpFile : public PumpWindow {
 protected:
  const datafiles::Record& record() const { return *datafiles::findRecord(QStringLiteral("eqp")); }
  QMap<QString, QString> snap() const {
    QMap<QString, QString> s;
    for (const char* t : kTexts) s[t] = kit::control<QLineEdit>(w, t)->text();
    for (const char* o : kOptions) s[o] = kit::control<kit::OptionButton>(w, o)->isChecked() ? "1" : "0";
    for (QLabel* l : w->transfer) s[l->objectName()] = l->text();
    for (QLabel* l : w->locals) s[l->objectName()] = l->text();
    for (QLabel* l : {w->defsucallws, w->defdisallws, w->titl1tr, w->titl2tr}) s[l->objectName()] = l->text();
    return s;
  }
  void expectSame(const QMap<QString, QString>& before) const {
    const auto now = snap();
    for (auto it = before.begin(); it != before.end(); ++it)
      EXPECT_EQ(now.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
  }
  QString save(const char* name) { return testkit::saveRecordFile(record(), name); }
};

TEST_F(EqpFile, EnglishLocalRoundTrip) {
  open("eng");
  a2();
  type("suciso", "ISO-1");
  type("disdp", "DP 20");
  click("Cmdcalc");
  w->transfer[3]->setText("2000.5");
  auto before = snap();
  before["Option7"] = "1";  // a plane not stored as X comes back as Z
  const QString path = save("a2.eqp");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.endsWith("\r\n0,0,0,0,0,0,0,0,"));
  EXPECT_EQ(bytes.count("\r\n"), 1);
  click("Cmdclear");
  choose("Option3");
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  expectSame(before);
  EXPECT_FALSE(w->Optsi->isEnabled());
  EXPECT_FALSE(w->Opteng->isEnabled());
  EXPECT_EQ(lbl("lblfilename"), path);
  click("Cmdclear");
  EXPECT_TRUE(w->Opteng->isEnabled());
}

// After a file read through the file manager the unit options wait for
// Clear: drawn greyed and heard unavailable, a click on either changes
// nothing; Clear gives them back as they were.
TEST_F(EqpFile, AReadGreysTheUnitOptionsUntilClear) {
  open("eng");
  a2();
  const QString path = save("units.eqp");
  const int siInk = testkit::darkestInk(w->Optsi), engInk = testkit::darkestInk(w->Opteng);
  click("Cmdclear");
  testkit::readThroughFileManager(w->Cmdread, path);
  ASSERT_EQ(kit::control<QLineEdit>(w, "fxsuc")->text(), "900");
  testkit::expectDrawnAndHeard(w->Optsi, false, siInk);
  testkit::expectDrawnAndHeard(w->Opteng, false, engInk);
  QTest::mouseClick(w->Optsi, Qt::LeftButton, {}, QPoint(8, w->Optsi->height() / 2));
  EXPECT_TRUE(w->Opteng->isChecked());
  EXPECT_EQ(kit::control<QLineEdit>(w, "fxsuc")->text(), "900");
  click("Cmdclear");
  testkit::expectDrawnAndHeard(w->Optsi, true, siInk);
  testkit::expectDrawnAndHeard(w->Opteng, true, engInk);
}

TEST_F(EqpFile, SiGlobalRoundTripAndZPlane) {
  open("si");
  choose("Option2");
  choose("Option7");
  choose("Option9");
  type("sucnb", "8");
  type("disnb", "6");
  type("fxsuc", "1200");
  type("vecsucz", "-350");
  type("mzdis", "-80.5");
  type("apifac", "2.5");
  const auto before = snap();
  ASSERT_EQ(before["Option7"], "1");
  ASSERT_EQ(before["Option9"], "1");
  const QString path = save("global.eqp");
  click("Cmdclear");
  choose("Opteng");
  choose("Option11");
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  expectSame(before);
  EXPECT_TRUE(w->Frame1->isEnabled());
  EXPECT_EQ(w->Option9->text(), "-- X");  // side suction, Z plane: the X direction buttons
}

TEST_F(EqpFile, DamagedOrForeignFileIsRefusedAndChangesNothing) {
  open("eng");
  a2();
  const QString good = save("good.eqp");
  QFile g(good);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QByteArray bytes = g.readAll();
  type("fxsuc", "1");
  const auto before = snap();
  const std::pair<const char*, QByteArray> bad[] = {
      {"cut", bytes.left(bytes.size() / 2)},
      {"foreign", QByteArray("\"0\",\"1000\",\"0\"\r\n#TRUE#,#FALSE#\r\n")},
      {"spare as text", QByteArray(bytes).replace("0,0,0,0,0,0,0,0,", "\"a\",0,0,0,0,0,0,0,")},
      {"empty", QByteArray()},
  };
  for (const auto& [name, content] : bad) {
    SCOPED_TRACE(name);
    const QString path = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name) + ".eqp";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    EXPECT_FALSE(datafiles::loadRecord(record(), path).isEmpty());
    expectSame(before);
  }
}

TEST_F(EqpFile, OpenClearsFirst) {
  open("eng");
  a2();
  click("Cmdread");
  Filemanager* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "eqp");
  EXPECT_EQ(fm->mode(), "read");
  kit::Forms::unload(fm);
  EXPECT_EQ(kit::control<QLineEdit>(w, "fxsuc")->text(), "");
  EXPECT_TRUE(w->Option10->isChecked());
}

// A file read while the user-allowables window is open closes it (its OK
// would join the allowables typed for one case to another); Execute opens it
// again for the file's case with the file's units and values, and OK
// evaluates that. Read through the file manager as a user reads it.
TEST_F(EqpFile, ReadWhileUserAllowablesOpenClosesThemUntilExecute) {
  const QString dir = testkit::tempDir();
  app::mainMenu()->setUserdir(dir);
  open("eng");
  executeSizes("Option1", "5", "3.5");
  auto* u = kit::Forms::find<apioutrange>();
  ASSERT_NE(u, nullptr);
  for (int i = 0; i < 16; ++i) testkit::type(u->fields[i], QString::number(1000 + i));
  testkit::click(u->Command1);
  ASSERT_TRUE(outWin() && outWin()->isVisible());
  const QString path = dir + "/userallow.eqp";
  ASSERT_TRUE(datafiles::saveRecord(record(), path).ok);

  // Another case in SI with only the suction size outside the table.
  click("Cmdclear");
  choose("Optsi");
  executeSizes("Option2", "5", "4");
  u = kit::Forms::find<apioutrange>();
  ASSERT_NE(u, nullptr);
  ASSERT_FALSE(u->Frdis->isVisibleTo(u));
  ASSERT_EQ(kit::control<QLabel>(u, "Label7")->text(), "N.");
  testkit::type(u->fields[0], QStringLiteral("77"));

  click("Cmdread");
  auto* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  fm->formActivate();
  auto* files = fm->findChild<kit::FileListBox*>("File1");
  ASSERT_NE(files, nullptr);
  int row = -1;
  for (int i = 0; i < files->count(); ++i)
    if (files->item(i)->text() == "userallow.eqp") row = i;
  ASSERT_GE(row, 0);
  testkit::clickRow(files, row);
  testkit::flushDeletes();
  EXPECT_TRUE(w->Opteng->isChecked());
  EXPECT_EQ(kit::Forms::find<apioutrange>(), nullptr);
  click("Cmdcalc");
  u = kit::Forms::find<apioutrange>();
  ASSERT_TRUE(u && u->isVisible());
  EXPECT_TRUE(u->Frsuc->isVisibleTo(u));
  EXPECT_TRUE(u->Frdis->isVisibleTo(u));
  EXPECT_EQ(u->height(), kit::twipsToPixelsY(5685));
  EXPECT_EQ(kit::control<QLabel>(u, "Label7")->text(), "lbf.");
  EXPECT_EQ(kit::control<QLabel>(u, "Label10")->text(), "lb.ft.");
  for (int i = 0; i < 16; ++i) EXPECT_EQ(u->fields[i]->text(), QString::number(1000 + i)) << i;
  // OK now evaluates the file's case with the file's allowables.
  testkit::click(u->Command1);
  ASSERT_TRUE(outWin() && outWin()->isVisible());
  EXPECT_EQ(out("Label11"), "User Defined Allw. x");
  EXPECT_EQ(out("Label12"), "User Defined Allw. x");
  EXPECT_EQ(out("Label18"), "lbf.");
}

}  // namespace
