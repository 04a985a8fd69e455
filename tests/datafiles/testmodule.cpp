/*
 * Builds a small form in code and describes its controls as a data-file record, so that saving and
 * loading can be followed step by step. The record finds the controls by object name, so the names
 * set in the constructor and those in the record must agree. Click handlers and load steps append
 * to one log, which shows the order they ran in.
 */
#include "testmodule.h"

#include <QVBoxLayout>

Testmodule::Testmodule() : kit::Form(QString::fromLatin1(kName)) {
  auto* lay = new QVBoxLayout(this);
  auto add = [&](auto* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    lay->addWidget(w);
    return w;
  };
  Text1 = add(new QLineEdit(this), "Text1");
  Text2 = add(new QLineEdit(this), "Text2");
  Label5 = add(new QLabel(QStringLiteral("design caption"), this), "Label5");
  Frame1 = add(new QGroupBox(QStringLiteral("Units"), this), "Frame1");
  auto* fl = new QVBoxLayout(Frame1);
  // The options are children of the frame and sit in its own layout, so hiding Frame1 hides them
  // too.
  Optsi = new kit::OptionButton(QStringLiteral("SI"), Frame1);
  Optsi->setObjectName(QStringLiteral("Optsi"));
  Opteng = new kit::OptionButton(QStringLiteral("English"), Frame1);
  Opteng->setObjectName(QStringLiteral("Opteng"));
  fl->addWidget(Optsi);
  fl->addWidget(Opteng);
  Check1 = add(new kit::CheckBox(QStringLiteral("Check"), this), "Check1");
  filename = add(new QLabel(QStringLiteral("no file"), this), "filename");
  // The dot marks an entry made by the Click signal; the slot that the record runs by name logs
  // "Optsi_Click" with an underscore.
  connect(Optsi, &kit::OptionButton::Click, this, [this] { log << QStringLiteral("Optsi.Click"); });
  connect(Opteng, &kit::OptionButton::Click, this, [this] { log << QStringLiteral("Opteng.Click"); });
  connect(Check1, &kit::CheckBox::Click, this, [this] { log << QStringLiteral("Check1.Click"); });
}

namespace testmodule {
using namespace datafiles;

Record record() {
  Record r;
  r.code = QStringLiteral("tst");
  r.window = QString::fromLatin1(Testmodule::kName);
  r.fileLabel = QStringLiteral("filename");
  r.statements = {
      {{number(QStringLiteral("Text1")), text(QStringLiteral("Text2")), caption(QStringLiteral("Label5"))}},
      {{option(QStringLiteral("Optsi")), option(QStringLiteral("Opteng")), check(QStringLiteral("Check1"))}},
      {{visible(QStringLiteral("Frame1")),
        variable(ValueKind::Number,
                 [] { return kit::SeqValue::fromNumber(kit::Forms::find<Testmodule>()->ratio); }),
        literal(kit::SeqValue::fromBool(false)), spare(0)},
       Open},
  };
  // The window must already be loaded, since the result of find is used unchecked.
  r.aboutToLoad = [] {
    auto* m = kit::Forms::find<Testmodule>();
    m->log << QStringLiteral("aboutToLoad");
    m->Text1->clear();
    m->Text2->clear();
  };
  // Numbers count the values from 1 across all three lines: 4 and 5 are the options, 8 is ratio.
  // The options come first, so Optsi_Click runs before the texts are put back. Values 9 and 10
  // have no step here.
  r.apply = {
      put(4),
      put(5),
      runIfChosen(QStringLiteral("Optsi"), QStringLiteral("Optsi_Click")),
      put(1),
      put(2),
      put(3),
      put(6),
      put(7),
      set(8, [](const kit::SeqValue& v) { kit::Forms::find<Testmodule>()->ratio = v.toNumber().value_or(0); }),
      call([](Load& l) { static_cast<Testmodule*>(l.window())->log << QStringLiteral("fixup"); }),
  };
  return r;
}

void install() {
  // Later calls return at once, so each test may call this.
  static bool done = false;
  if (done) return;
  done = true;
  kit::Forms::registerFactory(QString::fromLatin1(Testmodule::kName), [] { return new Testmodule; });
  registerRecord(record());
}

void fill(Testmodule* m) {
  m->Text1->setText(QStringLiteral("12.50"));
  m->Text2->setText(QString());
  m->Label5->setText(QString::fromUtf8("Flange, class 150 – std"));  // a comma and a Windows-1252 dash
  m->Opteng->setValue(true);
  m->Check1->setValue(1);
  m->Frame1->setVisible(false);
  m->ratio = 0.125;
  // Cleared last, to drop whatever the setters above logged.
  m->log.clear();
}

}  // namespace testmodule
