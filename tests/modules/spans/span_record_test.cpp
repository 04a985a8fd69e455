// The spn data file through the window: 100 values on 26 lines for either
// kind; the kind chooses its handler; a stored diameter beats the table; a
// file saved before a kind was chosen loads with neither; a damaged or
// foreign file is refused and changes nothing.
#include <QFile>
#include <QMap>

#include "datafiles/record.h"
#include "span_window_fixture.h"

namespace {

class SpanRecord : public SpanWindow {
 protected:
  QMap<QString, QString> snap() const {
    QMap<QString, QString> s;
    for (QLineEdit* f : w->findChildren<QLineEdit*>()) s[f->objectName()] = f->text();
    for (const char* o : {"Opteng", "Optsi", "Optsim", "Optkel", "Optfix", "Option1", "Option2"})
      s[o] = chosen(o) ? "on" : "off";
    for (const char* n : {"Frame2", "Frame5", "Frame7", "slope", "deflin"}) s[QString("shown ") + n] = shown(n) ? "y" : "n";
    s["calctype"] = lbl("calctype");
    s["Label27"] = lbl("Label27");
    return s;
  }
  const datafiles::Record& rec() const { return *datafiles::findRecord(QStringLiteral("spn")); }
  QString save(const char* name) { return testkit::saveRecordFile(rec(), name); }
};

TEST_F(SpanRecord, SpanChartRoundTrip) {
  open("si");
  click("Command2");
  common();
  click("Command1");          // twenty rows
  type("Din4", "48.3");       // a diameter typed over the table's 48.26
  typeAll({{"pipspec", "A1"}, {"pipename", "CS pipe"}, {"insulname", "Rockwool"}, {"cladname", "Al"},
           {"titl1", "Unit 12"}});
  choose("Optfix");
  const QString path = save("chart.spn");
  const auto before = snap();
  const QByteArray file = testkit::readBytes(path);
  EXPECT_EQ(file.count("\r\n"), 26);
  EXPECT_TRUE(file.contains("\"spanchart\""));
  EXPECT_TRUE(file.endsWith("0,0,0,0,0,0,0,0,0,0\r\n"));
  choose("Opteng");  // a different unit system: the file replaces what it converted
  ASSERT_EQ(datafiles::loadRecord(rec(), path), QString());
  auto after = snap();
  EXPECT_EQ(after, before);
  EXPECT_EQ(text("Din4"), "48.3");
  EXPECT_TRUE(chosen("Optfix"));
  EXPECT_FALSE(enabled("Frame4"));
  EXPECT_TRUE(enabled("Frame3"));
}

// A file saved before the rows took their B36.10M sizes holds NPS 2.5 with
// 63.5 mm (spans 7 % short): read, it keeps its diameter and says, once the
// file manager has gone, that the diameter is not the size's (2.875 in.,
// 73.025 mm). Rows holding their sizes' diameters read without a word.
TEST_F(SpanRecord, ADiameterOtherThanItsSizesIsToldOnReading) {
  open("si");
  click("Command2");
  common();
  typeAll({{"Pin1", "2.5"}, {"Tin1", "5.156"}, {"Pin2", "6"}, {"Tin2", "7.11"}});
  type("Din1", "63.5");
  const QString old = save("old.spn");
  type("Din1", "73.025");
  const QString current = save("current.spn");
  for (const auto& [path, told] :
       {std::pair{old, "Row 1: Pipe OD 63.5 mm is not the outside diameter of Nom. Pipe 2.5, 73.025 mm (ASME "
                       "B36.10M): the chart takes 63.5 mm."},
        std::pair{current, ""}}) {
    SCOPED_TRACE(path.toStdString());
    choose("Opteng");  // the file replaces what the switch converted
    testkit::resetMessages();
    ASSERT_EQ(datafiles::loadRecord(rec(), path), QString());
    if (*told) {
      ASSERT_EQ(texts().size(), 1u);
      EXPECT_EQ(texts()[0].toStdString(), told);
      EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Exclamation);
      EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
      EXPECT_EQ(text("Din1"), "63.5");
    } else {
      EXPECT_TRUE(texts().empty()) << texts()[0].toStdString();
    }
  }
}

TEST_F(SpanRecord, SlopingLineRoundTrip) {
  for (const char* question : {"Option1", "Option2"}) {
    open("eng");
    click("Command3");
    commonEnglish();
    choose(question);
    typeAll({{"slpdo", "6.625"}, {"slwt", "0.28"}});
    if (QString(question) == "Option2") type("slope", "0.5");
    const QString path = save("slope.spn");
    const auto before = snap();
    click("Clear");
    choose("Optsi");
    click("Command2");
    ASSERT_EQ(datafiles::loadRecord(rec(), path), QString());
    EXPECT_EQ(snap(), before) << question;
    EXPECT_FALSE(chosen("Optsim") || chosen("Optkel") || chosen("Optfix"));
    EXPECT_EQ(shown("slope"), QString(question) == "Option2");
    TearDown();
  }
}

TEST_F(SpanRecord, KindNotChosenLoadsWithNeither) {
  open("si");
  type("titl2", "not yet");
  const QString path = save("fresh.spn");
  EXPECT_TRUE(testkit::readBytes(path).contains("\"calctype\""));
  click("Clear");
  ASSERT_EQ(datafiles::loadRecord(rec(), path), QString());
  EXPECT_EQ(lbl("calctype"), "calctype");
  EXPECT_FALSE(shown("Frame2"));
  EXPECT_FALSE(shown("Frame5"));
  EXPECT_EQ(text("titl2"), "not yet");
}

TEST_F(SpanRecord, DamagedOrForeignFileRefused) {
  open("si");
  click("Command2");
  common();
  typeAll({{"Din1", "168.3"}, {"Tin1", "7.11"}});
  const QString good = save("good.spn");
  const QByteArray b = testkit::readBytes(good);
  const QString cut = testkit::tempDir() + "/cut.spn";
  testkit::writeBytes(cut, b.left(b.size() / 2));
  const QString foreign = testkit::tempDir() + "/foreign.spn";
  testkit::writeBytes(foreign, "\"Opteng\",#TRUE#\r\n1,2,3\r\n");
  type("corin", "2");
  const auto before = snap();
  for (const QString& p : {cut, foreign}) {
    EXPECT_NE(datafiles::loadRecord(rec(), p), QString()) << p.toStdString();
    EXPECT_EQ(snap(), before) << p.toStdString();
  }
}

}  // namespace
