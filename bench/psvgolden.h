/*
 * Fills an already loaded PSV window's options and fields but does not press Execute: callers
 * click Cmdcalc themselves, and may first change a field such as Text3 to get another result.
 */
#pragma once
// The safety valve's golden open gas case (SI) typed into its window.
#include <QLineEdit>
#include <utility>

#include "kit/ui/controls.h"
#include "modules/psv/psv.h"

inline void typePsvGolden(PSV* w) {
  w->Optsi->setValue(true);
  const std::pair<QLineEdit*, const char*> fields[] = {
      {w->Txtoutpipe, "168.3"}, {w->Txtoutwall, "7.11"}, {w->Text5, "100"}, {w->Text3, "10"},
      {w->Text11, "1"},         {w->Text4, "10000"},     {w->Text6, "28"},  {w->Text12, "1.4"},
      {w->Text7, "1000"},       {w->Text14, "2"}};
  for (const auto& [f, v] : fields) f->setText(QString::fromLatin1(v));
  w->Optuserorif->setValue(true);
  w->Text8->setText(QStringLiteral("1186"));
}
