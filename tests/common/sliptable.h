#pragma once
// The slips of a worked case: every numeric field typed at a tenth, ten times
// and a thousand times its worked value. A table says, for each field, at
// which of the three a real design lies (and which): there the field's band
// takes the value; at the others Execute refuses it naming the field (its
// prompt in the message) with the cursor in it. Every numeric field the
// worked case fills must have its row, so a field added later is not missed.
// Each field is then typed far from any design and left empty
// (checkFarValues).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "kit/ui/fieldranges.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"
#include "testkit.h"

namespace testkit {

// The slips at which a real design lies, or'ed.
enum RealAt : unsigned { kNowhere = 0, kTenth = 1, kTenTimes = 2, kThousandTimes = 4 };

struct SlipRow {
  const char* field;
  unsigned realAt;   // RealAt bits
  const char* real;  // the real designs at those slips, or why there are none
  // How a module's own message may name the field other than by its prompt
  // (a loop leg by its letter, "'b'"); the band's message names it by its
  // prompt.
  const char* named = nullptr;
};

struct SlipCase {
  QWidget* window = nullptr;
  bool si = true;
  std::function<void()> typeWorked;  // types the worked case into the window
  std::function<void()> execute;     // presses Execute
};

// Whether a stop message names the field (its prompt, or the module's own
// name for it) and the cursor stands in it.
inline void expectNamedWithCursor(const SlipCase& c, const SlipRow& r, QLineEdit* f, const QString& m) {
  EXPECT_TRUE(m.contains(kit::fieldCaption(f)) || (r.named && m.contains(QString::fromLatin1(r.named))))
      << m.toStdString();
  EXPECT_EQ(c.window->focusWidget(), f) << m.toStdString();
}

// The worked case with each numeric field it fills typed as a value no
// design has or as no value at all: 1e-300, 1e308, 0, the worked value with
// its sign turned, letters, a number left half typed ("2e") and nothing.
// Each is calculated, or refused (a stop message) naming that field with the
// cursor in it: never refused by no name ("Essential input data is
// missing"), blamed on another field (a wall "less than half the outside
// diameter" for a diameter typed) or refused "too large to evaluate". A
// minus sign the field's band holds no place for may be refused at its key,
// naming the field, before Execute.
inline void checkFarValues(const SlipCase& c, std::span<const SlipRow> rows) {
  for (const SlipRow& r : rows) {
    QString worked;
    // The worked case is typed again only after a value changed the window:
    // letters refused at their keys leave it as it was.
    bool asWorked = false;
    QString texts[] = {QStringLiteral("1e-300"), QStringLiteral("1e308"), QStringLiteral("0"), QString(),
                       QStringLiteral("abc"), QStringLiteral("2e"), QString()};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
      if (!asWorked) c.typeWorked();
      asWorked = false;
      QLineEdit* f = c.window->findChild<QLineEdit*>(QString::fromLatin1(r.field));
      ASSERT_NE(f, nullptr) << r.field;
      if (i == 0) {
        worked = f->text();
        // The worked value with its sign turned.
        texts[3] = worked.startsWith(QLatin1Char('-')) ? worked.mid(1) : QLatin1Char('-') + worked;
      }
      const QString& text = texts[i];
      SCOPED_TRACE(std::string(r.field) + " typed \"" + text.toStdString() + "\"");
      resetMessages();
      type(f, text);
      if (text.startsWith(QLatin1Char('-')) && !messages().empty()) {
        EXPECT_TRUE(messages().front().text.contains(kit::fieldCaption(f))) << messages().front().text.toStdString();
        continue;
      }
      // Letters refused at their keys leave the worked case, which calculates.
      if (f->text() == worked) {
        asWorked = messages().empty();
        continue;
      }
      resetMessages();
      c.execute();
      QStringList stops;
      for (const kit::MsgRequest& m : messages())
        if (m.icon == kit::MsgIcon::Critical) stops << m.text;
      if (!stops.isEmpty()) expectNamedWithCursor(c, r, f, stops.back());
    }
  }
}

// A share of a table's rows (every count-th from index), so that a window
// whose worked case is slow to type runs its slips as several short tests;
// each part still checks that every field has its row.
struct SlipPart {
  std::size_t index = 0, count = 1;
};

inline void checkSlips(const SlipCase& c, std::span<const SlipRow> allRows, SlipPart part = {}) {
  std::vector<SlipRow> rows;
  for (std::size_t i = part.index; i < allRows.size(); i += part.count) rows.push_back(allRows[i]);
  c.typeWorked();
  QSet<QString> listed;
  for (const SlipRow& r : allRows) listed.insert(QString::fromLatin1(r.field));
  for (QLineEdit* f : c.window->findChildren<QLineEdit*>()) {
    if (!f->isVisibleTo(c.window) || !f->isEnabled() || !kit::fieldRange(f).checked()) continue;
    if (kit::Val(f->text()) != 0)
      EXPECT_TRUE(listed.contains(f->objectName())) << f->objectName().toStdString() << " has no slip row";
  }
  const struct {
    RealAt bit;
    double factor;
  } slips[] = {{kTenth, 0.1}, {kTenTimes, 10}, {kThousandTimes, 1000}};
  for (const SlipRow& r : rows) {
    for (const auto& s : slips) {
      c.typeWorked();
      QLineEdit* f = c.window->findChild<QLineEdit*>(QString::fromLatin1(r.field));
      ASSERT_NE(f, nullptr) << r.field;
      const double worked = kit::Val(f->text());
      const QString typed = QString::number(worked * s.factor, 'g', 12);
      SCOPED_TRACE(std::string(r.field) + " " + f->text().toStdString() + " x" + std::to_string(s.factor) + " = " +
                   typed.toStdString() + " (" + r.real + ")");
      type(f, typed);
      if (r.realAt & s.bit) {
        const auto refused = kit::checkFieldRange(f, c.si);
        EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
        continue;
      }
      resetMessages();
      c.execute();
      ASSERT_FALSE(messages().empty()) << "taken";
      expectNamedWithCursor(c, r, f, messages().back().text);
    }
  }
  checkFarValues(c, rows);
}

}  // namespace testkit
