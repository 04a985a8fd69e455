// Runs many randomly mutated data-file records through the reader and the
// record check, built with AddressSanitizer and UBSan. Any crash, hang or
// sanitizer report fails the test; so does a record that checks out with the
// wrong count or kind of values. Deterministic: a fixed seed per run.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "datafiles/recordfile.h"
#include "kit/seqfile.h"

using datafiles::RecordLayout;
using datafiles::ValueKind;

namespace {

struct Seed {
  RecordLayout layout;
  QByteArray bytes;
};

std::vector<Seed> seeds() {
  using K = ValueKind;
  std::vector<Seed> s;
  s.push_back({{{K::Text, K::Text, K::Text, K::Truth, K::Truth, K::CheckState, K::Truth, K::Number, K::Truth,
                 K::Number},
                10},
               "\"12.50\",\"\",\"Flange, class 150 \x96 std\"\r\n#FALSE#,#TRUE#,1\r\n#FALSE#,0.125,#FALSE#,0,"});
  s.push_back({{{K::Text, K::Text, K::Number, K::Number}, 3}, "\"a\",\"b\",-1.5E+03\r\n0\r\n"});
  s.push_back({{{K::Truth, K::Truth, K::Text, K::CheckState}, 4}, "#TRUE#,#FALSE#,\"x,y\",2\r\n"});
  return s;
}

bool fits(const kit::SeqValue& v, ValueKind k) {
  switch (k) {
    case ValueKind::Text: return v.isString();
    case ValueKind::Truth: return v.isBool();
    case ValueKind::CheckState: return v.isNumber() && (v.number == 0 || v.number == 1 || v.number == 2);
    case ValueKind::Number: return v.isNumber();
  }
  return false;
}

const char kTokens[][8] = {"\"", ",", "\r\n", "\r", "\n", "#TRUE#", "#FALSE#", " ", "1e308", "-", ".", "E", "\0", "\xff"};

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

}  // namespace

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
  std::mt19937 rng(20261212u);
  const std::vector<Seed> all = seeds();
  long accepted = 0;
  for (const Seed& s : all) {
    if (!datafiles::checkRecord(s.bytes, s.layout).ok()) {
      std::fprintf(stderr, "seed record refused: %s\n", s.bytes.constData());
      return 1;
    }
  }
  for (long i = 0; i < runs; ++i) {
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
  for (long i = 0; i < runs / 5; ++i)
    if (!roundTrip(rng, i)) return 1;
  std::printf("%ld mutated records, %ld still well-formed\n", runs, accepted);
  return 0;
}
