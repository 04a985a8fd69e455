// Puts read data files into the module windows, built with AddressSanitizer
// and UBSan: each module's file as its windows save it (tests/data/records/
// seed.<code>, and the filled flange cases *.flg) with its values changed one
// by one as a person editing the file might (option values flipped, so that
// an option group has none or two chosen; numbers made empty, partial, huge
// or negative; texts with quotes, commas and characters outside the code
// page; a value of the wrong kind), loaded through the generic reader into
// the module's window as Open does, and every Execute the window then shows
// pressed. Any crash, sanitizer report or Qt warning fails the run; so does a
// refused file that changed the window, and a value shown as "nan" or "inf"
// that is not a caption's text as the file gave it (a caption, such as the
// standard flange's nominal size, shows the file's text as it was read).
//
//   windows_fuzz [runs] [data directory] [--seed N]
//
// runs: files loaded in all, shared among the modules. The changes follow
// --seed N, or the clock; the number is printed first, so a failing run can
// be repeated. The file of a failing run is kept as windows_fuzz_failure.<code>
// in the directory the target was started from.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "app/modulemanifest.h"
#include "app/setuprecord.h"
#include "datafiles/record.h"
#include "fuzzargs.h"
#include "kit/pageprinter.h"
#include "kit/seqfile.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"
#include "register_windows.h"

#if defined(__SANITIZE_ADDRESS__)
// Qt, fontconfig and the platform plugin keep caches for the life of the
// process, which the leak checker would report at exit.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
#endif

#ifndef KARVELL_TEST_DATA
#define KARVELL_TEST_DATA "tests/data"
#endif

namespace {

QString latin1(const char* s) { return QString::fromLatin1(s); }

QStringList qtWarnings;

// The offscreen platform cannot raise a window, pass size hints on or grab
// the keyboard, and says so; everything else Qt warns about is a finding.
void recordQtWarning(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (msg == QLatin1String("This plugin does not support raise()") ||
      msg == QLatin1String("This plugin does not support propagateSizeHints()") ||
      msg == QLatin1String("This plugin does not support grabbing the keyboard"))
    return;
  qtWarnings << msg;
  if (type == QtFatalMsg) std::abort();
}

struct Module {
  const datafiles::Record* record;
  QString suffix;  // the file's extension
  std::vector<kit::SeqValue> values;
};

// Values that a text or numeric box, a caption or a number slot may meet.
const char* const kTexts[] = {"",      "0",     "-1",   "1e308", "-1e308", "6e",    "1.5E-", "-",     ".",
                              "abc",   "1e400", "nan",  "inf",   "1D3",    "&H1F",  "  7  ", "0.0001", "99999999",
                              "1,5",   "\"",    "'",    "\xe9\xe8", "12.5 mm", "-0",  "2.2250738585072014e-308"};

kit::SeqValue randomText(std::mt19937& rng) {
  static const QString alphabet = QString::fromUtf8("aZ09 ,.-+#/\\'\t\u00e9\u2013\u20ac\u4e2d\"");
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  QString t;
  for (int k = pick(20); k > 0; --k) t += alphabet[pick(static_cast<int>(alphabet.size()))];
  return kit::SeqValue::fromString(t);
}

double randomNumber(std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  return std::ldexp(static_cast<double>(rng()), pick(80) - 40) * (pick(2) ? 1 : -1);
}

// A value of the kind the field holds, mostly; one in eight of any kind.
kit::SeqValue randomValue(std::mt19937& rng, datafiles::ValueKind kind) {
  using K = datafiles::ValueKind;
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  if (pick(8) == 0) kind = static_cast<K>(pick(5));
  switch (kind) {
    case K::Truth: return kit::SeqValue::fromBool(pick(2) == 1);
    case K::CheckState: return kit::SeqValue::fromInt(pick(4));
    case K::Number: return pick(2) ? kit::SeqValue::fromNumber(randomNumber(rng)) : kit::SeqValue::fromInt(pick(5) - 1);
    case K::NumberText:
      return pick(2) ? kit::SeqValue::fromString(QString::fromLatin1(kTexts[pick(std::size(kTexts))]))
                     : kit::SeqValue::fromString(QString::number(randomNumber(rng), 'g', 1 + pick(17)));
    case K::Text:  // "nan" reaches a caption too, as another kind's value: see verbatimTexts
      return randomText(rng);
  }
  return {};
}

// The values with a few changed: half the changes flip an option value (the
// option groups), the others put a new value in any field.
std::vector<kit::SeqValue> changed(std::vector<kit::SeqValue> v, const datafiles::RecordLayout& layout,
                                   std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<int> truths;
  for (int i = 0; i < layout.readCount; ++i)
    if (v[static_cast<size_t>(i)].isBool()) truths.push_back(i);
  const int edits = 1 + pick(4);
  for (int e = 0; e < edits; ++e) {
    if (!truths.empty() && pick(2) == 0) {
      kit::SeqValue& t = v[static_cast<size_t>(truths[static_cast<size_t>(pick(static_cast<int>(truths.size())))])];
      t = kit::SeqValue::fromBool(!t.truth);
    } else {
      const auto k = static_cast<size_t>(pick(layout.readCount));
      v[k] = randomValue(rng, layout.kinds[k]);
    }
  }
  return v;
}

QByteArray bytesOf(const datafiles::Record& r, const std::vector<kit::SeqValue>& values) {
  kit::SeqWriter out;
  size_t k = 0;
  for (const datafiles::Statement& s : r.statements) {
    std::vector<kit::SeqValue> line(values.begin() + static_cast<long>(k),
                                    values.begin() + static_cast<long>(k + s.fields.size()));
    k += s.fields.size();
    out.write(line, s.end);
  }
  return out.bytes();
}

// What the module's windows hold, as its writer saves it.
QByteArray held(const datafiles::Record& r, const QString& path) {
  if (!datafiles::saveRecord(r, path).ok) return {};
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A control that shows a text of the file as it was read (a caption, such
// as the standard flange's "4 in. nominal"), by its window and name, with
// that text.
using Verbatim = QMap<QString, QString>;

QString controlKey(const QString& window, const QString& control) { return window + QLatin1Char('/') + control; }

// The texts the file gives its captions and text boxes, which the window
// shows as they are: "nan" there is the file's text, not a result.
Verbatim verbatimTexts(const datafiles::Record& r, const std::vector<kit::SeqValue>& values) {
  Verbatim shown;
  size_t k = 0;
  for (const datafiles::Statement& s : r.statements)
    for (const datafiles::Field& f : s.fields) {
      const size_t at = k++;
      if (static_cast<int>(at) >= r.layout().readCount || at >= values.size()) continue;
      if (f.source != datafiles::Field::Source::Text || f.kind != datafiles::ValueKind::Text || !values[at].isString())
        continue;
      shown.insert(controlKey(f.target.window.isEmpty() ? r.window : f.target.window, f.target.control),
                   values[at].text);
    }
  return shown;
}

// A showing label or field of a loaded window whose text reads as a number
// that is not one, and that is not a text the file gave it as it was.
QString notANumberShown(const Verbatim& verbatim) {
  static const QRegularExpression bad(QStringLiteral("(^|[^A-Za-z])(nan|inf|infinity)([^A-Za-z]|$)"),
                                      QRegularExpression::CaseInsensitiveOption);
  for (kit::Form* f : kit::Forms::loaded()) {
    if (!f->isVisible()) continue;
    for (QWidget* w : f->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      QString t;
      if (auto* l = qobject_cast<QLabel*>(w)) t = l->text();
      else if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly()) t = e->text();
      if (verbatim.value(controlKey(f->objectName(), w->objectName()), QStringLiteral("\n")) == t) continue;
      if (!t.isEmpty() && bad.match(t).hasMatch()) return f->objectName() + QLatin1Char('/') + w->objectName() + QStringLiteral(" shows \"") + t + QLatin1Char('"');
    }
  }
  return {};
}

void pressEveryExecute(kit::Form* f) {
  for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Execute")))
      b->click();
}

}  // namespace

int main(int argc, char** argv) {
  const fuzz::Args args = fuzz::parseArgs(argc, argv, 300, KARVELL_TEST_DATA);
  if (!args.ok) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QLocale::setDefault(QLocale::c());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("karvell-fuzz"));
  QApplication::setQuitOnLastWindowClosed(false);
  const QString startDir = QDir::currentPath();
  const QString dataDir = QDir(startDir).absoluteFilePath(QString::fromStdString(args.dataDir));
  QTemporaryDir work;
  QDir::setCurrent(work.path());
  kit::writeFileAtomically(QStringLiteral("kvsetup.kv2"),
                           app::menuSetupBytes(app::SetupRecord::defaults(work.path()), 0, 0));
  kit::PagePrinter::setPdfOverride(work.path() + QStringLiteral("/printed.pdf"));
  // Every message box answered at once, with its first button.
  kit::setMsgBoxHandler([](const kit::MsgRequest& r) {
    return r.buttons == kit::MsgButtons::YesNo || r.buttons == kit::MsgButtons::YesNoCancel ? kit::MsgAnswer::Yes
                                                                                              : kit::MsgAnswer::Ok;
  });
  qInstallMessageHandler(recordQtWarning);
  registerAllWindows();

  std::vector<Module> modules;
  auto addSeed = [&](const app::DataFileSpec& d, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const datafiles::Record* r = datafiles::findRecord(latin1(d.code));
    std::vector<kit::SeqValue> v = kit::readSeqValues(f.readAll());
    if (!r || static_cast<int>(v.size()) != r->writtenCount()) return false;
    modules.push_back({r, latin1(d.code), std::move(v)});
    return true;
  };
  for (const app::ModuleSpec& m : app::modules())
    for (const app::DataFileSpec& d : m.dataFiles) {
      if (!d.registerRecord) continue;
      if (!addSeed(d, dataDir + QStringLiteral("/records/seed.") + latin1(d.code))) {
        std::fprintf(stderr, "no readable seed file records/seed.%s in %s\n", d.code, qPrintable(dataDir));
        return 1;
      }
      if (QByteArray(d.code) == "flg")
        for (const QString& f : QDir(dataDir).entryList({QStringLiteral("*.flg")}, QDir::Files, QDir::Name))
          if (!addSeed(d, dataDir + QLatin1Char('/') + f)) return 1;
    }

  std::mt19937 rng(args.seed);
  const auto started = std::chrono::steady_clock::now();
  long refused = 0;
  const QString snapshot = work.filePath(QStringLiteral("held"));
  for (long run = 0; run < args.runs; ++run) {
    // A module's window stays loaded for two files in a row, as a user
    // reads one file after another, then everything is unloaded.
    const Module& m = modules[static_cast<size_t>(run / 2) % modules.size()];
    const datafiles::Record& r = *m.record;
    const std::vector<kit::SeqValue> values = changed(m.values, r.layout(), rng);
    const QByteArray bytes = bytesOf(r, values);
    const QString path = work.filePath(QStringLiteral("fuzzed.") + m.suffix);
    QString failure;
    {
      QFile f(path);
      if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) failure = QStringLiteral("cannot write ") + path;
    }
    kit::Form* window = failure.isEmpty() ? kit::Forms::load(r.window) : nullptr;
    if (failure.isEmpty() && !window) failure = QStringLiteral("window ") + r.window + QStringLiteral(" does not load");
    if (failure.isEmpty()) {
      window->show();
      held(r, snapshot);  // a save names its file in the window; from here on the name stays
      const QByteArray before = held(r, snapshot);
      const QString problem = datafiles::loadRecord(r, path);
      if (!problem.isEmpty()) {
        ++refused;
        if (held(r, snapshot) != before) failure = QStringLiteral("refused (") + problem + QStringLiteral("), yet the window changed");
      } else if (kit::Form* loaded = kit::Forms::find(r.window)) {
        pressEveryExecute(loaded);
        failure = notANumberShown(verbatimTexts(r, values));
      }
    }
    if (failure.isEmpty() && !qtWarnings.isEmpty()) failure = QStringLiteral("Qt warning: ") + qtWarnings.join(QStringLiteral("; "));
    if (!failure.isEmpty()) {
      const QString kept = QDir(startDir).filePath(QStringLiteral("windows_fuzz_failure.") + m.suffix);
      QFile::remove(kept);
      QFile::copy(path, kept);
      std::fprintf(stderr, "run %ld (%s, seed %u): %s\nthe file is kept as %s\n", run, qPrintable(m.suffix), args.seed,
                   qPrintable(failure), qPrintable(kept));
      return 1;
    }
    if (run % 2 == 1) {
      kit::Forms::unloadAll();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
  }
  kit::Forms::unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%ld files into %zu module windows (%ld refused); %.1f s; seed %u\n", args.runs, modules.size(), refused,
              seconds, args.seed);
  return 0;
}
