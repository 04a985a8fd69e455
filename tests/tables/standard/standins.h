#pragma once
// Stand-ins for windows of other areas that the standard tables write into,
// used while those windows are not registered: named labels, text boxes,
// options and check boxes, and procedures that record their calls.
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <ostream>

#include "kit/ui/controls.h"
#include "kit/ui/forms.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class StandIn : public kit::Form {
  Q_OBJECT
 public:
  explicit StandIn(const QString& name) : kit::Form(name) {}
  QStringList calls;

  StandIn& labels(std::initializer_list<const char*> names) {
    for (const char* n : names) (new QLabel(QString::fromLatin1(n), this))->setObjectName(QString::fromLatin1(n));
    return *this;
  }
  StandIn& edits(std::initializer_list<const char*> names) {
    for (const char* n : names) (new QLineEdit(this))->setObjectName(QString::fromLatin1(n));
    return *this;
  }
  // One group of options (they share a parent).
  StandIn& options(std::initializer_list<const char*> names) {
    auto* group = new QWidget(this);
    for (const char* n : names) {
      auto* o = new kit::OptionButton(QString::fromLatin1(n), group);
      o->setObjectName(QString::fromLatin1(n));
      connect(o, &kit::OptionButton::Click, this, [this, n] { calls << QString::fromLatin1(n) + "_Click"; });
    }
    return *this;
  }
  StandIn& checks(std::initializer_list<const char*> names) {
    for (const char* n : names) (new kit::CheckBox(this))->setObjectName(QString::fromLatin1(n));
    return *this;
  }

 public slots:
  void retrieve() { calls << "retrieve"; }
  void basistotype() { calls << "basistotype"; }
  void enablevals() { calls << "enablevals"; }
  void dimloader() { calls << "dimloader"; }
};

// Registers the stand-ins of the flange design window and the EN 1591 panels
// unless the real windows are registered.
void registerStandIns();
