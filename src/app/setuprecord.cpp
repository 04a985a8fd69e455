#include "app/setuprecord.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace app {
namespace {

using kit::SeqValue;

// A value read into a text setting, as it stood in the file.
QString asText(const SeqValue& v) {
  switch (v.kind) {
    case SeqValue::Kind::Empty: return {};
    case SeqValue::Kind::Bool: return v.toText();
    default: return v.text;
  }
}

// A position: a bare number; an empty value reads 0. A number text beyond the
// double range ("1e400") reads as 0 and must not pass for it.
bool asPosition(const SeqValue& v, double& out) {
  if (v.isEmpty()) { out = 0; return true; }
  if (!v.isFiniteNumber()) return false;
  out = v.number;
  return true;
}

std::vector<SeqValue> firstLine(const SetupRecord& r) {
  return {SeqValue::fromString(r.installdir), SeqValue::fromString(r.userdir),
          SeqValue::fromString(r.units), SeqValue::fromString(r.pagetype)};
}

std::vector<SeqValue> reservedRange(const SetupRecord& r, int from, int to) {
  return {r.reserved.begin() + from, r.reserved.begin() + to};
}

// Every value of the file; an empty value written last on a line
// ("0,<CR><LF>") reads as the empty value it is.
std::vector<SeqValue> readValues(const QByteArray& bytes) { return kit::readSeqValues(bytes); }

// The number (1-based) of the first quoted value followed by more than blanks
// before its comma or line end, or 0. The reader takes a quoted text up to its
// closing quote and skips whatever follows: a path holding a double quote
// ("C:\a"b") would come back silently cut at the quote.
int textWithTrailingJunk(const QByteArray& b) {
  const int n = b.size();
  auto isEol = [&](int k) { return b[k] == '\r' || b[k] == '\n'; };
  int i = 0, value = 0;
  while (i < n) {
    while (i < n && (b[i] == ' ' || b[i] == '\t')) ++i;
    if (i >= n) break;
    ++value;
    if (b[i] == '"') {
      const int close = b.indexOf('"', i + 1);
      if (close < 0) return 0;
      i = close + 1;
      while (i < n && (b[i] == ' ' || b[i] == '\t')) ++i;
      if (i < n && b[i] != ',' && !isEol(i)) return value;
    }
    while (i < n && b[i] != ',' && !isEol(i)) ++i;
    if (i < n && b[i] == ',') ++i;
    else if (i < n) {
      if (b[i] == '\r' && i + 1 < n && b[i + 1] == '\n') ++i;
      ++i;
    }
  }
  return 0;
}

}  // namespace

bool isSetupUnits(const QString& units) { return units == QLatin1String("si") || units == QLatin1String("eng"); }

bool isSetupPaper(const QString& paper) {
  return paper == QLatin1String("a4") || paper == QLatin1String("letter") || paper == QLatin1String("quarto");
}

bool pathFitsSetupFile(const QString& path) {
  bool lossless = false;
  kit::toWindows1252(path, &lossless);
  return lossless && !path.contains(QLatin1Char('"'));
}

SetupRecord SetupRecord::defaults(const QString& dir) {
  SetupRecord r;
  r.installdir = dir;
  r.userdir = dir;
  r.units = QStringLiteral("si");
  r.pagetype = QStringLiteral("a4");
  r.reserved.fill(SeqValue::fromInt(0));
  r.trailing.fill(SeqValue::fromInt(0));
  return r;
}

SetupRead parseSetup(const QByteArray& bytes) {
  SetupRead out;
  const auto v = readValues(bytes);
  // 27 values as the menu writes them, 28 as the set-up editor does (its
  // version text last).
  if (v.size() != 27 && v.size() != 28) {
    out.status = SetupRead::Status::Damaged;
    out.reason = QStringLiteral("it holds %1 of its 27 values").arg(v.size());
    return out;
  }
  // The directories, units and paper are quoted texts; a stray quote or comma
  // shifts a number or an empty value into their place.
  for (int i = 0; i < 4; ++i)
    if (v[i].kind != SeqValue::Kind::String) {
      out.status = SetupRead::Status::Damaged;
      out.reason = QStringLiteral("value %1 is not a text").arg(i + 1);
      return out;
    }
  // No writer puts a bare word in the file: a quote lost from a stored text
  // leaves one ("kept\"" for "\"kept\""), wherever it stands.
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].kind == SeqValue::Kind::Invalid) {
      out.status = SetupRead::Status::Damaged;
      out.reason = QStringLiteral("value %1 is neither a text, a number nor a truth value").arg(i + 1);
      return out;
    }
  if (const int junk = textWithTrailingJunk(bytes); junk > 0 && junk <= 28) {
    out.status = SetupRead::Status::Damaged;
    out.reason = QStringLiteral("value %1 holds a double quote inside its text").arg(junk);
    return out;
  }
  SetupRecord& r = out.record;
  r.installdir = asText(v[0]);
  r.userdir = asText(v[1]);
  r.units = asText(v[2]);
  r.pagetype = asText(v[3]);
  // Every module starts in the stored units and every report prints on the
  // stored paper: a code none of them knows would leave them with neither.
  if (!isSetupUnits(r.units)) {
    out.status = SetupRead::Status::Damaged;
    out.reason = QStringLiteral("the units code \"%1\" is neither \"si\" nor \"eng\"").arg(kit::quotedFromFile(r.units));
    return out;
  }
  if (!isSetupPaper(r.pagetype)) {
    out.status = SetupRead::Status::Damaged;
    out.reason =
        QStringLiteral("the paper code \"%1\" is none of \"a4\", \"letter\" and \"quarto\"").arg(kit::quotedFromFile(r.pagetype));
    return out;
  }
  for (int i = 0; i < 18; ++i) r.reserved[i] = v[4 + i];
  if (!asPosition(v[22], r.top) || !asPosition(v[23], r.left)) {
    out.status = SetupRead::Status::Damaged;
    out.reason = QStringLiteral("the stored window position is not a number");
    return out;
  }
  for (int i = 0; i < 3; ++i) r.trailing[i] = v[24 + i];
  out.status = SetupRead::Status::Ok;
  return out;
}

SetupRead readSetupFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  // Only a regular file is read: opening a FIFO waits for a writer that never
  // comes, and a device or directory holds no settings.
  if (!info.isFile()) {
    SetupRead out;
    out.status = SetupRead::Status::Damaged;
    out.notRegular = true;
    out.reason = QStringLiteral("it is not a regular file");
    return out;
  }
  if (QFileInfo(path).size() > kMaxSetupBytes) {
    SetupRead out;
    out.status = SetupRead::Status::Damaged;
    out.reason = QStringLiteral("it is far larger than a set-up file");
    return out;
  }
  QString err;
  const auto bytes = kit::readWholeFile(path, &err);
  if (!bytes) {
    SetupRead out;
    out.status = SetupRead::Status::Damaged;
    out.reason = err;
    return out;
  }
  return parseSetup(*bytes);
}

QByteArray menuSetupBytes(const SetupRecord& r, qint32 top, qint32 left) {
  kit::SeqWriter w;
  w.write(firstLine(r));
  w.write(reservedRange(r, 0, 10));
  w.write(reservedRange(r, 10, 16));
  w.write({r.reserved[16], r.reserved[17], SeqValue::fromInt(top), SeqValue::fromInt(left),
           r.trailing[0], r.trailing[1], r.trailing[2]});
  return w.bytes();
}

QByteArray editorSetupBytes(const SetupRecord& r, const QString& versionText) {
  kit::SeqWriter w;
  w.write(firstLine(r));
  w.write(reservedRange(r, 0, 8));
  w.write(reservedRange(r, 8, 16));
  w.write({r.reserved[16], r.reserved[17], SeqValue::fromInt(std::llround(r.top)),
           SeqValue::fromInt(std::llround(r.left)), r.trailing[0], r.trailing[1], r.trailing[2],
           SeqValue::fromString(versionText)});
  return w.bytes();
}

}  // namespace app
