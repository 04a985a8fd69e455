// The en2 data file: a whole joint saved, cleared and read gives every value
// back unchanged, a second cycle included; a damaged or foreign file is
// refused and changes nothing; Read then Cancel loses nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "flange/en1591/en1591.h"
#include "flange/en1591/en1591matdata.h"
#include "kit/ui/controls.h"
#include "tables/standard/flangeb165.h"
#include "tables/standard/stdtablescalc.h"
#include "en1591_fixture.h"
#include "testkit.h"

namespace {

class En1591Record : public testing::Test {
 protected:
  void SetUp() override {
    flangeb165::vars() = {};
    rec = datafiles::findRecord(QStringLiteral("en2"));
    ASSERT_NE(rec, nullptr);
    m = kit::form<EN15912main>();
    m->show();
    body = kit::Forms::find<EN15912body>();
    bolts = kit::Forms::find<EN15912bolts>();
    gasket = kit::Forms::find<EN15912gasket>();
    loads = kit::Forms::find<EN15912loads>();
    setup = kit::Forms::find<EN15912setup>();
    dir = testkit::tempDir();
  }
  static void type(QLineEdit* f, const QString& t) {
    f->window()->show();
    testkit::type(f, t);
  }
  static void pickB165(int klass, const QString& nps) { en1591test::pickB165(klass, nps); }
  QByteArray save(const QString& name) {
    const QString path = dir + "/" + name;
    EXPECT_TRUE(datafiles::saveRecord(*rec, path).ok);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  // A standard ring-joint flange, typed gasket data, bolt + shank, torque
  // wrench, tapered hub and loads.
  void enterJoint() {
    testkit::click(m->Commgasket);
    testkit::click(gasket->Optrtj);
    testkit::click(m->Optstd);
    pickB165(300, QStringLiteral("6"));
    type(body->Texte1, QStringLiteral("7.11"));
    type(body->Textef0, QStringLiteral("207000"));
    type(body->Texttf, QStringLiteral("150"));
    testkit::click(m->Commbolts);
    testkit::click(bolts->Option8);
    testkit::clickRow(bolts->Listboltdata, 7);
    testkit::click(bolts->Option11);
    type(bolts->Textls, QStringLiteral("60"));
    type(bolts->Textroll, QStringLiteral("140"));
    testkit::click(bolts->Command1);
    testkit::click(bolts->Option3);
    testkit::click(m->Commgasket);
    type(gasket->gq0min, QStringLiteral("20"));
    type(gasket->gemod0, QStringLiteral("150000"));
    type(gasket->Texttg, QStringLiteral("100"));
    testkit::click(m->Commloads);
    type(loads->Textp1, QStringLiteral("19.6"));
    type(loads->Textaf1, QStringLiteral("-25"));
    type(loads->bigN, QStringLiteral("20"));
    testkit::click(m->Commsetup);
    testkit::click(setup->Option23);
    type(setup->anglephi, QStringLiteral("3.5"));
    type(setup->Textambt, QStringLiteral("20"));
    type(m->titl1, QStringLiteral("Line 12 flange"));
  }

  const datafiles::Record* rec = nullptr;
  EN15912main* m = nullptr;
  EN15912body* body = nullptr;
  EN15912bolts* bolts = nullptr;
  EN15912gasket* gasket = nullptr;
  EN15912loads* loads = nullptr;
  EN15912setup* setup = nullptr;
  QString dir;
};

TEST_F(En1591Record, SavedJointReadsBackUnchangedCycleAfterCycle) {
  enterJoint();
  const QString eF = body->Textef->text(), lH = body->Textlh->text(), rf = body->Textrf->text(),
                thl = body->thlval->text();
  const QByteArray first = save("joint.en2");
  EXPECT_EQ(first.count("\r\n"), 37);
  EXPECT_TRUE(first.endsWith("60,61,62,63,64,65,66,67,68,69\r\n"));

  for (int cycle = 0; cycle < 2; ++cycle) {
    testkit::click(m->Commclear);
    EXPECT_EQ(body->Textef->text(), "0");
    ASSERT_EQ(datafiles::loadRecord(*rec, dir + "/joint.en2"), QString());
    EXPECT_EQ(body->Textef->text(), eF) << cycle;
    EXPECT_EQ(body->Textlh->text(), lH) << cycle;
    EXPECT_EQ(body->Textrf->text(), rf) << cycle;
    EXPECT_EQ(body->thlval->text(), thl) << cycle;
    EXPECT_EQ(bolts->Textdb0->text(), "20");
    EXPECT_EQ(bolts->Textroll->text(), "140");
    EXPECT_EQ(bolts->Textls->text(), "60");
    EXPECT_EQ(bolts->Label22->text(), "Torque wrench");
    EXPECT_TRUE(setup->Option23->isChecked());
    EXPECT_EQ(gasket->gastype->text(), "RTJ");
    EXPECT_FALSE(gasket->Frame1->isEnabled());
    EXPECT_EQ(gasket->leavedata->text(), "leave");
    EXPECT_EQ(m->currentpanel(), "body");
    EXPECT_EQ(m->filename->text(), dir + "/joint.en2");
    EXPECT_EQ(save("again.en2"), first) << cycle;  // all 114 values as saved
    datafiles::saveRecord(*rec, dir + "/joint.en2");
  }
}

TEST_F(En1591Record, UserDefinedBoltDataComeBack) {
  testkit::click(m->Commbolts);
  testkit::click(bolts->Option9);
  testkit::click(bolts->Option11);
  type(bolts->Textdb0, QStringLiteral("22"));
  type(bolts->Textdbe, QStringLiteral("19.5"));
  type(bolts->Textdbs, QStringLiteral("17"));
  type(bolts->Textroll, QStringLiteral("150"));
  const QByteArray first = save("user.en2");
  testkit::click(m->Commclear);
  ASSERT_EQ(datafiles::loadRecord(*rec, dir + "/user.en2"), QString());
  EXPECT_TRUE(bolts->Option9->isChecked());
  EXPECT_EQ(bolts->Textdb0->text(), "22");
  EXPECT_EQ(bolts->Textdbe->text(), "19.5");
  EXPECT_EQ(bolts->Textdbs->text(), "17");
  EXPECT_EQ(bolts->Textroll->text(), "150");
  EXPECT_EQ(save("user2.en2"), first);
}

// Values taken from the material data window are saved and read back as shown.
TEST_F(En1591Record, MaterialValuesComeBack) {
  testkit::click(m->Commbody);
  testkit::click(body->Commmatdata);
  auto* w = kit::Forms::find<EN1591matdata>();
  ASSERT_NE(w, nullptr);
  auto row = [](const QListWidget* l, const char* start) {
    for (int r = 0; r < l->count(); ++r)
      if (l->item(r)->text().startsWith(QLatin1String(start))) return r;
    return -1;
  };
  testkit::clickRow(w->listflgmat, row(w->listflgmat, "St. Steel A182 S32760 at 300"));
  testkit::clickRow(w->Listboltmat, row(w->Listboltmat, "Carbon Stl. A193 B7 >=2.5in. <=4in.   at 100"));
  testkit::click(w->Command1);
  const QList<QLineEdit*> fields = {body->Textff0, body->Textff1, body->Textef0, body->Textef1,
                                    bolts->Textfb0, bolts->Textfb1, bolts->Texteb0, bolts->Texteb1};
  QStringList before;
  for (auto* f : fields) before << f->text();
  EXPECT_EQ(before, (QStringList{"250.28", "234.42", "196500.228", "181111.157", "158.58", "158.58", "204773.921",
                                 "199533.915"}));
  const QByteArray first = save("materials.en2");
  testkit::click(m->Commclear);
  EXPECT_EQ(body->Textff0->text(), "0");
  ASSERT_EQ(datafiles::loadRecord(*rec, dir + "/materials.en2"), QString());
  QStringList after;
  for (auto* f : fields) after << f->text();
  EXPECT_EQ(after, before);
  EXPECT_EQ(save("materials2.en2"), first);
}

TEST_F(En1591Record, DamagedOrForeignFileChangesNothing) {
  enterJoint();
  const QByteArray before = save("good.en2");
  struct Bad {
    const char* name;
    QByteArray content;
  };
  const Bad bad[] = {
      {"cut.en2", before.left(before.size() / 2)},
      {"foreign.en2", QByteArray("\"a\",\"b\",#TRUE#\r\n1,2,3\r\n")},
      {"booleans.en2", QByteArray(before).replace("#TRUE#", "\"yes\"")},
      {"letters.en2", QByteArray(before).replace("\"7.11\"", "\"abc\"")},
  };
  for (const Bad& b : bad) {
    const QString path = dir + "/" + b.name;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b.content);
    f.close();
    EXPECT_NE(datafiles::loadRecord(*rec, path), QString()) << b.name;
    EXPECT_EQ(save("now.en2"), before) << b.name;
  }
}

TEST_F(En1591Record, ReadThenCancelLosesNothing) {
  type(loads->Textp1, QStringLiteral("12"));
  testkit::click(m->Commread);
  auto* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "en2");
  EXPECT_EQ(fm->mode(), "read");
  fm->close();
  testkit::flushDeletes();
  EXPECT_EQ(loads->Textp1->text(), "12");
  testkit::click(m->Commwrite);
  ASSERT_NE(kit::Forms::find<Filemanager>(), nullptr);
  EXPECT_EQ(kit::Forms::find<Filemanager>()->mode(), "write");
  EXPECT_EQ(loads->Textp1->text(), "12");
}

}  // namespace
