#pragma once
// A fresh current directory per test (the set-up file lives there) and the
// main menu's parts found by their names.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <gtest/gtest.h>

#include "app/formmain.h"
#include "app/setuprecord.h"
#include "kit/ui/forms.h"
#include "testkit.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = QDir::currentPath();
    dir_ = testkit::tempDir();
    QDir::setCurrent(dir_);
  }
  void TearDown() override {
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    QDir::setCurrent(home_);
  }

  static QString setupPath() { return QDir::current().filePath(QStringLiteral("kvsetup.kv2")); }
  static void writeSetup(const QByteArray& b) {
    QFile f(setupPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  static QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static QByteArray setupBytes() { return readFile(setupPath()); }

  // The file as a fresh start writes it in the given directory.
  static QByteArray defaultFile(const QString& dir) {
    const QByteArray d = dir.toLatin1();
    return "\"" + d + "\",\"" + d + "\",\"si\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n";
  }

  template <class T = QWidget>
  static T* part(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }

  // Visible on its own account and through every parent up to the window.
  static bool shows(QWidget* w) { return w->isVisibleTo(w->window()); }

  QString dir_;
  QString home_;
};
