#pragma once
#include <QString>

#include "kit/ui/forms.h"

class QLabel;

// The main menu. Besides launching the modules it holds the mailboxes: hidden
// labels whose captions the other windows read and write through the typed
// accessors below.
class formmain : public kit::Form {
  Q_OBJECT
 public:
  static constexpr const char* kName = "formmain";
  formmain();

  void formLoad() override;

  // Mailboxes (captions).
  QString horcentre() const;
  QString vertcentre() const;
  QString units() const;        // "si" or "eng"
  QString userdir() const;      // data directory
  QString installdir() const;
  QString pagetype() const;     // "a4", "letter" or "quarto"
  QString currentprog() const;  // title of the running module
  QString progname() const;     // title of the report being printed
  QString progversion() const;  // "4.00"
  QString expfrom() const;
  QString devcode() const;
  void setHorcentre(const QString& s);
  void setVertcentre(const QString& s);
  void setUnits(const QString& s);
  void setUserdir(const QString& s);
  void setInstalldir(const QString& s);
  void setPagetype(const QString& s);
  void setCurrentprog(const QString& s);
  void setProgname(const QString& s);
  void setExpfrom(const QString& s);
  void setDevcode(const QString& s);

  // The recorded centre in twips; false while none has been recorded
  // (the captions still hold their initial, non-numeric texts).
  bool recordedCentre(double& x, double& y) const;

  // Takes the menu's buttons out of use while a module runs, and gives them back.
  Q_INVOKABLE void holdallbuttons();
  Q_INVOKABLE void freeallbuttons();

 private:
  QLabel* mailbox(const char* name, const QString& initial);
  QLabel* horcentre_;
  QLabel* vertcentre_;
  QLabel* units_;
  QLabel* userdir_;
  QLabel* installdir_;
  QLabel* pagetype_;
  QLabel* currentprog_;
  QLabel* progname_;
  QLabel* progversion_;
  QLabel* expfrom_;
  QLabel* devcode_;
};

namespace app {
// The main menu, loaded on first use.
formmain* mainMenu();
}  // namespace app
