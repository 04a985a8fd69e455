// The order of keys and of an input method's composed text in a field:
// the keys named on the command line typed by xdotool at once (their X key
// codes: dead_acute and Multi_key put on spare codes first), the program's
// key rule installed (kit/ui/freshkeys.h); prints each key and each
// composed text as the field gets it, then what the field holds. Run by
// scripts/im-order-check.sh with an IBus daemon and a screen reader's
// stand-in: "t 1 dead_acute e x" is to read "t1éx".
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <xcb/xcb.h>

#include "kit/ui/freshkeys.h"
#include "kit/ui/keyboardrules.h"
#include "keys/waitfor.h"

namespace {

struct Trace : QObject {
  QElapsedTimer since;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress)
      std::printf("%5lld ms  key \"%s\"\n", since.elapsed(), qPrintable(static_cast<QKeyEvent*>(e)->text()));
    if (e->type() == QEvent::InputMethod) {
      auto* im = static_cast<QInputMethodEvent*>(e);
      std::printf("%5lld ms  input method: commit \"%s\", preedit \"%s\"\n", since.elapsed(),
                  qPrintable(im->commitString()), qPrintable(im->preeditString()));
    }
    return false;
  }
};

// dead_acute and Multi_key on the last two key codes that carry nothing.
void deadKeysOnTheKeyboard() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* c = x11->connection();
  const xcb_setup_t* setup = xcb_get_setup(c);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* map =
      xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
  if (!map) return;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
  const int per = map->keysyms_per_keycode;
  std::vector<unsigned char> spare;
  for (int i = count - 1; i >= 0 && spare.size() < 2; --i)
    if (std::all_of(syms + i * per, syms + (i + 1) * per, [](xcb_keysym_t s) { return s == 0; }))
      spare.push_back(static_cast<unsigned char>(setup->min_keycode + i));
  free(map);
  const xcb_keysym_t dead[] = {0xfe51 /* dead_acute */, 0xff20 /* Multi_key */};
  for (std::size_t i = 0; i < spare.size(); ++i) {
    std::vector<xcb_keysym_t> put(per, 0);
    put[0] = put[1] = dead[i];
    xcb_change_keyboard_mapping(c, 1, spare[i], uint8_t(per), put.data());
  }
  xcb_flush(c);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kit::installKeyboardRules();
  kit::installFreshKeysRule();
  deadKeysOnTheKeyboard();
  QLineEdit field;
  field.resize(300, 40);
  field.show();
  if (!waitFor([&] { return field.windowHandle() && field.windowHandle()->isExposed(); }, 20000)) return 1;
  field.activateWindow();
  if (!waitFor([&] { return field.isActiveWindow(); }, 20000)) return 1;
  field.setFocus();
  // The input method's context made and the new keyboard read.
  waitFor([] { return false; }, 1500);
  Trace trace;
  trace.since.start();
  field.installEventFilter(&trace);
  QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")};
  for (int i = 1; i < argc; ++i) keys << QString::fromLocal8Bit(argv[i]);
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), keys);
  waitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 20000);
  // Everything typed has come once no key has waited for a listener's
  // answer for a second (a stopped listener's wait ends as the accessibility
  // registry gives up on it, about 3 s; the input method hands the keys on
  // meanwhile).
  QElapsedTimer quiet;
  quiet.start();
  waitFor(
      [&] {
        if (kit::inputWaitsForListeners()) quiet.restart();
        return quiet.elapsed() > 1000;
      },
      30000);
  std::printf("field: %s\n", qPrintable(field.text()));
  return 0;
}
