#pragma once
#include <QDate>

#include "kit/ui/forms.h"

class QLabel;

// The report page frame, a window that is never shown: loading it sets the
// printer to portrait on the set-up file's paper, prints the page header and
// leaves the page scale (printable height / 15000 twips) in its label prfac.
class printheader : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "printheader";
  // Every report is laid out for this printable height, in twips.
  static constexpr double kDesignHeight = 15000.0;

  printheader();
  void formLoad() override;

  void printersetup();
  void doprint();

  QString prfacText() const;
  // The page scale, parsed back from prfac as the reports do.
  double prfac() const;

  // The date line's text: "dddd,mmm d,yyyy" with English names.
  static QString headerDate(const QDate& d);

 private:
  QLabel* prfac_;
};
