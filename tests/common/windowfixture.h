#pragma once
// A module window opened as the main menu opens it (in the units asked for),
// driven as a user drives it: typing into fields, clicking options and
// buttons. TearDown unloads the windows the test may have opened.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace testkit {

template <class Window>
class WindowFixture : public testing::Test {
 protected:
  // `forms`: the names of the windows to unload after each test.
  explicit WindowFixture(std::initializer_list<const char*> forms) : forms_(forms) {}
  void TearDown() override {
    resetMessages();
    for (const char* n : forms_)
      if (kit::Form* f = kit::Forms::find(QString::fromLatin1(n))) {
        f->hide();
        kit::Forms::unload(f);
      }
    flushDeletes();
  }
  Window* open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    w = kit::form<Window>();
    w->show();
    return w;
  }
  QLineEdit* field(const char* n) const { return kit::control<QLineEdit>(w, n); }
  QString text(const char* n) const { return field(n)->text(); }
  void type(const char* n, const QString& t) { testkit::type(field(n), t); }
  void typeAll(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [n, v] : values) type(n, QString::fromLatin1(v));
  }
  void click(const char* b) { testkit::click(kit::control<QWidget>(w, b)); }
  void choose(const char* o) { testkit::click(kit::control<kit::OptionButton>(w, o)); }
  bool chosen(const char* o) const { return kit::control<kit::OptionButton>(w, o)->isChecked(); }
  bool shown(const char* n) const { return kit::control<QWidget>(w, n)->isVisibleTo(w); }
  bool enabled(const char* n) const { return kit::control<QWidget>(w, n)->isEnabled(); }
  QString focusName() const {
    QWidget* f = w->focusWidget();
    return f ? f->objectName() : QString();
  }
  std::vector<QString> texts() const {
    std::vector<QString> m;
    for (const auto& x : messages()) m.push_back(x.text);
    return m;
  }

  Window* w = nullptr;

 private:
  std::vector<const char*> forms_;
};

}  // namespace testkit
