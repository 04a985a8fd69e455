#pragma once
// Runs the event loop until `premise` holds or `ms` pass; false on the latter.
#include <QCoreApplication>
#include <QElapsedTimer>

template <typename Premise>
bool waitFor(Premise premise, int ms) {
  QElapsedTimer t;
  t.start();
  while (!premise()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}
