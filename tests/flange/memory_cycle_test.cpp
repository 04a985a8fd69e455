// Open the flange window, load a file through the file manager, Execute,
// close: a hundred times over, nothing the program keeps grows.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "input/flange_fixture.h"
#include "kit/ui/filelists.h"

void registerFlangeModule();

namespace {

int liveObjects() {
  int n = 0;
  std::function<void(QObject*)> walk = [&](QObject* o) {
    ++n;
    for (QObject* c : o->children()) walk(c);
  };
  walk(qApp);
  for (QWidget* w : QApplication::topLevelWidgets()) walk(w);
  return n;
}

long residentKb() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> v = f.readAll().split(' ');
  return v.size() > 1 ? v[1].toLong() * 4 : 0;
}

class FlangeCycle : public FlangeWindow {
 protected:
  void SetUp() override { registerFlangeModule(); }
  void cycle(const QString& dir) {
    open("eng");
    QTest::mouseClick(w->button(QStringLiteral("Command4")), Qt::LeftButton);
    auto* fm = kit::Forms::find<Filemanager>();
    ASSERT_NE(fm, nullptr);
    fm->formActivate();
    auto* files = fm->findChild<kit::FileListBox*>(QStringLiteral("File1"));
    ASSERT_EQ(files->count(), 1);
    files->setCurrentRow(0);
    testkit::flushDeletes();
    QTest::mouseClick(w->button(QStringLiteral("Commandexec")), Qt::LeftButton);
    ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("asmeout1")));
    testkit::answerNext(kit::MsgAnswer::Ok);
    w->close();
    testkit::flushDeletes();
    ASSERT_TRUE(kit::Forms::loaded().size() <= 1) << kit::Forms::loaded().size();
    (void)dir;
  }
};

TEST_F(FlangeCycle, HundredCyclesKeepNothing) {
  const QString dir = testkit::tempDir();
  app::mainMenu()->setUserdir(dir);
  open("eng");
  userWeldNeck();
  choose("Optasme");
  choose("Optponly");
  for (auto [c, v] : {std::pair{"Texte", "27.9"}, {"Textec", "29.4"}, {"Textm", "2.75"}, {"Texty", "3700"},
                      {"textbc", "25000"}, {"Textbh", "25000"}, {"Textfc", "20000"}, {"Textfh", "17500"},
                      {"Textmo", "0"}, {"Textfo", "0"}})
    put(c, QString::fromLatin1(v));
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord("flg"), dir + "/case.flg").ok);
  testkit::answerNext(kit::MsgAnswer::Ok);
  w->close();
  testkit::flushDeletes();
  for (int i = 0; i < 5; ++i) cycle(dir);
  const int objects = liveObjects();
  const long rss = residentKb();
  for (int i = 0; i < 100; ++i) {
    cycle(dir);
    if (HasFatalFailure()) return;
  }
  fprintf(stderr, "objects %d -> %d, rss %ld -> %ld kB\n", objects, liveObjects(), rss, residentKb());
  EXPECT_EQ(liveObjects(), objects);
}

}  // namespace
