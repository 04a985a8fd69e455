#include "app/formmain.h"

#include <QLabel>

#include "kit/val.h"

formmain::formmain() : kit::Form(QString::fromLatin1(kName)) {
  horcentre_ = mailbox("horcentre", QStringLiteral("horcentre"));
  vertcentre_ = mailbox("vertcentre", QStringLiteral("vertcentre"));
  units_ = mailbox("units", QStringLiteral("Units in use"));
  userdir_ = mailbox("userdir", QStringLiteral("No file directory defined."));
  installdir_ = mailbox("installdir", QStringLiteral("source directory"));
  pagetype_ = mailbox("pagetype", QStringLiteral("pagetype"));
  currentprog_ = mailbox("currentprog", QStringLiteral("currentprog"));
  progname_ = mailbox("progname", QStringLiteral("progname"));
  progversion_ = mailbox("progversion", QStringLiteral("version no."));
  expfrom_ = mailbox("expfrom", QStringLiteral("expfrom"));
  devcode_ = mailbox("devcode", QStringLiteral("devcode"));
}

QLabel* formmain::mailbox(const char* name, const QString& initial) {
  auto* l = new QLabel(initial, this);
  l->setObjectName(QString::fromLatin1(name));
  l->hide();
  return l;
}

void formmain::formLoad() { progversion_->setText(QStringLiteral("4.00")); }

QString formmain::horcentre() const { return horcentre_->text(); }
QString formmain::vertcentre() const { return vertcentre_->text(); }
QString formmain::units() const { return units_->text(); }
QString formmain::userdir() const { return userdir_->text(); }
QString formmain::installdir() const { return installdir_->text(); }
QString formmain::pagetype() const { return pagetype_->text(); }
QString formmain::currentprog() const { return currentprog_->text(); }
QString formmain::progname() const { return progname_->text(); }
QString formmain::progversion() const { return progversion_->text(); }
QString formmain::expfrom() const { return expfrom_->text(); }
QString formmain::devcode() const { return devcode_->text(); }
void formmain::setHorcentre(const QString& s) { horcentre_->setText(s); }
void formmain::setVertcentre(const QString& s) { vertcentre_->setText(s); }
void formmain::setUnits(const QString& s) { units_->setText(s); }
void formmain::setUserdir(const QString& s) { userdir_->setText(s); }
void formmain::setInstalldir(const QString& s) { installdir_->setText(s); }
void formmain::setPagetype(const QString& s) { pagetype_->setText(s); }
void formmain::setCurrentprog(const QString& s) { currentprog_->setText(s); }
void formmain::setProgname(const QString& s) { progname_->setText(s); }
void formmain::setExpfrom(const QString& s) { expfrom_->setText(s); }
void formmain::setDevcode(const QString& s) { devcode_->setText(s); }

bool formmain::recordedCentre(double& x, double& y) const {
  bool okx = false, oky = false;
  x = horcentre().toDouble(&okx);
  y = vertcentre().toDouble(&oky);
  return okx && oky;
}

void formmain::holdallbuttons() {}
void formmain::freeallbuttons() { expfrom_->setText(QStringLiteral(" ")); }

namespace app {
formmain* mainMenu() { return kit::form<formmain>(); }
}  // namespace app
