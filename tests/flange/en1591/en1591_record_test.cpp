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
#include <string_view>

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "flange/en1591/en1591.h"
#include "flange/en1591/en1591matdata.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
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
    EXPECT_EQ(kit::filePathShown(m->filename), dir + "/joint.en2");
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

// Every one of the 114 values in a file of its own, each a value no clearing
// or handler writes: read, then saved again, the file comes back byte for
// byte. "T"/"F" stand for an option's #TRUE#/#FALSE#, anything else is a
// quoted text; the line breaks are the file's own.
struct WholeFile {
  const char* name;
  std::vector<std::vector<const char*>> lines;  // values 1 to 114, line by line
};

QByteArray fileOf(const WholeFile& w) {
  QByteArray out;
  for (const auto& line : w.lines) {
    QByteArrayList values;
    for (const char* v : line)
      values << (v == std::string_view("T") ? QByteArray("#TRUE#")
                 : v == std::string_view("F") ? QByteArray("#FALSE#")
                                              : '"' + QByteArray(v) + '"');
    if (&line == &w.lines.back()) values << "6" << "7" << "8" << "9";
    out += values.join(',') + "\r\n";
  }
  for (int first = 10; first <= 60; first += 10) {
    QByteArrayList spares;
    for (int n = first; n < first + 10; ++n) spares << QByteArray::number(n);
    out += spares.join(',') + "\r\n";
  }
  return out;
}

TEST_F(En1591Record, EveryValueOfAFileComesBackAsWritten) {
  const WholeFile files[] = {
      // A standard class 600 ring joint from Table 4 (PQR), Std. Metric bolts
      // with shank, torque wrench, tapered hub, cells locked.
      {"standard-rtj",
       {{"Line 7 / joint A", "Job 42 rev B", "168.3", "150.1"},
        {"241.3", "279.4", "22.4", "7.11"},
        {"18.9", "25.4", "20.5", "215.9"},
        {"6.35", "215.9", "51.7", "207000"},
        {"198000", "137.9", "125.7", "1.5"},
        {"0.0000122", "150", "6.35", "7.2"},
        {"100.6", "11.8", "yes"},
        {"20", "17.65", "15", "140"},
        {"60", "8", "0.15", "0.2"},
        {"204000", "199000", "172", "160"},
        {"0.0000115", "140", "F", "F"},
        {"T", "F", "F", "F"},
        {"F", "T", "F", "F"},
        {"T", "245"},
        {"211.1", "11.1", "17.5", "4"},
        {"RTJ", "250", "550", "495"},
        {"200000", "188000", "0.5", "2"},
        {"1", "0.95", "0.9", "0.000016"},
        {"200", "Stainless Steel           ", "4.8", "23"},
        {"5.55", "11.9", "7.9", "T"},
        {"F", "F", "F", "T"},
        {"F", "F", "F", "F"},
        {"F", "T", "F", "T"},
        {"T", "F"},
        {"19.6", "28", "1.5", "-12"},
        {"2.5", "-25", "3", "-30"},
        {"20"},
        {"20", "3.5", "1.333", "40000"},
        {"F", "T", "T", "F"},
        {"B16.5 600     ", "600  #", "6 in. nominal", "192.024"},
        {"T", "F"}}},
      // User geometry, a flat gasket with typed properties and a fixed bGe,
      // user bolt data, stud bolts, uncontrolled bolt-up, manual cells.
      {"user-flat-bge",
       {{"Joint B", "", "114.3", "102.3"},
        {"190.5", "228.6", "19.1", "6.02"},
        {"12.5", "22.3", "18", "157.2"},
        {"2", "157.2", "30.5", "195000"},
        {"180000", "118", "101", "3"},
        {"0.0000166", "250", "2", "6.02"},
        {"92.8", "38", "no"},
        {"16", "14.12", "12", "130"},
        {"0.0", "4", "0.12", "0.18"},
        {"203000", "195000", "150", "140"},
        {"0.0000121", "240", "T", "F"},
        {"F", "F", "F", "F"},
        {"F", "F", "T", "T"},
        {"F", "157"},
        {"110", "165", "3.2", ""},
        {"Type 1", "15", "120", "110"},
        {"1500", "1200", "35", "1.3"},
        {"0.95", "0.85", "0.8", "0.0000012"},
        {"180", "", "1.25", "12.5"},
        {"2.5", "3.5", "4.5", "F"},
        {"T", "F", "F", "F"},
        {"F", "F", "F", "T"},
        {"T", "F", "T", "F"},
        {"F", "F"},
        {"10", "15", "0.5", "4"},
        {"0.75", "6", "1.25", "8"},
        {"12"},
        {"5", "0", "1", "60000"},
        {"T", "F", "F", "T"},
        {"User defined", "0", "0", "0"},
        {"T", "F"}}},
      // A spiral-wound gasket (user properties only) with nothing else chosen.
      {"spiral-wound",
       {{"Joint C", "SW", "0", "0"},
        {"0", "0", "0", "0"},
        {"0", "0", "0", "0"},
        {"0", "0", "0", "0"},
        {"0", "0", "0", "0"},
        {"0", "0", "0", "0"},
        {"0", "0", ""},
        {"0", "0", "0", "0"},
        {"0", "0", "0", "0"},
        {"0", "0", "0", "0"},
        {"0", "0", "F", "F"},
        {"F", "F", "F", "F"},
        {"F", "F", "F", "F"},
        {"F", "0"},
        {"149.4", "209.6", "4.5", ""},
        {"Spiral Wnd", "20", "300", "250"},
        {"8000", "7000", "0", "1.6"},
        {"1", "0.9", "0.8", "0"},
        {"120", "", "0", "0"},
        {"0", "0", "0", "F"},
        {"T", "F", "F", "F"},
        {"F", "F", "F", "F"},
        {"T", "F", "F", "F"},
        {"T", "T"},
        {"0", "0", "0", "0"},
        {"0", "0", "0", "0"},
        {"0"},
        {"0", "0", "0", "50000"},
        {"T", "F", "T", "F"},
        {"None", "0", "0", "0"},
        {"T", "F"}}},
  };
  for (const WholeFile& w : files) {
    int values = 0;
    for (const auto& line : w.lines) values += static_cast<int>(line.size());
    ASSERT_EQ(values, 114) << w.name;
    const QByteArray content = fileOf(w);
    const QString path = dir + "/" + w.name + ".en2";
    // The spares are never examined: other numbers there read the same.
    QByteArray otherSpares = content;
    otherSpares.replace(",6,7,8,9\r\n", ",0,-1,2.5,99\r\n").replace("60,61,62", "0,0,0");
    ASSERT_NE(otherSpares, content);
    testkit::writeBytes(path, otherSpares);
    testkit::click(m->Commclear);
    ASSERT_EQ(datafiles::loadRecord(*rec, path), QString()) << w.name;
    const QByteArray again = save(QStringLiteral("again.en2"));
    EXPECT_EQ(kit::filePathShown(m->filename), path) << w.name;  // a write leaves the name of the file read
    const QList<QByteArray> want = content.split('\n'), got = again.split('\n');
    ASSERT_EQ(got.size(), want.size()) << w.name;
    for (int l = 0; l < want.size(); ++l)
      EXPECT_EQ(got[l].toStdString(), want[l].toStdString()) << w.name << " line " << l + 1;
  }
}

// A spiral-wound joint read while a ring joint is on the gasket panel takes
// the spiral-wound layout: no ring captions over its diameters.
TEST_F(En1591Record, SpiralWoundReadOverARingJointTakesItsLayout) {
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optsw);
  type(gasket->Textdgi, QStringLiteral("149.4"));
  const QByteArray first = save("sw.en2");
  testkit::click(gasket->Optrtj);
  ASSERT_EQ(datafiles::loadRecord(*rec, dir + "/sw.en2"), QString());
  EXPECT_EQ(gasket->findChild<QLabel*>(QStringLiteral("Label12"))->text(), "Inside dia.                    dGi");
  EXPECT_FALSE(gasket->Textr2->isVisibleTo(gasket));
  EXPECT_TRUE(gasket->findChild<QGroupBox*>(QStringLiteral("Frame16"))->isEnabled());
  EXPECT_EQ(gasket->Textdgi->text(), "149.4");
  EXPECT_EQ(save("sw2.en2"), first);
}

// Bolt area and friction below the nut take any text on the panel: a file
// holding such a text reads back with it.
TEST_F(En1591Record, FreeTextOfTheUncheckedBoltFieldsComesBack) {
  testkit::click(m->Commbolts);
  type(bolts->Textmux, QStringLiteral("dry"));
  type(bolts->Textba, QStringLiteral("245 mm2"));
  EXPECT_EQ(bolts->Textmux->text(), "dry");
  const QByteArray first = save("free.en2");
  testkit::click(m->Commclear);
  ASSERT_EQ(datafiles::loadRecord(*rec, dir + "/free.en2"), QString());
  EXPECT_EQ(bolts->Textmux->text(), "dry");
  EXPECT_EQ(bolts->Textba->text(), "245 mm2");
  EXPECT_EQ(save("free2.en2"), first);
}

// A standard flange read back derives from a typed e1 as it did from the pick:
// the same e1 gives the saved cells again, another e1 what a fresh pick gives.
TEST_F(En1591Record, ReadStandardFlangeDerivesAsFromThePick) {
  struct Case {
    bool rtj;
    int klass;
  };
  for (const Case c : {Case{false, 150}, Case{true, 300}, Case{false, 600}, Case{true, 600}}) {
    const QList<QLineEdit*> cells = {body->Texte2, body->Textef, body->Textl,  body->Textlh,
                                     body->Textd0, body->Textrf, body->Textfd, body->pipeod};
    auto snap = [&] {
      QStringList s;
      for (auto* f : cells) s << f->text();
      return s << body->thlval->text();
    };
    auto pick = [&] {
      testkit::click(m->Commgasket);
      testkit::click(c.rtj ? gasket->Optrtj : gasket->Optflat);
      testkit::click(m->Optstd);
      pickB165(c.klass, QStringLiteral("6"));
    };
    pick();
    type(body->Texte1, QStringLiteral("8"));
    const QStringList fresh8 = snap();
    type(body->Texte1, QStringLiteral("7.11"));
    const QStringList saved = snap();
    save("std.en2");
    testkit::click(m->Commclear);
    ASSERT_EQ(datafiles::loadRecord(*rec, dir + "/std.en2"), QString());
    EXPECT_EQ(snap(), saved) << c.klass;
    type(body->Texte1, QStringLiteral("7.11"));
    EXPECT_EQ(snap(), saved) << c.klass << (c.rtj ? " rtj" : " flat");
    type(body->Texte1, QStringLiteral("8"));
    EXPECT_EQ(snap(), fresh8) << c.klass << (c.rtj ? " rtj" : " flat");
    testkit::click(m->Commgasket);
    testkit::click(gasket->Communlock);
    testkit::click(m->Optuser);  // Standard can be chosen afresh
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
