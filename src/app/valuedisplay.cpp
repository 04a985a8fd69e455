#include "app/valuedisplay.h"

#include <QLabel>
#include <QPushButton>

#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/menulink.h"

namespace {
constexpr int kLabelWidth = 1335, kLabelHeight = 255, kButtonWidth = 1095, kButtonHeight = 375;

const ValueDisplay::Layout kCheck{"check", 10452, 8040, {480, 2040, 3840, 5400, 7200, 8760},
                                  240, 360, 0, 0, 9000, 7560, 7920, 7560};
const ValueDisplay::Layout kCheck1{"Check1", 11976, 8172, {480, 2040, 3840, 5400, 7200, 9960},
                                   360, 360, 5, 2500, 9240, 7680, 8160, 7680};
}  // namespace

ValueDisplay::ValueDisplay(const char* name, const Layout& layout)
    : kit::Form(QString::fromLatin1(name)) {
  setWindowTitle(QString::fromLatin1(layout.caption));
  setWidthTwips(layout.width);
  setHeightTwips(layout.height);
  using kit::Kind;
  // Numbered labels column by column, each showing its own name until written.
  for (int n = 1; n <= kLabels; ++n) {
    const QByteArray id = "Label" + QByteArray::number(n);
    const int column = (n - 1) / kRows + 1;
    const int row = (n - 1) % kRows + 1;
    const int width = column == layout.wideColumn ? layout.wideWidth : kLabelWidth;
    // Columns go in pairs: a value (an even column) is heard by the caption
    // written left of it on its row, with no unit.
    const QByteArray caption = "Label" + QByteArray::number(n - kRows);
    const kit::Look look = column % 2 == 0 ? kit::heardAs({}, {.row = caption.constData(), .unit = ""}) : kit::Look{};
    kit::build(this, {id.constData(), Kind::Label, id.constData(), double(layout.columns[column - 1]),
                      double(layout.firstTop + (row - 1) * layout.step), double(width), kLabelHeight, look,
                      &labels_[n - 1]});
  }
  QPushButton *hide = nullptr, *unload = nullptr;
  kit::build(this, {
      {"Command1", Kind::Button, "Hide this", double(layout.hideLeft), double(layout.hideTop), kButtonWidth,
       kButtonHeight, {}, &hide},
      {"Command2", Kind::Button, "Unload me", double(layout.unloadLeft), double(layout.unloadTop), kButtonWidth,
       kButtonHeight, {}, &unload},
  });
  connect(hide, &QPushButton::clicked, this, &ValueDisplay::Command1_Click);
  connect(unload, &QPushButton::clicked, this, &ValueDisplay::Command2_Click);
  // Written at every Execute of the modules that fill it, and closed with
  // their results: put back as made rather than built again (120 labels).
  keepForLoadingAgain();
}

void ValueDisplay::formLoad() { kit::centreOnMenu(this); }

QLabel* ValueDisplay::label(int n) const {
  Q_ASSERT(n >= 1 && n <= kLabels);
  return labels_[n - 1];
}
QString ValueDisplay::caption(int n) const { return label(n)->text(); }
void ValueDisplay::setCaption(int n, const QString& text) { label(n)->setText(text); }

void ValueDisplay::Command1_Click() { hide(); }
void ValueDisplay::Command2_Click() { kit::Forms::unload(this); }

void ValueDisplay::closeAll() {
  for (const char* n : {check::kName, Check1::kName})
    if (kit::Forms::isLoaded(QString::fromLatin1(n))) kit::Forms::unload(QString::fromLatin1(n));
}

check::check() : ValueDisplay(kName, kCheck) {}
Check1::Check1() : ValueDisplay(kName, kCheck1) {}
