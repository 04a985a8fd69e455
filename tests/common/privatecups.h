#pragma once
// A real print service of the test's own: cupsd on a socket in a fresh
// folder, seen by no other program, with one raw queue "Office" as the
// default printer. Its printer program (the queue's backend) takes a job
// and throws it away. It needs cupsd and the CUPS client commands (Debian's
// cups-daemon and cups-client) and the right to start cupsd (the CI runs
// the tests as root); where it cannot run, running() is false and why()
// says so, for GTEST_SKIP.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>

class QProcess;
class QTemporaryDir;

namespace testkit {

class PrivateCups {
 public:
  PrivateCups();
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  bool running() const { return running_; }
  const QString& why() const { return why_; }
  // The service's socket, for CUPS_SERVER or kit::makeCupsPrintService.
  QString socketPath() const;
  qint64 pid() const;
  // What a client of this service only needs in its environment.
  QProcessEnvironment clientEnvironment() const;

  // A CUPS client command against this service; its output, or a test
  // failure naming the command when it fails.
  QString run(const QString& command, const QStringList& args) const;
  // cupsdisable with a reason: the queue keeps taking jobs and holds them.
  void stopQueue(const QString& reason) const;
  // The queue's printer program removed, as when the package that installed
  // it is gone: a job given to it stops at once.
  void removePrinterProgram() const;
  // The queue's printer program replaced by one that fails as it starts, as
  // with a printer switched off or whose host is down: given a job it says
  // "Connecting to printer", waits until failPrinter() (a minute at most),
  // then fails with "Unable to connect to printer: host is down". `policy`
  // is the queue's error policy: "abort-job" (the job is aborted) or
  // "stop-printer" (the service's default: the queue stops, the job waits in
  // it again).
  void useFailingPrinterProgram(const QString& policy) const;
  // The failing program has a job and is connecting (the job is printing).
  bool printerProgramStarted() const;
  void failPrinter() const;
  // The jobs of the queue not completed nor cancelled ("Office-3 ...").
  QStringList jobsNotDone() const;
  // SIGSTOP and SIGCONT: a service that holds every request.
  void pause() const;
  void resume() const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QProcess> cupsd_;
  bool running_ = false;
  QString why_;
};

}  // namespace testkit
