#include "realkeys.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace testkit {
namespace {

QString xdotool() { return QStandardPaths::findExecutable(QStringLiteral("xdotool")); }

// Counts the auto-repeated key presses and notes every message box shown.
class KeyWatch : public QObject {
 public:
  explicit KeyWatch(HeldKey& into) : into_(into) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    // A key goes to the window, then to the control with the focus: counted once.
    if (e->type() == QEvent::KeyPress && o->isWindowType() && static_cast<QKeyEvent*>(e)->isAutoRepeat())
      ++into_.repeats;
    if (e->type() == QEvent::Show)
      if (auto* box = qobject_cast<QMessageBox*>(o)) into_.shown << box->text();
    return false;
  }

 private:
  HeldKey& into_;
};

QMessageBox* boxUp() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) return b;
  return nullptr;
}

// Runs xdotool with `args` without waiting for it; `then` runs from the
// event loop once it has finished.
void xdotoolThen(QObject* owner, const QStringList& args, std::function<void()> then) {
  auto* x = new QProcess(owner);
  QObject::connect(x, &QProcess::finished, owner, [x, then = std::move(then)](int code) {
    EXPECT_EQ(code, 0) << x->readAllStandardError().toStdString();
    then();
  });
  x->start(xdotool(), args);
}

}  // namespace

QString realKeysMissing() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return QStringLiteral("needs an X display");
  if (xdotool().isEmpty()) return QStringLiteral("xdotool is not installed");
  return {};
}

HeldKey holdKeyOnX(const QString& key, int ms, const QString& answer, const std::function<void()>& released) {
  HeldKey run;
  QObject owner;
  KeyWatch watch(run);
  bool sent = false;
  xdotoolThen(&owner,
              {QStringLiteral("keydown"), key, QStringLiteral("sleep"), QString::number(ms / 1000.0),
               QStringLiteral("keyup"), key},
              [&] {
                // Whatever was on its way from the server is delivered first.
                QTest::qWait(200);
                if (QMessageBox* b = boxUp()) run.upAfterRelease = b->text();
                released();
                xdotoolThen(&owner, {QStringLiteral("key"), answer}, [&] { sent = true; });
              });
  const bool done = QTest::qWaitFor([&] { return sent && !boxUp(); }, 15000);
  run.answered = done;
  return run;
}

}  // namespace testkit
