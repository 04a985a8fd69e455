// The set-up file among the fuzz test's seeds in tests/data is one the menu's
// writer saves; it stays what the writer writes. KARVELL_WRITE_TEST_DATA=1
// writes it afresh.
#include <gtest/gtest.h>

#include <QFile>

#include "app/setuprecord.h"

namespace {

TEST(SeedFiles, SetupFileIsWhatTheMenuWrites) {
  app::SetupRecord r = app::SetupRecord::defaults(QStringLiteral("C:\\Program Files\\Karvell"));
  r.userdir = QStringLiteral("D:\\Projects\\Line 7 \u00e9tude");
  r.units = QStringLiteral("eng");
  r.pagetype = QStringLiteral("letter");
  const QByteArray bytes = app::menuSetupBytes(r, 2400, 3600);
  QFile seed(QStringLiteral(KARVELL_TEST_DATA "/kvsetup.kv2"));
  if (qEnvironmentVariableIsSet("KARVELL_WRITE_TEST_DATA")) {
    ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
    seed.write(bytes);
    seed.close();
  }
  ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
  EXPECT_EQ(seed.readAll(), bytes);
  const app::SetupRead back = app::parseSetup(bytes);
  ASSERT_EQ(back.status, app::SetupRead::Status::Ok) << back.reason.toStdString();
  EXPECT_EQ(back.record.userdir, r.userdir);
}

}  // namespace
