#pragma once
// A screen reader listening to the program, for the benchmarks: Qt's
// accessibility made active as a reader's arrival makes it (every widget's
// events raised, the kit's rules of what is told in force), every event the
// kit passes on to the bridge handed to the reader, and the reader reading
// the name of each object it was told of once the program is idle again, as
// Orca does (over the bus it would also wait for the answers). Off, the
// program runs as with no reader.
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

#include "kit/ui/appearing.h"

class Listening {
 public:
  explicit Listening(bool on) : on_(on) {
    if (!on_) return;
    kit::tellWhatAppears();
    kit::listenOnBus(&Listening::heard);
    if (QPlatformAccessibility* a = platform()) a->setActive(true);
  }
  ~Listening() {
    if (!on_) return;
    kit::listenOnBus(nullptr);
    if (QPlatformAccessibility* a = platform()) a->setActive(false);
    told().clear();
  }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

  // The event loop run until idle; then the reader reads what it was told of.
  // Returns how many events it was told of.
  int settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    std::vector<QPointer<QObject>> now;
    now.swap(told());
    for (const QPointer<QObject>& o : now)
      if (o)
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o); a && a->isValid())
          a->text(QAccessible::Name);
    return int(now.size());
  }

 private:
  static QPlatformAccessibility* platform() {
    QPlatformIntegration* p = QGuiApplicationPrivate::platformIntegration();
    return p ? p->accessibility() : nullptr;
  }
  static std::vector<QPointer<QObject>>& told() {
    static std::vector<QPointer<QObject>> t;
    return t;
  }
  static void heard(QAccessibleEvent* e) {
    if (QAccessibleInterface* a = e->accessibleInterface()) told().emplace_back(a->object());
  }
  bool on_;
};
