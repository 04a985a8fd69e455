#include "testkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

namespace testkit {
namespace {
std::deque<kit::MsgAnswer>& answers() {
  static std::deque<kit::MsgAnswer> a;
  return a;
}
}  // namespace

std::vector<kit::MsgRequest>& messages() {
  static std::vector<kit::MsgRequest> m;
  return m;
}

void answerNext(kit::MsgAnswer a) { answers().push_back(a); }

void resetMessages() {
  messages().clear();
  answers().clear();
  kit::setMsgBoxHandler([](const kit::MsgRequest& r) {
    messages().push_back(r);
    if (!answers().empty()) {
      const auto a = answers().front();
      answers().pop_front();
      return a;
    }
    return (r.buttons == kit::MsgButtons::YesNo || r.buttons == kit::MsgButtons::YesNoCancel)
               ? kit::MsgAnswer::Yes
               : kit::MsgAnswer::Ok;
  });
}

void flushDeletes() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

QString savePng(QWidget* w, const QString& name) {
  QDir().mkpath(QStringLiteral(KARVELL_PICTURES_DIR));
  const QString path = QStringLiteral(KARVELL_PICTURES_DIR "/") + name + QStringLiteral(".png");
  w->grab().save(path);
  return path;
}

QString pdfText(const QString& pdfPath, bool layout) {
  QProcess p;
  QStringList args;
  if (layout) args << QStringLiteral("-layout");
  args << pdfPath << QStringLiteral("-");
  p.start(QStringLiteral("pdftotext"), args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString tempDir() {
  static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
  dirs.push_back(std::make_unique<QTemporaryDir>());
  return dirs.back()->path();
}

}  // namespace testkit
