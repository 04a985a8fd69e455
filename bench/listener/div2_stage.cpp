// The ASME VIII-2 design window with the golden weld neck typed in, on the
// display, for a screen reader to listen to as a user presses keys
// (scripts/record_reader_calls.sh records what the reader asks). The
// cursor starts in the bolt count; the program quits after `seconds`
// (300 unless given). Once the window is on view, writes the screen
// positions of the Execute button and of the bolt diameter cell ("execute x
// y", "bd x y") to the file named by the second argument.
//
//   div2_stage [seconds] [ready-file]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdlib>

#include "../div2_golden.h"
#include "kit/ui/control.h"
#include "kit/ui/msgbox.h"
#include "register_windows.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir work;
  QDir::setCurrent(work.path());
  registerAllWindows();
  // The set-up's first-run note answered; then a refusal waits for its
  // message to be answered by a key, as with a user.
  kit::setMsgBoxHandler([](const kit::MsgRequest&) { return kit::MsgAnswer::Ok; });
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 300;
  Flangeinput1* w = div2Design();
  kit::setMsgBoxHandler(nullptr);
  if (QLineEdit* nb = w->cell(QStringLiteral("Textnb"))) nb->setFocus();
  QTimer::singleShot(1000, [&] {
    if (argc < 3) return;
    QFile ready(QString::fromLocal8Bit(argv[2]));
    if (!ready.open(QIODevice::WriteOnly)) return;
    QTextStream out(&ready);
    const auto at = [&](const char* what, QWidget* c) {
      const QPoint p = c->mapToGlobal(c->rect().center());
      out << what << ' ' << p.x() << ' ' << p.y() << '\n';
    };
    at("execute", kit::control<QWidget>(w, "Commandexec"));
    at("bd", w->cell(QStringLiteral("Textbd")));
  });
  QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
  return app.exec();
}
