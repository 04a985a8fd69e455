#pragma once
#include "flange/calc/asmeflangecalc.h"
#include "kit/ui/forms.h"

struct FlangeUnitTexts;

// "Intermediate design data": arms, forces, moments, ratios, shape and stress
// factors, hub angle, bolt pitch factor and the bolt spacing group.
class asmeout2 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "asmeout2";
  asmeout2();
  void formLoad() override;
  // Closing from the title bar hides the window as OK does: the captions stay
  // for the reports and graphs that read them later.
  bool queryUnload(CloseReason why) override;

  void arrange(const flange::FlangeInput& flangeCase, const FlangeUnitTexts& units);
  void setFactorCaptions(const QString& f, const QString& v, const QString& smallf);
};

// "Additional Factors for ASME Full Face Flanges".
class asmeout3 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "asmeout3";
  asmeout3();
  void formLoad() override;
  bool queryUnload(CloseReason why) override;
};
