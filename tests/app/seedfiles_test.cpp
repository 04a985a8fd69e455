// The set-up file among the fuzz test's seeds in tests/data is one the menu's
// writer saves; it stays what the writer writes. KARVELL_WRITE_TEST_DATA=1
// writes it afresh.
#include <gtest/gtest.h>

#include "app/setuprecord.h"
#include "testkit.h"

namespace {

TEST(SeedFiles, SetupFileIsWhatTheMenuWrites) {
  app::SetupRecord r = app::SetupRecord::defaults(QStringLiteral("C:\\Program Files\\Karvell"));
  r.userdir = QStringLiteral("D:\\Projects\\Line 7 \u00e9tude");
  r.units = QStringLiteral("eng");
  r.pagetype = QStringLiteral("letter");
  const QByteArray bytes = app::menuSetupBytes(r, 2400, 3600);
  EXPECT_TRUE(testkit::matchesTestData(QStringLiteral("kvsetup.kv2"), bytes));
  const app::SetupRead back = app::parseSetup(bytes);
  ASSERT_EQ(back.status, app::SetupRead::Status::Ok) << back.reason.toStdString();
  EXPECT_EQ(back.record.userdir, r.userdir);
}

}  // namespace
