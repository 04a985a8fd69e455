// Runs many randomly mutated data files through the readers, built with
// AddressSanitizer and UBSan: data-file records through the record check and
// set-up files through the set-up reader. Any crash, hang or sanitizer report
// fails the test; so does a record that checks out with the wrong count or
// kind of values, or a set-up file that reads as good but does not survive
// being written and read again.
//
//   datafiles_fuzz [runs] [data directory] [--seed N]
//
// runs: mutated files in all (CI 50000; a long run is 1000000). The data
// directory (tests/data) holds the seeds: in records/, each module record's
// value kinds (<code>.kinds) and a file saved from its windows (seed.<code>);
// flange files of filled cases (*.flg); and a kvsetup.kv2. The mutations
// follow --seed N, or the clock; the number is printed first, so a failing
// run can be repeated.
#include <QDir>
#include <QFile>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "app/entrycheck.h"
#include "app/setuprecord.h"
#include "datafiles/recordfile.h"
#include "fuzzargs.h"
#include "kit/seqfile.h"

#ifndef KARVELL_TEST_DATA
#define KARVELL_TEST_DATA "tests/data"
#endif

using datafiles::RecordLayout;
using datafiles::ValueKind;

namespace {

struct Seed {
  RecordLayout layout;
  QByteArray bytes;
};

bool readFile(const QString& path, QByteArray& out) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  out = f.readAll();
  return true;
}

// <code>.kinds: a letter per value in file order (T text, Q numeric text,
// B #TRUE#/#FALSE#, C check box, N number, S text or an older file's spare number), then "read <count>".
bool readLayout(const QString& path, RecordLayout& layout) {
  QByteArray b;
  if (!readFile(path, b)) return false;
  for (const QByteArray& line : b.split('\n')) {
    const QByteArray t = line.trimmed();
    if (t.startsWith("read ")) layout.readCount = t.mid(5).toInt();
    else if (t == "T") layout.kinds.push_back(ValueKind::Text);
    else if (t == "Q") layout.kinds.push_back(ValueKind::NumberText);
    else if (t == "S") layout.kinds.push_back(ValueKind::TextOrSpare);
    else if (t == "B") layout.kinds.push_back(ValueKind::Truth);
    else if (t == "C") layout.kinds.push_back(ValueKind::CheckState);
    else if (t == "N") layout.kinds.push_back(ValueKind::Number);
    else if (!t.isEmpty()) return false;
  }
  return layout.readCount > 0 && layout.readCount <= static_cast<int>(layout.kinds.size());
}

std::vector<Seed> seeds(const QString& dataDir) {
  using K = ValueKind;
  std::vector<Seed> s;
  s.push_back({{{K::Text, K::Text, K::Text, K::Truth, K::Truth, K::CheckState, K::Truth, K::Number, K::Truth,
                 K::Number},
                10},
               "\"12.50\",\"\",\"Flange, class 150 \x96 std\"\r\n#FALSE#,#TRUE#,1\r\n#FALSE#,0.125,#FALSE#,0,"});
  s.push_back({{{K::Text, K::Text, K::Number, K::Number}, 3}, "\"a\",\"b\",-1.5E+03\r\n0\r\n"});
  s.push_back({{{K::Truth, K::Truth, K::Text, K::CheckState}, 4}, "#TRUE#,#FALSE#,\"x,y\",2\r\n"});
  // Every module's record: its layout and a file saved from its windows.
  const QDir records(dataDir + QStringLiteral("/records"));
  const QStringList kinds = records.entryList({QStringLiteral("*.kinds")}, QDir::Files, QDir::Name);
  for (const QString& k : kinds) {
    Seed seed;
    const QString code = k.chopped(6);
    if (!readLayout(records.filePath(k), seed.layout) ||
        !readFile(records.filePath(QStringLiteral("seed.") + code), seed.bytes))
      return {};
    s.push_back(seed);
  }
  // Flange files of filled cases.
  RecordLayout flg;
  if (!readLayout(records.filePath(QStringLiteral("flg.kinds")), flg)) return {};
  const QStringList files = QDir(dataDir).entryList({QStringLiteral("*.flg")}, QDir::Files, QDir::Name);
  for (const QString& f : files) {
    Seed seed{flg, {}};
    if (!readFile(dataDir + QLatin1Char('/') + f, seed.bytes)) return {};
    s.push_back(seed);
  }
  if (files.isEmpty()) return {};
  return s;
}

bool fits(const kit::SeqValue& v, ValueKind k) {
  auto finite = [&] {
    QString t = v.text;
    t.replace(QLatin1Char('D'), QLatin1Char('E')).replace(QLatin1Char('d'), QLatin1Char('E'));
    bool ok = false;
    return std::isfinite(t.toDouble(&ok)) && ok;
  };
  switch (k) {
    case ValueKind::Text: return v.isString();
    case ValueKind::NumberText: return v.isString() && app::isNumericEntry(v.text);
    case ValueKind::TextOrSpare: return v.isString() || (v.isNumber() && finite());
    case ValueKind::Truth: return v.isBool();
    case ValueKind::CheckState: return v.isNumber() && finite() && (v.number == 0 || v.number == 1 || v.number == 2);
    case ValueKind::Number: return v.isNumber() && finite();
  }
  return false;
}

const char kTokens[][8] = {"\"", ",", "\r\n", "\r", "\n", "#TRUE#", "#FALSE#", " ", "1e308", "1e400", "nan",
                           "inf", "-", ".", "E", "D", "&H", "\0", "\xff"};

QByteArray mutate(QByteArray b, std::mt19937& rng) {
  auto pick = [&](int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int edits = 1 + pick(6);
  for (int e = 0; e < edits; ++e) {
    const int at = pick(static_cast<int>(b.size()) + 1);
    switch (pick(7)) {
      case 0: if (!b.isEmpty()) b[pick(static_cast<int>(b.size()))] = static_cast<char>(rng()); break;
      case 1: b.insert(at, static_cast<char>(rng())); break;
      case 2: b.remove(at, 1 + pick(8)); break;
      case 3: b.truncate(at); break;
      case 4: {
        const char* t = kTokens[pick(sizeof kTokens / sizeof kTokens[0])];
        b.insert(at, t[0] ? QByteArray(t) : QByteArray(1, '\0'));
        break;
      }
      case 5: b.insert(at, b.mid(pick(static_cast<int>(b.size())), 1 + pick(40))); break;
      default: {
        QByteArray junk;
        for (int i = pick(64); i > 0; --i) junk += static_cast<char>(rng());
        b.insert(at, junk);
      }
    }
  }
  return b;
}

// A random record of every kind of value, split into random statements.
struct Written {
  RecordLayout layout;
  std::vector<std::vector<kit::SeqValue>> statements;
  std::vector<kit::SeqWriter::LineEnd> ends;
};

Written randomRecord(std::mt19937& rng) {
  static const QString alphabet = QString::fromUtf8("aZ09 ,.-+#/\\'\t\r\n\u00e9\u2013\u20ac");
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  Written w;
  const int count = 1 + pick(30);
  std::vector<kit::SeqValue> statement;
  for (int i = 0; i < count; ++i) {
    kit::SeqValue v;
    switch (pick(4)) {
      case 0: {
        QString t;
        for (int k = pick(12); k > 0; --k) t += alphabet[pick(static_cast<int>(alphabet.size()))];
        v = kit::SeqValue::fromString(t);
        w.layout.kinds.push_back(ValueKind::Text);
        break;
      }
      case 1:
        v = kit::SeqValue::fromBool(pick(2) == 1);
        w.layout.kinds.push_back(ValueKind::Truth);
        break;
      case 2:
        v = kit::SeqValue::fromInt(pick(3));
        w.layout.kinds.push_back(ValueKind::CheckState);
        break;
      default: {
        const double mant = std::ldexp(static_cast<double>(rng()), -pick(40)) * (pick(2) ? 1 : -1);
        v = pick(2) ? kit::SeqValue::fromNumber(mant) : kit::SeqValue::fromInt(static_cast<long long>(rng()) - 2000000000LL);
        w.layout.kinds.push_back(ValueKind::Number);
      }
    }
    statement.push_back(v);
    if (pick(4) == 0 || i == count - 1) {
      w.statements.push_back(statement);
      w.ends.push_back(pick(3) == 0 ? kit::SeqWriter::LineEnd::Open : kit::SeqWriter::LineEnd::Close);
      statement.clear();
    }
  }
  w.layout.readCount = count;
  return w;
}

QByteArray bytesOf(const Written& w) {
  kit::SeqWriter out;
  for (size_t i = 0; i < w.statements.size(); ++i) out.write(w.statements[i], w.ends[i]);
  return out.bytes();
}

// Written, read back and written again: the same values, the same bytes.
bool roundTrip(std::mt19937& rng, long run) {
  Written w = randomRecord(rng);
  const QByteArray first = bytesOf(w);
  const auto check = datafiles::checkRecord(first, w.layout);
  if (!check.ok()) {
    std::fprintf(stderr, "round trip %ld refused: %s\n%s\n", run, qPrintable(check.problem), first.constData());
    return false;
  }
  size_t k = 0;
  for (auto& st : w.statements)
    for (auto& v : st) {
      // A number is compared by its written text: the file holds that, not the double.
      const bool same = v.isNumber() ? check.values[k].isNumber() && check.values[k].text == v.text
                                     : check.values[k] == v;
      if (!same) {
        std::fprintf(stderr, "round trip %ld: value %zu changed\n%s\n", run, k + 1, first.constData());
        return false;
      }
      v = check.values[k++];
    }
  if (bytesOf(w) != first) {
    std::fprintf(stderr, "round trip %ld: bytes changed\n%s\n", run, first.constData());
    return false;
  }
  return true;
}

// A set-up file that reads as good is written as the menu writes it and read
// again: the same texts and settings come back.
bool setupRoundTrip(const QByteArray& b, long run, long& accepted) {
  const app::SetupRead first = app::parseSetup(b);
  if (first.status != app::SetupRead::Status::Ok) {
    if (first.reason.isEmpty()) {
      std::fprintf(stderr, "set-up run %ld: refused without a reason\n", run);
      return false;
    }
    return true;
  }
  ++accepted;
  const app::SetupRecord& r = first.record;
  const app::SetupRead again = app::parseSetup(app::menuSetupBytes(r, 0, 0));
  const app::SetupRecord& s = again.record;
  if (again.status != app::SetupRead::Status::Ok || s.installdir != r.installdir || s.userdir != r.userdir ||
      s.units != r.units || s.pagetype != r.pagetype || s.reserved != r.reserved || s.trailing != r.trailing) {
    std::fprintf(stderr, "set-up run %ld: accepted, but not the same when written and read again "
                 "(input in fuzz_setup_failure.kv2)\n", run);
    QFile dump(QStringLiteral("fuzz_setup_failure.kv2"));
    if (dump.open(QIODevice::WriteOnly)) dump.write(b);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const fuzz::Args args = fuzz::parseArgs(argc, argv, 20000, KARVELL_TEST_DATA);
  if (!args.ok) return 2;
  const long runs = args.runs;
  const QString dataDir = QString::fromStdString(args.dataDir);
  const auto started = std::chrono::steady_clock::now();
  std::mt19937 rng(args.seed);
  const std::vector<Seed> all = seeds(dataDir);
  QByteArray setupSeed;
  if (all.empty() || !readFile(dataDir + QStringLiteral("/kvsetup.kv2"), setupSeed)) {
    std::fprintf(stderr, "no seed files (records/*.kinds and seed.*, *.flg, kvsetup.kv2) in %s\n", qPrintable(dataDir));
    return 1;
  }
  if (app::parseSetup(setupSeed).status != app::SetupRead::Status::Ok) {
    std::fprintf(stderr, "seed set-up file refused\n");
    return 1;
  }
  long accepted = 0, setupAccepted = 0;
  for (const Seed& s : all) {
    if (const auto c = datafiles::checkRecord(s.bytes, s.layout); !c.ok()) {
      std::fprintf(stderr, "seed record refused: %s\n%s\n", qPrintable(c.problem), s.bytes.constData());
      return 1;
    }
  }
  // Four in five runs mutate a data-file record, one a set-up file.
  const long setupRuns = runs / 5, recordRuns = runs - setupRuns;
  for (long i = 0; i < recordRuns; ++i) {
    const Seed& s = all[static_cast<size_t>(i) % all.size()];
    QByteArray b = mutate(s.bytes, rng);
    if (i % 7 == 0) b = mutate(b, rng);
    const auto values = kit::readSeqValues(b);
    const auto check = datafiles::checkRecord(b, s.layout);
    if (check.ok()) {
      ++accepted;
      if (static_cast<int>(check.values.size()) != s.layout.readCount) {
        std::fprintf(stderr, "run %ld: %zu values accepted, %d expected\n", i, check.values.size(), s.layout.readCount);
        return 1;
      }
      for (int k = 0; k < s.layout.readCount; ++k)
        if (!fits(check.values[static_cast<size_t>(k)], s.layout.kinds[static_cast<size_t>(k)])) {
          std::fprintf(stderr, "run %ld: value %d accepted with the wrong kind\n", i, k + 1);
          return 1;
        }
    } else if (check.problem.isEmpty()) {
      return 1;
    }
    (void)values;
  }
  for (long i = 0; i < setupRuns; ++i) {
    QByteArray b = mutate(setupSeed, rng);
    if (i % 7 == 0) b = mutate(b, rng);
    if (!setupRoundTrip(b, i, setupAccepted)) return 1;
  }
  for (long i = 0; i < runs / 5; ++i)
    if (!roundTrip(rng, i)) return 1;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%ld mutated records of %zu seeds (%ld still well-formed), %ld mutated set-up files (%ld read as "
              "good), %ld written and read back; %.1f s; seed %u\n",
              recordRuns, all.size(), accepted, setupRuns, setupAccepted, runs / 5, seconds, args.seed);
  return 0;
}
