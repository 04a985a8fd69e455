// The eqc data file through the record frame: each analysis basis in both
// unit systems comes back control for control; a damaged or foreign file is
// refused and changes nothing.
#include <QFile>

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "datafiles/recordfile.h"
#include "turbines_window_fixture.h"

namespace {

class EqcFile : public TurbineWindow {
 protected:
  const datafiles::Record& record() const { return *datafiles::findRecord(QStringLiteral("eqc")); }
  QMap<QString, QString> snap() const {
    QMap<QString, QString> s;
    for (int k = 1; k <= 4; ++k)
      for (int i = 0; i < 12; ++i) {
        QLineEdit* f = w->nozzleField(k, i);
        s[f->objectName()] = f->text();
      }
    for (kit::OptionButton* o : {w->Optsi, w->Opteng, w->Opt2noz, w->Opt3noz, w->Opt4noz, w->Optshaftx, w->Optshaftz})
      s[o->objectName()] = o->isChecked() ? "1" : "0";
    for (QLabel* l : {w->dcequivtr, w->title1, w->title2, w->source, w->lblnoz, w->Label2}) s[l->objectName()] = l->text();
    s["nemafac"] = w->nemafac->text();
    s["nemafac enabled"] = w->nemafac->isEnabled() ? "1" : "0";
    s["balpt"] = w->balpt->text();
    s["Frame3"] = w->Frame3->isVisibleTo(w) ? "1" : "0";
    return s;
  }
  void expectSame(const QMap<QString, QString>& before) const {
    const auto now = snap();
    for (auto it = before.begin(); it != before.end(); ++it)
      EXPECT_EQ(now.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
  }
  QString save(const char* name) { return testkit::saveRecordFile(record(), name); }
};

TEST_F(EqcFile, EachBasisRoundTripsInBothUnits) {
  struct Case {
    const char* button;
    const char* units;
    const char* other;  // the basis the window is in when the file comes back
  };
  const Case cases[] = {{"Command8", "eng", "Command7"}, {"Command7", "si", "Command8"},
                        {"Command6", "eng", "Command7"}, {"Command7", "eng", "Command6"},
                        {"Command8", "si", "Command6"}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.units);
    open(c.units, c.button);
    n1(QByteArray(c.units) == "si");
    if (w->nemafac->isEnabled()) type("nemafac", "2.5");
    type("balpt", "BP 4400");
    choose("Opt3noz");
    typeAll({{"calcnamenoz3", "Bleed"}, {"dpnoz3", "300"}, {"nbnoz3", "4"}, {"noz3fz", "-12.5"}});
    run("11.5");
    w->title1->setText("Unit 3 turbine");
    const auto before = snap();
    const QString path = save(QStringLiteral("basis%1.eqc").arg(n++).toLatin1().constData());
    const QByteArray bytes = testkit::readBytes(path);
    EXPECT_TRUE(bytes.endsWith("\r\n0,0,0,0,0,0,0,0,"));
    EXPECT_EQ(bytes.count("\r\n"), 2);
    TearDown();
    open(QByteArray(c.units) == "si" ? "eng" : "si", c.other);
    ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
    testkit::activate(app::mainMenu());
    testkit::activate(w);
    expectSame(before);
    EXPECT_FALSE(w->Optsi->isEnabled());
    EXPECT_FALSE(w->Opteng->isEnabled());
    EXPECT_EQ(lbl("filename"), path);
    // The stored user Dc is offered when Execute opens the results.
    click("Cmddcalc");
    ASSERT_NE(outWin(), nullptr);
    EXPECT_EQ(outWin()->dcequiv->text(), "11.5");
    click("Cmdclear");
    EXPECT_TRUE(w->Opteng->isEnabled());
    TearDown();
  }
}

TEST_F(EqcFile, TwoNozzleFileEmptiesNozzles3And4) {
  open("eng");
  n1();
  const QString path = save("two.eqc");
  // Put stray values for nozzle 3 into the file: the count handler empties them.
  QByteArray bytes = testkit::readBytes(path);
  QList<QByteArray> values = bytes.split(',');
  values[24] = "\"Stray\"";
  values[26] = "\"8\"";
  testkit::writeBytes(path, values.join(','));
  click("Cmdclear");
  choose("Opt4noz");
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  EXPECT_EQ(field("calcnamenoz3")->text(), "");
  EXPECT_EQ(field("nbnoz3")->text(), "");
  EXPECT_FALSE(w->Frame3->isVisibleTo(w));
  EXPECT_EQ(lbl("lblnoz"), "2");
}

TEST_F(EqcFile, DamagedOrForeignFileIsRefusedAndChangesNothing) {
  open("eng");
  n1();
  const QString good = save("good.eqc");
  const QByteArray bytes = testkit::readBytes(good);
  type("noz1fx", "1");
  const auto before = snap();
  const std::pair<const char*, QByteArray> bad[] = {
      {"cut", bytes.left(bytes.size() / 2)},
      {"foreign", QByteArray("\"0\",\"1000\",\"0\"\r\n#TRUE#,#FALSE#\r\n")},
      {"letters in a force", QByteArray(bytes).replace("\"-150\"", "\"12a\"")},
      {"empty", QByteArray()},
  };
  for (const auto& [name, content] : bad) {
    SCOPED_TRACE(name);
    const QString path = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name) + ".eqc";
    testkit::writeBytes(path, content);
    EXPECT_FALSE(datafiles::loadRecord(record(), path).isEmpty());
    expectSame(before);
  }
}

TEST_F(EqcFile, OpenAsksForTheFileAndCancelLosesNothing) {
  open("eng");
  n1();
  const auto before = snap();
  click("Command1");
  Filemanager* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "eqc");
  EXPECT_EQ(fm->mode(), "read");
  kit::Forms::unload(fm);
  expectSame(before);
  click("Command2");
  fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->mode(), "write");
}

}  // namespace
