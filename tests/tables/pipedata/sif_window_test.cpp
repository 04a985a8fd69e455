#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include "app/formmain.h"
#include "app/messagebox_form.h"
#include "kit/ui/controls.h"
#include "tables/pipedata/pipedata.h"
#include "pipe_rows.h"
#include "tables/pipedata/sif_window.h"
#include "sliptable.h"
#include "testkit.h"

namespace {

class SifWindow : public testing::Test {
 protected:
  Sifcalc* openFor(const char* units, const char* rowStart) {
    auto* m = app::mainMenu();
    m->setUnits(QString::fromLatin1(units));
    m->setHorcentre(QStringLiteral("7000"));
    m->setVertcentre(QStringLiteral("5000"));
    pd = kit::form<pipedata>();
    pd->show();
    pick(rowStart);
    testkit::click(pd->Command2);
    return kit::Forms::find<Sifcalc>();
  }
  void pick(const char* rowStart) {
    testkit::clickRow(pd->pipelist, piperows::indexOf(piperows::starting(rowStart)));
  }
  // A value pasted whole over the field's text: typed key by key "1e" is no
  // number yet and would be refused at its key.
  static void paste(QLineEdit* field, const char* value) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(value));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  }
  static QStringList texts() {
    QStringList t;
    for (const auto& m : testkit::messages()) t << m.text;
    return t;
  }
  static QStringList bend(Sifcalc* s) {
    return {s->b313h->text(), s->b313k->text(), s->b313i->text(), s->b313o->text(),
            s->kpres->text(), s->ipres->text(), s->opres->text()};
  }
  static QStringList teeCol(Sifcalc* s, int n) {
    return {s->tee[n - 1][0]->text(), s->tee[n - 1][1]->text(), s->tee[n - 1][2]->text()};
  }
  pipedata* pd = nullptr;
};

// 4 in. Sch 40, 1.5 D bend, in both unit systems; the hand calculations from
// ASME B31.3 Appendix D are in sif_calc_test.cpp (h 0.352, k 4.686, ii 1.805,
// io 1.504; one flanged end 3.938 / 1.517 / 1.264; both 3.309 / 1.275 / 1.062;
// pressure stiffening 500 psi at 29.5e6 psi: 4.571 / 1.754 / 1.462, and
// 20 bar G at 200 GPa: 4.618 / 1.775 / 1.479). The tees use h = 3.1 T / r2 for
// the welding tee and the contour insert.
struct SifCase {
  const char* units;
  const char* dia;
  const char* wall;
  const char* radius;
  const char* modulus;
  const char* pressure;
  QStringList pressured;  // kpres, ipres, opres
  const char* db125;      // Db = the pipe's own diameter
};

class FourInchSif : public SifWindow, public testing::WithParamInterface<SifCase> {};

TEST_P(FourInchSif, BendAndTeeFactorsWithPictures) {
  const auto& c = GetParam();
  auto* s = openFor(c.units, "4 in.    Sch 40(s)");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(s->Label6->text(), c.dia);
  EXPECT_EQ(s->Label7->text(), c.wall);
  EXPECT_EQ(s->bendrad->text(), c.radius);
  const QStringList none{" 0.352", " 4.686", " 1.805", " 1.504", " 4.686", " 1.805", " 1.504"};
  EXPECT_EQ(bend(s), none);
  EXPECT_EQ((QStringList{s->cenk1->text(), s->ceni1->text(), s->cenk3->text(), s->cenii3->text(),
                         s->cenio3->text()}),
            (QStringList{" 4.686", " 1.805", " 4.686", " 1.805", " 1.504"}));
  EXPECT_EQ(teeCol(s, 1), (QStringList{"0.345", "1.623", "1.831"}));
  EXPECT_EQ(teeCol(s, 2), (QStringList{"0.111", "3.169", "3.892"}));
  EXPECT_EQ(teeCol(s, 3), teeCol(s, 2));  // Tp = 0
  EXPECT_EQ(teeCol(s, 4), (QStringList{"0.367", "1.756", "1.756"}));
  EXPECT_EQ(teeCol(s, 5), teeCol(s, 1));
  EXPECT_EQ(teeCol(s, 6), (QStringList{"0.000", "0.000", "0.000"}));
  EXPECT_EQ(s->exstat->text(), "Not checked");
  testkit::savePng(s, QStringLiteral("sifcalc_4in_") + QString::fromLatin1(c.units));

  s->Optone->setValue(true);
  EXPECT_EQ(bend(s).mid(4), (QStringList{" 3.938", " 1.517", " 1.264"}));
  EXPECT_EQ(bend(s).mid(0, 4), none.mid(0, 4));
  s->Optboth->setValue(true);
  EXPECT_EQ(bend(s).mid(4), (QStringList{" 3.309", " 1.275", " 1.062"}));
  EXPECT_EQ(s->cenk1->text(), " 4.686");
  s->Optnone->setValue(true);

  s->Checkpress->setValue(1);
  EXPECT_FALSE(s->Frame2->isHidden());
  s->Ymod->setText(QString::fromLatin1(c.modulus));
  s->intpress->setText(QString::fromLatin1(c.pressure));
  s->Command2->click();
  EXPECT_EQ(bend(s).mid(4), c.pressured);
  EXPECT_EQ(s->cenio3->text(), " 1.504");

  // Reinforced stub-in with Tp = T, extruded tee with rx = 0.5 in.; checks with Db = D.
  const double f = QString::fromLatin1(c.units) == QLatin1String("si") ? 25.4 : 1;
  s->pad3->setText(QString::number(0.237 * f));
  s->exteerx->setText(QString::number(0.5 * f));
  s->teedb->setText(QString::fromLatin1(c.dia));
  s->teetc->setText(QString::number(0.4 * f));
  s->Command1->click();
  EXPECT_EQ(teeCol(s, 3), (QStringList{"0.306", "1.735", "1.980"}));
  EXPECT_EQ(teeCol(s, 6), (QStringList{"0.137", "2.787", "3.382"}));
  // rx 0.5 < 0.125 x 4.5 = 0.5625; Tc 0.4 >= 1.5 x 0.237 = 0.3555.
  EXPECT_EQ(s->b169stat->text(), "Exceeds Limits");
  EXPECT_EQ(s->contstat->text(), "Exceeds Limits");
  EXPECT_EQ(s->exstat->text(), "Exceeds Limits");
  EXPECT_EQ(s->db125->text(), c.db125);
  EXPECT_TRUE(testkit::messages().empty());
  testkit::savePng(s, QStringLiteral("sifcalc_4in_all_") + QString::fromLatin1(c.units));
  testkit::expectHeardAndLegible();
}

INSTANTIATE_TEST_SUITE_P(
    Units, FourInchSif,
    testing::Values(SifCase{"eng", "4.5", "0.237", " 6.75", "29.5", "500", {" 4.571", " 1.754", " 1.462"}, "0.56"},
                    SifCase{"si", "114.3", "6.0198", " 171.45", "200", "20", {" 4.618", " 1.775", " 1.479"},
                            "14.29"}));

// The 4 in. Sch 40 worked case with every input of the window in use: a user
// bend radius of 1.5 D, pressure stiffening and the tee variables; each typed
// at a tenth, ten times and a thousand times its worked value.
TEST_F(SifWindow, SlipsOfTheWorkedCaseAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  struct SifSlipCase {
    const char* units;
    std::vector<std::pair<QLineEdit* Sifcalc::*, const char*>> typed;
    std::vector<SlipRow> rows;
  };
  const SifSlipCase cases[] = {
      {"si",
       {{&Sifcalc::userrad, "171.45"}, {&Sifcalc::Ymod, "200"},    {&Sifcalc::intpress, "20"},
        {&Sifcalc::pad3, "6.02"},      {&Sifcalc::exteerx, "12.7"}, {&Sifcalc::teedb, "114.3"},
        {&Sifcalc::teetc, "10.16"}},
       {{"userrad", kTenTimes, "1.7 m: a 15D induction bend; 17 mm is less than half the diameter"},
        {"Ymod", kNowhere, "metals 45 to 450 GPa", "Young's modulus"},
        {"intpress", kTenth | kTenTimes, "2 bar; 200 bar", "Internal pressure"},
        {"pad3", kTenTimes, "60 mm; no pad of 0.6 mm"},
        {"exteerx", kTenth | kTenTimes, "1.3 mm: 0.05 Db of a small extruded outlet; 127 mm"},
        {"teedb", kTenth | kTenTimes, "11 mm tube; 1.1 m branch; no branch of 114 m"},
        {"teetc", kTenth | kTenTimes, "1 mm tube tee; 102 mm forged tee"}}},
      {"eng",
       {{&Sifcalc::userrad, "6.75"}, {&Sifcalc::Ymod, "29.5"},    {&Sifcalc::intpress, "500"},
        {&Sifcalc::pad3, "0.237"},   {&Sifcalc::exteerx, "0.5"}, {&Sifcalc::teedb, "4.5"},
        {&Sifcalc::teetc, "0.4"}},
       {{"userrad", kTenTimes, "67.5 in.: a 15D induction bend; 0.68 in. is less than half the diameter"},
        {"Ymod", kNowhere, "metals 6.5 to 65 x 10^6 psi", "Young's modulus"},
        {"intpress", kTenth | kTenTimes, "50 psi; 5,000 psi", "Internal pressure"},
        {"pad3", kTenTimes, "2.4 in.; no pad of 0.024 in."},
        {"exteerx", kTenth | kTenTimes, "0.05 in.: 0.05 Db of a small extruded outlet; 5 in."},
        {"teedb", kTenth | kTenTimes, "0.45 in. tube; 45 in. branch; no branch of 375 ft"},
        {"teetc", kTenth | kTenTimes, "0.04 in. tube tee; 4 in. forged tee"}}},
  };
  for (const SifSlipCase& c : cases) {
    SCOPED_TRACE(c.units);
    auto* s = openFor(c.units, "4 in.    Sch 40(s)");
    ASSERT_NE(s, nullptr);
    const auto worked = [s, &c] {
      if (!s->benduser->isChecked()) testkit::click(s->benduser);
      if (s->Checkpress->value() != 1) testkit::click(s->Checkpress);
      for (const auto& [f, v] : c.typed) testkit::type(s->*f, QString::fromLatin1(v));
    };
    checkSlips({s, QLatin1String(c.units) == QLatin1String("si"), worked, [s] { testkit::click(s->sifok); }},
               c.rows);
    s->close();
    pd->close();
    testkit::flushDeletes();
  }
}

// The SIF window's tightened fields still take every real value on the 4 in.
// Sch 40 pipe (SI): a B16.9 short-radius elbow (1.0 NPS, 101.6 mm) to a 40D
// field bend of NPS 48 (49 m); an NPS 1/2 to NPS 60 branch; rx from 0.05 Db
// of an NPS 1/2 outlet (1.05 mm) to 0.10 Db + 12.5 mm of NPS 60 (165 mm); a
// forged tee's 250 mm crotch; no pad. A radius of half the diameter or less,
// a pad of 0.6 mm and a crotch radius of 600 mm are refused naming the field.
TEST_F(SifWindow, TightenedFieldsTakeRealExtremesAndRefuseTheRest) {
  auto* s = openFor("si", "4 in.    Sch 40(s)");
  ASSERT_NE(s, nullptr);
  const std::pair<QLineEdit* Sifcalc::*, const char*> worked[] = {
      {&Sifcalc::userrad, "171.45"}, {&Sifcalc::pad3, "6.02"}, {&Sifcalc::exteerx, "12.7"},
      {&Sifcalc::teedb, "114.3"},    {&Sifcalc::teetc, "10.16"}};
  const struct {
    QLineEdit* Sifcalc::*field;
    const char* text;
    const char* message;  // "" where it is calculated
  } cases[] = {
      {&Sifcalc::userrad, "101.6", ""},
      {&Sifcalc::userrad, "49000", ""},
      {&Sifcalc::userrad, "57",
       "Fatal Error - User defined bend radius: the bend radius must be more than half the outside diameter."},
      {&Sifcalc::teedb, "21.3", ""},
      {&Sifcalc::teedb, "1524", ""},
      {&Sifcalc::exteerx, "1.05", ""},
      {&Sifcalc::exteerx, "165", ""},
      {&Sifcalc::teetc, "250", ""},
      {&Sifcalc::pad3, "0", ""},
      {&Sifcalc::pad3, "0.6",
       "Fatal Error - Reinf fab'd pad thk. Tp: value out of range (0, or 1 <= value <= 500 mm)."},
      {&Sifcalc::exteerx, "600",
       "Fatal Error - Crotch radius rx: value out of range (0, or 1 <= value <= 500 mm)."},
  };
  testkit::click(s->benduser);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    for (const auto& [f, v] : worked) testkit::type(s->*f, QString::fromLatin1(v));
    testkit::type(s->*c.field, QString::fromLatin1(c.text));
    testkit::resetMessages();
    testkit::click(s->sifok);
    if (*c.message) {
      EXPECT_EQ(texts().join('\n').toStdString(), c.message);
      EXPECT_EQ(s->focusWidget(), s->*c.field);
      EXPECT_EQ(s->b313h->text(), "");
    } else {
      EXPECT_TRUE(texts().isEmpty()) << texts().join('\n').toStdString();
      EXPECT_NE(s->b313h->text(), "");
    }
  }
}

// A pad of 0.50 in. on NPS 6 Sch 40 is over 1.5 T: h = 4.05 T / r2, SIFo 1.787,
// not the 1.568 of the plain formula (hand/reinforced_tee.py). Typed, then
// "OK" clicked.
TEST_F(SifWindow, ThickPadTeeTypedAndConfirmed) {
  for (const char* units : {"eng", "si"}) {
    SCOPED_TRACE(units);
    auto* s = openFor(units, "6 in.    Sch 40(s)");
    ASSERT_NE(s, nullptr);
    const bool si = QString::fromLatin1(units) == QLatin1String("si");
    testkit::type(s->pad3, si ? QStringLiteral("12.7") : QStringLiteral("0.5"));
    testkit::click(s->Command1);
    EXPECT_EQ(teeCol(s, 3), (QStringList{"0.357", "1.590", "1.787"}));
    EXPECT_TRUE(testkit::messages().empty());
    s->close();
    pd->close();
    testkit::flushDeletes();
  }
}

// The 4 in. Sch 40 run (T 0.237 in., 1.5 T = 0.3555 in.) with Tc typed a
// hair over 1.5 T and rx clear of 0.125 Db: B16.9 checks OK, and 1.5 T shows
// the digits that put Tc over it ("0.36" beside 0.3556 read as short before);
// Tc a hair under is short, which "0.36" shows already.
TEST_F(SifWindow, ALimitBesideATypedValueShowsTheDigitsThatPlaceIt) {
  auto* s = openFor("eng", "4 in.    Sch 40(s)");
  ASSERT_NE(s, nullptr);
  testkit::type(s->teedb, QStringLiteral("4.5"));
  testkit::type(s->exteerx, QStringLiteral("0.6"));
  testkit::type(s->teetc, QStringLiteral("0.3556"));
  testkit::click(s->Command1);
  EXPECT_EQ(s->b169stat->text(), "Checked - OK");
  EXPECT_EQ(s->tc15->text(), "0.3555");
  EXPECT_EQ(s->db125->text(), "0.56");
  testkit::type(s->teetc, QStringLiteral("0.3554"));
  testkit::click(s->Command1);
  EXPECT_EQ(s->b169stat->text(), "Exceeds Limits");
  EXPECT_EQ(s->tc15->text(), "0.36");
  EXPECT_TRUE(testkit::cutOffLabels(s).isEmpty()) << testkit::cutOffLabels(s).join(", ").toStdString();
}

// The bend radius enters unrounded: NPS 6 Sch 40 (6.625 x 0.280 in.), 1.5 D,
// R = 9.9375 in., shown " 9.94" (" 252.41" mm). By hand (B31.3 Table D300):
// r2 = (6.625 - 0.280)/2 = 3.1725, h = T R / r2^2 = 0.27646, k = 1.65/h =
// 5.968, ii = 0.9/h^(2/3) = 2.121, io = 0.75/h^(2/3) = 1.767. The radius
// shown would give k 5.967 and ii 2.120.
TEST_F(SifWindow, BendRadiusEntersUnrounded) {
  for (const char* units : {"eng", "si"}) {
    SCOPED_TRACE(units);
    auto* s = openFor(units, "6 in.    Sch 40(s)");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bendrad->text(), QString::fromLatin1(units) == QLatin1String("si") ? " 252.41" : " 9.94");
    EXPECT_EQ(bend(s), (QStringList{" 0.276", " 5.968", " 2.121", " 1.767", " 5.968", " 2.121", " 1.767"}));
    EXPECT_TRUE(testkit::messages().empty());
    s->close();
    pd->close();
    testkit::flushDeletes();
  }
}

// Ticked by a screen reader instead of a click, the box still shows the
// material frame and clears the results; untick hides it and recomputes.
TEST_F(SifWindow, PressureStiffeningTickedWithoutTheMouse) {
  auto* s = openFor("eng", "6 in.    STD");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->kpres->text(), " 5.968");
  s->Ymod->clear();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s->Checkpress);
  ASSERT_NE(a, nullptr);
  a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(s->Checkpress->value(), 1);
  EXPECT_FALSE(s->Frame2->isHidden());
  EXPECT_EQ(s->kpres->text(), "");
  s->Checkpress->setFocus();
  QTest::keyClick(s->Checkpress, Qt::Key_Space);
  EXPECT_TRUE(s->Frame2->isHidden());
  EXPECT_EQ(s->kpres->text(), " 5.968");
}

// Every fixed caption reads in full at 7 pt or more, and the pipe parameters
// sit inside their frame, in both unit systems.
TEST_F(SifWindow, CaptionsReadInFullWithPictures) {
  for (const char* units : {"eng", "si"}) {
    SCOPED_TRACE(units);
    auto* s = openFor(units, "6 in.    Sch 40(s)");
    ASSERT_NE(s, nullptr);
    testkit::click(s->Checkpress);
    EXPECT_TRUE(testkit::unreadableCaptions(s).isEmpty()) << testkit::unreadableCaptions(s).join(u'\n').toStdString();
    auto* frame = s->findChild<QGroupBox*>(QStringLiteral("Frame6"));
    ASSERT_NE(frame, nullptr);
    for (QLabel* l : {s->Label6, s->Label7}) EXPECT_TRUE(frame->contentsRect().contains(l->geometry()));
    testkit::savePng(s, QStringLiteral("sifcalc_captions_") + QString::fromLatin1(units));
    s->close();
    pd->close();
    testkit::flushDeletes();
  }
}

TEST_F(SifWindow, OneInchInSiNeedsNoUserRadius) {
  auto* s = openFor("si", "1 in.    Sch 40(s)");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(s->Label9->text(), "1.315");
  EXPECT_EQ(s->bendrad->text(), " 50.1");
  EXPECT_EQ(s->Label15->text(), "GPa");
  EXPECT_EQ(s->Label16->text(), "bar G");
}

TEST_F(SifWindow, PressureStiffeningAsksForItsInputs) {
  auto* s = openFor("eng", "6 in.    STD");
  s->Ymod->clear();
  s->intpress->clear();
  s->Checkpress->setValue(1);
  EXPECT_EQ(s->kpres->text(), "");
  s->Command2->click();
  EXPECT_EQ(texts(), QStringList{"Young's modulus not entered"});
  EXPECT_EQ(s->pressflag, "yes");
  s->Ymod->setText(QStringLiteral("29.5"));
  s->Command2->click();
  EXPECT_EQ(texts().last(), "Internal pressure not entered");
  // 6 in. STD at 500 psi, by hand with R = 1.5 x 6.625 = 9.9375 unrounded
  // (B31.3 Table D300 note 5): Xk = 1 + 6 (P/E)(r2/T)^(7/3)(R/r2)^(1/3) and
  // Xi = 1 + 3.25 (P/E)(r2/T)^(5/2)(R/r2)^(2/3) give k 5.723, ii 2.018,
  // io 1.682 (the 9.94 shown would give 5.721 and 1.681).
  s->intpress->setText(QStringLiteral("500"));
  s->Command2->click();
  EXPECT_EQ(bend(s).mid(4), (QStringList{" 5.723", " 2.018", " 1.682"}));
  s->Checkpress->setValue(0);
  EXPECT_TRUE(s->Frame2->isHidden());
  EXPECT_EQ(bend(s).mid(4), (QStringList{" 5.968", " 2.121", " 1.767"}));
}

TEST_F(SifWindow, UserPipeNeedsAConfirmedRadius) {
  auto* m = app::mainMenu();
  m->setUnits(QStringLiteral("eng"));
  pd = kit::form<pipedata>();
  pd->show();
  testkit::click(pd->Optuser);
  testkit::type(pd->Txtuserdia, QStringLiteral("4.5"));
  testkit::type(pd->txtuserwt, QStringLiteral("0.237"));
  testkit::click(pd->Command2);
  auto* s = kit::Forms::find<Sifcalc>();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->bend15d->isEnabled());
  EXPECT_TRUE(s->benduser->isChecked());
  EXPECT_EQ(s->bendrad->text(), "0");
  // A tee before any bend is refused; one message, nothing shown.
  s->Command1->click();
  EXPECT_EQ(texts(), QStringList{"User defined bend radius not entered"});
  EXPECT_EQ(s->tee[0][0]->text(), "");
  testkit::resetMessages();
  s->sifok->click();
  EXPECT_EQ(texts(), QStringList{"User defined bend radius not entered"});
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  s->userrad->setText(QStringLiteral("6.75"));
  s->sifok->click();
  EXPECT_EQ(bend(s).mid(0, 2), (QStringList{" 0.352", " 4.686"}));
  EXPECT_EQ(s->tee[0][0]->text(), "0.345");
}

// Values the calculation cannot hold: refused with the window's message and
// no result left on screen (a 1e308 bend radius would print h with 300
// digits); a value in range afterwards calculates again.
TEST_F(SifWindow, ValuesBeyondTheCalculationAreRefused) {
  struct Case {
    const char* what;
    QLineEdit* Sifcalc::*field;
    const char* value;
    QPushButton* Sifcalc::*ok;
    const char* says;
  };
  const Case cases[] = {
      {"bend radius", &Sifcalc::userrad, "1e308", &Sifcalc::sifok,
       "Fatal Error - User defined bend radius: value out of range (0 <= value <= 1968.5 in.)."},
      {"crotch radius", &Sifcalc::exteerx, "1e308", &Sifcalc::Command1,
       "Fatal Error - Crotch radius rx: value out of range (0, or 0.0393701 <= value <= 19.685 in.)."},
      {"branch diameter", &Sifcalc::teedb, "1e308", &Sifcalc::Command1,
       "Fatal Error - Branch dia. Db: value out of range (0, or 0.0393701 <= value <= 196.85 in.)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* s = openFor("eng", "4 in.    Sch 40(s)");
    ASSERT_NE(s, nullptr);
    testkit::click(s->benduser);
    testkit::type(s->userrad, QStringLiteral("6.75"));
    testkit::click(s->sifok);
    ASSERT_EQ(s->b313h->text(), " 0.352");
    testkit::resetMessages();
    paste(s->*c.field, c.value);
    ASSERT_EQ((s->*c.field)->text(), c.value);
    testkit::click(s->*c.ok);
    ASSERT_EQ(testkit::messages().size(), 1u);
    const QString said = testkit::messages()[0].text;
    EXPECT_EQ(said.toStdString(), c.says);
    EXPECT_EQ(s->focusWidget(), s->*c.field);
    EXPECT_EQ(testkit::messages()[0].title, "Karvell Warning");
    for (const QString& t : bend(s)) EXPECT_EQ(t, "");
    EXPECT_EQ(teeCol(s, 1), (QStringList{"", "", ""}));
    EXPECT_EQ(s->db05->text(), "");
    s->close();
    pd->close();
    testkit::flushDeletes();
  }
}

// Pressure stiffening with a pressure not below the modulus is refused: a
// slipped value in either is named by its band, the cursor in it (no metal's
// modulus is as low as a pressure any pipe holds), never blamed on the other.
TEST_F(SifWindow, PressureAtTheModulusIsRefused) {
  struct Case {
    const char* modulus;
    const char* pressure;  // pasted
    QLineEdit* Sifcalc::*named;
    const char* message;
  };
  const Case cases[] = {
      {"29.5", "1e308", &Sifcalc::intpress,
       "Fatal Error - Pres.: value out of range (0 <= value <= 145038 psi)."},
      {"1e-300", "500", &Sifcalc::Ymod,
       "Fatal Error - E mod.: value out of range (6.52671 <= value <= 65.2671 x 10^6 psi)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modulus);
    auto* s = openFor("eng", "6 in.    STD");
    ASSERT_NE(s, nullptr);
    testkit::click(s->Checkpress);
    testkit::type(s->Ymod, QString::fromLatin1(c.modulus));
    paste(s->intpress, c.pressure);
    testkit::resetMessages();
    testkit::click(s->Command2);
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, c.message);
    EXPECT_EQ(s->focusWidget(), s->*c.named);
    EXPECT_EQ(s->kpres->text(), "");
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// A bend refused by its own check leaves no results behind: neither the
// bend's of the earlier run nor tees judged on that earlier bend.
TEST_F(SifWindow, RefusedBendLeavesNoTeesOfTheEarlierRun) {
  auto* s = openFor("eng", "4 in.    Sch 40(s)");
  ASSERT_NE(s, nullptr);
  testkit::click(s->benduser);
  testkit::type(s->userrad, QStringLiteral("6.75"));
  testkit::click(s->sifok);
  ASSERT_NE(teeCol(s, 1), (QStringList{"", "", ""}));
  testkit::click(s->Checkpress);
  testkit::type(s->Ymod, QStringLiteral("29.5"));
  testkit::type(s->intpress, QStringLiteral("30000000"));
  testkit::resetMessages();
  testkit::click(s->Command2);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Fatal Error - Pres.: value out of range (0 <= value <= 145038 psi).");
  for (const QString& t : bend(s)) EXPECT_EQ(t, "");
  EXPECT_EQ(teeCol(s, 1), (QStringList{"", "", ""}));
  EXPECT_EQ(s->b169stat->text(), "");
}

// Three buttons read "OK": each is named, and described, for what it confirms.
TEST_F(SifWindow, EachOkButtonIsNamedForWhatItConfirms) {
  auto* s = openFor("eng", "4 in.    Sch 40(s)");
  ASSERT_NE(s, nullptr);
  QStringList names;
  for (QPushButton* b : {s->sifok, s->Command2, s->Command1}) {
    EXPECT_EQ(b->text(), "OK");
    EXPECT_TRUE(b->accessibleName().contains(QLatin1String("OK"))) << b->accessibleName().toStdString();
    EXPECT_FALSE(b->accessibleDescription().isEmpty());
    names << b->accessibleName();
  }
  EXPECT_EQ(names, (QStringList{"OK bend radius", "OK material data", "OK tee variables"}));
}

TEST_F(SifWindow, NumericEntryCheck) {
  auto* s = openFor("si", "4 in.    Sch 40(s)");
  // A refused change leaves the field as it was; a negative is refused at
  // its sign.
  const QString before = s->Ymod->text();
  s->Ymod->setText(QStringLiteral("-5"));
  EXPECT_EQ(texts().join("|").toStdString(), "Invalid (-ve) Data Entry - E mod. (45 <= value <= 450 GPa).");
  EXPECT_EQ(s->Ymod->text(), before);
  EXPECT_EQ(s->b313h->text(), "");  // any change blanks the results
  testkit::resetMessages();
  s->Ymod->setText(QStringLiteral("a"));
  EXPECT_EQ(texts(), QStringList{"Invalid Data Entry - E mod. (45 <= value <= 450 GPa)."});
  EXPECT_EQ(s->Ymod->text(), before);
  s->Ymod->setText(QStringLiteral("20"));
  s->Ymod->setText(QStringLiteral("20-"));
  EXPECT_EQ(s->Ymod->text(), "20");
  EXPECT_EQ(texts(), (QStringList{"Invalid Data Entry - E mod. (45 <= value <= 450 GPa).", "Invalid Data Entry - E mod. (45 <= value <= 450 GPa)."}));
  testkit::resetMessages();
  s->Ymod->setText(QStringLiteral("-"));
  EXPECT_EQ(s->Ymod->text(), "20");
  EXPECT_EQ(texts().join("|").toStdString(), "Invalid (-ve) Data Entry - E mod. (45 <= value <= 450 GPa).");
  // Pasted whole: not finite or beyond the double range, refused as letters are.
  for (const char* bad : {"nan", "inf", "-inf", "1e999"}) {
    SCOPED_TRACE(bad);
    testkit::resetMessages();
    s->Ymod->clear();
    s->Ymod->setFocus();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(bad));
    QTest::keyClick(s->Ymod, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(texts(), QStringList{"Invalid Data Entry - E mod. (45 <= value <= 450 GPa)."});
    EXPECT_EQ(s->Ymod->text(), "");
  }
}

// The refusal shows in the program's own dialog, with the field as it was
// before the refused key; the dialog holds the keys (typing does not reach
// the field) until Enter or Escape answers it.
TEST_F(SifWindow, RefusedKeyKeepsTheFieldAndTheProgramsDialogHoldsTheKeys) {
  auto* s = openFor("si", "4 in.    Sch 40(s)");
  testkit::click(s->Checkpress);
  testkit::type(s->Ymod, QStringLiteral("190"));
  kit::setMsgBoxHandler(nullptr);
  testkit::type(s->Ymod, QStringLiteral("-5"));
  auto* d = kit::Forms::find<messagebox>();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->message().toStdString(), "Invalid (-ve) Data Entry - E mod. (45 <= value <= 450 GPa).");
  EXPECT_EQ(d->icontype(), "excl");
  EXPECT_EQ(s->Ymod->text(), "190");
  QTest::keyClicks(s->Ymod, QStringLiteral("200"));
  EXPECT_EQ(s->Ymod->text(), "190");
  testkit::pressKey(d, Qt::Key_Return);
  EXPECT_FALSE(d->isVisible());
  testkit::type(s->Ymod, QStringLiteral("200"));
  EXPECT_EQ(s->Ymod->text(), "200");
  testkit::type(s->pad3, QStringLiteral("x"));
  EXPECT_EQ(d->message(), "Invalid Data Entry - Reinf fab'd pad thk. Tp (0, or 1 <= value <= 500 mm).");
  EXPECT_TRUE(d->isVisible());
  testkit::pressKey(d, Qt::Key_Escape);
  EXPECT_FALSE(d->isVisible());
  testkit::resetMessages();
}

TEST_F(SifWindow, ModulusAndPressureComeBackNextTime) {
  auto* s = openFor("si", "4 in.    Sch 40(s)");
  s->Ymod->setText(QStringLiteral("200"));
  s->intpress->setText(QStringLiteral("10"));
  s->close();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Sifcalc")));
  EXPECT_EQ(pd->rememod->text(), "200");
  testkit::click(pd->Command2);
  s = kit::Forms::find<Sifcalc>();
  EXPECT_EQ(s->Ymod->text(), "200");
  EXPECT_EQ(s->intpress->text(), "10");
}

// "SIF's" again with the window open recomputes for the new pipe.
TEST_F(SifWindow, PressingSifsAgainTakesTheNewPipe) {
  auto* s = openFor("eng", "4 in.    Sch 40(s)");
  s->Optone->setValue(true);
  pick("6 in.    STD");
  testkit::click(pd->Command2);
  EXPECT_EQ(kit::Forms::find<Sifcalc>(), s);
  EXPECT_EQ(s->Label6->text(), "6.625");
  EXPECT_EQ(s->bendrad->text(), " 9.94");
  // One flanged end: c1 = h^(1/6) = 0.8070 on the unrounded h 0.27646.
  EXPECT_EQ(bend(s), (QStringList{" 0.276", " 5.968", " 2.121", " 1.767", " 4.817", " 1.712", " 1.426"}));
}

// A wall of half the diameter or more is refused; no inf or NaN is ever shown.
TEST_F(SifWindow, ThickWallIsRefused) {
  auto* s = openFor("eng", "4 in.    Sch 40(s)");
  s->Label7->setText(QStringLiteral("2.25"));
  s->takePipe();
  EXPECT_EQ(texts(), QStringList{"Wall thickness must be less than half the pipe diameter."});
  static const QRegularExpression bad(QStringLiteral("\\b(nan|inf)\\b"),
                                      QRegularExpression::CaseInsensitiveOption);
  for (QLabel* l : s->findChildren<QLabel*>())
    EXPECT_FALSE(bad.match(l->text()).hasMatch()) << l->objectName().toStdString();
  EXPECT_EQ(s->b313h->text(), "");
  EXPECT_EQ(s->tee[0][0]->text(), "");
}

// A large user bend with pressure stiffening (hand/large_bend_pressure.py,
// B31.3 Table D300 note 5): 711.2 x 9.4 mm, R 1066.8 mm, 200 GPa, 7.407407
// bar G give k 17.619, SIFi 3.942, SIFo 3.285, and the same pipe typed in
// English the same. The window answers in the units of the pipe it took: a
// switch of Pipe Data's units closes it, so no number typed under one
// system's caption is read in the other (29 typed under "psi x 10^6" taken as
// 29 GPa gave SIFi 1.929).
TEST_F(SifWindow, LargeUserBendUnderPressureInEitherUnitsAndTheSwitchClosesTheWindow) {
  struct Case {
    const char* units;
    const char *dia, *wall, *radius, *modulus, *pressure;
  };
  const Case cases[] = {{"si", "711.2", "9.4", "1066.8", "200", "7.407407"},
                        {"eng", "28", "0.3700787", "42", "29.0076", "107.43555"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    auto* m = app::mainMenu();
    m->setUnits(QString::fromLatin1(c.units));
    pd = kit::form<pipedata>();
    pd->show();
    testkit::click(pd->Optuser);
    testkit::type(pd->Txtuserdia, QString::fromLatin1(c.dia));
    testkit::type(pd->txtuserwt, QString::fromLatin1(c.wall));
    testkit::click(pd->Command2);
    auto* s = kit::Forms::find<Sifcalc>();
    ASSERT_NE(s, nullptr);
    testkit::type(s->userrad, QString::fromLatin1(c.radius));
    testkit::click(s->sifok);
    testkit::click(s->Checkpress);
    testkit::type(s->Ymod, QString::fromLatin1(c.modulus));
    testkit::type(s->intpress, QString::fromLatin1(c.pressure));
    testkit::click(s->Command2);
    EXPECT_EQ(texts(), QStringList{});
    EXPECT_EQ(bend(s).mid(4), (QStringList{" 17.619", " 3.942", " 3.285"}));

    // The other system chosen in Pipe Data: the factors' window goes with it,
    // and Pipe Data keeps no modulus or pressure of the old system for the
    // next opening.
    testkit::click(std::string(c.units) == "si" ? pd->Opteng : pd->Optsi);
    testkit::flushDeletes();
    EXPECT_EQ(kit::Forms::find<Sifcalc>(), nullptr);
    EXPECT_EQ(pd->rememod->text(), "");
    EXPECT_EQ(pd->rempress->text(), "");
    pd->close();
    testkit::flushDeletes();
  }
}

}  // namespace
