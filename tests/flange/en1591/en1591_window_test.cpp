// The EN 1591 input windows driven as a user does: the main window's panel
// buttons and dimension source, typed entries with their checks, and a
// standard flange taken from the picker and completed from a typed e1.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QImage>
#include <QWindow>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "datafiles/record.h"
#include "flange/en1591/en1591.h"
#include "flange/en1591/gaskettablescalc.h"
#include "flange/en1591/en1591help.h"
#include "flange/input/flghelpfile.h"
#include "kit/ui/fieldranges.h"
#include <QTabWidget>
#include "kit/format.h"
#include "kit/ui/controls.h"
#include "kit/val.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/menulink.h"
#include "kit/twips.h"
#include "app/valuedisplay.h"
#include "tables/standard/flangeb165.h"
#include "tables/standard/stdtablescalc.h"
#include "en1591_fixture.h"
#include "testkit.h"

namespace {

const QString kInvalid = QStringLiteral("Invalid Data Entry");

class En1591Window : public testing::Test {
 protected:
  void SetUp() override {
    flangeb165::vars() = {};
    m = kit::form<EN15912main>();
    m->show();
    body = kit::Forms::find<EN15912body>();
    gasket = kit::Forms::find<EN15912gasket>();
    loads = kit::Forms::find<EN15912loads>();
    setup = kit::Forms::find<EN15912setup>();
  }
  static void type(QLineEdit* f, const QString& text) {
    f->window()->show();
    testkit::type(f, text);
  }
  QString lastMessage() { return testkit::messages().empty() ? QString() : testkit::messages().back().text; }
  // The standard flange row of the ASME B16.5 list for a class and a nominal size.
  static void pickB165(int klass, const QString& nps) { en1591test::pickB165(klass, nps); }
  void standardFlat() {
    testkit::click(m->Commgasket);
    testkit::click(gasket->Optflat);
    testkit::click(m->Optstd);
  }

  EN15912main* m = nullptr;
  EN15912body* body = nullptr;
  EN15912gasket* gasket = nullptr;
  EN15912loads* loads = nullptr;
  EN15912setup* setup = nullptr;
};

TEST_F(En1591Window, OpensClearedWithTheBodyPanelAndNoSketch) {
  EXPECT_EQ(m->titl1->text(), "Project / Description:");
  EXPECT_EQ(m->titl2->text(), "Calculation Details:");
  EXPECT_EQ(m->filename->text(), "None");
  EXPECT_EQ(m->Label72->text(), "None");
  EXPECT_EQ(m->Label73->text(), "0");
  EXPECT_EQ(m->Label74->text(), "0");
  EXPECT_EQ(m->stdflg->text(), "");
  EXPECT_TRUE(body->isVisible());
  for (auto* p : {m->Picwn, m->Picbolts, m->Picflatgas, m->Picrtjgas, m->Picswgas}) EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(setup->Textcfac->text(), "0");
  EXPECT_EQ(setup->Textambt->text(), "0");
  EXPECT_EQ(setup->iterlimit->text(), "50000");
  EXPECT_TRUE(setup->Option22->isChecked());
  EXPECT_EQ(loads->bigN->text(), "0");
  EXPECT_TRUE(m->Optwn->isChecked());
  EXPECT_FALSE(m->Optlap->isEnabled());
}

TEST_F(En1591Window, PanelButtonsBringTheirPanelAndSketch) {
  testkit::click(m->Commbolts);
  EXPECT_EQ(m->currentpanel(), "bolts");
  EXPECT_TRUE(m->Picbolts->isVisible());
  testkit::click(m->Commloads);  // Loads keeps the sketch shown before it
  EXPECT_EQ(m->currentpanel(), "loads");
  EXPECT_TRUE(loads->isVisible());
  EXPECT_TRUE(m->Picbolts->isVisible());
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optrtj);
  EXPECT_TRUE(m->Picrtjgas->isVisible());
  EXPECT_FALSE(m->Picbolts->isVisible());
  testkit::click(m->Commsetup);
  EXPECT_EQ(setup->leftTwips(), body->leftTwips());
  EXPECT_EQ(setup->topTwips(), body->topTwips());
}

TEST_F(En1591Window, StandardWantsAGasketKindFirst) {
  testkit::click(m->Optstd);
  EXPECT_EQ(lastMessage(),
            "You must first define the gasket geometry (Flat or RTJ) in the gasket input area . ");
  EXPECT_FALSE(m->Optstd->isChecked());
  EXPECT_EQ(m->currentpanel(), "gasket");
  EXPECT_EQ(m->stdflg->text(), "");

  testkit::resetMessages();
  testkit::click(gasket->Optflat);
  testkit::click(m->Optstd);
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(m->stdflg->text(), "yes");
  auto* p = kit::Forms::find<flangeb165>();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->wherefrom(), "EN15912");
  EXPECT_FALSE(p->findChild<QWidget*>(QStringLiteral("Optapi"))->isEnabled());
}

// NPS 6 class 150 weld neck, flat gasket, cells locked, e1 typed as 7.11 mm:
// numbers from hand/stddims.py.
TEST_F(En1591Window, StandardFlangeCompletedFromTypedE1) {
  standardFlat();
  pickB165(150, QStringLiteral("6"));
  EXPECT_EQ(body->Textd4->text(), "279.4");  // 11 in.
  EXPECT_EQ(body->pipeod->text(), "168.275");
  EXPECT_EQ(body->dimg1->text(), "192.024");
  EXPECT_EQ(m->Label73->text().trimmed(), "150  #");
  EXPECT_TRUE(m->Picflatgas->isVisible());

  type(body->Texte1, QStringLiteral("7.11"));
  EXPECT_EQ(body->Texte2->text(), "18.9845");
  EXPECT_EQ(body->Textef->text(), "23.876");
  EXPECT_EQ(body->Textl->text(), "11.805503");
  EXPECT_EQ(body->Textlh->text(), "51.694497");
  EXPECT_EQ(body->Textd0->text(), "154.055");
  EXPECT_EQ(body->Textrf->text(), "1.524");
  EXPECT_EQ(body->Textfd->text(), "215.9");
  EXPECT_EQ(body->Label14->text(), "<=300");

  // Clear leaves every cell at "0", the standard flange in use or not.
  testkit::click(m->Commclear);
  for (QLineEdit* f : {body->pipeod, body->Textd0, body->Texte1, body->Texte2, body->Textef, body->Textl,
                       body->Textlh, body->Textrf, body->Textfd})
    EXPECT_EQ(f->text(), "0") << f->objectName().toStdString();
  EXPECT_EQ(body->thlval->text(), "0");
  EXPECT_EQ(m->stdflg->text(), "");
}

// The picker hands over a flange of t 30, THL 100, pipe OD 100 and hub base
// 120 mm (it writes the holder and the body's g1, then calls dimloader); the
// engineer types e1 = 10. Numbers from hand/stddims.py.
TEST_F(En1591Window, HandedOverFlangeCompletedFromE1) {
  standardFlat();
  auto* h = kit::Forms::load<EN15912tranfile>();  // Standard's Clear unloaded it; the picker loads it
  const std::pair<const char*, const char*> handed[] = {
      {"gastype", "flat"}, {"rate", "150"}, {"pipeod", "100"}, {"dimt", "30"},    {"thlwn", "100"},
      {"dimg1", "120"},    {"codis", "165"}, {"dimfdrf", "90"}, {"Textname", "B16.5 150"}};
  for (const auto& [field, value] : handed) h->findChild<QLabel*>(QString::fromLatin1(field))->setText(value);
  body->dimg1->setText(QStringLiteral("120"));
  m->dimloader();
  type(body->Texte1, QStringLiteral("10"));
  EXPECT_EQ(body->Texte2->text(), "20");
  EXPECT_EQ(body->Textef->text(), "28.476");
  EXPECT_EQ(body->Textl->text(), "14.023");
  EXPECT_EQ(body->Textlh->text(), "55.977");
  EXPECT_EQ(body->Textd0->text(), "80");
  EXPECT_EQ(body->Textfd->text(), "90");
  EXPECT_EQ(kit::form<check>()->caption(22), "98.476");
  EXPECT_EQ(kit::form<check>()->caption(21), "100");
}

// The holder after a real pick, and every field back at its own name after Clear.
TEST_F(En1591Window, HolderKeepsThePickUntilClear) {
  standardFlat();
  pickB165(150, QStringLiteral("2"));
  auto* h = kit::Forms::find<EN15912tranfile>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->value("gastype"), "flat");
  EXPECT_EQ(h->value("codis"), "165");
  EXPECT_EQ(h->value("pipeod"), kit::generalText(2.375 * 25.4));
  EXPECT_EQ(h->value("Textrating"), h->value("rate") + " #");
  EXPECT_TRUE(h->value("Textnombore").endsWith(" in. nominal"));
  EXPECT_EQ(m->Label72->text(), h->value("Textname"));
  testkit::click(m->Commtransfile);
  EXPECT_TRUE(h->isVisible());
  testkit::click(h->Command1);
  EXPECT_FALSE(h->isVisible());
  EXPECT_EQ(h->value("gastype"), "flat");
  testkit::click(m->Commclear);
  testkit::flushDeletes();
  testkit::click(m->Commtransfile);
  h = kit::Forms::find<EN15912tranfile>();
  ASSERT_NE(h, nullptr);
  for (const char* f : {"gastype", "textba", "rate", "pipeod", "codis", "thlwn", "dimt", "ringc"})
    EXPECT_EQ(h->value(f), QString::fromLatin1(f));
}

// Shown for inspection, the holder stands centred on the main menu.
TEST_F(En1591Window, HolderCentresOnTheMenu) {
  ASSERT_NE(kit::Forms::load(QStringLiteral("formmain")), nullptr);
  kit::setMenuMailbox("horcentre", QStringLiteral("9000"));
  kit::setMenuMailbox("vertcentre", QStringLiteral("6000"));
  testkit::click(m->Commclear);  // unloads the holder
  testkit::flushDeletes();
  testkit::click(m->Commtransfile);
  auto* h = kit::Forms::find<EN15912tranfile>();
  ASSERT_NE(h, nullptr);
  EXPECT_NEAR(h->x() + h->width() / 2, kit::twipsToPixelsX(9000), 2);
  EXPECT_NEAR(h->y() + h->height() / 2, kit::twipsToPixelsY(6000), 2);
}

// Execute loads the value display and computes nothing: a display the
// engineer opened with Check stays open.
TEST_F(En1591Window, ExecuteLeavesTheValueDisplayAsItWas) {
  type(loads->Textp1, QStringLiteral("19.6"));
  testkit::click(m->Commexec);
  EXPECT_FALSE(kit::form<check>()->isVisible());
  EXPECT_EQ(loads->Textp1->text(), "19.6");
  testkit::click(m->commcheck);
  testkit::click(m->Commexec);
  EXPECT_TRUE(kit::form<check>()->isVisible());
}

// A ring joint with manual cells: e1 sets the facing, but the length through
// the hub stays as handed over (there is no derived length to add rf to).
TEST_F(En1591Window, RingJointWithManualCellsKeepsTheThroughHubLength) {
  testkit::click(m->Commsetup);
  testkit::click(setup->Optvarfree);
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optrtj);
  testkit::click(m->Optstd);
  pickB165(300, QStringLiteral("6"));
  const QString thl = body->thlval->text(), eF = body->Textef->text();
  ASSERT_NE(thl, "0");
  type(body->Texte1, QStringLiteral("7.11"));
  EXPECT_EQ(body->thlval->text(), thl);
  EXPECT_EQ(body->Textef->text(), eF);  // not derived with manual cells
  EXPECT_NE(body->Textrf->text(), "0");
  EXPECT_EQ(body->Texte2->text(), "0");
}

// Lengths pasted at the edge of the number range: the derived cells hold a
// number or are emptied with the entry message, never an overflow.
TEST_F(En1591Window, HugeLengthsGiveNoOverflowOnScreen) {
  auto paste = [](QLineEdit* f, const char* text) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
    f->window()->show();
    f->setFocus();
    f->selectAll();
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
  };
  auto finiteEverywhere = [this](const char* when) {
    for (QLineEdit* f : body->findChildren<QLineEdit*>()) {
      const QString t = f->text().toLower();
      EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << when << " " << f->objectName().toStdString();
    }
    for (QLabel* l : {body->thlval, body->dimg1, body->Label12, body->Label13})
      EXPECT_FALSE(l->text().toLower().contains("inf") || l->text().toLower().contains("nan"))
          << when << " " << l->objectName().toStdString();
  };
  standardFlat();
  pickB165(150, QStringLiteral("6"));
  paste(body->Texte1, "1e308");
  finiteEverywhere("standard");
  testkit::click(m->Optuser);
  paste(body->Textl, "1e308");
  paste(body->Textlh, "1e308");
  testkit::resetMessages();
  paste(body->Texte1, "1");
  finiteEverywhere("user");
  EXPECT_EQ(lastMessage(), kInvalid);
}

// The gasket panel's own options: ring section with standard dimensions,
// creep-value form, a fixed bGe, and the lock a read sets with its unlock.
TEST_F(En1591Window, GasketOptionsAndUnlock) {
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optrtj);
  testkit::click(m->Optstd);
  pickB165(300, QStringLiteral("6"));
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optoct);
  EXPECT_EQ(gasket->Texteg->text(), kit::generalText(kit::Val(gasket->b165rtjringh->text())));
  EXPECT_TRUE(gasket->ringc->isVisible());
  testkit::click(gasket->Optoval);
  EXPECT_EQ(gasket->Texteg->text(), kit::generalText(kit::Val(gasket->b165rtjringb->text())));
  EXPECT_NE(gasket->Texteg->text(), "0");
  EXPECT_FALSE(gasket->ringc->isVisible());

  auto* creep = gasket->findChild<QLabel*>(QStringLiteral("Label35"));
  type(gasket->ggc0, QStringLiteral("0.9"));
  testkit::click(gasket->Optpqr);
  EXPECT_EQ(creep->text(), "Creep factor                           PQR0    PQR1     PQR2");
  testkit::click(gasket->Optgc);
  EXPECT_EQ(creep->text(), "Creep factor                            gC0      gC1        gC2");
  EXPECT_EQ(gasket->ggc0->text(), "0.9");  // the caption only

  testkit::click(gasket->Optflat);
  EXPECT_FALSE(gasket->Textphig->isVisible());
  testkit::click(gasket->Option22);
  EXPECT_TRUE(gasket->Textphig->isVisible());
  EXPECT_EQ(gasket->Textphig->text(), "0");
  EXPECT_EQ(gasket->findChild<QLabel*>(QStringLiteral("Label62"))->text(), "Eff. gasket width           bGe");
  testkit::click(gasket->Option21);
  EXPECT_FALSE(gasket->Textphig->isVisible());

  const QString path = testkit::tempDir() + "/lock.en2";
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord(QStringLiteral("en2")), path).ok);
  ASSERT_EQ(datafiles::loadRecord(*datafiles::findRecord(QStringLiteral("en2")), path), QString());
  for (QGroupBox* f : {gasket->Frame1, gasket->Frame9, gasket->Frameringtype}) EXPECT_FALSE(f->isEnabled());
  testkit::click(m->Commgasket);
  testkit::click(gasket->Communlock);
  for (QGroupBox* f : {gasket->Frame1, gasket->Frame9, gasket->Frameringtype}) EXPECT_TRUE(f->isEnabled());
}

// Only ASME B16.5 ring grooves are set to 23 degrees: a B16.47 flange leaves
// the groove angle for the engineer.
TEST_F(En1591Window, RingJointFromB1647LeavesTheGrooveAngle) {
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optrtj);
  testkit::click(m->Optstd);
  auto* p = kit::Forms::find<flangeb165>();
  ASSERT_NE(p, nullptr);
  testkit::click(p->findChild<QWidget*>(QStringLiteral("Optb1647")));
  testkit::clickRow(p->list(stdtables::FlangeTable::B1647A), 0);
  testkit::flushDeletes();
  EXPECT_EQ(kit::Forms::load<EN15912tranfile>()->value("codis"), "1647");
  EXPECT_EQ(gasket->gastype->text(), "RTJ");
  EXPECT_EQ(gasket->Textphig->text(), "0");
}

TEST_F(En1591Window, Class600TakesTheHighFace) {
  standardFlat();
  pickB165(600, QStringLiteral("6"));
  type(body->Texte1, QStringLiteral("10"));
  EXPECT_EQ(body->Textrf->text(), "6.35");
  EXPECT_EQ(body->Label14->text(), ">300");
}

TEST_F(En1591Window, UserGeometryAddsTheThroughHubLength) {
  testkit::click(m->Optuser);
  EXPECT_EQ(m->stdflg->text(), "no");
  EXPECT_EQ(m->Label72->text(), "User defined");
  type(body->Textl, QStringLiteral("20"));
  type(body->Textlh, QStringLiteral("30"));
  type(body->Textef, QStringLiteral("40"));
  type(body->Textrf, QStringLiteral("2"));
  type(body->Texte1, QStringLiteral("5"));  // e1 runs the completion
  EXPECT_EQ(body->thlval->text(), "92");
  // A typed L alone does not: only e1 runs it.
  type(body->Textl, QStringLiteral("21"));
  EXPECT_EQ(body->thlval->text(), "92");
}

struct EntryCase {
  const char* panel;
  const char* field;
  const char* typed;
  const char* shown;
  bool message;
};

TEST_F(En1591Window, TypedEntriesAreCheckedAsTheyChange) {
  const EntryCase cases[] = {
      {"EN15912loads", "Textp1", "12a", "12", true},       {"EN15912loads", "Textp1", "-", "12", false},  // no negative pressure: refused at its key, named
      {"EN15912loads", "Textp1", ".", ".", false},       {"EN15912loads", "Textaf1", "-25", "-25", false},
      {"EN15912loads", "bigN", "5", "5", false},         {"EN15912setup", "Textambt", "12", "12", false},
      {"EN15912setup", "Textcfac", "5b", "5", true},
      {"EN15912body", "Textd4", "1e308", "1e308", false}, {"EN15912body", "Texte1", "7x", "7", true},
      {"EN15912body", "Textca", "", "", false},
  };
  for (const auto& c : cases) {
    testkit::resetMessages();
    auto* f = kit::Forms::find(QString::fromLatin1(c.panel))->findChild<QLineEdit*>(QString::fromLatin1(c.field));
    ASSERT_NE(f, nullptr) << c.field;
    type(f, QString::fromLatin1(c.typed));
    EXPECT_EQ(f->text(), c.shown) << c.field << " " << c.typed;
    EXPECT_EQ(!testkit::messages().empty() && lastMessage() == kInvalid, c.message) << c.field << " " << c.typed;
  }
}

// The ambient temperature is never below 0 deg C, the lowest gasket table
// temperature: a minus sign, typed or pasted, is refused naming the field, and
// the field keeps what it held; it is never turned into a value not typed.
TEST_F(En1591Window, NegativeAmbientIsRefusedNamingTheFieldAndTheFieldKept) {
  const QString refusal = QStringLiteral("Fatal Error - ") + kit::fieldCaption(setup->Textambt) +
                          QStringLiteral(": below 0 deg C, the lowest temperature of the gasket tables");
  EXPECT_TRUE(kit::fieldCaption(setup->Textambt).startsWith(QStringLiteral("Ambient temp")));
  QGuiApplication::clipboard()->setText(QStringLiteral("-12"));
  setup->show();
  type(setup->Textambt, QStringLiteral("15"));
  testkit::resetMessages();
  setup->Textambt->setFocus();
  setup->Textambt->selectAll();
  QTest::keyClick(setup->Textambt, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(setup->Textambt->text(), "15");
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_EQ(lastMessage(), refusal);

  testkit::resetMessages();
  setup->Textambt->selectAll();
  QTest::keyClick(setup->Textambt, Qt::Key_Minus);
  EXPECT_EQ(setup->Textambt->text(), "15");
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_EQ(lastMessage(), refusal);
}

TEST_F(En1591Window, QuitCancelKeepsTheModuleOpen) {
  testkit::answerNext(kit::MsgAnswer::Cancel);
  m->close();
  EXPECT_TRUE(kit::Forms::isLoaded(EN15912main::kName));
  m->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(EN15912main::kName));
  EXPECT_FALSE(kit::Forms::isLoaded(EN15912body::kName));
}

// A caption fits its control: each line's advance within the control's
// contents (an option's within what its mark leaves).
::testing::AssertionResult captionFits(QWidget* w, const QString& text, int reserved = 0) {
  const int room = w->contentsRect().width() - reserved;
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (w->fontMetrics().horizontalAdvance(line) > room)
      return ::testing::AssertionFailure() << w->objectName().toStdString() << " \"" << line.toStdString() << "\" "
                                           << w->fontMetrics().horizontalAdvance(line) << " > " << room;
  return ::testing::AssertionSuccess();
}

// The room an option's mark and its spacing take from its caption.
int optionMark(QWidget* o) {
  QStyleOptionButton opt;
  opt.initFrom(o);
  return o->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, o) +
         o->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, o);
}

// The panels sit on the main window from its first showing (not at the
// screen's corner), share one corner and never hang below the main window.
TEST_F(En1591Window, PanelsSitOnTheMainWindowFromTheStartWithPictures) {
  QCoreApplication::processEvents();  // the window as it stands once shown
  const QRect client(m->mapToGlobal(QPoint(0, 0)), m->size());
  EXPECT_TRUE(body->isVisible());
  EXPECT_EQ(body->frameGeometry().left(), m->frameGeometry().left() + kit::twipsToPixelsX(1750));
  EXPECT_TRUE(client.contains(body->frameGeometry())) << body->x() << "," << body->y();
  auto* bolts = kit::Forms::find<EN15912bolts>();
  // Each panel is a transient of the main window, which a window manager stacks above it.
  for (QWidget* p : {static_cast<QWidget*>(body), static_cast<QWidget*>(bolts), static_cast<QWidget*>(gasket),
                     static_cast<QWidget*>(loads), static_cast<QWidget*>(setup)}) {
    ASSERT_TRUE(p->windowHandle());
    EXPECT_EQ(p->windowHandle()->transientParent(), m->windowHandle()) << p->objectName().toStdString();
  }
  for (QPushButton* b : {m->Commbolts, m->Commgasket, m->Commloads, m->Commsetup, m->Commbody}) {
    testkit::click(b);
    for (kit::Form* p : {static_cast<kit::Form*>(body), static_cast<kit::Form*>(bolts),
                         static_cast<kit::Form*>(gasket), static_cast<kit::Form*>(loads),
                         static_cast<kit::Form*>(setup)})
      if (p->isVisible()) {
        EXPECT_LE(p->frameGeometry().bottom(), client.bottom()) << p->objectName().toStdString();
        EXPECT_GE(p->frameGeometry().top(), client.top()) << p->objectName().toStdString();
        EXPECT_EQ(p->frameGeometry().topLeft(), body->frameGeometry().topLeft()) << p->objectName().toStdString();
      }
  }
  // The screen as the user sees it, the bolt panel (the tallest) on the main window.
  testkit::click(m->Commbolts);
  QImage shot(m->frameGeometry().size() + QSize(0, 40), QImage::Format_RGB32);
  shot.fill(Qt::darkCyan);
  QPainter painter(&shot);
  const QPoint origin = m->frameGeometry().topLeft();
  painter.drawPixmap(m->geometry().topLeft() - origin, m->grab());
  painter.drawPixmap(bolts->geometry().topLeft() - origin, bolts->grab());
  painter.end();
  testkit::expectPicture(shot, QStringLiteral("EN 1591 windows"));
  EXPECT_TRUE(shot.save(testkit::picturePath(QStringLiteral("en1591_screen_bolts.png"))));
}

// The "Gasket type" overlay: the whole Table 1 caption on two lines, a
// legible caption for the Table 3 option a flat gasket rules out, and
// "Unlock gasket" and the gC/PQR frame left in sight.
TEST_F(En1591Window, GasketTypeOverlayShowsItsCaptionsWithPictures) {
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optflat);
  testkit::click(gasket->Option13);
  QGroupBox* overlay = gasket->Frame10;
  ASSERT_TRUE(overlay->isVisible());
  EXPECT_TRUE(gasket->rect().contains(overlay->geometry()));
  EXPECT_FALSE(overlay->geometry().intersects(gasket->Communlock->geometry()));
  EXPECT_FALSE(overlay->geometry().intersects(gasket->findChild<QGroupBox*>(QStringLiteral("Frame2"))->geometry()));
  for (auto* o : overlay->findChildren<kit::OptionButton*>()) EXPECT_TRUE(captionFits(o, o->text(), optionMark(o)));
  EXPECT_EQ(gasket->Option19->text(), "Table 1: Non-metallic flat and with\nmetal insert");
  EXPECT_GE(gasket->Option19->height(), 2 * gasket->Option19->fontMetrics().height());
  ASSERT_FALSE(gasket->Option16->isEnabled());
  const QColor text = gasket->Option16->palette().color(QPalette::Disabled, QPalette::ButtonText);
  const QColor back = overlay->palette().color(QPalette::Window);
  EXPECT_GT(std::abs(qGray(text.rgb()) - qGray(back.rgb())), 80) << text.name().toStdString();
  EXPECT_TRUE(testkit::unreadableCaptions(overlay).isEmpty()) << testkit::unreadableCaptions(overlay).join(", ").toStdString();
  testkit::savePng(gasket, QStringLiteral("en1591_gasket_table_overlay"));
}

// The standard flange's designation, rating and nominal size show whole.
TEST_F(En1591Window, StandardFlangeLabelsShowWholeWithPictures) {
  standardFlat();
  bool first = true;
  for (auto [klass, nps] : {std::pair{150, "24"}, std::pair{2500, "12"}, std::pair{300, "4"}}) {
    if (!first) {
      testkit::click(m->Optuser);
      testkit::click(m->Optstd);
    }
    first = false;
    pickB165(klass, QString::fromLatin1(nps));
    for (QLabel* l : {m->Label72, m->Label73, m->Label74}) EXPECT_TRUE(captionFits(l, l->text()));
  }
  EXPECT_TRUE(m->Label74->text().contains(QStringLiteral("in. nominal"))) << m->Label74->text().toStdString();
  testkit::savePng(m, QStringLiteral("en1591_main_standard_labels"));
}

TEST_F(En1591Window, PicturesOfTheWindowAndPanels) {
  testkit::click(m->Commbody);
  testkit::savePng(m, QStringLiteral("en1591_main_body"));
  testkit::savePng(body, QStringLiteral("en1591_body"));
  testkit::click(m->Commbolts);
  testkit::savePng(m, QStringLiteral("en1591_main_bolts"));
  auto* bolts = kit::Forms::find<EN15912bolts>();
  testkit::click(bolts->Option11);
  testkit::savePng(bolts, QStringLiteral("en1591_bolts"));
  EXPECT_TRUE(testkit::cutOffLabels(bolts).isEmpty()) << testkit::cutOffLabels(bolts).join(", ").toStdString();
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optrtj);
  testkit::savePng(m, QStringLiteral("en1591_main_rtj"));
  testkit::savePng(gasket, QStringLiteral("en1591_gasket"));
  EXPECT_TRUE(testkit::unreadableCaptions(gasket).isEmpty())
      << testkit::unreadableCaptions(gasket).join(", ").toStdString();
  testkit::click(gasket->Optsw);
  testkit::savePng(m, QStringLiteral("en1591_main_sw"));
  testkit::click(gasket->Optflat);
  testkit::savePng(m, QStringLiteral("en1591_main_flat"));
  testkit::click(m->Commloads);
  testkit::savePng(loads, QStringLiteral("en1591_loads"));
  testkit::click(m->Commsetup);
  testkit::savePng(setup, QStringLiteral("en1591_setup"));
  for (QWidget* w : {static_cast<QWidget*>(m), static_cast<QWidget*>(body), static_cast<QWidget*>(loads),
                     static_cast<QWidget*>(setup), static_cast<QWidget*>(bolts)}) {
    EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
    EXPECT_TRUE(testkit::unreadableCaptions(w).isEmpty()) << testkit::unreadableCaptions(w).join(", ").toStdString();
  }
}

}  // namespace

namespace {

// Metric bolt picks fill dB0, dBe, dBs and AB; lBf keeps the user's value.
TEST_F(En1591Window, MetricBoltPicks) {
  auto* bolts = kit::Forms::find<EN15912bolts>();
  testkit::click(m->Commbolts);
  testkit::click(bolts->Option11);
  type(bolts->Textroll, QStringLiteral("120"));
  testkit::click(bolts->Option8);
  testkit::click(bolts->Option8);  // chosen again: each size is listed once
  ASSERT_EQ(bolts->Listboltdata->count(), 25);
  EXPECT_EQ(bolts->Listboltdata->item(0)->text(), "M6         6       5.06      0         5.3     20.1      ");
  testkit::clickRow(bolts->Listboltdata, 7);  // M20
  EXPECT_EQ(bolts->Textdb0->text(), "20");
  EXPECT_EQ(bolts->Textdbe->text(), "17.65");
  EXPECT_EQ(bolts->Textdbs->text(), "15");
  EXPECT_EQ(bolts->Textba->text(), "245");
  EXPECT_EQ(bolts->Textroll->text(), "120");
  testkit::clickRow(bolts->Listboltdata, 21);  // M72*6: no tensile area listed
  EXPECT_EQ(bolts->Textba->text(), "0");
  testkit::pressKey(bolts, Qt::Key_Down);  // M80*6 by the arrow key, taken by Enter
  EXPECT_EQ(bolts->Textdb0->text(), "72");
  testkit::pressKey(bolts, Qt::Key_Return);
  EXPECT_EQ(bolts->Textdb0->text(), "80");

  testkit::click(bolts->Command1);
  testkit::click(bolts->Option3);
  EXPECT_EQ(bolts->Label22->text(), "Torque wrench");
  EXPECT_EQ(bolts->Command1->text(), "Revise");
  testkit::click(m->Commclear);
  EXPECT_EQ(bolts->Label22->text(), "None defined");
  EXPECT_EQ(bolts->Command1->text(), "Select");
  EXPECT_FALSE(bolts->Option3->isChecked());
}

TEST_F(En1591Window, RingJointFromAStandardB165Flange) {
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optrtj);
  testkit::click(m->Optstd);
  pickB165(150, QStringLiteral("6"));
  EXPECT_TRUE(m->Picrtjgas->isVisible());
  EXPECT_EQ(gasket->gastype->text(), "RTJ");
  EXPECT_EQ(gasket->Textphig->text(), "23");
  EXPECT_NE(gasket->Textdgi->text(), "0");
  EXPECT_EQ(gasket->Textr2->text(), kit::generalText(kit::Val(gasket->Textdgo->text()) / 2));
  EXPECT_FALSE(gasket->findChild<QWidget*>(QStringLiteral("Frame16"))->isEnabled());
  testkit::click(gasket->Optflat);  // a kind change clears the picked ring
  EXPECT_EQ(gasket->gastype->text(), "Type 1");
  EXPECT_EQ(gasket->Texteg->text(), "0.0");
  EXPECT_TRUE(gasket->findChild<QWidget*>(QStringLiteral("Frame16"))->isEnabled());
}

}  // namespace

namespace {

struct GasketPickCase {
  int table;
  const char* desc;
  const char* temp;
  std::vector<std::pair<const char*, const char*>> want;  // field, text
};

// Rows picked from the built-in ENV 1591-2 tables through the panel.
TEST_F(En1591Window, GasketTablePicks) {
  const GasketPickCase cases[] = {
      {1, "Rubber only", "100",
       {{"gq0min", "0.5"}, {"gqmax1", "18"}, {"gemod1", "200"}, {"gk1", "10"}, {"gmi", "0.9"}, {"gtype", "1"}}},
      {4, "Steel (soft)", "500",
       {{"gq0min", "200"}, {"gqmax1", "140"}, {"gemod1", "165000"}, {"ggc1", "0.7"}, {"gqmax0", "440"}}},
      {1, "Exp. graphite, no insert", "100",
       {{"gemod1", "1"}, {"gemod0", "1"}, {"gk1", "26"}, {"ggc0", "1"}, {"ggc2", "1"}}},
      {1, "Exp.graphite+adh. metal", "300", {{"gq0min", "10"}}},
      {2, "PTFE on st. steel", "300", {{"gk1", "0"}}},
      {1, "Fibre w/ binder <1mm", "0", {{"ggc1", "0"}, {"ggc0", "0"}, {"ggc2", "0"}}},
  };
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optflat);
  kit::OptionButton* const options[6] = {gasket->Option19, gasket->Option15, gasket->Option16,
                                         gasket->Option17, gasket->Option18, gasket->Option20};
  for (const auto& c : cases) {
    testkit::click(gasket->Option14);  // the data source chosen afresh shows the tables
    testkit::click(gasket->Option13);
    testkit::click(options[c.table - 1]);
    QListWidget* list = gasket->Listg[c.table - 1];
    int row = -1;
    for (int r = 0; r < list->count(); ++r)
      if (list->item(r)->text().left(26).trimmed() == QLatin1String(c.desc) &&
          list->item(r)->text().mid(25, 6).trimmed() == QLatin1String(c.temp))
        row = r;
    ASSERT_GE(row, 0) << c.desc;
    testkit::clickRow(list, row);
    EXPECT_EQ(gasket->Labelgasdesc->text().trimmed(), c.desc);
    EXPECT_EQ(gasket->Texttg->text(), c.temp);
    for (const auto& [field, text] : c.want) {
      QWidget* w = gasket->findChild<QWidget*>(QString::fromLatin1(field));
      const QString shown = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w)->text()
                                                         : qobject_cast<QLabel*>(w)->text();
      EXPECT_EQ(shown, text) << c.desc << " " << field;
    }
  }
}

TEST_F(En1591Window, GasketTablesByKindAndSeparators) {
  EXPECT_EQ(en1591::gasketTableRows(1).size(), 31 + 9);
  EXPECT_EQ(en1591::gasketTableRows(2).size(), 30 + 5);
  EXPECT_EQ(en1591::gasketTableRows(3).size(), 18 + 3);
  EXPECT_EQ(en1591::gasketTableRows(4).size(), 39 + 7);
  EXPECT_EQ(en1591::gasketTableRows(5).size(), 32 + 6);
  EXPECT_EQ(en1591::gasketTableRows(6).size(), 38 + 6);
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optrtj);
  for (auto* o : {gasket->Option19, gasket->Option15, gasket->Option16, gasket->Option18, gasket->Option20})
    EXPECT_FALSE(o->isEnabled());
  EXPECT_TRUE(gasket->Option17->isEnabled());
  testkit::click(gasket->Optflat);
  EXPECT_FALSE(gasket->Option16->isEnabled());
  EXPECT_EQ(gasket->findChild<QWidget*>(QStringLiteral("Frame2"))->toolTip(), "Ref. EN 1591 Annex H");
  // Every all-blank row of Table 6 (the two-blank one too) takes nothing.
  testkit::click(gasket->Option13);
  testkit::click(gasket->Option20);
  QListWidget* list = gasket->Listg[5];
  EXPECT_EQ(list->count(), 44);  // chosen once or twice, listed once
  for (int r = 0; r < list->count(); ++r) {
    if (!list->item(r)->text().trimmed().isEmpty()) continue;
    testkit::click(gasket->Option14);
    testkit::click(gasket->Option13);
    testkit::click(gasket->Option20);
    testkit::clickRow(list, r);
    EXPECT_EQ(gasket->Labelgasdesc->text(), "None selected") << r;
    EXPECT_EQ(gasket->gq0min->text(), "0") << r;
    EXPECT_FALSE(gasket->Option20->isChecked()) << r;
  }
}

}  // namespace

namespace {

TEST_F(En1591Window, HelpWindows) {
  testkit::click(m->Commhelp);
  testkit::click(m->Commhelp);
  auto* notes = kit::Forms::find<EN1591notes>();
  ASSERT_NE(notes, nullptr);
  EXPECT_TRUE(notes->isVisible());
  EXPECT_EQ(notes->heightTwips(), 7800);
  EXPECT_FALSE(notes->Optdoerror->isVisible());  // the option frames lie below the edge
  EXPECT_EQ(notes->SSTab1->count(), 10);
  EXPECT_EQ(notes->SSTab1->tabText(3), "Quick Start");
  EXPECT_TRUE(notes->optdisable->isChecked());
  testkit::click(notes->Command2);
  auto* card = kit::Forms::find<flghelpfile>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->from(), "en1");
  testkit::click(notes->Command1);
  EXPECT_FALSE(notes->isVisible());

  testkit::click(m->Commsetup);
  testkit::click(setup->Command16);
  auto* c = kit::Forms::find<EN1591factorchelp>();
  ASSERT_NE(c, nullptr);
  QStringList texts;
  for (const char* n : {"Label3", "Label4", "Label5"})
    texts << c->findChild<QLabel*>(QString::fromLatin1(n))->text().left(9);
  EXPECT_EQ(texts, (QStringList{"C = 1.00 ", "C = 1.333", "C = 0.00 "}));
  testkit::click(c->Command1);
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(EN1591factorchelp::kName));
}

TEST_F(En1591Window, PicturesOfTheHelpWindows) {
  testkit::click(m->Commhelp);
  auto* notes = kit::Forms::find<EN1591notes>();
  notes->SSTab1->setCurrentIndex(3);
  testkit::savePng(notes, QStringLiteral("en1591_notes_quickstart"));
  testkit::click(m->Commsetup);
  testkit::click(setup->Command16);
  auto* c = kit::Forms::find<EN1591factorchelp>();
  testkit::savePng(c, QStringLiteral("en1591_factorc"));
  for (int tab = 0; tab < notes->SSTab1->count(); ++tab) {
    notes->SSTab1->setCurrentIndex(tab);
    EXPECT_TRUE(testkit::unreadableCaptions(notes).isEmpty())
        << tab << ": " << testkit::unreadableCaptions(notes).join(", ").toStdString();
  }
  for (QWidget* w : {static_cast<QWidget*>(c), static_cast<QWidget*>(notes)})
    EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
  EXPECT_TRUE(testkit::unreadableCaptions(c).isEmpty()) << testkit::unreadableCaptions(c).join(", ").toStdString();
}

}  // namespace
