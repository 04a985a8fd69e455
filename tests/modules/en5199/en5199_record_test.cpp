// The enp data file through the record frame: every class, material, axis
// system and field comes back; a cast-iron 1A-or-2 pump resolves by its
// nozzle sizes; results stay clear with Execute enabled; a damaged or
// foreign file is refused and changes nothing.
#include <QMap>

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "en5199_window_fixture.h"

namespace {

const char* const kTexts[] = {"titl1", "titl2", "dps",   "dpd",   "nbs",   "nbd",   "glfxs", "glfys",
                              "glfzs", "glmxs", "glmys", "glmzs", "glfxd", "glfyd", "glfzd", "glmxd",
                              "glmyd", "glmzd", "Ec",    "Eh",    "loadfactor"};
const char* const kOptions[] = {"Optsi",   "Option1", "Option2",   "Option3",  "Option4",   "Option5",
                                "Option6", "Option7", "Optsteel",  "Optiron",  "Optglobal", "Optlocal",
                                "Optshaftx", "Optshaftz"};
const char* const kLabels[] = {"picid", "lblpumptype", "lblpumptypetemp", "lcfxs", "lcfys", "lcmzd"};

class EnpFile : public En5199Window {
 protected:
  const datafiles::Record& record() const { return *datafiles::findRecord(QStringLiteral("enp")); }
  QMap<QString, QString> snap() const {
    QMap<QString, QString> s;
    for (const char* t : kTexts) s[t] = text(t);
    for (const char* o : kOptions) s[o] = chosen(o) ? "1" : "0";
    for (const char* l : kLabels) s[l] = lbl(l);
    return s;
  }
  void expectSame(const QMap<QString, QString>& before) const {
    const auto now = snap();
    for (auto it = before.begin(); it != before.end(); ++it)
      EXPECT_EQ(now.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
  }
  // The saved file `from` with text replaced, written as `name`.
  QString edited(const QString& from, const char* name,
                 std::initializer_list<std::pair<const char*, const char*>> changes) const {
    QByteArray bytes = testkit::readBytes(from);
    for (const auto& [was, now] : changes) bytes.replace(was, now);
    const QString path = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    testkit::writeBytes(path, bytes);
    return path;
  }
  // Saves, clears and picks something else, reads back: the same window.
  void roundTrip(const char* name) {
    const auto before = snap();
    const QString path = testkit::saveRecordFile(record(), name);
    click("Command1");
    choose("Option2");
    ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
    expectSame(before);
    EXPECT_EQ(lbl("filename"), path);
    EXPECT_TRUE(enabled("Comexecute"));
    EXPECT_FALSE(enabled("Commprint"));
    EXPECT_EQ(lbl("allowfxd"), "");
    EXPECT_TRUE(shown("Picfinal"));
  }
};

TEST_F(EnpFile, WritesFortyTwoValuesOnElevenLines) {
  open();
  golden();
  const QByteArray bytes = testkit::readBytes(testkit::saveRecordFile(record(), "golden.enp"));
  EXPECT_EQ(bytes.count("\r\n"), 11);
  EXPECT_TRUE(bytes.endsWith("\"pump1a1b2\",\"1B\",\"200000\",\"186000\",\"\",\"1.0\",0,0,0,0\r\n"));
  EXPECT_TRUE(bytes.startsWith("\"Project Description:\",\"Calculation details:\",#TRUE#\r\n"));
}

TEST_F(EnpFile, EveryClassMaterialAndAxisSystemRoundTrips) {
  struct Case {
    const char *material, *cls, *diagram;
    bool global;
    const char* shaft;
  };
  const Case cases[] = {
      {"Optsteel", "Option1", "pump1a1b2", true, "Optshaftx"}, {"Optiron", "Option1", "pump3", true, "Optshaftz"},
      {"Optiron", "Option1", "pump4a4b", false, nullptr},      {"Optsteel", "Option2", "pump5a5b", true, "Optshaftz"},
      {"Optiron", "Option3", "pump6a6b", false, nullptr},      {"Optsteel", "Option4", "pump11a11b", true, "Optshaftx"},
      {"Optiron", "Option4", "pump13a13b", false, nullptr},    {"Optsteel", "Option5", "pump15a15b", false, nullptr},
      {"Optiron", "Option6", "pump16a16b", true, "Optshaftz"}, {"Optsteel", "Option7", "pump17a17b", false, nullptr},
  };
  open();
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.diagram);
    click("Command1");
    choose(c.material);
    choose(c.cls);
    pick(c.diagram);
    choose(c.global ? "Optglobal" : "Optlocal");
    if (c.shaft) choose(c.shaft);
    if (shown("nbs")) typeAll({{"nbs", "150"}, {"dps", "N110"}});
    typeAll({{"titl1", "Unit 7"}, {"dpd", "N120"}, {"nbd", "100"}, {"Ec", "200000"}, {"Eh", "190000.5"},
             {"loadfactor", "1.2"}, {"glfxd", "-1200"}, {"glmzd", "350.5"}});
    if (shown("nbs")) typeAll({{"glfys", "-"}, {"glmxs", "700"}});
    roundTrip(qPrintable(QStringLiteral("case%1.enp").arg(k++)));
  }
}

TEST_F(EnpFile, CastIronOneAOrTwoResolvesByItsSizes) {
  open();
  select("Optiron", "Option1", "pump1a1b2");
  typeAll({{"nbs", "150"}, {"nbd", "250"}});
  ASSERT_EQ(lbl("lblpumptype"), "2");
  const QString path = testkit::saveRecordFile(record(), "iron.enp");
  // A file of a 1A pump: the stored type is blank, the marker decides.
  const QString oneA =
      edited(path, "onea.enp", {{"\"150\",\"250\"", "\"150\",\"200\""}, {"\"pump1a1b2\",\"2\"", "\"pump1a1b2\",\"\""}});
  click("Command1");
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  EXPECT_EQ(lbl("lblpumptype"), "2");
  EXPECT_EQ(lbl("maxnoz"), "500");
  ASSERT_EQ(datafiles::loadRecord(record(), oneA), QString());
  EXPECT_EQ(lbl("lblpumptype"), "1A");
  EXPECT_EQ(lbl("lblpumptypetemp"), "1Aor2");
  EXPECT_EQ(lbl("maxnoz"), "200");
  typeAll({{"Ec", "200000"}, {"Eh", "200000"}});
  click("Comexecute");
  EXPECT_EQ(lbl("lblpumptypefinal"), "1A");
  EXPECT_EQ(lbl("allowfxs"), "1750.");  // DN 150 end: 5000 x 0.35
}

// A file of a cast-iron 4A pump that still carries the 1A-or-2 marker (an
// earlier confirmation of the 1A/1B/2 drawing left it behind) stays 4A: the
// marker stands only with the 1A/1B/2 drawing, else a DN 250 nozzle would
// make it type 2 with allowables the 4A pump does not have.
TEST_F(EnpFile, StaleOneAOrTwoMarkerDoesNotTurnAnotherPump) {
  open();
  select("Optiron", "Option1", "pump4a4b");
  typeAll({{"nbs", "150"}, {"nbd", "200"}});
  ASSERT_EQ(lbl("lblpumptype"), "4A");
  const QString path = edited(testkit::saveRecordFile(record(), "iron4a.enp"), "stale.enp",
                              {{"\"150\",\"200\"", "\"150\",\"250\""},
                               {"\"\",\"1.0\",0,0,0,0", "\"1Aor2\",\"1.0\",0,0,0,0"}});
  click("Command1");
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  EXPECT_EQ(lbl("picid"), "pump4a4b");
  EXPECT_EQ(lbl("lblpumptype"), "4A");
  EXPECT_EQ(lbl("lblpumptypetemp"), "");
  typeAll({{"Ec", "200000"}, {"Eh", "200000"}});
  click("Comexecute");
  EXPECT_EQ(lbl("Lblnozsize"), "NOZZLE SIZE IS OUTSIDE ALLOWABLE RANGE ");
  EXPECT_EQ(lbl("maxnoz"), "200");
}

// A file saved before a material was chosen: the read says so, carries on
// and leaves Execute enabled; Execute then refuses the pump without a type.
TEST_F(EnpFile, FileWithoutMaterialSaysSoAndExecuteRefuses) {
  open();
  golden();
  const QString path = edited(testkit::saveRecordFile(record(), "nomaterial.enp"), "nomaterial2.enp",
                              {{"#TRUE#,#FALSE#,#TRUE#,#FALSE#\r\n", "#FALSE#,#FALSE#,#TRUE#,#FALSE#\r\n"}});
  click("Command1");
  testkit::resetMessages();
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts()[0], "Material is not defined. Please select cast steel or cast iron.");
  EXPECT_EQ(lbl("lblpumptype"), "");
  EXPECT_TRUE(enabled("Comexecute"));
  click("Comexecute");
  EXPECT_EQ(lbl("Lblnozsize"), "NOZZLE SIZE IS OUTSIDE ALLOWABLE RANGE ");
  EXPECT_EQ(lbl("allowfxs"), "");
  EXPECT_FALSE(enabled("Commprint"));
}

TEST_F(EnpFile, DamagedOrForeignFileIsRefusedAndChangesNothing) {
  open();
  golden();
  const QByteArray bytes = testkit::readBytes(testkit::saveRecordFile(record(), "good.enp"));
  type("glfxs", "1");
  const auto before = snap();
  const std::pair<const char*, QByteArray> bad[] = {
      {"cut", bytes.left(bytes.size() / 2)},
      {"foreign", QByteArray("\"0\",\"1000\",\"0\"\r\n#TRUE#,#FALSE#\r\n")},
      {"load as text", QByteArray(bytes).replace("\"-2500\"", "\"abc\"")},
      {"option as text", QByteArray(bytes).replace("#TRUE#\r\n", "\"x\"\r\n")},
      {"empty", QByteArray()},
  };
  for (const auto& [name, content] : bad) {
    SCOPED_TRACE(name);
    const QString path = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name) + ".enp";
    testkit::writeBytes(path, content);
    EXPECT_FALSE(datafiles::loadRecord(record(), path).isEmpty());
    expectSame(before);
  }
}

TEST_F(EnpFile, OpenResetsTheInputsFirst) {
  open();
  golden();
  click("Command2");
  Filemanager* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "enp");
  EXPECT_EQ(fm->mode(), "read");
  kit::Forms::unload(fm);
  EXPECT_EQ(text("glfxs"), "0");
  EXPECT_EQ(text("loadfactor"), "1.0");
  EXPECT_TRUE(chosen("Option1"));
}

}  // namespace
