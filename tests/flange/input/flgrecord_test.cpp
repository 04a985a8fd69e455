// The flange data file written and read back: every option, cell and caption
// returns, the handlers run in load mode in the file's order, and the window
// ends locked as a loaded case.
#include "flange_fixture.h"

#include <QFile>
#include <QTest>

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/ui/designvalue.h"
#include "kit/ui/filelists.h"
#include "kit/val.h"
#include "printtitles.h"

namespace {

const QStringList kCells = {"Texta", "Textb", "Textc", "Texte", "Textpdo", "Textg0", "Textg1", "Textfd", "Textl",
                            "Texth", "Textt", "Textrf", "Textca", "Textthl", "Textgdi", "Textgdo", "Textg", "Textw",
                            "Textm", "Texty", "Textnb", "Textbd", "Textba", "Textbhd", "Textfc", "Textfh", "textbc",
                            "Textbh", "Textp", "Textmo", "Textfo", "Texttitl1", "Texttitl2", "Texteb", "Textec"};
const QStringList kOptions = {"Opteng", "Optsi", "Optasme", "Optasme2", "Opt5500", "Optcen", "Optwn", "Optso",
                              "Optlap", "Optflatpl", "Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf",
                              "Optponly", "Optpw", "Optcomb"};

struct Snapshot {
  QMap<QString, QString> texts;
  QMap<QString, bool> options;
};

// `asDesigned`: each cell as the design chosen reads it (a cell hidden for it
// as what it has in its place), which is what the file holds of it.
Snapshot snap(Flangeinput1* w, bool asDesigned = false) {
  Snapshot s;
  for (const QString& c : kCells) s.texts[c] = asDesigned ? w->designText(c) : w->cell(c)->text();
  for (const char* l : {"Label11", "Label28", "Label29", "Label30", "Label35", "Label55", "Label9"})
    s.texts[QString::fromLatin1(l)] = w->label(QString::fromLatin1(l))->text();
  for (const QString& o : kOptions) s.options[o] = w->chosen(o);
  s.texts["Checkext"] = QString::number(w->checkBox("Checkext")->value());
  return s;
}

struct RoundTrip {
  const char* name;
  const char* units;
  const char* code;
  const char* facing;
  const char* load;
};

class FlgFile : public FlangeWindow, public testing::WithParamInterface<RoundTrip> {
 protected:
  void fillCase(const RoundTrip& c) {
    open(c.units);
    userWeldNeck(c.facing);
    choose(c.code);
    choose(c.load);
    put("Textmo", "12.5");
    put("Textfo", "-300");
    put("Textca", "0.05");
    put("Texttitl1", "Line 7 header flange");
    put("Texttitl2", "Case \"A\"");
    if (QString::fromLatin1(c.facing) == QLatin1String("Optfullf")) put("Texteb", "30");
    w->setCheck("Checkext", 0);
  }
};

TEST_P(FlgFile, WrittenAndReadBackRestoresTheCase) {
  const RoundTrip& c = GetParam();
  const datafiles::Record* rec = datafiles::findRecord("flg");
  ASSERT_NE(rec, nullptr);
  fillCase(c);
  // A box hidden for the design (the bolt modulus of a narrow face, the
  // cold modulus under PD 5500 and EN 13445-3) comes back as the design
  // has it.
  const Snapshot before = snap(w, true);
  if (QString::fromLatin1(c.facing) != QLatin1String("Optfullf"))
    EXPECT_NE(before.texts.value("Texteb"), w->cell("Texteb")->text()) << "the hidden bolt modulus holds nothing";
  const QString path = testkit::tempDir() + "/case.flg";
  ASSERT_TRUE(datafiles::saveRecord(*rec, path).ok);
  EXPECT_EQ(lbl("filename"), path);

  kit::Forms::unload(w);
  testkit::flushDeletes();
  open(QString::fromLatin1(c.units) == QLatin1String("si") ? "eng" : "si");  // the file decides the units
  testkit::resetMessages();
  ASSERT_EQ(datafiles::loadRecord(*rec, path), QString());
  Snapshot after = snap(w);
  Snapshot want = before;
  want.texts["Texttitl2"] = "Case 'A'";  // a double quote is saved as an apostrophe
  for (auto it = want.texts.cbegin(); it != want.texts.cend(); ++it) {
    // A hidden box comes back holding what the design has (its 0 may be
    // emptied again by the handlers that hide it).
    const QLineEdit* box = w->findChild<QLineEdit*>(it.key());
    if (box && !kit::takesPart(box))
      EXPECT_EQ(kit::Val(after.texts.value(it.key())), kit::Val(it.value())) << it.key().toStdString();
    else
      EXPECT_EQ(after.texts.value(it.key()), it.value()) << it.key().toStdString();
  }
  EXPECT_EQ(after.options, want.options);
  EXPECT_EQ(lbl("filename"), path);
  EXPECT_EQ(lbl("Label13"), "read");
  EXPECT_EQ(w->checkBox("Checklockstd")->value(), 0);
  EXPECT_TRUE(locked("Frame3"));
  EXPECT_TRUE(locked("Optsi"));
  EXPECT_TRUE(locked("Opteng"));
  EXPECT_EQ(locked("Optcen"), QString::fromLatin1(c.units) == QLatin1String("eng"));
  EXPECT_FALSE(locked("Commandexec"));
  EXPECT_TRUE(w->sketch()->shows("plotweldneck"));
  // The facing handlers kept m, y and the defaults as stored.
  EXPECT_FALSE(shown("Textdef"));
}

// The fuzz test's seeds in tests/data are files this writer saves; they stay
// what it writes. KARVELL_WRITE_TEST_DATA=1 writes them afresh.
TEST_P(FlgFile, SeedFileIsWhatTheWriterSaves) {
  const datafiles::Record* rec = datafiles::findRecord("flg");
  fillCase(GetParam());
  const QString path = testkit::tempDir() + "/seed.flg";
  ASSERT_TRUE(datafiles::saveRecord(*rec, path).ok);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  EXPECT_TRUE(testkit::matchesTestData(QString::fromLatin1(GetParam().name) + ".flg", bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlgFile,
    testing::Values(RoundTrip{"english_pd5500_rf_pw", "eng", "Opt5500", "Optrfflat", "Optpw"},
                    RoundTrip{"si_asme_rtj", "si", "Optasme", "Optrtj", "Optponly"},
                    RoundTrip{"si_en13445_fullface_comb", "si", "Optcen", "Optfullf", "Optcomb"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(FlangeWindow, FlgRecordDescribesTheFileOfEightLines) {
  const datafiles::Record* rec = datafiles::findRecord("flg");
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->writtenCount(), 69);
  EXPECT_EQ(rec->lineCount(), 8);
  open("eng");
  EXPECT_TRUE(datafiles::verifyRecord(*rec).isEmpty()) << datafiles::verifyRecord(*rec).join("; ").toStdString();
  // Handlers in the order of the load: the chosen options, then the facing again.
  QStringList handlers;
  for (const auto& s : rec->apply)
    for (const auto& h : s.handlers) handlers << h.second;
  EXPECT_EQ(handlers, (QStringList{"Optsi_Click", "Opteng_Click", "Optasme_Click", "Optasme2_Click", "Opt5500_Click",
                                   "Optcen_Click", "Optwn_Click", "Optso_Click", "Optlap_Click", "Optflatpl_Click",
                                   "Optrfflat_Click", "Optrfsw_Click", "Optrtj_Click", "Optflatf_Click",
                                   "Optfullf_Click", "Optponly_Click", "Optpw_Click", "Optcomb_Click", "retrieve",
                                   "Optrfflat_Click", "Optrfsw_Click", "Optrtj_Click", "Optflatf_Click",
                                   "Optfullf_Click"}));
}

TEST_F(FlangeWindow, FlgSecondFaceDiameterWinsAndEmptyColdModulusReadsZero) {
  const datafiles::Record* rec = datafiles::findRecord("flg");
  open("eng");
  userWeldNeck();
  put("Textec", "");
  const QString path = testkit::tempDir() + "/two.flg";
  ASSERT_TRUE(datafiles::saveRecord(*rec, path).ok);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray bytes = f.readAll();
  f.close();
  // Value 8 (first FD copy) on line 1 becomes 5.5; value 21 stays 6.19.
  QList<QByteArray> lines = bytes.split('\n');
  QList<QByteArray> v = lines[0].split(',');
  v[7] = "\"5.5\"";
  lines[0] = v.join(',');
  bytes = lines.join('\n');
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  ASSERT_EQ(datafiles::loadRecord(*rec, path), QString());
  EXPECT_EQ(text("Textfd"), "6.19");
  EXPECT_EQ(text("Textec"), "0");
}

// An EN 13445-3 file read through the file manager says once that the
// design is similar to PD 5500 (the code's handler runs as its option
// becomes chosen and again in the pass over the chosen options), whichever
// code the window showed; the code chosen again after the read says it again.
TEST_F(FlangeWindow, En13445FileSaysItsCodeNoteOnce) {
  const QString note = QStringLiteral("Flange design to BS EN 13445-3 applied here is similar to PD 5500 section 3.8. ");
  const QString path = testkit::tempDir() + "/en13445.flg";
  QFile::remove(path);
  ASSERT_TRUE(QFile::copy(QStringLiteral(KARVELL_TEST_DATA "/si_en13445_fullface_comb.flg"), path));
  for (const char* before : {"Optasme", "Optcen"}) {
    SCOPED_TRACE(before);
    open("si");
    w->show();
    choose(before);
    testkit::resetMessages();
    testkit::readThroughFileManager(w->button(QStringLiteral("Command4")), path);
    EXPECT_EQ(texts(), std::vector<QString>{note});
    EXPECT_TRUE(chosen("Optcen"));
    EXPECT_EQ(lbl("filename"), path);
    testkit::resetMessages();
    choose("Opt5500");
    choose("Optcen");
    EXPECT_EQ(texts(), std::vector<QString>{note});
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

TEST_F(FlangeWindow, DamagedFlgIsRefusedAndChangesNothing) {
  const datafiles::Record* rec = datafiles::findRecord("flg");
  open("eng");
  userWeldNeck();
  const Snapshot before = snap(w);
  const QString path = testkit::tempDir() + "/bad.flg";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\"9\",\"4\"\r\n#TRUE#,garbage\r\n");
  f.close();
  EXPECT_NE(datafiles::loadRecord(*rec, path), QString());
  EXPECT_EQ(snap(w).texts, before.texts);
  EXPECT_EQ(lbl("Label13"), "");
}

// The window chooses one option of each group. A file choosing two flange
// types or two facings (or two units, codes, load cases) is damaged: opened
// through the file manager it is refused with the file manager's message,
// and the window keeps its case, its options and its mode.
TEST_F(FlangeWindow, FlgChoosingTwoOptionsOfAGroupIsRefusedThroughTheFileManager) {
  const datafiles::Record* rec = datafiles::findRecord("flg");
  const QString dir = testkit::tempDir() + "/twochoices";
  QDir().mkpath(dir);
  app::mainMenu()->setUserdir(dir);
  open("eng");
  userWeldNeck();
  const QString good = dir + "/good.flg";
  ASSERT_TRUE(datafiles::saveRecord(*rec, good).ok);
  QFile f(good);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  f.close();
  QFile::remove(good);
  struct Case {
    int line;  // from 1
    const char* values;
    const char* says;
  };
  const Case cases[] = {
      {6, "#TRUE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#\r", "it chooses 2 flange types at once (line 6)"},
      {6, "#TRUE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#\r", "it chooses 2 facings at once (lines 6 and 7)"},
      {5, "#TRUE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#\r", "it chooses 2 unit systems at once (line 5)"},
      // No unit system: SI numbers would show under inch captions.
      {5, "#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#\r", "it chooses none of the unit systems (line 5)"},
      {6, "#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#\r",
       "it chooses none of the facings (lines 6 and 7)"},
  };
  const Snapshot before = snap(w);
  const QString label13 = lbl("Label13");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    QList<QByteArray> l = lines;
    l[c.line - 1] = c.values;
    const QString bad = dir + "/bad.flg";
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(l.join('\n'));
    out.close();
    testkit::resetMessages();
    openTheOnlyFile();
    ASSERT_EQ(testkit::messages().size(), 1u);
    const QString msg = testkit::messages()[0].text;
    EXPECT_TRUE(msg.startsWith(QStringLiteral("The file \"") + bad + "\" cannot be loaded: ")) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QLatin1String("damaged"))) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QLatin1String("Nothing was changed"))) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QLatin1String(c.says))) << msg.toStdString();
    EXPECT_EQ(snap(w).texts, before.texts);
    EXPECT_EQ(snap(w).options, before.options);
    EXPECT_EQ(lbl("Label13"), label13);
    EXPECT_NE(lbl("filename"), bad);
    if (auto* still = kit::Forms::find<Filemanager>()) kit::Forms::unload(still);
    testkit::flushDeletes();
  }
}

// flg.kinds beside the seeds tells the fuzz test (which has no windows) what
// each value of a .flg is.
TEST_F(FlangeWindow, FlgKindsFileIsTheRecordsLayout) {
  EXPECT_TRUE(testkit::matchesTestData(QStringLiteral("records/flg.kinds"),
                                       testkit::layoutKinds(datafiles::findRecord("flg")->layout())));
}

// A value the window's entry check would refuse, or a check-box value beyond
// the double range, refuses the whole file: the message names the file, the
// line and the value, and the window keeps its case.
TEST_F(FlangeWindow, FlgWithValuesTheCellsCannotHoldIsRefused) {
  const datafiles::Record* rec = datafiles::findRecord("flg");
  open("eng");
  userWeldNeck();
  const QString good = testkit::tempDir() + "/good.flg";
  ASSERT_TRUE(datafiles::saveRecord(*rec, good).ok);
  QFile f(good);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  f.close();
  struct Case {
    int line;      // from 1
    int index;     // value on that line, from 0
    const char* value;
    const char* says;
  };
  // Line 2, value 1 is Texth; line 7, value 5 is the check box Checkext.
  const Case cases[] = {
      {2, 0, "\"abc\"", "on line 2, value 10 is the text \"abc\" where a number in double quotes belongs"},
      {2, 0, "\"nan\"", "on line 2, value 10 is the text \"nan\""},
      {2, 0, "\"1e999\"", "on line 2, value 10 is the text \"1e999\""},
      {7, 4, "1e400", "on line 7, value 54 is the number 1e400 where a check-box value 0, 1 or 2 belongs"},
  };
  const Snapshot before = snap(w);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    QList<QByteArray> l = lines;
    QList<QByteArray> v = l[c.line - 1].split(',');
    v[c.index] = c.value;
    l[c.line - 1] = v.join(',');
    const QString bad = testkit::tempDir() + "/bad.flg";
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(l.join('\n'));
    out.close();
    const QString msg = datafiles::loadRecord(*rec, bad);
    EXPECT_TRUE(msg.contains(bad)) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QLatin1String(c.says))) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QLatin1String("Nothing was changed"))) << msg.toStdString();
    EXPECT_EQ(snap(w).texts, before.texts);
    EXPECT_EQ(snap(w).options, before.options);
  }
}

}  // namespace
