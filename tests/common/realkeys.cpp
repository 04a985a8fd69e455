#include "realkeys.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>

#include "kit/ui/forms.h"
#include "kit/ui/freshkeys.h"

namespace testkit {
namespace {

constexpr int kDeadlineMs = 60000;  // for each run: generous on a loaded machine
constexpr int kPollMs = 10;
constexpr int kRepeatsWanted = 3;  // auto-repeats delivered while the question shows

QString xdotoolPath() { return QStandardPaths::findExecutable(QStringLiteral("xdotool")); }

// The X server repeats a held key only while its auto-repeat is on.
void turnAutoRepeatOn() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  const uint32_t on = XCB_AUTO_REPEAT_MODE_ON;
  xcb_change_keyboard_control(x11->connection(), XCB_KB_AUTO_REPEAT_MODE, &on);
  xcb_flush(x11->connection());
}

QWidget* questionWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) return b;
  kit::Form* own = kit::Forms::find(QStringLiteral("messagebox"));
  return own && own->isVisible() ? own : nullptr;
}

QString questionText(QWidget* w) {
  if (auto* b = qobject_cast<QMessageBox*>(w)) return b->text();
  auto* message = w ? w->findChild<QLabel*>(QStringLiteral("message")) : nullptr;
  return message ? message->text() : QString();
}

Qt::Key qtKey(const QString& xdotoolName) {
  const QString base = xdotoolName.section(QLatin1Char('+'), -1);
  if (base == QLatin1String("Return")) return Qt::Key_Return;
  if (base == QLatin1String("space")) return Qt::Key_Space;
  if (base == QLatin1String("Escape")) return Qt::Key_Escape;
  if (base.size() == 1) return Qt::Key(base.at(0).toUpper().unicode());
  ADD_FAILURE() << "no Qt key for " << xdotoolName.toStdString();
  return Qt::Key_unknown;
}

// What reaches the program of one key, at its windows (before any rule of
// the program takes it away), and every question that shows.
class KeyWatch : public QObject {
 public:
  KeyWatch(Qt::Key key, QuestionRun& into) : key_(key), into_(into) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
      QTimer::singleShot(0, this, [this] { noteQuestion(); });
    if (!o->isWindowType() || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != key_) return false;
    if (e->type() == QEvent::KeyPress) {
      pressed = true;
      if (k->isAutoRepeat() && questionWindow()) ++into_.repeats;
    }
    return false;
  }
  void noteQuestion() {
    QWidget* q = questionWindow();
    if (q && q != last_) into_.shown << questionText(q);
    last_ = q;
  }
  bool pressed = false;

 private:
  Qt::Key key_;
  QuestionRun& into_;
  QPointer<QWidget> last_;
};

// Closes a question a run left up past its deadline, with its safe answer.
void closeQuestion() {
  QWidget* q = questionWindow();
  if (auto* b = qobject_cast<QMessageBox*>(q)) {
    if (QAbstractButton* safe = b->escapeButton())
      safe->click();
    else
      b->reject();
  } else if (q) {
    auto* cancel = q->findChild<QPushButton*>(QStringLiteral("Command2"));
    (cancel && cancel->isVisible() ? cancel : q->findChild<QPushButton*>(QStringLiteral("Command1")))->click();
  }
}

}  // namespace

QString realKeysMissing() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return QStringLiteral("needs an X display");
  if (xdotoolPath().isEmpty()) return QStringLiteral("xdotool is not installed");
  turnAutoRepeatOn();
  return {};
}

QString questionUp() { return questionText(questionWindow()); }

const std::vector<KeyOverQuestion>& answeringKeys() {
  static const std::vector<KeyOverQuestion> keys = [] {
    std::vector<KeyOverQuestion> out;
    for (const char* key : {"y", "alt+y", "Return", "space"})
      for (Held held : {Held::Tapped, Held::Across}) out.push_back({QString::fromLatin1(key), held});
    return out;
  }();
  return keys;
}

std::string describe(const KeyOverQuestion& k) {
  return k.key.toStdString() + (k.held == Held::Across ? " held across" : " let go at once");
}

bool xdotool(const QStringList& args) {
  QProcess x;
  x.start(xdotoolPath(), args);
  // The event loop runs meanwhile: what the keys open opens.
  const bool done = QTest::qWaitFor([&] { return x.state() == QProcess::NotRunning; }, kDeadlineMs);
  EXPECT_TRUE(done && x.exitStatus() == QProcess::NormalExit && x.exitCode() == 0)
      << "xdotool " << args.join(QLatin1Char(' ')).toStdString() << ": " << x.readAllStandardError().toStdString();
  return done && x.exitCode() == 0;
}

QProcess* startXdotool(const QStringList& args, QObject* owner) {
  auto* x = new QProcess(owner);
  x->start(xdotoolPath(), args);
  return x;
}

QStringList rolledOver(const QString& opener, const QString& next, int overlapMs) {
  const bool pointer = opener == QLatin1String("pointer");
  const auto keyWord = [](const char* word, const QString& key) {
    return QStringList{QString::fromLatin1(word), QStringLiteral("--delay"), QStringLiteral("0"), key};
  };
  QStringList words = pointer ? QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} : keyWord("keydown", opener);
  words << keyWord("keydown", next);
  if (overlapMs > 0) words << QStringLiteral("sleep") << QString::number(overlapMs / 1000.0);
  words << (pointer ? QStringList{QStringLiteral("mouseup"), QStringLiteral("1")} : keyWord("keyup", opener));
  return words << keyWord("keyup", next);
}

bool keyListenerAsked() { return !qEnvironmentVariableIsEmpty("KARVELL_KEY_LISTENER_WHEN"); }

QString keyListenerAsAsked() {
  if (!keyListenerAsked()) return {};
  const QString dir = qEnvironmentVariable("KARVELL_KEY_LISTENER_DIR");
  static QProcess* started = nullptr;
  if (qEnvironmentVariable("KARVELL_KEY_LISTENER_WHEN") == QLatin1String("after") && !started) {
    // Once the program runs, its bridge on and its windows up.
    started = new QProcess(qApp);
    started->start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-B"), qEnvironmentVariable("KARVELL_KEY_LISTENER"), dir + QStringLiteral("/keys.log"),
                    dir + QStringLiteral("/ready"), QStringLiteral("*")});
  }
  // Qt makes its bridge as the program's first window shows, or when asked
  // whether it is active: the tests may not have shown one yet.
  QAccessible::isActive();
  if (!QTest::qWaitFor([&] { return kit::screenReaderListensForKeys() && QFile::exists(dir + QStringLiteral("/ready")); },
                       kDeadlineMs))
    return QStringLiteral("the screen reader's stand-in never came to listen for keys (Qt's accessibility %1)")
        .arg(QAccessible::isActive() ? QStringLiteral("active") : QStringLiteral("not active"));
  return {};
}

void setKeyListenerPace(const QString& pace) {
  if (!keyListenerAsked()) return;
  const QString path = qEnvironmentVariable("KARVELL_KEY_LISTENER_DIR") + QStringLiteral("/pace");
  if (pace.isEmpty()) {
    QFile::remove(path);
    return;
  }
  QFile file(path + QStringLiteral(".new"));
  if (file.open(QIODevice::WriteOnly)) file.write(pace.toUtf8());
  file.close();
  QFile::remove(path);
  file.rename(path);
}

bool listenersAnswer() {
  return QTest::qWaitFor([] { return !kit::listenersSilent(); }, kDeadlineMs);
}

QStringList keysTheListenerHeard() {
  QFile log(qEnvironmentVariable("KARVELL_KEY_LISTENER_DIR") + QStringLiteral("/keys.log"));
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool underWindowManager() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* c = x11->connection();
  const QByteArray name("_NET_SUPPORTING_WM_CHECK");
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, name.size(), name.constData()), nullptr);
  if (!atom) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_get_property_reply_t* p =
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
  const bool managed = p && xcb_get_property_value_length(p) == 4;
  free(p);
  free(atom);
  return managed;
}

void expectAnsweredNothing(const QuestionRun& run, const KeyOverQuestion& k, const QString& question) {
  EXPECT_EQ(run.shown, QStringList{question});
  EXPECT_EQ(run.upAfterRelease, question);
  if (k.held == Held::Across) EXPECT_GE(run.repeats, kRepeatsWanted) << "the key did not repeat over the question";
  EXPECT_TRUE(run.answered);
}

bool waitUntilReadable(QWidget* window) {
  if (!QTest::qWaitForWindowExposed(window, kDeadlineMs)) return false;
  // The program takes the window's time as its event loop runs after the
  // exposure; the server's time now is later still.
  QCoreApplication::processEvents();
  const quint64 from = kit::windowSystemTime();
  return QTest::qWaitFor([&] { return quint64(kit::windowSystemTime() - from) > kit::kReadingMs; }, kDeadlineMs);
}

struct RepeatsAt::Watch : QObject {
  Watch(Qt::Key key, QWidget* window) : key(key), window(window) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && window && static_cast<QObject*>(window->windowHandle()) == o &&
        static_cast<QKeyEvent*>(e)->key() == key && static_cast<QKeyEvent*>(e)->isAutoRepeat())
      ++count;
    return false;
  }
  Qt::Key key;
  QPointer<QWidget> window;
  int count = 0;
};

RepeatsAt::RepeatsAt(const QString& key, QWidget* window) : watch_(new Watch(qtKey(key), window)) {}
RepeatsAt::~RepeatsAt() { delete watch_; }
int RepeatsAt::count() const { return watch_->count; }

void deliverWhatTheServerSent() {
  // Every event the server made before it answers this round trip is queued
  // in the program by then.
  kit::windowSystemTime();
  QCoreApplication::processEvents();
  // Keys offered to a screen reader's listeners go on once answered.
  EXPECT_TRUE(QTest::qWaitFor([] { return !kit::inputWaitsForListeners(); }, kDeadlineMs));
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

QuestionRun keyOverQuestion(const QString& opener, const std::function<void()>& open, const KeyOverQuestion& k,
                            const QString& answer, const std::function<void()>& whileUp) {
  QuestionRun run;
  KeyWatch watch(qtKey(k.key), run);
  QObject owner;
  // xdotool running on its own, `then` called from the event loop once it
  // has finished: the keys it sends open a question whose wait runs inside
  // the handler of the key, so the run goes on from the event loop.
  const auto send = [&owner](const QStringList& args, std::function<void()> then) {
    auto* x = new QProcess(&owner);
    QObject::connect(x, &QProcess::finished, &owner, [x, args, then = std::move(then)](int code) {
      EXPECT_EQ(code, 0) << "xdotool " << args.join(QLatin1Char(' ')).toStdString() << ": "
                         << x->readAllStandardError().toStdString();
      then();
    });
    x->start(xdotoolPath(), args);
  };
  QStringList down;
  if (!opener.isEmpty()) down << QStringLiteral("keydown") << opener;
  if (k.key != opener) down << QStringLiteral("keydown") << k.key;
  QStringList release;
  if (k.key != opener) release << QStringLiteral("keyup") << k.key;
  if (!opener.isEmpty()) release << QStringLiteral("keyup") << opener;
  const bool tapped = k.held == Held::Tapped;

  // Pressing: xdotool presses. Opening: the key is down, the window is to be
  // closed once its press has reached the program. Holding: until the
  // question shows (and, held across it, the key has repeated there).
  // Releasing: xdotool lets go. Released: until the release is delivered.
  // Answering: until no question is up.
  enum class Step { Pressing, Opening, Holding, Releasing, Released, Answering, Done } step = Step::Pressing;
  bool answerSent = false;
  // The question showed and is gone before the run answered it.
  const auto answeredByTheKey = [&] { return !run.shown.isEmpty() && !questionWindow(); };
  const auto letGo = [&] {
    step = Step::Releasing;
    send(release, [&] { step = Step::Released; });
  };
  QTimer poll;
  poll.setInterval(kPollMs);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    switch (step) {
      case Step::Opening:
        if (!watch.pressed) return;
        step = Step::Holding;
        if (tapped) letGo();
        QTimer::singleShot(0, &owner, open);
        return;
      case Step::Holding:
        if (questionWindow() && run.repeats >= kRepeatsWanted) letGo();
        if (answeredByTheKey()) step = Step::Done;
        return;
      case Step::Released: {
        if (answeredByTheKey()) step = Step::Done;
        if (!questionWindow()) return;
        // The release delivered, as far as any window takes it.
        deliverWhatTheServerSent();
        step = Step::Answering;
        run.upAfterRelease = questionUp();
        if (whileUp) whileUp();
        // The answer comes once the question can be read.
        if (QWidget* q = questionWindow(); q && !waitUntilReadable(q))
          ADD_FAILURE() << "the question never became readable";
        send({QStringLiteral("key"), answer}, [&] { answerSent = true; });
        return;
      }
      case Step::Answering:
        if (answerSent && !questionWindow()) step = Step::Done;
        return;
      default:
        return;
    }
  });
  poll.start();
  if (tapped && !opener.isEmpty()) {
    // Pressed with the opener and let go at once, before the question shows.
    step = Step::Releasing;
    send(down + release, [&] { step = Step::Released; });
  } else {
    send(down, [&] { step = opener.isEmpty() ? Step::Opening : Step::Holding; });
  }
  const bool done = QTest::qWaitFor([&] { return step == Step::Done; }, kDeadlineMs);
  poll.stop();
  if (!done) {
    ADD_FAILURE() << "the run stopped short at step " << int(step) << ", repeats " << run.repeats << ", question "
                  << questionUp().toStdString();
    xdotool(release);
    closeQuestion();
    QTest::qWaitFor([] { return !questionWindow(); }, kDeadlineMs);
  }
  run.answered = done && step == Step::Done && !run.upAfterRelease.isEmpty();
  if (!run.answered && done) xdotool(release);
  return run;
}


DeadKeysOnTheKeyboard::DeadKeysOnTheKeyboard() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* c = x11->connection();
  const xcb_setup_t* setup = xcb_get_setup(c);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* map =
      xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
  if (!map) return;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
  perCode_ = map->keysyms_per_keycode;
  std::vector<unsigned char> spare;
  for (int i = count - 1; i >= 0 && spare.size() < 2; --i)
    if (std::all_of(syms + i * perCode_, syms + (i + 1) * perCode_, [](xcb_keysym_t s) { return s == 0; }))
      spare.push_back(static_cast<unsigned char>(setup->min_keycode + i));
  free(map);
  if (spare.size() < 2) return;
  const xcb_keysym_t dead[] = {0xfe51 /* dead_acute */, 0xff20 /* Multi_key */};
  for (std::size_t i = 0; i < spare.size(); ++i) {
    std::vector<xcb_keysym_t> put(perCode_, 0);
    put[0] = put[1] = dead[i];
    xcb_change_keyboard_mapping(c, 1, spare[i], perCode_, put.data());
  }
  xcb_flush(c);
  codes_ = spare;
  deliverWhatTheServerSent();
}

DeadKeysOnTheKeyboard::~DeadKeysOnTheKeyboard() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (codes_.empty() || !x11 || !x11->connection()) return;
  for (unsigned char code : codes_) {
    std::vector<xcb_keysym_t> none(perCode_, 0);
    xcb_change_keyboard_mapping(x11->connection(), 1, code, perCode_, none.data());
  }
  xcb_flush(x11->connection());
}

}  // namespace testkit
