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

// The safety-valve module: inches into hidden labels, converted by its own handlers.
class Psv : public kit::Form {
  Q_OBJECT
 public:
  Psv() : kit::Form(QStringLiteral("PSV")) {
    Optsi = new kit::OptionButton(QStringLiteral("SI"), this);
    Optsi->setObjectName(QStringLiteral("Optsi"));
    for (const char* n : {"inpipename", "outpipename", "getinpipe", "getinwall", "getoutpipe", "getoutwall"}) {
      auto* l = new QLabel(this);
      l->setObjectName(QString::fromLatin1(n));
    }
    for (const char* n : {"Txtinpipe", "Txtinwall", "Txtoutpipe", "Txtoutwall"}) {
      auto* e = new QLineEdit(this);
      e->setObjectName(QString::fromLatin1(n));
    }
  }
  QString label(const char* n) const { return findChild<QLabel*>(QString::fromLatin1(n))->text(); }
  QString box(const char* n) const { return findChild<QLineEdit*>(QString::fromLatin1(n))->text(); }
  Q_INVOKABLE void getinpipe_Click() { put("getinpipe", "Txtinpipe", "  ####.##", "  ###.###"); }
  Q_INVOKABLE void getinwall_Click() { put("getinwall", "Txtinwall", "  ###.##", "  ##.###"); }
  Q_INVOKABLE void getoutpipe_Click() { put("getoutpipe", "Txtoutpipe", "  ####.##", "  ###.###"); }
  Q_INVOKABLE void getoutwall_Click() { put("getoutwall", "Txtoutwall", "  ###.##", "  ##.###"); }
  kit::OptionButton* Optsi;
  QStringList ran;

 private:
  void put(const char* from, const char* to, const char* si, const char* eng) {
    ran << QString::fromLatin1(from) + QStringLiteral("_Click");
    const double v = kit::Val(label(from));
    findChild<QLineEdit*>(QString::fromLatin1(to))
        ->setText(Optsi->isChecked() ? kit::Format(v * 25.4, QString::fromLatin1(si))
                                     : kit::Format(v, QString::fromLatin1(eng)));
  }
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
