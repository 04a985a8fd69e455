// The lcr data file through the window: every field, the unit system and the
// tolerance mode come back; an old file (value 26 = 0) reads as percent; a
// damaged or foreign file is refused and changes nothing.
#include "reducer_window_fixture.h"

#include <QFile>
#include <QMap>

#include "datafiles/record.h"

namespace {

const QStringList kFields = {"titl1", "titl2", "LDoin", "Lwtin", "Sdoin", "Swtin", "LCin", "CAin",
                             "TOLin", "Cwtin", "Pintin", "Pextin", "EHin", "SAin", "SHin", "YSambin",
                             "YStin", "UTSambin", "Efacin", "Poisin", "FAin", "MLin", "MTin"};

class ReducerRecord : public ReducerWindow {
 protected:
  QMap<QString, QString> snap() const {
    QMap<QString, QString> s;
    for (const QString& f : kFields) s[f] = kit::control<QLineEdit>(w, f)->text();
    for (const char* o : {"Opteng", "Optsi", "Optpercent", "Optlentol"}) s[o] = chosen(o) ? "on" : "off";
    s["Filename"] = lbl("Filename");
    s["Label22"] = lbl("Label22");
    return s;
  }
  const datafiles::Record& rec() const { return *datafiles::findRecord(QStringLiteral("lcr")); }
  QString save(const char* name) { return testkit::saveRecordFile(rec(), name); }
};

struct Case {
  const char* name;
  const char* units;
  bool lengthTol;
};

class LcrRoundTrip : public ReducerRecord, public testing::WithParamInterface<Case> {};

TEST_P(LcrRoundTrip, EveryFieldUnitAndToleranceModeComesBack) {
  open("eng");
  choose(GetParam().units);
  r1();
  if (GetParam().lengthTol) choose("Optlentol");
  type("titl1", "Line 60-P-1001");
  type("titl2", "Reducer R-7 \"hot\"");
  const QString path = save("case.lcr");
  auto before = snap();
  before["titl2"] = "Reducer R-7 'hot'";  // a double quote is saved as an apostrophe
  const QByteArray file = testkit::readBytes(path);
  EXPECT_EQ(file.count("\r\n"), 8);
  EXPECT_TRUE(file.endsWith(GetParam().lengthTol ? "1,0,0,0,0,0,0,0,0,0\r\n" : "0,0,0,0,0,0,0,0,0,0\r\n"));
  click("Commclear");
  choose(QString::fromLatin1(GetParam().units) == "Optsi" ? "Opteng" : "Optsi");
  ASSERT_EQ(datafiles::loadRecord(rec(), path), QString());
  auto after = snap();
  EXPECT_EQ(after, before);
  // The reloaded inputs give the same wall.
  click("Commexec");
  // 20 - (3 + 12.5) mm as a length; 20 x 0.875 - 3 mm as a percentage.
  EXPECT_EQ(out("Label16"), GetParam().lengthTol ? "4.500" : "14.500");
}

INSTANTIATE_TEST_SUITE_P(Cases, LcrRoundTrip,
                         testing::Values(Case{"si_percent", "Optsi", false}, Case{"si_length", "Optsi", true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(ReducerRecord, OldFileReadsAsPercent) {
  open("si");
  r1();
  choose("Optlentol");
  const QString path = save("old.lcr");
  QByteArray b = testkit::readBytes(path);
  b.replace("1,0,0,0,0,0,0,0,0,0\r\n", "0,0,0,0,0,0,0,0,0,0\r\n");
  testkit::writeBytes(path, b);
  click("Commclear");
  ASSERT_EQ(datafiles::loadRecord(rec(), path), QString());
  EXPECT_TRUE(chosen("Optpercent"));
  EXPECT_EQ(lbl("Label22"), "%");
  EXPECT_EQ(text("TOLin"), "12.5");
}

TEST_F(ReducerRecord, DamagedOrForeignFileChangesNothing) {
  open("si");
  r1();
  const QString good = save("good.lcr");
  const QByteArray b = testkit::readBytes(good);
  type("LDoin", "999");
  const auto before = snap();
  QByteArray cut = b.left(b.size() / 2);
  QByteArray wrongKind = b;
  wrongKind.replace("#TRUE#", "\"x\"");
  const std::pair<const char*, QByteArray> files[] = {
      {"cut.lcr", cut},
      {"kind.lcr", wrongKind},
      {"foreign.lcr", QByteArray("\"a\",\"b\"\r\n#TRUE#,#FALSE#\r\n1,2,3\r\n")},
      {"empty.lcr", QByteArray()}};
  for (const auto& [name, content] : files) {
    const QString path = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    testkit::writeBytes(path, content);
    EXPECT_NE(datafiles::loadRecord(rec(), path), QString()) << name;
    EXPECT_EQ(snap(), before) << name;
  }
}

}  // namespace
