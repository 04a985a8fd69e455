#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "datafiles/modulecodes.h"
#include "datafiles/record.h"
#include "testkit.h"
#include "testmodule.h"
#include "kit/ui/filepathlabel.h"

namespace {

QByteArray readBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& b) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(b);
}

// What the filled test module writes: every kind of value, a text with a
// comma, an empty text, a Windows-1252 dash (0x96), a check box, a hidden
// frame, a window variable, a pressed state, a spare, and an open last line.
const QByteArray kFilled =
    "\"12.50\",\"\",\"Flange, class 150 \x96 std\"\r\n"
    "#FALSE#,#TRUE#,1\r\n"
    "#FALSE#,0.125,#FALSE#,0,";

class RecordTest : public testing::Test {
 protected:
  void SetUp() override {
    testmodule::install();
    m = kit::form<Testmodule>();
    dir = testkit::tempDir();
  }
  const datafiles::Record& rec() const { return *datafiles::findRecord(QStringLiteral("tst")); }
  QString path(const char* name) const { return dir + QLatin1Char('/') + QLatin1String(name); }

  Testmodule* m = nullptr;
  QString dir;
};

TEST_F(RecordTest, SaveWritesEveryKindOfValueAndSetsTheFileLabel) {
  testmodule::fill(m);
  const QString p = path("a.tst");
  const auto res = datafiles::saveRecord(rec(), p);
  ASSERT_TRUE(res.ok) << res.error.toStdString();
  EXPECT_TRUE(res.notice.isEmpty());
  EXPECT_EQ(readBytes(p), kFilled);
  EXPECT_EQ(kit::filePathShown(m->filename), p);
}

TEST_F(RecordTest, LoadPutsEveryValueBackAndSavesTheSameBytes) {
  const QString p = path("a.tst");
  writeBytes(p, kFilled);
  m->Text2->setText(QStringLiteral("was here"));
  m->Optsi->setValue(true);
  m->log.clear();

  ASSERT_EQ(datafiles::loadRecord(rec(), p), QString());
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
  EXPECT_EQ(m->Text2->text(), QString());
  EXPECT_EQ(m->Label5->text(), QString::fromUtf8("Flange, class 150 \u2013 std"));
  EXPECT_TRUE(m->Opteng->value());
  EXPECT_FALSE(m->Optsi->value());
  EXPECT_EQ(m->Check1->value(), 1);
  EXPECT_TRUE(m->Frame1->isHidden());
  EXPECT_DOUBLE_EQ(m->ratio, 0.125);
  EXPECT_EQ(kit::filePathShown(m->filename), p);
  // Apply order: the hook, the options (Optsi set false runs nothing, Opteng
  // runs its Click), Optsi_Click skipped as Optsi is not chosen, the check
  // box's Click, the module's fix-up.
  EXPECT_EQ(m->log, (QStringList{"aboutToLoad", "Opteng.Click", "Check1.Click", "fixup"}));

  const QString p2 = path("b.tst");
  ASSERT_TRUE(datafiles::saveRecord(rec(), p2).ok);
  EXPECT_EQ(readBytes(p2), kFilled);
}

TEST_F(RecordTest, ChosenOptionRunsItsClickAndTheRecordsHandler) {
  const QString p = path("si.tst");
  writeBytes(p, "\"1\",\"2\",\"c\"\r\n#TRUE#,#FALSE#,0\r\n#TRUE#,2,#FALSE#,0,");
  m->Opteng->setValue(true);
  m->log.clear();
  ASSERT_EQ(datafiles::loadRecord(rec(), p), QString());
  EXPECT_TRUE(m->Optsi->value());
  EXPECT_EQ(m->log, (QStringList{"aboutToLoad", "Optsi.Click", "Optsi_Click", "Check1.Click", "fixup"}));
  EXPECT_FALSE(m->Frame1->isHidden());
}

TEST_F(RecordTest, LineBreaksAnywhereAndValuesAfterTheRecordAreIgnored) {
  const QString p = path("lines.tst");
  writeBytes(p, "\"7\"\r\n\"\"\r\n\"c\",#FALSE#\r\n#TRUE#\r\n2,#TRUE#,7.5,#FALSE#,0,99,\"extra\"\r\n");
  ASSERT_EQ(datafiles::loadRecord(rec(), p), QString());
  EXPECT_EQ(m->Text1->text(), QStringLiteral("7"));
  EXPECT_EQ(m->Check1->value(), 2);
  EXPECT_DOUBLE_EQ(m->ratio, 7.5);
}

TEST_F(RecordTest, FewerValuesReadThanWrittenStopsAtTheReadCount) {
  datafiles::Record r = testmodule::record();
  r.readCount = 9;  // the spare is written but never read
  const QString p = path("short.tst");
  writeBytes(p, "\"3\",\"b\",\"c\"\r\n#TRUE#,#FALSE#,0\r\n#TRUE#,1,#FALSE#\r\n");
  EXPECT_EQ(datafiles::loadRecord(r, p), QString());
  EXPECT_EQ(m->Text1->text(), QStringLiteral("3"));
}

struct Damaged {
  const char* name;
  QByteArray bytes;
  const char* says;
};

TEST_F(RecordTest, DamagedOrForeignFilesAreRefusedAndChangeNothing) {
  const std::vector<Damaged> cases = {
      {"truncated", kFilled.left(kFilled.indexOf("\r\n") + 2), "ends after 3 values"},
      {"cut_in_a_text", kFilled.left(14), "not closed"},
      {"string_for_number", QByteArray(kFilled).replace("#TRUE#,1\r\n", "#TRUE#,\"1\"\r\n"),
       "value 6 is the text \"1\" where a check-box value"},
      {"number_for_truth", QByteArray(kFilled).replace("#FALSE#,#TRUE#", "0,#TRUE#"), "value 4 is the number 0"},
      {"check_out_of_range", QByteArray(kFilled).replace("#TRUE#,1\r\n", "#TRUE#,7\r\n"), "value 6"},
      {"other_module", "\"Project\",\"Calc\",\"10\",\"20\",\"30\"\r\n\"1\",\"2\",\"3\",\"4\"\r\n0,0,0,0\r\n",
       "on line 1, value 1 is the text \"Project\" where a number in double quotes belongs"},
      {"binary_junk", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0garbage,,\"\xff\xfe", 21), "binary data"},
      {"empty", QByteArray(), "the file is empty"},
      {"unreadable_entry", QByteArray(kFilled).replace("0.125", "abc"), "value 8 is the unreadable entry abc"},
      // Beyond the double range a bare number read as 0, a valid check-box value.
      {"check_beyond_range", QByteArray(kFilled).replace("#TRUE#,1\r\n", "#TRUE#,1e400\r\n"),
       "on line 2, value 6 is the number 1e400 where a check-box value"},
      {"number_beyond_range", QByteArray(kFilled).replace("0.125", "-1D999"), "on line 3, value 8 is the number -1D999"},
      // A numeric field holds what its entry check lets stand, nothing else.
      {"letters_in_numeric_field", QByteArray(kFilled).replace("\"12.50\"", "\"abc\""),
       "on line 1, value 1 is the text \"abc\" where a number in double quotes belongs"},
      {"nan_in_numeric_field", QByteArray(kFilled).replace("\"12.50\"", "\"nan\""), "on line 1, value 1 is the text \"nan\""},
      {"huge_in_numeric_field", QByteArray(kFilled).replace("\"12.50\"", "\"1e999\""),
       "on line 1, value 1 is the text \"1e999\""},
      // A value is quoted as the file holds it: UTF-8 bytes (another
      // program's file) as UTF-8, not as two Windows-1252 characters each;
      // the data files' own code page as it is. (Latin-1 \xD8 is "O slash".)
      {"utf8_in_numeric_field", QByteArray(kFilled).replace("\"12.50\"", "\"\xC3\x98" "12\""),
       "on line 1, value 1 is the text \"\xD8" "12\" where"},
      {"cp1252_in_numeric_field", QByteArray(kFilled).replace("\"12.50\"", "\"\xD8" "12\""),
       "on line 1, value 1 is the text \"\xD8" "12\" where"},
  };
  for (const Damaged& c : cases) {
    SCOPED_TRACE(c.name);
    testmodule::fill(m);
    m->filename->setText(QStringLiteral("earlier.tst"));
    const QString p = path(c.name) + QStringLiteral(".tst");
    writeBytes(p, c.bytes);
    const QString msg = datafiles::loadRecord(rec(), p);
    EXPECT_TRUE(msg.contains(p)) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QLatin1String(c.says))) << msg.toStdString();
    EXPECT_TRUE(msg.contains(QStringLiteral("Nothing was changed"))) << msg.toStdString();
    EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
    EXPECT_TRUE(m->Opteng->value());
    EXPECT_EQ(m->Check1->value(), 1);
    EXPECT_DOUBLE_EQ(m->ratio, 0.125);
    EXPECT_EQ(kit::filePathShown(m->filename), QStringLiteral("earlier.tst"));
    EXPECT_TRUE(m->log.isEmpty()) << m->log.join(',').toStdString();
  }
}

TEST_F(RecordTest, MissingAndOversizedFilesAreRefused) {
  testmodule::fill(m);
  const QString missing = path("nothere.tst");
  EXPECT_TRUE(datafiles::loadRecord(rec(), missing).contains(QStringLiteral("does not exist")));
  const QString big = path("big.tst");
  writeBytes(big, QByteArray(datafiles::kMaxRecordBytes + 1, 'x'));
  EXPECT_TRUE(datafiles::loadRecord(rec(), big).contains(QStringLiteral("bytes long")));
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
}

TEST_F(RecordTest, DoubleQuoteIsSavedAsApostropheAndTheUserIsTold) {
  testmodule::fill(m);
  m->Text2->setText(QStringLiteral("say \"hi\""));
  const QString p = path("q.tst");
  const auto res = datafiles::saveRecord(rec(), p);
  ASSERT_TRUE(res.ok);
  EXPECT_TRUE(res.notice.contains(QStringLiteral("Text2"))) << res.notice.toStdString();
  EXPECT_TRUE(readBytes(p).startsWith("\"12.50\",\"say 'hi'\","));
  m->Text2->clear();
  ASSERT_EQ(datafiles::loadRecord(rec(), p), QString());
  EXPECT_EQ(m->Text2->text(), QStringLiteral("say 'hi'"));
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
}

TEST_F(RecordTest, CharactersOutsideTheCodePageAreReported) {
  testmodule::fill(m);
  m->Text2->setText(QString::fromUtf8("\u03c3 allowable"));
  const auto res = datafiles::saveRecord(rec(), path("g.tst"));
  ASSERT_TRUE(res.ok);
  EXPECT_TRUE(res.notice.contains(QStringLiteral("Text2"))) << res.notice.toStdString();
}

TEST_F(RecordTest, SaveIntoMissingDirectoryFailsWithMessageAndKeepsTheLabel) {
  testmodule::fill(m);
  m->filename->setText(QStringLiteral("earlier.tst"));
  const QString p = dir + QStringLiteral("/no/such/dir/x.tst");
  const auto res = datafiles::saveRecord(rec(), p);
  EXPECT_FALSE(res.ok);
  EXPECT_TRUE(res.error.contains(p)) << res.error.toStdString();
  // A new name had no earlier file to keep.
  EXPECT_FALSE(res.error.contains(QStringLiteral("earlier file"))) << res.error.toStdString();
  EXPECT_EQ(kit::filePathShown(m->filename), QStringLiteral("earlier.tst"));
}

TEST_F(RecordTest, RefusedSaveLeavesTheEarlierFile) {
  testmodule::fill(m);
  const QString p = path("keep.tst");
  writeBytes(p, kFilled);
  m->Text1->setText(QStringLiteral("13.75"));
  datafiles::Record r = testmodule::record();
  r.statements[0].fields[0] = datafiles::text(QStringLiteral("NoSuchControl"));
  EXPECT_FALSE(datafiles::saveRecord(r, p).ok);
  EXPECT_EQ(readBytes(p), kFilled);
  // A directory in the file's place: the rename fails and is reported.
  const QString d = path("adir.tst");
  QDir().mkpath(d + QStringLiteral("/inside"));
  const auto res = datafiles::saveRecord(rec(), d);
  EXPECT_FALSE(res.ok);
  EXPECT_TRUE(res.error.contains(QStringLiteral("could not be saved"))) << res.error.toStdString();
}

// A numeric box holding no number (set from code; typing cannot put it
// there) would give a file the reader refuses: it is not saved, the box is
// named and the earlier file stays.
TEST_F(RecordTest, NumericBoxWithoutANumberIsNotSaved) {
  testmodule::fill(m);
  const QString p = path("keep.tst");
  writeBytes(p, kFilled);
  for (const char* held : {"12,5", "abc", "1e999"}) {
    m->Text1->setText(QString::fromLatin1(held));
    const auto res = datafiles::saveRecord(rec(), p);
    EXPECT_FALSE(res.ok) << held;
    EXPECT_TRUE(res.error.contains(QStringLiteral("Text1 holds \"%1\"").arg(QLatin1String(held))))
        << res.error.toStdString();
    EXPECT_TRUE(res.error.contains(QStringLiteral("an earlier file of that name is unchanged")))
        << res.error.toStdString();
    EXPECT_EQ(readBytes(p), kFilled);
  }
  // Under a new name there is no earlier file to speak of.
  const auto fresh = datafiles::saveRecord(rec(), path("new.tst"));
  EXPECT_FALSE(fresh.ok);
  EXPECT_FALSE(fresh.error.contains(QStringLiteral("earlier file"))) << fresh.error.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("new.tst")));
  // Partial entries a user may leave while typing still save and read back.
  m->Text1->setText(QStringLiteral("-"));
  ASSERT_TRUE(datafiles::saveRecord(rec(), p).ok);
  EXPECT_EQ(datafiles::loadRecord(rec(), p), QString());
}

// The control characters the reader takes for binary data, as a field set by
// the program (or a label) may hold them: each saved as a space, the field
// named by its prompt with what the file holds, and the file read back as
// saved. A NUL is no "?" in the file, nor in the note.
TEST_F(RecordTest, ControlCharactersAreSavedAsSpacesAndSaid) {
  for (char16_t c : {u'\u0000', u'\u0008', u'\u000b', u'\u000c', u'\u001a', u'\u001f', u'\u007f'}) {
    SCOPED_TRACE(static_cast<int>(c));
    testmodule::fill(m);
    m->Text2->setAccessibleName(QStringLiteral("Project / Description:"));
    m->Text2->setText(QStringLiteral("Line 1") + QChar(c) + QStringLiteral("Line 2"));
    m->Label5->setText(QStringLiteral("Shell") + QChar(c));
    const QString p = path("ctl.tst");
    const auto res = datafiles::saveRecord(rec(), p);
    ASSERT_TRUE(res.ok) << res.error.toStdString();
    const QString why = QStringLiteral(": a data file holds no control character such as a word processor's manual "
                                       "line break (each saved as a space).");
    EXPECT_EQ(res.notice.toStdString(), (QStringLiteral("Project / Description was saved as \"Line 1 Line 2\"") + why +
                                         QStringLiteral("\nLabel5 was saved as \"Shell \"") + why)
                                            .toStdString());
    EXPECT_TRUE(readBytes(p).startsWith("\"12.50\",\"Line 1 Line 2\",\"Shell \"\r\n"));
    m->Text2->clear();
    testkit::resetMessages();
    ASSERT_EQ(datafiles::loadRecord(rec(), p), QString());
    EXPECT_EQ(m->Text2->text(), QStringLiteral("Line 1 Line 2"));
    EXPECT_EQ(m->Label5->text(), QStringLiteral("Shell "));
    EXPECT_TRUE(testkit::messages().empty());
  }
}

// Every fault of a text is said in one sentence with what the file holds.
TEST_F(RecordTest, EveryChangeOfATextIsSaidOnce) {
  testmodule::fill(m);
  m->Text2->setText(QString::fromUtf16(u"6\" \u03c3\u000bline"));
  const auto res = datafiles::saveRecord(rec(), path("all.tst"));
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(res.notice.toStdString(),
            "Text2 was saved as \"6' ? line\": a data file holds no double quote (each saved as an apostrophe), no "
            "control character such as a word processor's manual line break (each saved as a space) and no character "
            "outside its character set, Windows-1252 (each saved as \"?\").");
}

struct Shape {
  const char* name;
  QByteArray text;  // the second value, between its double quotes
  QString read;     // the text it is read as
  bool said;        // the read names the field that held a control character
};

// A text as files hold it: tab, CR and LF as they were written, and a
// control character an earlier version saved of a pasted text (a manual line
// break) read as a space, the field named; outside a text in double quotes
// any of them is binary data.
TEST_F(RecordTest, ReaderTakesTheTextsFilesHold) {
  const QByteArray nul(1, '\0');
  const std::vector<Shape> shapes = {
      {"tab", "P-101\tPump", QStringLiteral("P-101\tPump"), false},
      {"CR LF", "Line 1\r\nLine 2", QStringLiteral("Line 1\r\nLine 2"), false},
      {"LF", "Line 1\nLine 2", QStringLiteral("Line 1\nLine 2"), false},
      {"CR", "Line 1\rLine 2", QStringLiteral("Line 1\rLine 2"), false},
      {"manual line break", "Line 1\x0bLine 2", QStringLiteral("Line 1 Line 2"), true},
      {"page break", "Line 1\x0cLine 2", QStringLiteral("Line 1 Line 2"), true},
      {"unit separator", "Wall\x1fthickness", QStringLiteral("Wall thickness"), true},
      {"DEL", "A\x7f", QStringLiteral("A "), true},
      {"NUL", "N" + nul + "UL", QStringLiteral("N UL"), true},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    testmodule::fill(m);
    m->Text2->setAccessibleName(QStringLiteral("Project / Description:"));
    const QString p = path("shape.tst");
    writeBytes(p, QByteArray(kFilled).replace("\"\",", "\"" + s.text + "\","));
    testkit::resetMessages();
    ASSERT_EQ(datafiles::loadRecord(rec(), p), QString());
    EXPECT_EQ(m->Text2->text(), s.read);
    if (s.said) {
      ASSERT_EQ(testkit::messages().size(), 1u);
      EXPECT_EQ(testkit::messages()[0].text.toStdString(),
                "The file holds a control character (such as a word processor's manual line break, which an earlier "
                "version saved as it was pasted) in Project / Description: each was read as a space.");
    } else {
      EXPECT_TRUE(testkit::messages().empty());
    }
  }
  const std::vector<std::pair<const char*, QByteArray>> outside = {
      {"before a text", QByteArray(kFilled).replace("\"12.50\"", "\x0b\"12.50\"")},
      {"after a text", QByteArray(kFilled).replace("\"12.50\",", "\"12.50\"\x0b,")},
      {"in a number", QByteArray(kFilled).replace("0.125", "0.1\x0c" "25")},
      {"beside a truth value", QByteArray(kFilled).replace("#FALSE#,#TRUE#", "#FALSE#" + nul + ",#TRUE#")},
      {"on a line of its own", kFilled + "\x1f"},
  };
  for (const auto& [name, bytes] : outside) {
    SCOPED_TRACE(name);
    testmodule::fill(m);
    const QString p = path("binary.tst");
    writeBytes(p, bytes);
    EXPECT_TRUE(datafiles::loadRecord(rec(), p).contains(QStringLiteral("the file holds binary data")));
    EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
  }
}

TEST_F(RecordTest, VerifyNamesMissingControlsAndHandlers) {
  datafiles::Record r = testmodule::record();
  r.statements[0].fields.push_back(datafiles::text(QStringLiteral("Text99")));
  r.apply.push_back(datafiles::run(QStringLiteral("Nosuch_Click")));
  r.apply.push_back(datafiles::put(12));
  const QStringList problems = datafiles::verifyRecord(r);
  EXPECT_EQ(problems.size(), 3) << problems.join('\n').toStdString();
  EXPECT_TRUE(datafiles::verifyRecord(rec()).isEmpty());
  testmodule::fill(m);
  EXPECT_TRUE(datafiles::loadRecord(r, path("x.tst")).contains(QStringLiteral("Text99")));
}

TEST(ModuleCodes, RegisteringChecksTheRecordAgainstTheCodeTable) {
  // The module's own record goes back afterwards: the tests after this one
  // in the same run read wind files.
  const datafiles::Record own = *datafiles::findRecord(QStringLiteral("wnd"));
  datafiles::Record r;
  r.code = QStringLiteral("wnd");
  r.statements = {{{datafiles::text(QStringLiteral("titl1")), datafiles::spare(0)}}};
  const QString problem = datafiles::registerRecord(r);
  EXPECT_TRUE(problem.contains(QStringLiteral("2 values written, the table says 26"))) << problem.toStdString();
  EXPECT_TRUE(problem.contains(QStringLiteral("1 lines, the table says 5"))) << problem.toStdString();
  ASSERT_NE(datafiles::findRecord(QStringLiteral("wnd")), nullptr);
  EXPECT_EQ(datafiles::findRecord(QStringLiteral("wnd"))->window, QStringLiteral("EN1991"));
  EXPECT_EQ(testmodule::record().lineCount(), 3);
  datafiles::registerRecord(own);
}

TEST(ModuleCodes, TableHoldsEachCodeOnceWithItsWindowAndLabel) {
  QStringList codes;
  for (const auto& c : datafiles::moduleCodes()) {
    codes << QLatin1String(c.code);
    EXPECT_LE(c.read, c.written) << c.code;
  }
  codes.sort();
  EXPECT_EQ(codes.join(' '), QStringLiteral("afp clm en2 enp eqc eqp exp flg jkt lcr plp psv rfr sho spn spt tee "
                                            "vrs wnd wtk ytr"));
  EXPECT_STREQ(datafiles::findModuleCode(QStringLiteral("exp"))->fileLabel, "Label79");
  EXPECT_STREQ(datafiles::findModuleCode(QStringLiteral("psv"))->fileLabel, "lblfilename");
  EXPECT_EQ(datafiles::findModuleCode(QStringLiteral("FLG")), nullptr);
}

}  // namespace

namespace {

TEST_F(RecordTest, ComposedStepsRunInTheirOrder) {
  using namespace datafiles;
  Record r = testmodule::record();
  r.aboutToLoad = nullptr;
  r.apply = {
      whenTrue(4, {run(QStringLiteral("Optsi_Click")), putIfTrue(4)}),  // handler first, then the value
      whenTrue(5, {run(QStringLiteral("Optsi_Click"))}),
      putRange(1, 3),
      click(QStringLiteral("Check1")),
      put(1, {QStringLiteral("Label5")}),
  };
  ASSERT_TRUE(verifyRecord(r).isEmpty());
  const QString p = path("c.tst");
  writeBytes(p, "\"1.5\",\"t2\",\"cap\"\r\n#TRUE#,#FALSE#,0\r\n#TRUE#,2,#FALSE#,0,");
  m->Opteng->setValue(true);
  m->log.clear();
  ASSERT_EQ(loadRecord(r, p), QString());
  EXPECT_EQ(m->log, (QStringList{"Optsi_Click", "Optsi.Click", "Check1.Click"}));
  EXPECT_TRUE(m->Optsi->value());
  EXPECT_EQ(m->Text2->text(), QStringLiteral("t2"));
  EXPECT_EQ(m->Label5->text(), QStringLiteral("1.5"));
}

}  // namespace
