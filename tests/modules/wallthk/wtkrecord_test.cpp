// The wall thickness data file written and read back through the record
// frame: every case restores its code, geometry, output, Chapter IX options,
// units, cells, size range and titles; a damaged or foreign file is refused
// and changes nothing; Open then Cancel loses nothing.
#include "wallthk_fixture.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMap>

#include "app/formmain.h"
#include "printtitles.h"

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "modules/wallthk/wallthkcaptionscalc.h"

namespace {

const char* const kTexts[] = {"tempin", "presin", "odin", "strin", "efacin", "wfacin", "yfacin",
                              "tolin",  "corin",  "radin", "titl1", "titl2", "Text13"};
const char* const kOptions[] = {"Optsi",   "Opteng",   "Opt311",      "Opt313",  "Opt313chIX", "Opt314",
                                "Opt318",  "Optstr",   "Optell",      "Opt1size", "Optmanysize", "Optplus",
                                "Optminus", "Optsta1", "Optsta1155"};
const char* const kCaptions[] = {"Label57", "Label58", "Label59", "Label60", "Label26", "Label4", "Label14",
                                 "Label20", "Label10"};

struct Snapshot {
  QMap<QString, QString> texts;
  QMap<QString, bool> options;
  QMap<QString, bool> shown;
  bool operator==(const Snapshot&) const = default;
};

struct Case {
  const char* name;
  const char* units;
  std::vector<const char*> options;  // code first
  std::vector<std::pair<const char*, const char*>> cells;
  double first = 0, last = 0;  // size run, NPS of its ends (in.)
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WtkFile : public WallWindow, public testing::WithParamInterface<Case> {
 protected:
  Snapshot snap() const {
    Snapshot s;
    for (const char* t : kTexts) s.texts[t] = text(t);
    for (const char* c : kCaptions) s.texts[c] = lbl(c);
    for (const char* o : kOptions) s.options[o] = chosen(o);
    for (const char* f : {"Frame2", "Frame5", "Frame6", "Frame9", "Frame10", "tempin", "wfacin", "yfacin"})
      s.shown[f] = shown(f);
    return s;
  }
  void enter(const Case& c) {
    WallWindow::enter(c.options, c.cells, c.first, c.last);
    type("titl1", QStringLiteral("Unit 12 steam"));
    type("titl2", QStringLiteral("Header, rev. B"));
    type("Text13", QStringLiteral("A106 Gr. B"));
  }
  const datafiles::Record& record() const { return *datafiles::findRecord(QStringLiteral("wtk")); }
};

TEST_P(WtkFile, WrittenAndReadBackRestoresTheCase) {
  const Case& c = GetParam();
  open(c.units);
  enter(c);
  const Snapshot before = snap();
  const QString path = testkit::tempDir() + QStringLiteral("/case.wtk");
  ASSERT_TRUE(datafiles::saveRecord(record(), path).ok);
  EXPECT_EQ(lbl("filename"), path);

  kit::Forms::unload(w);
  testkit::flushDeletes();
  open(QString::fromLatin1(c.units) == QLatin1String("si") ? "eng" : "si");  // the file decides the units
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  const Snapshot after = snap();
  Snapshot want = before;
  // The reader's own wording of the pipeline codes' diameter row.
  if (chosen("Opt314") || chosen("Opt318")) want.texts["Label4"] = QStringLiteral("Outside Diameter          D");
  for (auto it = want.texts.cbegin(); it != want.texts.cend(); ++it)
    EXPECT_EQ(after.texts.value(it.key()), it.value()) << it.key().toStdString();
  EXPECT_EQ(after.options, before.options);
  EXPECT_EQ(after.shown, before.shown);
  EXPECT_EQ(lbl("filename"), path);
  EXPECT_FALSE(printable());
  // The case computes as it did before it was saved.
  testkit::resetMessages();
  press("Command5");
  EXPECT_TRUE(printable()) << (texts().empty() ? "" : texts().front().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Wallthk, WtkFile,
    testing::Values(
        Case{"B311_Straight_Eng", "eng", {"Opt311"},
             {{"tempin", "400"}, {"presin", "1500"}, {"odin", "6"}, {"strin", "15000"}, {"efacin", "1"},
              {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0.0625"}}},
        // A temperature below 0 keeps its sign in the file and calculates
        // again as it did.
        Case{"B313_Straight_SI_Minus29C", "si", {"Opt313"},
             {{"tempin", "-29"}, {"presin", "40"}, {"odin", "10"}, {"strin", "137.9"}, {"efacin", "0.85"},
              {"wfacin", "1"}, {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "3"}}},
        Case{"B311_Straight_Eng_Minus20F", "eng", {"Opt311"},
             {{"tempin", "-20"}, {"presin", "1500"}, {"odin", "6"}, {"strin", "15000"}, {"efacin", "1"},
              {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0.0625"}}},
        Case{"B313_Elbow_SI", "si", {"Opt313", "Optell"},
             {{"tempin", "200"}, {"presin", "34.474"}, {"odin", "4.5"}, {"strin", "137.895"}, {"efacin", "1"},
              {"wfacin", "0.9"}, {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "1.5875"}, {"radin", "171.45"}}},
        Case{"B313_Run_Eng", "eng", {"Opt313", "Optmanysize"},
             {{"presin", "500"}, {"strin", "20000"}, {"efacin", "1"}, {"wfacin", "1"}, {"yfacin", "0.4"},
              {"tolin", "12.5"}, {"corin", "0.0625"}},
             2, 12},
        Case{"B313_Run_SmallBore_Eng", "eng", {"Opt313", "Optmanysize"},
             {{"presin", "500"}, {"strin", "20000"}, {"efacin", "1"}, {"wfacin", "1"}, {"yfacin", "0.4"},
              {"tolin", "12.5"}, {"corin", "0.0625"}},
             0.125, 1.25},
        Case{"B314_SI", "si", {"Opt314"},
             {{"presin", "68.948"}, {"odin", "12.75"}, {"strin", "358.527"}, {"efacin", "1"}, {"wfacin", "0.6"},
              {"tolin", "12.5"}, {"corin", "1.27"}}},
        Case{"B318_Eng", "eng", {"Opt318"},
             {{"presin", "1000"}, {"odin", "12.75"}, {"strin", "52000"}, {"efacin", "1"}, {"wfacin", "0.72"},
              {"yfacin", "0.9"}, {"tolin", "0"}, {"corin", "0.05"}}},
        Case{"ChIX_Minus_sta1155_Eng", "eng", {"Opt313chIX", "Optminus", "Optsta1155"},
             {{"tempin", "10.75"}, {"presin", "0.05"}, {"odin", "0.02"}, {"strin", "0.0625"}, {"efacin", "12.5"},
              {"wfacin", "10000"}, {"yfacin", "5000"}, {"tolin", "20000"}, {"corin", "14500"}}},
        Case{"ChIX_Plus_sta1_SI", "si", {"Opt313chIX"},
             {{"tempin", "273.1"}, {"presin", "1.0"}, {"odin", "0.5"}, {"strin", "1.5"}, {"efacin", "12.5"},
              {"wfacin", "700"}, {"yfacin", "350"}, {"tolin", "140"}, {"corin", "100"}}}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST_F(WallWindow, TheFileHoldsNineLinesInTheirOrder) {
  open("eng");
  choose("Opt314");
  type("presin", "1000");
  const QString path = testkit::tempDir() + QStringLiteral("/line.wtk");
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord(QStringLiteral("wtk")), path).ok);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  ASSERT_EQ(lines.size(), 10);  // nine lines, each ending CR LF
  EXPECT_EQ(lines[0], "\"0\",\"1000\",\"0\"\r");
  EXPECT_EQ(lines[1], "\"0\",\"0\",\"0.72\"\r");
  EXPECT_EQ(lines[3], "\"0\",#FALSE#,#TRUE#,#FALSE#\r");
  EXPECT_EQ(lines[4], "#TRUE#,#FALSE#,#TRUE#\r");
  EXPECT_EQ(lines[8], "#FALSE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,\"Reference only\",0,0,0\r");
}

// A file of a window with no design code chosen reads its inputs with a
// word naming the missing choice; one with a code reads without a word.
TEST_F(WallWindow, AFileChoosingNoDesignCodeIsReadWithAWord) {
  const datafiles::Record& rec = *datafiles::findRecord(QStringLiteral("wtk"));
  for (const bool withCode : {false, true}) {
    SCOPED_TRACE(withCode);
    open("eng");
    if (withCode) choose("Opt314");
    type("presin", "1000");
    const QString path = testkit::tempDir() + QStringLiteral("/nocode.wtk");
    ASSERT_TRUE(datafiles::saveRecord(rec, path).ok);
    testkit::resetMessages();
    ASSERT_EQ(datafiles::loadRecord(rec, path), QString());
    if (withCode) {
      EXPECT_TRUE(testkit::messages().empty());
    } else {
      ASSERT_EQ(testkit::messages().size(), 1u);
      EXPECT_EQ(testkit::messages()[0].text,
                QStringLiteral("The file \"%1\" chooses no design code: its inputs are read, and show once a code "
                               "is chosen. Choose the code of the line before Execute.")
                    .arg(path));
    }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// Files saved while the size lists held 38 sizes number 0.5 in. as 1 and
// 2 in. as 5: they read back to the sizes they name, and the run goes
// through the sizes added between them. A run that now passes the 18 rows
// says so, as a pick of it does; ends that name no size stay unchosen.
TEST_F(WallWindow, AFileOfTheThirtyEightSizeListsReadsBackToItsSizes) {
  const auto oldFile = [](const char* first, const char* firstIndex, const char* last, const char* lastIndex) {
    return QByteArray("\"0\",\"500\",\"0\"\r\n\"20000\",\"1\",\"1\"\r\n\"0.4\",\"12.5\",\"0.0625\"\r\n"
                      "\"0\",#TRUE#,#FALSE#,#FALSE#\r\n#TRUE#,#FALSE#,#TRUE#\r\n#FALSE#,#FALSE#,#TRUE#\r\n\"") +
           first + "\",\"" + last + "\",\"" + firstIndex + "\"\r\n\"" + lastIndex +
           "\",\"Unit 12 steam\",\"Header\"\r\n#FALSE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,#FALSE#,0,0,0,0\r\n";
  };
  struct C {
    const char* name;
    QByteArray file;
    const char *firstIndex, *lastIndex, *count, *notice;
  };
  const C cases[] = {
      {"2 to 6 in.", oldFile("2in nb.        ", "    5     ", "6in nb.        ", "    9     "), "    9     ",
       "    15    ", "7", nullptr},
      {"0.5 to 1.5 in.", oldFile("0.5in nb.      ", "    1     ", "1.5in nb.      ", "    4     "), "    4     ",
       "    8     ", "5", nullptr},
      {"2 to 32 in.: 20 rows now", oldFile("2in nb.        ", "    5     ", "32in nb.       ", "    22    "),
       "    9     ", "    28    ", "20", wallthk::kRangeTooLarge},
      {"no size chosen", oldFile("min size", "0", "max size", "0"), "0", "0", " ", nullptr},
  };
  const datafiles::Record& rec = *datafiles::findRecord(QStringLiteral("wtk"));
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    open("si");
    const QString path = testkit::tempDir() + QStringLiteral("/old.wtk");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.file);
    f.close();
    testkit::resetMessages();
    ASSERT_EQ(datafiles::loadRecord(rec, path), QString());
    EXPECT_TRUE(chosen("Optmanysize"));
    EXPECT_EQ(lbl("Label59"), c.firstIndex);
    EXPECT_EQ(lbl("Label60"), c.lastIndex);
    EXPECT_EQ(lbl("Label136"), c.count);
    // Written before the material was kept: the window's own text stays.
    EXPECT_EQ(text("Text13"), "Reference only");
    if (c.notice) {
      ASSERT_EQ(texts().size(), 1u);
      EXPECT_EQ(texts()[0], c.notice);
    } else {
      EXPECT_TRUE(texts().empty());
    }
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
  // The first file computes its run: 2, 2-1/2, 3, 3-1/2, 4, 5 and 6 in.
  open("eng");
  const QString path = testkit::tempDir() + QStringLiteral("/old.wtk");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(cases[0].file);
  f.close();
  ASSERT_EQ(datafiles::loadRecord(rec, path), QString());
  EXPECT_EQ(lbl("Label57").trimmed(), "2in nb.");
  EXPECT_EQ(lbl("Label58").trimmed(), "6in nb.");
  testkit::resetMessages();
  press("Command5");
  EXPECT_TRUE(texts().empty());
  const char* const nps[] = {"2", "2.5", "3", "3.5", "4", "5", "6"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(lbl(wallthk::tableRow(k).nps.toLatin1().constData()), nps[k]) << k;
  EXPECT_EQ(lbl("Label36"), "0");
}

// A file cut short or of another kind is refused and the window keeps its case.
TEST_F(WallWindow, DamagedOrForeignFileIsRefusedAndChangesNothing) {
  open("eng");
  choose("Opt313");
  type("presin", "500");
  const datafiles::Record& rec = *datafiles::findRecord(QStringLiteral("wtk"));
  const QString dir = testkit::tempDir();
  ASSERT_TRUE(datafiles::saveRecord(rec, dir + QStringLiteral("/good.wtk")).ok);
  QFile good(dir + QStringLiteral("/good.wtk"));
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QByteArray bytes = good.readAll();
  type("presin", "750");
  type("titl1", "Kept");
  const QString filename = lbl("filename");
  const std::pair<const char*, QByteArray> bad[] = {
      {"cut", bytes.left(bytes.size() / 2)},
      {"foreign", QByteArray("\"Flange\",\"4\",\"150\"\r\n#TRUE#,#FALSE#\r\n")},
      {"option as text", QByteArray(bytes).replace("#TRUE#", "\"yes\"")},
      {"empty", QByteArray()},
  };
  for (const auto& [name, content] : bad) {
    SCOPED_TRACE(name);
    const QString path = dir + QStringLiteral("/") + QString::fromLatin1(name) + QStringLiteral(".wtk");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    EXPECT_FALSE(datafiles::loadRecord(rec, path).isEmpty());
    EXPECT_EQ(text("presin"), "750");
    EXPECT_EQ(text("titl1"), "Kept");
    EXPECT_EQ(lbl("filename"), filename);
    EXPECT_TRUE(chosen("Opt313"));
    EXPECT_TRUE(shown("Frame2"));
  }
}

TEST_F(WallWindow, OpenThenCancelLosesNothing) {
  open("eng");
  choose("Opt313");
  type("presin", "500");
  press("Command9");
  Filemanager* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "wtk");
  EXPECT_EQ(fm->mode(), "read");
  fm->close();
  EXPECT_EQ(text("presin"), "500");
  EXPECT_EQ(lbl("Label26"), " ASME B31.3 (2012) para 304.1.2 ");
  press("Command10");
  fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->mode(), "write");
}

// Save and Open as a user works them: the window's buttons, the name typed
// into the file manager, the file's row clicked.
class WtkThroughWindow : public WallWindow {
 protected:
  void saveAs(const QString& dir, const QString& name) {
    app::mainMenu()->setUserdir(dir);
    press("Command10");
    auto* fm = kit::Forms::find<Filemanager>();
    ASSERT_NE(fm, nullptr);
    testkit::activate(fm);
    testkit::type(kit::control<QLineEdit>(fm, "Filenameonly"), name);
    testkit::click(kit::control<QPushButton>(fm, "Command1"));
    testkit::flushDeletes();
    ASSERT_FALSE(kit::Forms::isLoaded(QStringLiteral("Filemanager")));
  }
  void typeCase() {
    choose("Opt313");
    for (const auto& [c, v] : std::vector<std::pair<const char*, const char*>>{
             {"presin", "40"}, {"odin", "10"}, {"strin", "137.9"}, {"efacin", "0.85"}, {"wfacin", "1"},
             {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "3"}})
      type(c, QString::fromLatin1(v));
  }
};

// The material (printed on the report) goes into the file and comes back
// from it; Clear in between puts "Reference only" back, so the text read is
// the file's.
TEST_F(WtkThroughWindow, TheMaterialIsSavedAndReadBack) {
  open("si");
  typeCase();
  type("Text13", QStringLiteral("A335 P91, seamless"));
  const QString dir = testkit::tempDir();
  saveAs(dir, QStringLiteral("material"));
  press("Command1");
  ASSERT_EQ(text("Text13"), "Reference only");
  testkit::readThroughFileManager(kit::control<QPushButton>(w, "Command9"), dir + QStringLiteral("/material.wtk"));
  EXPECT_EQ(text("Text13"), "A335 P91, seamless");
  EXPECT_EQ(text("tolin"), "12.5");
  testkit::resetMessages();
  press("Command5");
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(lbl("Label138"), "8.681");
}

// A 52-character file name in a folder deeper than the label: the name
// whole on the label's second line after the folder's last slash, the
// folder shortened in its middle on the first; the whole path its tip and what a screen reader hears; the
// label still fits above the input frame.
TEST_F(WtkThroughWindow, ALongFileNameShowsWholeUnderItsShortenedFolder) {
  const QString name = QStringLiteral("site-condensate-drain-line-heavy-wall-b313-rev-b");
  ASSERT_EQ(name.size() + 4, 52);
  QString dir = testkit::tempDir();
  for (const char* f : {"projects", "unit-12-steam-and-condensate", "line-lists", "wall-thickness"})
    dir += QLatin1Char('/') + QString::fromLatin1(f);
  ASSERT_TRUE(QDir().mkpath(dir));
  const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".wtk");
  open("si");
  typeCase();
  for (const bool read : {false, true}) {
    SCOPED_TRACE(read ? "read" : "saved");
    if (read) {
      press("Command1");
      testkit::readThroughFileManager(kit::control<QPushButton>(w, "Command9"), path);
    } else {
      saveAs(dir, name);
    }
    auto* label = kit::control<QLabel>(w, "filename");
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2) << label->text().toStdString();
    EXPECT_TRUE(lines[0].contains(QChar(0x2026))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].startsWith(dir.left(5))) << lines[0].toStdString();
    EXPECT_EQ(lines.mid(1).join(QString()), QLatin1Char('/') + name + QStringLiteral(".wtk"));
    EXPECT_EQ(label->toolTip(), path);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), path);
    for (const QString& c : testkit::unreadableCaptions(w))
      EXPECT_FALSE(c.startsWith(QStringLiteral("filename "))) << c.toStdString();
    EXPECT_LE(label->geometry().bottom(), kit::control<QWidget>(w, "Frame2")->geometry().top());
  }
}

}  // namespace
