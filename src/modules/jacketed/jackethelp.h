#pragma once
// The four help windows of the jacketed pipe module: fixed texts and OK, which
// hides the window (it stays loaded and keeps its place).
#include <initializer_list>

#include "kit/ui/forms.h"

class QPushButton;

class JacketHelp : public kit::Form {
  Q_OBJECT
 public:
  struct Text {
    const char* text;
    bool indented = false;
    bool heading = false;
  };
  JacketHelp(const char* name, const char* caption, double widthTwips, double heightTwips,
             std::initializer_list<Text> texts);
  void formLoad() override;
  QPushButton* Command1 = nullptr;
};

class jktmainhelp : public JacketHelp {
  Q_OBJECT
 public:
  static constexpr const char* kName = "jktmainhelp";
  jktmainhelp();
};

class jktstiffhelp : public JacketHelp {
  Q_OBJECT
 public:
  static constexpr const char* kName = "jktstiffhelp";
  jktstiffhelp();
};

class jktaxialhelp : public JacketHelp {
  Q_OBJECT
 public:
  static constexpr const char* kName = "jktaxialhelp";
  jktaxialhelp();
};

class jktstresshelp : public JacketHelp {
  Q_OBJECT
 public:
  static constexpr const char* kName = "jktstresshelp";
  jktstresshelp();
};
