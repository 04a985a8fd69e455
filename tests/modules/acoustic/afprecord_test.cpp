// The afp data file through the record frame: all 19 texts and the service
// come back, a file written before the service was held reads Continuous and
// says so, a damaged or foreign file changes nothing, Open then Cancel loses
// nothing.
#include <QFile>
#include <QMessageBox>

#include "acoustic_window_fixture.h"
#include "app/formmain.h"
#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/pageprinter.h"
#include "kit/ui/filelists.h"

namespace {

const char* const kTexts[] = {"P1", "P2", "T1", "T2", "W",  "m",  "kc", "d1", "d2",    "D3",
                              "D4", "D5", "L1", "L2", "L3", "L4", "L5", "titl1", "titl2"};

class AfpFile : public AcousticWindow {
 protected:
  const datafiles::Record& record() const { return *datafiles::findRecord(QStringLiteral("afp")); }
  QMap<QString, QString> snap() const {
    QMap<QString, QString> s;
    for (const char* t : kTexts) s[t] = text(t);
    return s;
  }
};

TEST_F(AfpFile, WrittenAndReadBackRestoresEveryText) {
  open();
  enter(golden());
  enter({{"D4", "250"}, {"L4", "3.5"}, {"D5", "150"}, {"L5", "7"}});
  type("titl1", QStringLiteral("Flare header"));
  type("titl2", QStringLiteral("PSV-101 relief, rev. A"));
  choose("Optnon");
  const auto before = snap();
  const QString path = testkit::tempDir() + QStringLiteral("/case.afp");
  ASSERT_TRUE(datafiles::saveRecord(record(), path).ok);

  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  ASSERT_EQ(lines.size(), 9);  // eight lines, each ending CR LF
  EXPECT_EQ(lines[0], "\"100\",\"5\",\"60\",\"50\"\r");
  EXPECT_EQ(lines[2], "\"200\",\"300\",\"400\"\r");
  EXPECT_EQ(lines[7], "2,0,0,0,0,0,0,0,0,0\r");  // the service: 2 Non-Continuous

  press("Command2");
  choose("Optcon");
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  EXPECT_EQ(snap(), before);
  EXPECT_TRUE(w->Optnon->value());
  EXPECT_FALSE(w->Optcon->value());
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(lbl("filename"), path);
  EXPECT_FALSE(shown("Comrec"));
}

// The inputs that take a sign, the gauge pressures and the temperatures,
// typed either way through the window, the data file and the page: a
// downstream vacuum raises P1 - P2, so the sound power, and thins the gas,
// so the velocity, never lowering either below the case at 0 bar G; a cold
// gas is quieter, as (T1/M)^1.2 gives (hand/downstream.py, "signs"). The
// file keeps each sign and gives the same run; the page prints them.
TEST_F(AfpFile, SignedPressuresAndTemperaturesThroughWindowFileAndPage) {
  const struct {
    const char *p2, *t1, *t2;
    const char *pwl, *mach, *velocityVerdict;
  } cases[] = {
      {"1", "20", "10", "156.51", "0.170", "Fluid velocity limits are complied with."},
      {"0", "20", "10", "158.16", "0.341", "Fluid velocity limits are complied with."},
      {"-0.5", "20", "10", "158.92", "0.681", "Fluid velocity limit EXCEEDED"},
      {"0", "-20", "-30", "157.39", "0.316", "Fluid velocity limits are complied with."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.p2) + " " + c.t1 + " " + c.t2);
    open();
    enter({{"P1", "10"}, {"P2", c.p2}, {"T1", c.t1}, {"T2", c.t2}, {"W", "10"}, {"m", "29"}, {"kc", "1.4"},
           {"d1", "300"}, {"L1", "10"}});
    choose("Optcon");
    const auto run = [&] {
      testkit::resetMessages();
      press("Command1");
      EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().front().text.toStdString();
      EXPECT_EQ(lbl("sspl0"), c.pwl);
      ASSERT_NE(table(), nullptr);
      EXPECT_EQ(cell("ms1"), c.mach);
      EXPECT_EQ(cell("Label14"), c.velocityVerdict);
    };
    run();
    const QString path = testkit::tempDir() + QStringLiteral("/signed.afp");
    ASSERT_TRUE(datafiles::saveRecord(record(), path).ok);
    press("Command2");
    ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
    EXPECT_EQ(text("P2"), c.p2);
    EXPECT_EQ(text("T1"), c.t1);
    EXPECT_EQ(text("T2"), c.t2);
    run();
    press("Command6");
    const QString printed = testkit::pdfText(kit::printer().lastOutput(), true);
    testkit::expectInOrder(printed, {"Upstream", "P1", "10", "Downstream", "P2", c.p2, "Upstream", "T1", c.t1,
                                     "Downstream", "T2", c.t2});
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// A line in continuous service (a blowdown) over its velocity limit, saved;
// the other service chosen, the file read through the file manager and
// executed: the saved run's limit and verdict, on screen and in the report.
class AfpService : public AfpFile {
 protected:
  static Fields blowdown() {
    return {{"P1", "33"}, {"P2", "3"},  {"T1", "40"},  {"T2", "10"},  {"W", "7.254"},   {"m", "18.5"},
            {"kc", "1.28"}, {"d1", "102.26"}, {"L1", "1.5"}, {"d2", "102.26"}, {"L2", "12"}, {"D3", "304.8"},
            {"L3", "90"}};
  }
  Filemanager* fileManager(const char* button) {
    press(button);
    auto* fm = kit::Forms::find<Filemanager>();
    EXPECT_NE(fm, nullptr);
    if (fm) testkit::activate(fm);
    return fm;
  }
  void saveAs(const QString& name) {
    Filemanager* fm = fileManager("Command4");
    ASSERT_NE(fm, nullptr);
    testkit::type(fm->findChild<QLineEdit*>(QStringLiteral("Filenameonly")), name);
    testkit::click(fm->findChild<QPushButton*>(QStringLiteral("Command1")));
    testkit::flushDeletes();
  }
  void read(const QString& file) {
    Filemanager* fm = fileManager("Command3");
    ASSERT_NE(fm, nullptr);
    auto* files = fm->findChild<kit::FileListBox*>(QStringLiteral("File1"));
    int row = -1;
    for (int i = 0; i < files->count(); ++i)
      if (files->item(i)->text() == file) row = i;
    ASSERT_GE(row, 0) << file.toStdString();
    testkit::clickRow(files, row);
    testkit::flushDeletes();
  }
  // The limit and velocity of the section over its limit, and the verdicts.
  QStringList verdict() {
    press("Command1");
    if (!table()) return {QStringLiteral("no results")};
    QStringList v{cell("ml2"), cell("m2"), cell("Label14")};
    press("Command6");
    const QString printed = testkit::pdfText(kit::printer().lastOutput(), false).simplified();
    for (const char* line : {"Service is defined as: Continuous Operation (>12 hours)",
                             "Service is defined as: Intermittent Operation (<12 hours)",
                             "Re-Design required due to excessive fluid velocity", "Fluid velocities are acceptable."})
      if (printed.contains(QString::fromLatin1(line))) v << QString::fromLatin1(line);
    return v;
  }
  void SetUp() override {
    dir = testkit::tempDir();
    app::mainMenu()->setUserdir(dir);
  }
  QString dir;
};

TEST_F(AfpService, ReadBackOverTheOtherServiceGivesTheSavedVerdict) {
  const QStringList continuous{"201.8", "281.0", "Fluid velocity limit EXCEEDED",
                               "Service is defined as: Continuous Operation (>12 hours)",
                               "Re-Design required due to excessive fluid velocity"};
  const QStringList intermittent{"302.7", "281.0", "Fluid velocity limits are complied with.",
                                 "Service is defined as: Intermittent Operation (<12 hours)",
                                 "Fluid velocities are acceptable."};
  const struct {
    const char* saved;
    const char* other;
    const QStringList& want;
  } cases[] = {{"Optcon", "Optnon", continuous}, {"Optnon", "Optcon", intermittent}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    open();
    enter(blowdown());
    choose(c.saved);
    ASSERT_EQ(verdict(), c.want);
    saveAs(QStringLiteral("blowdown"));
    ASSERT_TRUE(QFile::exists(dir + QStringLiteral("/blowdown.afp")));
    choose(c.other);
    type("W", "1");
    read(QStringLiteral("blowdown.afp"));
    EXPECT_TRUE(testkit::messages().empty());
    EXPECT_EQ(text("W"), "7.254");
    EXPECT_TRUE(kit::control<kit::OptionButton>(w, c.saved)->value());
    EXPECT_EQ(verdict(), c.want);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// A file of an earlier version holds 0 where the service now is: it reads
// with the stricter service, Continuous, whatever the window showed, and
// the window says so, naming the file and the service it took. Any other
// number there was not written by the window: refused, nothing changed.
TEST_F(AfpService, FileWithoutTheServiceReadsContinuousAndSaysSoWithPictures) {
  open();
  enter(blowdown());
  choose("Optcon");
  saveAs(QStringLiteral("earlier"));
  const QString path = dir + QStringLiteral("/earlier.afp");
  QByteArray bytes = testkit::readBytes(path);
  ASSERT_TRUE(bytes.endsWith("\r\n1,0,0,0,0,0,0,0,0,0\r\n"));
  bytes.replace("\r\n1,0,0,0,0,0,0,0,0,0\r\n", "\r\n0,0,0,0,0,0,0,0,0,0\r\n");
  testkit::writeBytes(path, bytes);

  choose("Optnon");
  testkit::resetMessages();
  read(QStringLiteral("earlier.afp"));
  ASSERT_EQ(testkit::messages().size(), 1u);
  const kit::MsgRequest& said = testkit::messages().front();
  EXPECT_EQ(said.text.toStdString(),
            QStringLiteral("The file \"%1\" does not hold the service (it was written by an earlier version). It was "
                           "read with the stricter service, \"Continuous ( >12 hours, e.g.  BDV)\". Choose the "
                           "service of the line before Execute.")
                .arg(path)
                .toStdString());
  EXPECT_EQ(said.icon, kit::MsgIcon::Exclamation);
  {
    const auto box = kit::makeMsgBox(said, w);
    box->show();
    testkit::savePng(box.get(), QStringLiteral("afp_file_without_service"));
  }
  EXPECT_TRUE(w->Optcon->value());
  EXPECT_EQ(text("W"), "7.254");
  EXPECT_EQ(kit::Forms::find<Filemanager>(), nullptr);  // said over the module window, the file manager gone

  for (const char* code : {"3", "-1", "1.5"}) {
    SCOPED_TRACE(code);
    testkit::writeBytes(path, QByteArray(bytes).replace("\r\n0,0,0,0,0,0,0,0,0,0\r\n",
                                                        QByteArray("\r\n") + code + ",0,0,0,0,0,0,0,0,0\r\n"));
    choose("Optnon");
    type("W", "5");
    const QString refused = datafiles::loadRecord(record(), path);
    EXPECT_TRUE(refused.contains(QStringLiteral("as the service (line 8), which is written as 0, 1 or 2 only")))
        << refused.toStdString();
    EXPECT_TRUE(w->Optnon->value());
    EXPECT_EQ(text("W"), "5");
  }
}

// Empty fields load empty, replacing the zeros of the reset.
TEST_F(AfpFile, EmptyFieldsLoadEmpty) {
  open();
  type("W", "");
  const QString path = testkit::tempDir() + QStringLiteral("/empty.afp");
  ASSERT_TRUE(datafiles::saveRecord(record(), path).ok);
  type("W", "7");
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  EXPECT_EQ(text("W"), "");
}

TEST_F(AfpFile, DamagedOrForeignFileIsRefusedAndChangesNothing) {
  open();
  enter(golden());
  const QString dir = testkit::tempDir();
  ASSERT_TRUE(datafiles::saveRecord(record(), dir + QStringLiteral("/good.afp")).ok);
  QFile good(dir + QStringLiteral("/good.afp"));
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QByteArray bytes = good.readAll();
  type("W", "75");
  type("titl1", "Kept");
  press("Command1");
  ASSERT_TRUE(shown("Comrec"));
  const auto before = snap();
  const std::pair<const char*, QByteArray> bad[] = {
      {"cut", bytes.left(bytes.size() / 2)},
      {"foreign", QByteArray("\"0\",\"1000\",\"0\"\r\n#TRUE#,#FALSE#\r\n")},
      {"spare as text", QByteArray(bytes).replace("1,0,0,0,0,0,0,0,0,0", "1,\"a\",0,0,0,0,0,0,0,0")},
      {"service as text", QByteArray(bytes).replace("1,0,0,0,0,0,0,0,0,0", "\"1\",0,0,0,0,0,0,0,0,0")},
      {"empty", QByteArray()},
  };
  for (const auto& [name, content] : bad) {
    SCOPED_TRACE(name);
    const QString path = dir + QStringLiteral("/") + QString::fromLatin1(name) + QStringLiteral(".afp");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    EXPECT_FALSE(datafiles::loadRecord(record(), path).isEmpty());
    EXPECT_EQ(snap(), before);
    EXPECT_TRUE(shown("Comrec"));  // the results stand: nothing was touched
  }
}

TEST_F(AfpFile, OpenThenCancelLosesNothing) {
  open();
  enter(golden());
  press("Command3");
  Filemanager* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "afp");
  EXPECT_EQ(fm->mode(), "read");
  kit::Forms::unload(fm);
  EXPECT_EQ(text("P1"), "100");
  EXPECT_EQ(text("L3"), "40");
}

}  // namespace
