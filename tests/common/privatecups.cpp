#include "privatecups.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace testkit {
namespace {

const QStringList kSbin = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")};

QString tool(const QString& name) {
  const QString found = QStandardPaths::findExecutable(name);
  return found.isEmpty() ? QStandardPaths::findExecutable(name, kSbin) : found;
}

bool write(const QString& path, const QByteArray& text, QFile::Permissions perms) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size() && f.setPermissions(perms);
}

constexpr QFile::Permissions kReadable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kRunnable =
    kReadable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

// The queue's printer program: asked with no argument it names its device,
// given a job it reads it and throws it away.
const QByteArray kBackend =
    "#!/bin/sh\n"
    "if [ $# -eq 0 ]; then echo 'direct karvell \"Karvell\" \"Karvell test printer\"'; exit 0; fi\n"
    "cat \"${6:-/dev/stdin}\" >/dev/null\n";
// A printer program that fails as it starts; @SIGNALS@ is a folder it may
// write to, whatever user runs it.
const QByteArray kFailingBackend =
    "#!/bin/sh\n"
    "if [ $# -eq 0 ]; then echo 'direct karvell \"Karvell\" \"Karvell test printer\"'; exit 0; fi\n"
    "cat \"${6:-/dev/stdin}\" >/dev/null\n"
    "echo 'INFO: Connecting to printer' >&2\n"
    ": > @SIGNALS@/started\n"
    "i=0\n"
    "while [ ! -e @SIGNALS@/fail ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done\n"
    "echo 'ERROR: Unable to connect to printer: host is down' >&2\n"
    "exit 1\n";
}  // namespace

PrivateCups::PrivateCups() {
  const QString cupsd = tool(QStringLiteral("cupsd"));
  const QString cupsExec = QStringLiteral("/usr/lib/cups/daemon/cups-exec");
  for (const char* t : {"lpadmin", "lpstat", "cupsdisable", "cancel"})
    if (tool(QString::fromLatin1(t)).isEmpty()) {
      why_ = QStringLiteral("needs the CUPS client commands (cups-client): %1 is missing").arg(QString::fromLatin1(t));
      return;
    }
  if (cupsd.isEmpty() || !QFile::exists(cupsExec)) {
    why_ = QStringLiteral("needs cupsd (cups-daemon)");
    return;
  }
  // The printer program runs as the service's own user: every folder on its
  // way is open to it (a test's temporary folder is not).
  dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/karvell-cups-XXXXXX"));
  const QString root = dir_->path();
  chmod(QFile::encodeName(root).constData(), 0755);
  QDir d(root);
  for (const char* sub : {"spool", "tmp", "cache", "state", "log", "bin/backend", "bin/daemon"}) d.mkpath(QString::fromLatin1(sub));
  for (const char* sub : {"bin", "bin/backend", "bin/daemon"})
    chmod(QFile::encodeName(root + QLatin1Char('/') + QString::fromLatin1(sub)).constData(), 0755);
  chmod(QFile::encodeName(root + QStringLiteral("/tmp")).constData(), 01777);
  const QByteArray r = QFile::encodeName(root);
  const bool written =
      write(root + QStringLiteral("/cupsd.conf"),
            "Listen " + r + "/cups.sock\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n",
            kReadable) &&
      write(root + QStringLiteral("/cups-files.conf"),
            "ServerRoot " + r + "\nRequestRoot " + r + "/spool\nTempDir " + r + "/tmp\nCacheDir " + r +
                "/cache\nStateDir " + r + "/state\nErrorLog " + r + "/log/error_log\nAccessLog " + r +
                "/log/access_log\nPageLog " + r + "/log/page_log\nServerBin " + r + "/bin\nDataDir /usr/share/cups\n",
            kReadable) &&
      write(root + QStringLiteral("/bin/backend/karvell"), kBackend, kRunnable) &&
      QFile::copy(cupsExec, root + QStringLiteral("/bin/daemon/cups-exec"));
  if (!written) {
    why_ = QStringLiteral("the service's files could not be written in %1").arg(root);
    return;
  }
  cupsd_ = std::make_unique<QProcess>();
  cupsd_->setProcessChannelMode(QProcess::MergedChannels);
  cupsd_->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                        QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
  if (!cupsd_->waitForStarted()) {
    why_ = QStringLiteral("cupsd did not start: %1").arg(cupsd_->errorString());
    return;
  }
  // It takes requests once its socket answers (a few tenths of a second).
  for (QDeadlineTimer until(30000); !until.hasExpired(); QThread::msleep(50)) {
    if (cupsd_->state() != QProcess::Running) break;
    QProcess lpstat;
    lpstat.setProcessEnvironment(clientEnvironment());
    lpstat.start(tool(QStringLiteral("lpstat")), {QStringLiteral("-r")});
    lpstat.waitForFinished();
    if (lpstat.exitCode() == 0 && lpstat.readAllStandardOutput().contains("is running")) {
      running_ = true;
      break;
    }
  }
  if (!running_) {
    why_ = QStringLiteral("cupsd did not come up: %1").arg(QString::fromLocal8Bit(cupsd_->readAll()));
    return;
  }
  run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("Office"), QStringLiteral("-E"), QStringLiteral("-v"),
                                  QStringLiteral("karvell:/")});
  run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Office")});
}

PrivateCups::~PrivateCups() {
  if (!cupsd_) return;
  resume();
  cupsd_->terminate();
  if (!cupsd_->waitForFinished(10000)) {
    cupsd_->kill();
    cupsd_->waitForFinished();
  }
}

QString PrivateCups::socketPath() const { return dir_ ? dir_->path() + QStringLiteral("/cups.sock") : QString(); }
qint64 PrivateCups::pid() const { return cupsd_ ? cupsd_->processId() : 0; }

QProcessEnvironment PrivateCups::clientEnvironment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("CUPS_SERVER"), socketPath());
  // No client.conf nor lpoptions of this machine or user.
  env.insert(QStringLiteral("CUPS_SERVERROOT"), dir_ ? dir_->path() : QString());
  env.insert(QStringLiteral("HOME"), dir_ ? dir_->path() : QString());
  env.remove(QStringLiteral("PRINTER"));
  env.remove(QStringLiteral("LPDEST"));
  return env;
}

QString PrivateCups::run(const QString& command, const QStringList& args) const {
  QProcess p;
  p.setProcessEnvironment(clientEnvironment());
  p.start(tool(command), args);
  p.waitForFinished(30000);
  const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
  EXPECT_TRUE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
      << command.toStdString() << " " << args.join(QLatin1Char(' ')).toStdString() << ": "
      << p.readAllStandardError().toStdString();
  return out;
}

void PrivateCups::stopQueue(const QString& reason) const {
  run(QStringLiteral("cupsdisable"), {QStringLiteral("-r"), reason, QStringLiteral("Office")});
}

void PrivateCups::removePrinterProgram() const {
  EXPECT_TRUE(QFile::remove(dir_->path() + QStringLiteral("/bin/backend/karvell")));
}

void PrivateCups::useFailingPrinterProgram(const QString& policy) const {
  const QString signalDir = dir_->path() + QStringLiteral("/signals");
  QDir().mkpath(signalDir);
  chmod(QFile::encodeName(signalDir).constData(), 01777);
  QByteArray program = kFailingBackend;
  program.replace("@SIGNALS@", QFile::encodeName(signalDir));
  const QString backend = dir_->path() + QStringLiteral("/bin/backend/karvell");
  QFile::remove(backend);
  EXPECT_TRUE(write(backend, program, kRunnable));
  run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("Office"), QStringLiteral("-o"),
                                  QStringLiteral("printer-error-policy=") + policy});
}

bool PrivateCups::printerProgramStarted() const {
  return QFile::exists(dir_->path() + QStringLiteral("/signals/started"));
}

void PrivateCups::failPrinter() const {
  QFile f(dir_->path() + QStringLiteral("/signals/fail"));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
}

QStringList PrivateCups::jobsNotDone() const {
  return run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o"),
                                        QStringLiteral("Office")})
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void PrivateCups::pause() const {
  if (pid() > 0) ::kill(static_cast<pid_t>(pid()), SIGSTOP);
}
void PrivateCups::resume() const {
  if (pid() > 0) ::kill(static_cast<pid_t>(pid()), SIGCONT);
}

}  // namespace testkit
