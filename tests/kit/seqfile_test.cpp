/*
 * Checks how comma-separated value records are written and read, and how the bytes reach disk.
 * SeqWriter gathers statements in memory and readSeqValues turns bytes back into one flat list,
 * where a line end separates values just as a comma does. The two meet where numbers that were
 * read are written out again. The later tests cover the Windows-1252 conversions, then
 * writeFileAtomically on real files under testkit::tempDir, where a failed or repeated save is
 * judged by what is left in the folder.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "kit/seqfile.h"
#include "testkit.h"

using kit::SeqValue;
using kit::SeqWriter;

namespace {

TEST(SeqWriterTest, WritesStatementsAsTheWriteStatementDoes) {
  SeqWriter w;
  w.write({SeqValue::fromString("C:\\data"), SeqValue::fromString(""), SeqValue::fromInt(0)});
  // An Open line ends in a comma instead of CR LF, so the next write carries on in the same line.
  w.write({SeqValue::fromBool(true), SeqValue::fromBool(false)}, SeqWriter::LineEnd::Open);
  // An empty value puts nothing between its commas (1.5,,-2), unlike the empty string above, which
  // is written as a pair of quotes.
  w.write({SeqValue::fromNumber(1.5), SeqValue::fromEmpty(), SeqValue::fromNumber(-2)}, SeqWriter::LineEnd::Open);
  EXPECT_EQ(w.bytes(), QByteArray("\"C:\\data\",\"\",0\r\n#TRUE#,#FALSE#,1.5,,-2,"));
}

TEST(SeqWriterTest, NumbersInGeneralForm) {
  SeqWriter w;
  // The product is 107.95 in decimal but has no exact binary form, so the writer must round away
  // any stray last digits. 1e20 comes out with a capital E and a signed exponent.
  w.write({SeqValue::fromNumber(25.4 * 4.25), SeqValue::fromNumber(1e20)});
  EXPECT_EQ(w.bytes(), QByteArray("107.95,1E+20\r\n"));
}

// The name appears only in failure messages. The suite is instantiated without a name generator,
// so gtest numbers the cases and a name may hold blanks.
struct ReadCase {
  const char* name;
  QByteArray bytes;
  std::vector<SeqValue> expected;
};

class SeqReaderTest : public testing::TestWithParam<ReadCase> {};

TEST_P(SeqReaderTest, ReadsValuesOneAfterAnother) {
  const auto got = kit::readSeqValues(GetParam().bytes);
  // Stops the test on a differing count, which keeps the index into the expected values in range
  // below.
  ASSERT_EQ(got.size(), GetParam().expected.size()) << GetParam().name;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, GetParam().expected[i].kind) << GetParam().name << " value " << i;
    EXPECT_TRUE(got[i] == GetParam().expected[i]) << GetParam().name << " value " << i
                                                  << " text " << got[i].text.toStdString();
  }
}

// What the reader gives for bare text that is no number: kind Invalid, with the text kept as it
// stood.
SeqValue bad(const char* t) {
  SeqValue v;
  v.kind = SeqValue::Kind::Invalid;
  v.text = QString::fromLatin1(t);
  return v;
}

// A comma before a line end leaves an empty value after it ("1,\r\n" gives 1 and empty), but a
// comma at the very end of the data does not ("1,2," gives two values). CR LF counts as one line
// end, so "1\r\n\r\n2" has a single empty value between its numbers.
INSTANTIATE_TEST_SUITE_P(Table, SeqReaderTest, testing::Values(
    ReadCase{"commas and lines alike", "\"a\",1\r\n#TRUE#,\"b\"\r\n",
             {SeqValue::fromString("a"), SeqValue::fromNumber(1), SeqValue::fromBool(true), SeqValue::fromString("b")}},
    ReadCase{"open last line", "1,2,", {SeqValue::fromNumber(1), SeqValue::fromNumber(2)}},
    ReadCase{"empty values", "1,,\"\",3\r\n",
             {SeqValue::fromNumber(1), SeqValue::fromEmpty(), SeqValue::fromString(""), SeqValue::fromNumber(3)}},
    ReadCase{"comma inside quotes", "\"a, b\",2", {SeqValue::fromString("a, b"), SeqValue::fromNumber(2)}},
    ReadCase{"blanks before values", "  \"x\",   7 \r\n", {SeqValue::fromString("x"), SeqValue::fromNumber(7)}},
    ReadCase{"lone LF and CR", "1\n2\r3", {SeqValue::fromNumber(1), SeqValue::fromNumber(2), SeqValue::fromNumber(3)}},
    ReadCase{"empty value last on a line", "1,\r\n2",
             {SeqValue::fromNumber(1), SeqValue::fromEmpty(), SeqValue::fromNumber(2)}},
    ReadCase{"empty value last on the last line", "1,\r\n",
             {SeqValue::fromNumber(1), SeqValue::fromEmpty()}},
    ReadCase{"empty line", "1\r\n\r\n2", {SeqValue::fromNumber(1), SeqValue::fromEmpty(), SeqValue::fromNumber(2)}},
    ReadCase{"bare text is no number", "abc,1.5.2", {bad("abc"), bad("1.5.2")}},
    ReadCase{"unterminated quote", "\"abc", {SeqValue::fromString("abc")}},
    ReadCase{"scientific", "1E+15,-2.5e-3", {SeqValue::fromNumber(1e15), SeqValue::fromNumber(-2.5e-3)}},
    ReadCase{"empty file", "", {}}));

TEST(SeqFileTest, KeepsNumberTextAsRead) {
  const auto v = kit::readSeqValues("0.50,7");
  ASSERT_EQ(v.size(), 2u);
  SeqWriter w;
  // The values go back unchanged: formatted from the number alone, 0.50 would lose its last zero.
  w.write({v[0], v[1]});
  EXPECT_EQ(w.bytes(), QByteArray("0.50,7\r\n"));
}

TEST(SeqFileTest, Windows1252RoundTrip) {
  const QString s = QStringLiteral("caf\u00e9 \u20ac 25\u00b0C \u2013 \u00b5m");
  bool lossless = false;
  const QByteArray b = kit::toWindows1252(s, &lossless);
  EXPECT_TRUE(lossless);
  EXPECT_EQ(b.size(), s.size());
  EXPECT_EQ(static_cast<unsigned char>(b[5]), 0x80);  // euro sign
  EXPECT_EQ(kit::fromWindows1252(b), s);
  // This character has no Windows-1252 code. The flag is still true from the call before, so the
  // conversion must clear it.
  kit::toWindows1252(QStringLiteral("\u4e2d"), &lossless);
  EXPECT_FALSE(lossless);
}

// A text read from a file as a message quotes it: bytes that are UTF-8 read
// as UTF-8, anything else as the Windows-1252 the file was read in.
TEST(SeqFileTest, QuotedAsTheFileHoldsIt) {
  const struct {
    QByteArray bytes;
    QString quoted;
  } cases[] = {
      {"plain 12.5", QStringLiteral("plain 12.5")},
      {"\xC3\x98" "12", QStringLiteral("\u00D8") + "12"},             // UTF-8 O slash
      {"20 \xC2\xB0" "C", QStringLiteral("20 \u00B0") + "C"},          // UTF-8 degree sign
      {"\xE2\x82\xAC" "5", QStringLiteral("\u20AC") + "5"},           // UTF-8 euro sign
      {"\xD8" "12", QStringLiteral("\u00D8") + "12"},                  // Windows-1252 O slash
      {"\x80" "5", QStringLiteral("\u20AC") + "5"},                    // Windows-1252 euro sign
      {"\xC3", QStringLiteral("\u00C3")},                             // a cut UTF-8 sequence
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    // The bytes are decoded as Windows-1252 first, so the UTF-8 pair C3 98 arrives as two
    // characters and has to be recognised as one from them.
    EXPECT_EQ(kit::quotedFromFile(kit::fromWindows1252(c.bytes)), c.quoted);
  }
}

TEST(SeqFileTest, ConversionsForControls) {
  EXPECT_EQ(SeqValue::fromBool(true).toBool(), true);
  EXPECT_EQ(SeqValue::fromNumber(0).toBool(), false);
  EXPECT_FALSE(SeqValue::fromString("x").toBool().has_value());
  EXPECT_EQ(SeqValue::fromInt(2).toInt(), 2);
  // A fraction gives no integer at all; it is not rounded.
  EXPECT_FALSE(SeqValue::fromNumber(1.5).toInt().has_value());
  EXPECT_EQ(SeqValue::fromNumber(107.95).toText(), "107.95");
  EXPECT_EQ(SeqValue::fromEmpty().toText(), "");
}

TEST(SeqFileTest, AtomicWriteKeepsOldFileWhenDirectoryIsGone) {
  const QString dir = testkit::tempDir();
  const QString path = dir + "/a.flg";
  ASSERT_TRUE(kit::writeFileAtomically(path, "one"));
  ASSERT_TRUE(kit::writeFileAtomically(path, "two"));
  EXPECT_EQ(kit::readWholeFile(path).value(), QByteArray("two"));
  QString err;
  EXPECT_FALSE(kit::writeFileAtomically(dir + "/missing/b.flg", "x", &err));
  EXPECT_FALSE(err.isEmpty());
  // An absent file reads as no value, which a caller can tell from an empty file.
  EXPECT_FALSE(kit::readWholeFile(dir + "/none.flg").has_value());
}

// A save that fails after its temporary file was made (here the rename, onto
// a directory of the same name) removes that file again.
TEST(SeqFileTest, FailedSaveLeavesNoTemporaryFile) {
  const QString dir = testkit::tempDir();
  QDir().mkpath(dir + "/good.flg/inside");
  QString err;
  EXPECT_FALSE(kit::writeFileAtomically(dir + "/good.flg", "x", &err));
  EXPECT_FALSE(err.isEmpty());
  // Hidden files are listed too, so a temporary file with a leading dot would show. The directory
  // good.flg is not a file and stays out of the list.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList());
  EXPECT_TRUE(QFileInfo(dir + "/good.flg/inside").isDir());
}

// Returns void because the ASSERT macros need it; a failure in here ends only this helper, not the
// calling test.
void makeFile(const QString& path, qint64 ageSeconds) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("partial");
  // Flushed before the time is set, since data written out at close would make the file look new
  // again.
  f.flush();
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

// A save of an earlier version killed at the rename left
// "<name>.kvtmp-XXXXXX"; the next save into that folder removes it once it is
// stale, and nothing else.
TEST(SeqFileTest, NextSaveRemovesStaleTemporaryFilesOfOurs) {
  const QString dir = testkit::tempDir();
  const QString killed = dir + "/good.flg.kvtmp-a1B2c3";
  makeFile(killed, 3600);
  const QString running = dir + "/other.flg.kvtmp-Zz09yx";  // a save in progress elsewhere
  makeFile(running, 5);
  // Near misses, all as old as the killed save, so only their names can spare them: no tag, three
  // or seven characters after it where six are needed, and no file name before it.
  const QStringList notOurs = {"good.flg.lNRvel", "notes.kvtmp-abc", "good.flg.kvtmp-abcdefg", "kvtmp-abcdef"};
  for (const QString& n : notOurs) makeFile(dir + "/" + n, 3600);
  // Saves under another name, which shows that the cleaning goes by folder and not by the file
  // being saved.
  ASSERT_TRUE(kit::writeFileAtomically(dir + "/new.flg", "saved"));
  EXPECT_FALSE(QFileInfo::exists(killed));
  EXPECT_TRUE(QFileInfo::exists(running));
  for (const QString& n : notOurs) EXPECT_TRUE(QFileInfo::exists(dir + "/" + n)) << n.toStdString();
  EXPECT_EQ(kit::readWholeFile(dir + "/new.flg").value(), QByteArray("saved"));
}

TEST(SeqFileTest, ReplacedFileKeepsItsPermissions) {
  const QString path = testkit::tempDir() + "/p.flg";
  ASSERT_TRUE(kit::writeFileAtomically(path, "one"));
  EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOwner);
  EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
  // Group read is added so that the set differs from an owner-only one, which a newly made
  // replacement might have by itself.
  const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(path, perms));
  ASSERT_TRUE(kit::writeFileAtomically(path, "two"));
  EXPECT_EQ(QFile::permissions(path), perms);
}

// The record check names the line of a damaged value: line ends inside a
// quoted text count too.
TEST(SeqFileTest, LineOfEachValue) {
  std::vector<int> lines;
  const auto v = kit::readSeqValues("1,2\r\n\"a\r\nb\",3\n4\r5", &lines);
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(lines, (std::vector<int>{1, 1, 2, 3, 4, 5}));
  EXPECT_EQ(v[4].text, "4");
}

}  // namespace
