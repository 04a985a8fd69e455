// The afp data file through the record frame: all 19 texts come back, the
// service option stays as it is, a damaged or foreign file changes nothing,
// Open then Cancel loses nothing.
#include <QFile>

#include "acoustic_window_fixture.h"
#include "datafiles/filemanager.h"
#include "datafiles/record.h"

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
  EXPECT_EQ(lines[7], "0,0,0,0,0,0,0,0,0,0\r");

  press("Command2");
  choose("Optcon");
  ASSERT_EQ(datafiles::loadRecord(record(), path), QString());
  EXPECT_EQ(snap(), before);
  EXPECT_TRUE(w->Optcon->value());  // not in the file: stays as it was
  EXPECT_EQ(lbl("filename"), path);
  EXPECT_FALSE(shown("Comrec"));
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
      {"spare as text", QByteArray(bytes).replace("0,0,0,0,0,0,0,0,0,0", "\"a\",0,0,0,0,0,0,0,0,0")},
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
