// The program started with its standard error going to a file already at the
// file-size limit: the warning the application object writes as it is made
// (no XDG_RUNTIME_DIR here) fails, and the program starts and shows its first
// window instead of ending by SIGXFSZ. The real program on an Xvfb of its own.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "testkit.h"

namespace {

// Waits for `done` within a generous bound, the event loop running.
bool waitFor(const std::function<bool()>& done, int ms = 120000) {
  for (QDeadlineTimer until(ms); !done();) {
    if (until.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

constexpr qint64 kLimit = 4096;

TEST(WriteSignals, ProgramStartsWithItsOutputAtTheFileSizeLimit) {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) GTEST_SKIP() << "needs " << tool;
  QProcess xvfb;
  xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                      QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                      QStringLiteral("1024x768x24")});
  ASSERT_TRUE(waitFor([&] { return xvfb.canReadLine() || xvfb.state() == QProcess::NotRunning; }));
  const QString display = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine()).trimmed();
  ASSERT_NE(display, QStringLiteral(":")) << xvfb.readAllStandardError().toStdString();

  const QString dir = testkit::tempDir();
  const QString log = dir + QStringLiteral("/errors.log");
  testkit::writeBytes(log, QByteArray(kLimit, 'x'));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("TMPDIR"), dir);
  env.insert(QStringLiteral("HOME"), dir);
  env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  QProcess program;
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(dir);
  program.setStandardOutputFile(log, QIODevice::Append);
  program.setStandardErrorFile(log, QIODevice::Append);
  program.setChildProcessModifier([] {
    // As a shell starts it: the test's own ignored write signals are not
    // handed down.
    std::signal(SIGXFSZ, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
    const rlimit limit{kLimit, kLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  program.start(QStringLiteral(KARVELL_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted());

  // Its start window shows.
  const auto shown = [&] {
    QProcess search;
    QProcessEnvironment e = env;
    search.setProcessEnvironment(e);
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                  QStringLiteral("^Karvell Version")});
    search.waitForFinished();
    return search.exitCode() == 0 && !search.readAllStandardOutput().trimmed().isEmpty();
  };
  EXPECT_TRUE(waitFor([&] { return program.state() == QProcess::NotRunning || shown(); }));
  const bool running = program.state() == QProcess::Running;
  // The display goes: the program ends as it does with nothing open.
  xvfb.terminate();
  xvfb.waitForFinished();
  ASSERT_TRUE(running) << "ended at its start, by signal " << program.exitCode();
  EXPECT_TRUE(program.waitForFinished(120000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_EQ(QFileInfo(log).size(), kLimit);
}

}  // namespace
