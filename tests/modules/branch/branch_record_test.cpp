// The tee data file through the window: every control comes back in both
// codes; an EN file read in English shows the SI-only message, then loads;
// the unit options stay disabled until Clear; a damaged or foreign file is
// refused and changes nothing.
#include "branch_window_fixture.h"

#include <QFile>
#include <QMap>

#include "datafiles/record.h"
#include "kit/ui/filepathlabel.h"

namespace {

const char* const kFields[] = {"dhin", "tnhin", "yhin", "EHin", "SHin",   "tolhin", "dbin", "tnbin",
                               "ybin", "ebin",  "sbin", "tolbin", "pin", "cain",   "betain", "lwbin",
                               "drin", "trin",  "srin", "lwrin", "tdin", "win"};
const char* const kOptions[] = {"Optcen", "Optb313", "Optsi", "Opteng", "opthdrdim",
                                "opthdrpct", "optbrdim", "optbrpct", "Optring", "Optnoring"};

class TeeRecord : public TeeWindow {
 protected:
  QMap<QString, QString> snap() const {
    QMap<QString, QString> s;
    for (const char* f : kFields) s[f] = text(f);
    for (const char* o : kOptions) s[o] = chosen(o) ? "on" : "off";
    s["title1"] = lbl("title1");
    s["title2"] = lbl("title2");
    s["Label20"] = lbl("Label20");
    s["Label35"] = lbl("Label35");
    return s;
  }
  const datafiles::Record& rec() const { return *datafiles::findRecord(QStringLiteral("tee")); }
  QString save(const char* name) { return testkit::saveRecordFile(rec(), name); }
  // The worked EN example without a ring, typed in B31.3 mode.
  void enGolden() {
    typeAll({{"dhin", "219.1"}, {"tnhin", "8.18"}, {"yhin", "1"}, {"SHin", "130"}, {"tolhin", "12.5"},
             {"dbin", "114.3"}, {"tnbin", "6.02"}, {"ybin", "1"}, {"sbin", "130"}, {"tolbin", "12.5"},
             {"pin", "20"}, {"cain", "1"}, {"betain", "90"}, {"lwbin", "6"}, {"tdin", "100"}});
  }
  // The window in EN mode as only a data file puts it: the B31.3 file of the
  // typed EN example, with its code options turned round.
  void loadEn(bool englishFirst = false) {
    enGolden();
    QByteArray b = testkit::readBytes(save("b313.tee"));
    ASSERT_TRUE(b.startsWith("#FALSE#,#TRUE#,"));
    b.replace(0, 15, "#TRUE#,#FALSE#,");
    const QString enPath = testkit::tempDir() + QStringLiteral("/en.tee");
    testkit::writeBytes(enPath, b);
    if (englishFirst) choose("Opteng");
    testkit::resetMessages();
    ASSERT_EQ(datafiles::loadRecord(rec(), enPath), QString());
  }
};

TEST_F(TeeRecord, B313RoundTripWithEveryControl) {
  open("si");
  golden();
  click("Command4");
  choose("opthdrdim");
  type("tolhin", "0.9");
  type("tdin", "120");
  w->title1->setText(QStringLiteral("Line 60-P-1001"));
  const QString path = save("case.tee");
  const auto before = snap();
  const QByteArray file = testkit::readBytes(path);
  EXPECT_EQ(file.count("\r\n"), 2);
  EXPECT_TRUE(file.startsWith("#FALSE#,#TRUE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,"));
  EXPECT_TRUE(file.endsWith("\"1\",0,0,0,0,0,0,0\r\n"));
  click("Cmdclear");
  choose("Opteng");
  ASSERT_EQ(datafiles::loadRecord(rec(), path), QString());
  EXPECT_EQ(snap(), before);
  EXPECT_FALSE(enabled("Optsi"));
  EXPECT_FALSE(enabled("Opteng"));
  // The unit switch of the read clears the window; the file read is still named.
  EXPECT_EQ(kit::filePathShown(w->filename), path);
  click("Cmdclear");
  EXPECT_TRUE(enabled("Optsi"));
  EXPECT_TRUE(enabled("Opteng"));
}

// An EN file (only a file selects the draft) read while English is chosen:
// the SI-only message once, then every value; Execute gives the worked EN
// example; saved again in EN mode it comes back whole.
TEST_F(TeeRecord, EnFileReadInEnglishPictures) {
  open("si");
  loadEn(true);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "CEN calculation runs in SI units only. All existing data will be cleared when 'OK' is pressed.");
  EXPECT_TRUE(chosen("Optcen"));
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_FALSE(enabled("Frame1"));
  EXPECT_EQ(lbl("Label35"), "TEE Ref. CEN prEN IPMA -6/97 (DRAFT)");
  EXPECT_EQ(lbl("Label2"), "Outside Dia.                  D:");
  EXPECT_FALSE(shown("EHin"));
  EXPECT_TRUE(shown("ybin"));
  EXPECT_FALSE(shown("Label29"));
  EXPECT_EQ(text("dhin"), "219.1");
  EXPECT_EQ(text("yhin"), "1");
  click("Cmdcalc");
  ASSERT_EQ(texts().size(), 1u);
  ASSERT_NE(kit::Forms::find<centout>(), nullptr);
  const std::pair<const char*, const char*> want[] = {
      {"thcalcmin", " 1.67"}, {"ls", " 36.21"}, {"effring", " 186.72"}, {"aps", " 19631.2"},
      {"calcs", " 57525.1"}, {"pcaps", " 39262.3"}, {"calcb", " 28502.4"}, {"pcapb", " 4583.7"},
      {"usifo", " 4.948"}, {"pallw", "N / A."}, {"Label31", "Reinforcement design is acceptable."}};
  for (const auto& [l, t] : want) EXPECT_EQ(cen(l), t) << l;
  EXPECT_EQ(lbl("Label45"), " 186.72");
  EXPECT_TRUE(enabled("Cmdprint"));
  const QStringList cut = testkit::cutOffLabels(kit::Forms::find<centout>());
  EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char(',')).toStdString();
  testkit::savePng(kit::Forms::find<centout>(), QStringLiteral("centout_golden"));
  testkit::savePng(w, QStringLiteral("teedesign_en"));

  const QString again = save("again.tee");
  const auto before = snap();
  ASSERT_EQ(datafiles::loadRecord(rec(), again), QString());
  EXPECT_EQ(snap(), before);
  // Back to B31.3: the units frame is selectable again, SI stays.
  w->Optb313->setValue(true);
  EXPECT_TRUE(enabled("Frame1"));
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_EQ(text("EHin"), "0");
}

// A file that stores the draft together with English units (no window
// writes one) is read in SI: the draft runs in SI only.
TEST_F(TeeRecord, EnFileWithEnglishUnitsReadsInSi) {
  open("eng");
  enGolden();
  QByteArray b = testkit::readBytes(save("eng.tee"));
  ASSERT_TRUE(b.startsWith("#FALSE#,#TRUE#,#FALSE#,#TRUE#,"));
  b.replace(0, 15, "#TRUE#,#FALSE#,");
  const QString path = testkit::tempDir() + QStringLiteral("/en_eng.tee");
  testkit::writeBytes(path, b);
  ASSERT_EQ(datafiles::loadRecord(rec(), path), QString());
  EXPECT_TRUE(chosen("Optcen"));
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_EQ(lbl("Label15"), "mm.");
  EXPECT_EQ(text("dhin"), "219.1");
  click("Cmdcalc");
  EXPECT_EQ(cen("effring"), " 186.72");
}

// An EN stop: the fatal pair in red on centout, the stop in the summary,
// Print disabled, the later frames hidden.
TEST_F(TeeRecord, EnStopThroughTheWindow) {
  open("si");
  loadEn();
  click("Cmdcalc");
  ASSERT_EQ(lbl("Label45"), " 186.72");
  type("pin", "1300");
  click("Cmdcalc");
  // Nothing of the earlier run stays after the stop.
  EXPECT_EQ(lbl("Label42"), "");
  EXPECT_EQ(lbl("Label45"), "");
  EXPECT_EQ(cen("ls"), "");
  EXPECT_EQ(cen("effring"), "");
  ASSERT_NE(kit::Forms::find<centout>(), nullptr);
  EXPECT_EQ(cen("Label1"), "Fatal error detected - calculation stopped.");
  EXPECT_EQ(cen("Label20"), "Pressure exceeds f.z: required wall cannot be calculated.");
  EXPECT_EQ(cen("thcalcmin"), "");
  EXPECT_EQ(lbl("Label47"), "Pressure exceeds f.z: required wall cannot be calculated.");
  EXPECT_EQ(lbl("Label49"), "Fatal error detected - calculation stopped.");
  EXPECT_FALSE(enabled("Cmdprint"));
  auto* out = kit::Forms::find<centout>();
  EXPECT_TRUE(kit::control<QWidget>(out, "Frame1")->isVisibleTo(out));
  EXPECT_FALSE(kit::control<QWidget>(out, "Frame2")->isVisibleTo(out));
  // A ring whose stress does not exceed p/2 stops before its sizing divides by it.
  type("pin", "20");
  choose("Optring");
  typeAll({{"drin", "200"}, {"trin", "5"}, {"lwrin", "4"}, {"srin", "1"}});
  click("Cmdcalc");
  EXPECT_EQ(cen("Label20"), "Ring allowable stress fpl must exceed P/2.");
  EXPECT_FALSE(enabled("Cmdprint"));
}

TEST_F(TeeRecord, DamagedOrForeignFileChangesNothing) {
  open("si");
  golden();
  const QString good = save("good.tee");
  const QByteArray b = testkit::readBytes(good);
  type("dhin", "999");
  const auto before = snap();
  QByteArray wrongKind = b;
  wrongKind.replace("#TRUE#", "\"x\"");
  QByteArray letters = b;
  letters.replace("\"219.1\"", "\"abc\"");
  const std::pair<const char*, QByteArray> files[] = {
      {"cut.tee", b.left(b.size() / 2)},
      {"kind.tee", wrongKind},
      {"letters.tee", letters},
      {"foreign.tee", QByteArray("\"a\",\"b\"\r\n#TRUE#,#FALSE#\r\n1,2,3\r\n")},
      {"empty.tee", QByteArray()}};
  for (const auto& [name, content] : files) {
    const QString path = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    testkit::writeBytes(path, content);
    EXPECT_NE(datafiles::loadRecord(rec(), path), QString()) << name;
    EXPECT_EQ(snap(), before) << name;
  }
}

}  // namespace
