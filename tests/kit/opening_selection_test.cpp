// The cursor a window, or code, puts into a field: the field's text selected,
// so that what is typed replaces it ("350" typed into a field opening on
// "0.0" reads 350, not "0.0350"). A window activated again, or a click into
// a field, leaves the caret where it was put.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

#include "kit/ui/builder.h"
#include "kit/ui/focusorder.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

// A temperature field first in Tab order, then a second field and a button.
class TwoFields : public kit::Form {
 public:
  static constexpr const char* kName = "twofields";
  TwoFields() : kit::Form(QString::fromLatin1(kName)) {
    setWidthTwips(4000);
    setHeightTwips(1800);
    kit::build(this, {
        {"destemp", kit::Kind::Field, "0.0", 120, 120, 1500, 300, {.accessible = "Design Temperature"}, &destemp},
        {"basetemp", kit::Kind::Field, "20", 120, 540, 1500, 300, {.accessible = "Base Temperature"}, &basetemp},
        {"Execute", kit::Kind::Button, "Execute", 120, 1000, 1200, 400, {}, &execute},
    });
  }
  QLineEdit *destemp = nullptr, *basetemp = nullptr;
  QPushButton* execute = nullptr;
};

// Another window to take the activation away.
class Elsewhere : public kit::Form {
 public:
  static constexpr const char* kName = "elsewhere";
  Elsewhere() : kit::Form(QString::fromLatin1(kName)) { resize(200, 100); }
};

class OpeningSelection : public testing::Test {
 protected:
  void TearDown() override {
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  // Shows the window, activated as a window manager activates a window that
  // opens, and waits until the cursor is in `field`.
  static void openOn(TwoFields* w, QLineEdit* field) {
    w->show();
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 10000));
  }
};

// However the window comes to open on the field, its text is selected and
// keys typed at once replace it; an empty field just takes them.
TEST_F(OpeningSelection, AWindowOpeningOnAFieldSelectsItsText) {
  const struct {
    const char* what;
    std::function<QLineEdit*(TwoFields*)> before;  // what the window does before it shows
    const char* text;                              // the field's text as it opens
  } cases[] = {
      {"first Tab stop", [](TwoFields* w) { return w->destemp; }, "0.0"},
      {"cursor put there by code before it shows",
       [](TwoFields* w) {
         w->basetemp->setFocus();
         return w->basetemp;
       },
       "20"},
      {"empty field", [](TwoFields* w) { w->destemp->clear(); return w->destemp; }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* w = kit::form<TwoFields>();
    QLineEdit* field = c.before(w);
    openOn(w, field);
    EXPECT_EQ(field->selectedText(), QString::fromLatin1(c.text));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("350"));
    EXPECT_EQ(field->text(), QStringLiteral("350"));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// Closed and opened again, the window selects again; activated again while
// it stays open, it leaves the caret where the user left it.
TEST_F(OpeningSelection, OpenedAgainSelectsActivatedAgainKeepsTheCaret) {
  auto* w = kit::form<TwoFields>();
  openOn(w, w->destemp);
  QTest::keyClicks(w->destemp, QStringLiteral("35"));
  w->hide();
  openOn(w, w->destemp);
  EXPECT_EQ(w->destemp->selectedText(), QStringLiteral("35"));

  QTest::keyClick(w->destemp, Qt::Key_End);
  auto* other = kit::form<Elsewhere>();
  other->show();
  testkit::activate(other);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == other; }, 10000));
  testkit::activate(w);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->destemp->hasFocus(); }, 10000));
  EXPECT_FALSE(w->destemp->hasSelectedText());
  QTest::keyClicks(w->destemp, QStringLiteral("0"));
  EXPECT_EQ(w->destemp->text(), QStringLiteral("350"));
}

// A click into a field places the caret where it was clicked, even in a
// window that has just opened on that field.
TEST_F(OpeningSelection, AClickPlacesTheCaret) {
  auto* w = kit::form<TwoFields>();
  w->destemp->setText(QStringLiteral("100"));
  openOn(w, w->destemp);
  QTest::mouseClick(w->basetemp, Qt::LeftButton, {}, w->basetemp->rect().center());
  EXPECT_TRUE(w->basetemp->hasFocus());
  EXPECT_FALSE(w->basetemp->hasSelectedText());
  EXPECT_FALSE(w->destemp->hasSelectedText());
  QTest::mouseClick(w->destemp, Qt::LeftButton, {}, QPoint(w->destemp->width() - 4, w->destemp->height() / 2));
  EXPECT_FALSE(w->destemp->hasSelectedText());
  QTest::keyClicks(w->destemp, QStringLiteral("0"));
  EXPECT_EQ(w->destemp->text(), QStringLiteral("1000"));
}

// Code putting the cursor into a field (a Clear, a frame that locks the
// control pressed) selects the field's text in the open window; another
// control just takes the focus.
TEST_F(OpeningSelection, CodePuttingTheCursorInAFieldSelectsIt) {
  auto* w = kit::form<TwoFields>();
  openOn(w, w->destemp);
  w->execute->setFocus();
  kit::putCursorIn(w->basetemp);
  EXPECT_TRUE(w->basetemp->hasFocus());
  EXPECT_EQ(w->basetemp->selectedText(), QStringLiteral("20"));
  QTest::keyClicks(w->basetemp, QStringLiteral("70"));
  EXPECT_EQ(w->basetemp->text(), QStringLiteral("70"));
  kit::putCursorIn(w->execute);
  EXPECT_TRUE(w->execute->hasFocus());

  // The button pressed hides itself: the cursor goes on to the next Tab stop
  // after it, round to the first field, selected.
  QObject::connect(w->execute, &QPushButton::clicked, w, [w] {
    const kit::PassFocusOn passOn(w);
    w->execute->hide();
  });
  QTest::keyClick(w->execute, Qt::Key_Space);
  EXPECT_TRUE(w->destemp->hasFocus());
  EXPECT_EQ(w->destemp->selectedText(), QStringLiteral("0.0"));
}

// With a screen reader listening the selection comes once the reader has
// been told of the focus (else it hears the number twice); keys typed at once
// still replace the text.
TEST_F(OpeningSelection, WithAReaderListeningTypedKeysStillReplace) {
  for (const bool typeAtOnce : {false, true}) {
    SCOPED_TRACE(typeAtOnce ? "typed at once" : "left alone");
    auto* w = kit::form<TwoFields>();
    std::optional<testkit::ScreenReader> reader(std::in_place, w);
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->destemp->hasFocus(); }, 10000));
    if (typeAtOnce) {
      QTest::keyClicks(w->destemp, QStringLiteral("350"));
      EXPECT_EQ(w->destemp->text(), QStringLiteral("350"));
    } else {
      EXPECT_TRUE(QTest::qWaitFor([&] { return w->destemp->selectedText() == QStringLiteral("0.0"); }, 10000));
    }
    reader.reset();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace
