#pragma once
// The flange help card (tabbed notes on using the flange window and what the
// calculations assume) and the bolt area window it opens.
#include <QString>

#include "kit/ui/forms.h"

class QLabel;
class QTabWidget;

class flghelpfile : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "flghelpfile";
  flghelpfile();
  void formLoad() override;
  QTabWidget* tabs() const { return tabs_; }
  QString from() const;
  // Which window opened the card ("flg": the flange design window).
  void setFrom(const QString& from);

 public slots:
  void Command1_Click();
  void commBoltData_Click();

 private:
  QTabWidget* tabs_;
  QLabel* from_;
};

class boltdata : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "boltdata";
  boltdata();
  void formLoad() override;

 public slots:
  void Commtable6_Click();
  void Commtable7_Click();
  void Commmetric_Click();
  void Command1_Click();

 public:
  QLabel *Table6, *Table7, *metric;

 private:
  void showOnly(QLabel* table);
};
