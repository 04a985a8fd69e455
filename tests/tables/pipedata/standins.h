#pragma once
// Stand-ins for the modules that open the standard pipe picker, with the
// members the picker writes and runs; each records what it receives. A real
// module window registered under the same name takes their place.
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "kit/format.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/val.h"

namespace standin {

// A caller whose diameter and wall fields are text boxes.
class Caller : public kit::Form {
  Q_OBJECT
 public:
  Caller(const QString& name, const QStringList& boxes) : kit::Form(name) {
    Optsi = new kit::OptionButton(QStringLiteral("SI"), this);
    Optsi->setObjectName(QStringLiteral("Optsi"));
    Opteng = new kit::OptionButton(QStringLiteral("English"), this);
    Opteng->setObjectName(QStringLiteral("Opteng"));
    for (const QString& b : boxes) {
      auto* e = new QLineEdit(this);
      e->setObjectName(b);
      connect(e, &QLineEdit::textChanged, this, [this, b] { changes << b; });
    }
  }
  QString text(const QString& box) const { return findChild<QLineEdit*>(box)->text(); }
  kit::OptionButton *Optsi, *Opteng;
  QStringList changes;  // the boxes whose change handling ran, in order
};

// The fittings window: the trunnion diameter into Label53, then redcomps.
class Compdims : public kit::Form {
  Q_OBJECT
 public:
  Compdims() : kit::Form(QStringLiteral("compdims")) {
    Optsi = new kit::OptionButton(QStringLiteral("Metric (SI)"), this);
    Optsi->setObjectName(QStringLiteral("Optsi"));
    Opteng = new kit::OptionButton(QStringLiteral("English"), this);
    Opteng->setObjectName(QStringLiteral("Opteng"));
    Label53 = new QLabel(QStringLiteral("before"), this);
    Label53->setObjectName(QStringLiteral("Label53"));
  }
  Q_INVOKABLE void redcomps() { ++redcompsRuns; }
  kit::OptionButton *Optsi, *Opteng;
  QLabel* Label53;
  int redcompsRuns = 0;
};

}  // namespace standin
