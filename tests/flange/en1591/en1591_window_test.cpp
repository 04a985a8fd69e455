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
#include "sliptable.h"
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
  // Named by the first length past its band that takes the sum there.
  EXPECT_EQ(lastMessage(), "Invalid Data Entry - Parallel length L (0, or 5 <= value <= 1500 mm).");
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
  const char* message;  // the entry check's refusal, naming the field and its band; nullptr: none
};

TEST_F(En1591Window, TypedEntriesAreCheckedAsTheyChange) {
  const EntryCase cases[] = {
      {"EN15912loads", "Textp1", "12a", "12", "Invalid Data Entry - Design pressure P1 (0 <= value <= 1000 bar)."},
      {"EN15912loads", "Textp1", "-", "12", nullptr},  // no negative pressure: refused at its key, named
      {"EN15912loads", "Textp1", ".", ".", nullptr},
      {"EN15912loads", "Textaf1", "-25", "-25", nullptr},
      {"EN15912loads", "bigN", "5", "5", nullptr},
      {"EN15912setup", "Textambt", "12", "12", nullptr},
      {"EN15912setup", "Textcfac", "5b", "5", "Invalid Data Entry - Bolt deformation C (1 <= value <= 1.5)."},
      {"EN15912body", "Textd4", "1e308", "1e308", nullptr},
      {"EN15912body", "Texte1", "7x", "7", "Invalid Data Entry - Hub small end thk. e1 (1 <= value <= 600 mm)."},
      {"EN15912body", "Textca", "", "", nullptr},
  };
  for (const auto& c : cases) {
    testkit::resetMessages();
    auto* f = kit::Forms::find(QString::fromLatin1(c.panel))->findChild<QLineEdit*>(QString::fromLatin1(c.field));
    ASSERT_NE(f, nullptr) << c.field;
    type(f, QString::fromLatin1(c.typed));
    EXPECT_EQ(f->text(), c.shown) << c.field << " " << c.typed;
    const bool refused = !testkit::messages().empty() && lastMessage().startsWith(kInvalid);
    EXPECT_EQ(refused, c.message != nullptr) << c.field << " " << c.typed;
    if (refused && c.message) EXPECT_EQ(lastMessage().toStdString(), c.message);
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

// ---- slips of the worked joints ----

// A worked joint: each field's text as the engineer types it.
using En1591Entries = std::vector<std::pair<QLineEdit*, QString>>;

class En1591Slips : public En1591Window {
 protected:
  void SetUp() override {
    En1591Window::SetUp();
    bolts = kit::Forms::find<EN15912bolts>();
  }
  // Types each value whose field holds another text: the first call fills
  // the joint, each later one puts back the field a slip changed.
  static void typeEntries(const En1591Entries& entries) {
    for (const auto& [f, t] : entries)
      if (f->text() != t) type(f, t);
  }
  testkit::SlipCase slipCase(QWidget* panel, const En1591Entries& entries) {
    return {panel, true, [&entries] { typeEntries(entries); }, [this] { testkit::click(m->Commexec); }};
  }
  // The user-defined NPS 4 joint with a flat PTFE-type gasket of typed
  // properties and a fixed bGe, user stud bolts, an uncontrolled bolt-up,
  // loads and a tapered hub.
  En1591Entries flatJoint() {
    testkit::click(m->Optuser);
    testkit::click(m->Commgasket);
    testkit::click(gasket->Optflat);
    testkit::click(gasket->Option14);
    testkit::click(gasket->Option22);
    testkit::click(m->Commbolts);
    testkit::click(bolts->Option9);
    testkit::click(bolts->Option10);
    testkit::click(bolts->Command1);
    testkit::click(bolts->Option1);
    testkit::click(m->Commsetup);
    testkit::click(setup->Option23);
    return {{body->pipeod, "114.3"},   {body->Textd0, "102.3"},   {body->Textd3, "190.5"},
            {body->Textd4, "228.6"},   {body->Textd5, "19.1"},    {body->Textes, "6.02"},
            {body->Texte1, "6.02"},    {body->Texte2, "12.5"},    {body->Textef, "22.3"},
            {body->Textep, "18"},      {body->Textlh, "30.5"},    {body->Textl, "38"},
            {body->Textfd, "157.2"},   {body->Textrf, "2"},       {body->Textca, "3"},
            {body->Textef0, "195000"}, {body->Textef1, "180000"}, {body->Textff0, "118"},
            {body->Textff1, "101"},    {body->Textalf, "1.66e-5"}, {body->Texttf, "250"},
            {bolts->Textdb0, "16"},    {bolts->Textdbe, "14.12"}, {bolts->Textroll, "130"},
            {bolts->Textnb, "8"},      {bolts->Textba, "157"},    {bolts->Textmub, "0.12"},
            {bolts->Textmux, "0.18"},  {bolts->Texteb0, "203000"}, {bolts->Texteb1, "195000"},
            {bolts->Textfb0, "150"},   {bolts->Textfb1, "140"},   {bolts->Textalb, "1.21e-5"},
            {bolts->Texttb, "240"},    {gasket->Textdgi, "110"},  {gasket->Textdgo, "165"},
            {gasket->Texteg, "3.2"},   {gasket->Textphig, "12.5"}, {gasket->gq0min, "15"},
            {gasket->gqmax0, "120"},   {gasket->gqmax1, "110"},   {gasket->gemod0, "1500"},
            {gasket->gemod1, "1200"},  {gasket->gk1, "35"},       {gasket->gmi, "1.3"},
            {gasket->ggc0, "0.95"},    {gasket->ggc1, "0.85"},    {gasket->ggc2, "0.8"},
            {gasket->Texttg, "180"},   {loads->Textp1, "10"},     {loads->Textp2, "15"},
            {loads->Textaf0, "4"},     {loads->Textmom0, "0.5"},  {loads->Textaf1, "6"},
            {loads->Textmom1, "0.75"}, {loads->Textaf2, "8"},     {loads->Textmom2, "1.25"},
            {loads->bigN, "12"},       {setup->Textcfac, "1.333"}, {setup->anglephi, "3.5"},
            {setup->Textambt, "20"},   {setup->iterlimit, "50000"}};
  }
  // NPS 6 class 600 as user geometry with an octagonal ring of typed
  // properties (soft iron) and M24 bolts with a shank, torque wrench.
  En1591Entries ringJoint() {
    En1591Entries e = flatJoint();
    testkit::click(m->Commgasket);
    testkit::click(gasket->Optrtj);
    testkit::click(gasket->Optoct);
    testkit::click(gasket->Option14);
    testkit::click(m->Commbolts);
    testkit::click(bolts->Option11);
    std::erase_if(e, [this](const auto& p) { return p.first->window() == gasket; });
    const En1591Entries more = {
        {bolts->Textdb0, "24"},     {bolts->Textdbe, "21.19"},  {bolts->Textdbs, "18"},    {bolts->Textroll, "160"},
        {bolts->Textls, "80"},      {bolts->Textnb, "12"},      {bolts->Textba, "353"},    {bolts->Textmub, "0.15"},
        {bolts->Textmux, "0.2"},    {bolts->Texteb0, "204000"}, {bolts->Texteb1, "199000"}, {bolts->Textfb0, "172"},
        {bolts->Textfb1, "160"},    {bolts->Textalb, "1.15e-5"}, {bolts->Texttb, "140"},   {gasket->Textdgi, "211.1"},
        {gasket->Textdgo, "11.1"},  {gasket->Texteg, "15.9"},   {gasket->Textr2, "5.55"},  {gasket->ringc, "7.75"},
        {gasket->Textphig, "23"},   {gasket->fmax, "11.9"},     {gasket->egrv, "7.9"},     {gasket->gq0min, "175"},
        {gasket->gqmax0, "380"},    {gasket->gqmax1, "340"},    {gasket->gemod0, "210000"}, {gasket->gemod1, "205000"},
        {gasket->gmi, "2"},         {gasket->ggc0, "1"},        {gasket->ggc1, "0.95"},    {gasket->ggc2, "0.9"},
        {gasket->Textalg, "1.6e-5"}, {gasket->Texttg, "200"}};
    // The later value of a field stands.
    for (const auto& [f, t] : more) {
      std::erase_if(e, [f](const auto& p) { return p.first == f; });
      e.emplace_back(f, t);
    }
    return e;
  }

  EN15912bolts* bolts = nullptr;
};

// The worked joints typed in, Execute says nothing.
TEST_F(En1591Slips, WorkedJointsAreTaken) {
  for (bool ring : {false, true}) {
    const En1591Entries e = ring ? ringJoint() : flatJoint();
    typeEntries(e);
    testkit::resetMessages();
    testkit::click(m->Commexec);
    EXPECT_TRUE(testkit::messages().empty()) << ring << " " << lastMessage().toStdString();
  }
}

// Execute of a joint it takes loads the value display and computes nothing:
// a display the engineer opened with Check stays open.
TEST_F(En1591Slips, ExecuteLeavesTheValueDisplayAsItWas) {
  typeEntries(flatJoint());
  testkit::click(m->Commexec);
  EXPECT_FALSE(kit::form<check>()->isVisible());
  EXPECT_EQ(loads->Textp1->text(), "10");
  testkit::click(m->commcheck);
  testkit::click(m->Commexec);
  EXPECT_TRUE(kit::form<check>()->isVisible());
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
}

// Every field of the flat joint at a tenth, ten times and a thousand times
// its worked value, panel by panel.
TEST_F(En1591Slips, SlipsOfTheFlatJointAreRefusedWhereNoRealJointLies) {
  using namespace testkit;
  const En1591Entries e = flatJoint();
  const SlipRow bodyRows[] = {
      {"pipeod", kTenth | kTenTimes, "11.4 mm: small-bore tube (NPS 1/8 is 10.3 mm); 1,143 mm: NPS 44"},
      {"Textd0", kTenth | kTenTimes, "10.2 mm: a DN 10 bore; 1,023 mm: DN 1000"},
      {"Textd3", kTenTimes, "1,905 mm: a DN 1800 bolt circle; no bolt circle of 19 mm"},
      {"Textd4", kTenTimes, "2,286 mm: a DN 2000 flange; no flange of 23 mm"},
      {"Textd5", kNowhere, "bolt holes 11 mm (M10) to 155.5 mm (6 in. studs)"},
      {"Textes", kTenTimes, "60 mm: heavy-wall pipe; no shell of 0.6 mm"},
      {"Texte1", kTenTimes, "60 mm: a heavy hub; no hub of 0.6 mm"},
      {"Texte2", kTenth | kTenTimes, "1.25 mm: the neck of thin-wall tube; 125 mm: a reactor flange's hub"},
      {"Textef", kTenTimes, "223 mm: B16.47 class 900 rings (233 mm); no ring of 2.2 mm"},
      {"Textep", kTenTimes, "180 mm: a large ring; no ring of 1.8 mm"},
      {"Textlh", kTenTimes, "305 mm: a long weld neck (12 in.); no taper of 3 mm"},
      {"Textl", kTenTimes, "380 mm: a reactor nozzle neck; no neck of 3.8 mm"},
      {"Textfd", kTenTimes, "1,572 mm: a DN 1400 face; no face of 15.7 mm"},
      {"Textrf", kTenTimes, "20 mm: a ring-joint flange's raised portion (0.812 in.); no face of 0.2 mm"},
      {"Textca", kTenth, "0.3 mm lies within the allowances' 0 to 25 mm"},
      {"Textef0", kNowhere, "metals 45 to 450 GPa"},
      {"Textef1", kNowhere, "metals 45 to 450 GPa"},
      {"Textff0", kTenth, "11.8 MPa: allowables in the creep range"},
      {"Textff1", kTenth, "10.1 MPa: allowables in the creep range"},
      {"Textalf", kTenth, "1.66e-6: Invar (Fe-36Ni)"},
      {"Texttf", kTenth, "25 C; no flange runs at 2,500 C"},
  };
  checkSlips(slipCase(body, e), bodyRows);
  const SlipRow boltRows[] = {
      {"Textdb0", kNowhere, "M6 to 6 in. (152.4 mm)"},
      {"Textdbe", kTenTimes, "141 mm: a 5 3/4 in. stud; nothing of 1.4 mm"},
      {"Textroll", kTenTimes, "1.3 m: tensioned studs of large closures; no bolt of 13 mm"},
      {"Textnb", kTenTimes, "80 bolts: DN 2000 and larger"},
      {"Textba", kTenTimes, "1,570 mm2: M48 to M52; nothing below M10's 58 mm2"},
      {"Textmub", kNowhere, "friction 0.03 to 0.6"},
      {"Textmux", kNowhere, "friction 0.03 to 0.6"},
      {"Texteb0", kNowhere, "metals 45 to 450 GPa"},
      {"Texteb1", kNowhere, "metals 45 to 450 GPa"},
      {"Textfb0", kTenth, "15 MPa: allowables in the creep range"},
      {"Textfb1", kTenth, "14 MPa: allowables in the creep range"},
      {"Textalb", kTenth, "1.21e-6: Invar (Fe-36Ni)"},
      {"Texttb", kTenth, "24 C"},
  };
  checkSlips(slipCase(bolts, e), boltRows);
  const SlipRow gasketRows[] = {
      {"Textdgi", kTenth | kTenTimes, "11 mm: small high-pressure bores; 1,100 mm: DN 1000"},
      {"Textdgo", kTenTimes, "1,650 mm: DN 1500; no gasket of 16.5 mm across"},
      {"Texteg", kNowhere, "gaskets 0.4 to 15 mm thick"},
      {"Textphig", kTenth | kTenTimes, "1.25 mm: a hard metal gasket's contact; 125 mm: a wide full-face gasket"},
      {"gq0min", kTenth | kTenTimes, "1.5 MPa: rubber (0.5); 150 MPa: solid metal (175 to 300)"},
      {"gqmax0", kTenth, "12 MPa: rubber hot; nothing takes 1,200 MPa"},
      {"gqmax1", kTenth, "11 MPa: rubber hot (12)"},
      {"gemod0", kTenth | kTenTimes, "150 MPa: rubber (200); 15,000 MPa: grooved gaskets (16,000)"},
      {"gemod1", kTenth | kTenTimes, "120 MPa: rubber (200); 12,000 MPa: spiral-wound (10,000)"},
      {"gk1", kTenth, "3.5 lies within K1's 0 to 69"},
      {"gmi", kNowhere, "mI 0.9 to 2.2"},
      {"ggc0", kTenth, "creep factors run down to 0 (fibre sheet)"},
      {"ggc1", kTenth, "creep factors run down to 0 (fibre sheet)"},
      {"ggc2", kTenth, "creep factors run down to 0 (fibre sheet)"},
      {"Texttg", kTenth, "18 C; no gasket at 1,800 C"},
  };
  checkSlips(slipCase(gasket, e), gasketRows);
  const SlipRow loadRows[] = {
      {"Textp1", kTenth | kTenTimes, "1 bar; 100 bar"},
      {"Textp2", kTenth | kTenTimes, "1.5 bar; 150 bar"},
      {"Textaf0", kTenth | kTenTimes | kThousandTimes, "0.4 kN to 4 MN: small to DN 4000 joints"},
      {"Textmom0", kTenth | kTenTimes | kThousandTimes, "0.05 to 500 kN.m"},
      {"Textaf1", kTenth | kTenTimes | kThousandTimes, "0.6 kN to 6 MN"},
      {"Textmom1", kTenth | kTenTimes | kThousandTimes, "0.075 to 750 kN.m"},
      {"Textaf2", kTenth | kTenTimes | kThousandTimes, "0.8 kN to 8 MN"},
      {"Textmom2", kTenth | kTenTimes | kThousandTimes, "0.125 to 1,250 kN.m"},
      {"bigN", kTenth | kTenTimes, "1.2 is taken as 10; 120 re-makes of an exchanger cleaned often"},
  };
  checkSlips(slipCase(loads, e), loadRows);
  const SlipRow setupRows[] = {
      {"Textcfac", kNowhere, "C is 1.00 or 1.333"},
      {"anglephi", kTenth | kTenTimes, "0.35 and 35 degrees"},
      {"Textambt", kTenth, "2 C; no site at 200 C"},
      {"iterlimit", kTenth | kTenTimes, "5,000 and 500,000 iterations"},
  };
  checkSlips(slipCase(setup, e), setupRows);
}

// The ring joint's own fields (ring, groove, bolt with a shank).
TEST_F(En1591Slips, SlipsOfTheRingJointAreRefusedWhereNoRealJointLies) {
  using namespace testkit;
  const En1591Entries e = ringJoint();
  const SlipRow boltRows[] = {
      {"Textdb0", kNowhere, "M6 to 6 in. (152.4 mm)"},
      {"Textdbe", kNowhere, "M6 to 6 in."},
      {"Textdbs", kNowhere, "M6 to 6 in."},
      {"Textroll", kTenTimes, "1.6 m: tensioned studs of large closures; no bolt of 16 mm"},
      {"Textls", kTenTimes, "800 mm: a long shank; no shank of 8 mm"},
      {"Textnb", kTenTimes, "120 bolts: vessel body flanges"},
      {"Textba", kTenTimes, "3,530 mm2: 3 1/2 in. bolts; nothing below M10's 58 mm2"},
      {"Textmub", kNowhere, "friction 0.03 to 0.6"},
      {"Textmux", kNowhere, "friction 0.03 to 0.6"},
      {"Texteb0", kNowhere, "metals 45 to 450 GPa"},
      {"Texteb1", kNowhere, "metals 45 to 450 GPa"},
      {"Textfb0", kTenth, "17.2 MPa: allowables in the creep range"},
      {"Textfb1", kTenth, "16 MPa: allowables in the creep range"},
      {"Textalb", kTenth, "1.15e-6: Invar (Fe-36Ni)"},
      {"Texttb", kTenth, "14 C"},
  };
  checkSlips(slipCase(bolts, e), boltRows);
  const SlipRow gasketRows[] = {
      {"Textdgi", kNowhere, "ring pitch diameters 34.1 mm (R11) to 1,022 mm (B16.47)"},
      {"Textdgo", kNowhere, "ring widths 1/4 to 1 3/8 in."},
      {"Texteg", kNowhere, "ring heights 3/8 to 2 in."},
      {"Textr2", kNowhere, "half a ring's width, 3.2 to 17.5 mm"},
      {"ringc", kNowhere, "an octagonal ring's flat, 4.3 to 20.6 mm"},
      {"Textphig", kNowhere, "grooves at 23 degrees"},
      {"fmax", kNowhere, "groove widths 8.7 to 36.5 mm"},
      {"egrv", kNowhere, "groove depths 5.6 to 20.6 mm"},
      {"gq0min", kTenth, "17.5 MPa: covered jacketed gaskets (20)"},
      {"gqmax0", kTenth, "38 MPa: PTFE hot"},
      {"gqmax1", kTenth, "34 MPa: PTFE hot"},
      {"gemod0", kTenth, "21,000 MPa: silver-coated grooved (20,000)"},
      {"gemod1", kTenth, "20,500 MPa: silver-coated grooved (20,000)"},
      {"gmi", kNowhere, "mI 0.9 to 2.2"},
      {"ggc0", kTenth, "creep factors run down to 0 (fibre sheet)"},
      {"ggc1", kTenth, "creep factors run down to 0 (fibre sheet)"},
      {"ggc2", kTenth, "creep factors run down to 0 (fibre sheet)"},
      {"Textalg", kTenth | kTenTimes, "1.6e-6: Invar; 1.6e-4: PTFE"},
      {"Texttg", kTenth, "20 C; no ring at 2,000 C"},
  };
  checkSlips(slipCase(gasket, e), gasketRows);
}

// The extremes of real joints stay taken where the bands were tightened:
// DN 10 to DN 4000, class 2500, liquid helium to 815 C, titanium, Invar and
// nickel alloys, M10 to 6 in. bolts and every gasket table's values.
struct En1591Extreme {
  bool ring;  // on the ring joint, else the flat one
  const char* field;
  const char* value;
  const char* what;
};

TEST_F(En1591Slips, RealJointExtremesAreTaken) {
  const En1591Extreme extremes[] = {
      {false, "pipeod", "17.2", "DN 10"},
      {false, "pipeod", "4064", "DN 4000"},
      {false, "Textd0", "6.4", "NPS 1/2 class 2500, XXS"},
      {false, "Textd0", "6000", "a 6 m body flange"},
      {false, "Textd3", "50", "DN 10 PN 6"},
      {false, "Textd4", "75", "DN 10 PN 6"},
      {false, "Textd4", "6500", "a body flange"},
      {false, "Textfd", "35", "DN 10 PN 6 raised face"},
      {false, "Textd5", "11", "M10 hole"},
      {false, "Textd5", "155.5", "6 in. stud hole"},
      {false, "Textes", "0", "taken as e1"},
      {false, "Texte1", "1", "thin-wall tube"},
      {false, "Texte2", "300", "reactor body flange hub"},
      {false, "Textef", "9.6", "NPS 1/2 class 150 less its face"},
      {false, "Textef", "233.4", "B16.47 class 900 (9.19 in.)"},
      {false, "Textep", "0", "taken as eF"},
      {false, "Textlh", "0", "no hub"},
      {false, "Textl", "1000", "a reactor nozzle neck"},
      {false, "Textrf", "0", "flat face"},
      {false, "Textrf", "20.6", "ring-joint raised portion 0.812 in."},
      {false, "Textef0", "107000", "titanium"},
      {false, "Textef0", "69000", "aluminium"},
      {false, "Textef1", "140000", "nickel alloy at 815 C"},
      {false, "Textalf", "1.3e-6", "Invar"},
      {false, "Textalf", "8.6e-6", "titanium"},
      {false, "Textalf", "2.4e-5", "aluminium"},
      {false, "Textalf", "0", "expansion left out"},
      {false, "Texttf", "-269", "liquid helium"},
      {false, "Texttf", "815", "nickel alloys' top"},
      {false, "Textdb0", "10", "M10"},
      {false, "Textdb0", "152.4", "6 in. stud"},
      {false, "Textroll", "0", "the default length"},
      {false, "Textroll", "25", "DN 10 PN 6"},
      {false, "Textroll", "1500", "tensioned stud"},
      {false, "Textnb", "4", "the fewest"},
      {false, "Textnb", "200", "large body flanges"},
      {false, "Textba", "58", "M10"},
      {false, "Textba", "7462", "4 in. bolts of B16.47"},
      {false, "Textba", "17000", "6 in. studs"},
      {false, "Textmub", "0.05", "PTFE coated"},
      {false, "Textmux", "0.5", "dry stainless"},
      {false, "Texttb", "-196", "liquid nitrogen"},
      {false, "Texttb", "815", "nickel alloy bolting"},
      {false, "Textdgi", "14", "a DN 10 gasket"},
      {false, "Textdgo", "31.8", "NPS 1/2 spiral-wound winding"},
      {false, "Textdgo", "6500", "a body flange gasket"},
      {false, "Texteg", "0.4", "thin sheet"},
      {false, "Texteg", "10", "thick rubber"},
      {false, "gq0min", "0.5", "rubber"},
      {false, "gq0min", "300", "heat-resisting stainless"},
      {false, "gqmax0", "660", "heat-resisting stainless"},
      {false, "gemod0", "1", "graphite rows of Table 1"},
      {false, "gemod0", "210000", "soft iron"},
      {false, "gmi", "0.9", "rubber"},
      {false, "gmi", "2.2", "alloy steel jackets"},
      {false, "Texttg", "600", "the gasket tables' top"},
      {false, "Texttg", "-196", "cryogenic"},
      {false, "Textp1", "2.5", "PN 2.5"},
      {false, "Textp1", "430", "class 2500 at 38 C"},
      {false, "Textp2", "645", "class 2500 tested at 1.5 times"},
      {false, "Textaf1", "-13000", "DN 4000 PN 10 end force"},
      {false, "Textmom1", "20000", "a DN 4000 joint's moment"},
      {false, "bigN", "1000", "re-made 1,000 times"},
      {false, "Textcfac", "1", "small plastic deformation accepted"},
      {false, "anglephi", "30", "a tapered hub"},
      {false, "Textambt", "0", "the gasket tables' lowest"},
      {false, "Textambt", "50", "a hot site"},
      {true, "Textdgi", "34.1", "R11"},
      {true, "Textdgi", "1022", "B16.47's largest ring"},
      {true, "Textdgo", "6.35", "1/4 in. ring"},
      {true, "Textdgo", "34.9", "1.375 in. ring"},
      {true, "Texteg", "9.5", "3/8 in. octagonal"},
      {true, "Texteg", "50.8", "2 in. high ring"},
      {true, "Textr2", "3.2", "half a 1/4 in. ring"},
      {true, "Textr2", "17.5", "half a 1.375 in. ring"},
      {true, "ringc", "4.3", "R11 flat"},
      {true, "ringc", "20.6", "a wide flat"},
      {true, "fmax", "8.7", "R11 groove"},
      {true, "fmax", "36.5", "B16.5 1.438 in. groove"},
      {true, "egrv", "5.6", "shallow groove"},
      {true, "egrv", "20.6", "0.812 in."},
      {true, "Textls", "1500", "a long shank"},
      {true, "Textalg", "0", "expansion left out"},
      {true, "Textalg", "2.5e-4", "rubber"},
  };
  for (bool ring : {false, true}) {
    const En1591Entries e = ring ? ringJoint() : flatJoint();
    typeEntries(e);
    for (const En1591Extreme& x : extremes) {
      if (x.ring != ring) continue;
      QLineEdit* f = nullptr;
      for (QWidget* w : {static_cast<QWidget*>(body), static_cast<QWidget*>(bolts), static_cast<QWidget*>(gasket),
                         static_cast<QWidget*>(loads), static_cast<QWidget*>(setup)})
        if (!f) f = w->findChild<QLineEdit*>(QString::fromLatin1(x.field));
      ASSERT_NE(f, nullptr) << x.field;
      SCOPED_TRACE(std::string(x.field) + " " + x.value + " (" + x.what + ")");
      type(f, QString::fromLatin1(x.value));
      testkit::resetMessages();
      testkit::click(m->Commexec);
      EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
      typeEntries(e);
    }
  }
}

// A refused slip names its field and band on the panel brought forward, and
// the cursor waits in the field: a steel modulus typed in GPa.
TEST_F(En1591Slips, RefusalBringsThePanelAndNamesTheBandWithPictures) {
  const En1591Entries e = flatJoint();
  typeEntries(e);
  testkit::click(m->Commloads);
  type(bolts->Texteb0, QStringLiteral("203"));
  testkit::resetMessages();
  testkit::click(m->Commexec);
  EXPECT_EQ(lastMessage(),
            "Fatal Error - Young's mod. cold EB0: value out of range (45000 <= value <= 450000 MPa).");
  EXPECT_EQ(m->currentpanel(), "bolts");
  EXPECT_TRUE(m->Picbolts->isVisible());
  EXPECT_EQ(bolts->focusWidget(), bolts->Texteb0);
  EXPECT_FALSE(kit::form<check>()->isVisible());
  testkit::savePng(bolts, QStringLiteral("en1591_refused_modulus_in_gpa"));
  // The ring joint's gasket panel, typed. Its groove angle keeps its prompt
  // and unit after a fixed bGe was answered, and a slip is refused by it.
  const En1591Entries ring = ringJoint();
  typeEntries(ring);
  testkit::click(m->Commgasket);
  EXPECT_EQ(gasket->findChild<QLabel*>(QStringLiteral("Label62"))->text(), "Groove angle               phiG");
  EXPECT_EQ(gasket->Label90->text(), "deg.");
  testkit::savePng(gasket, QStringLiteral("en1591_ring_joint_gasket"));
  type(gasket->Textphig, QStringLiteral("230"));
  testkit::click(m->Commexec);
  EXPECT_EQ(lastMessage(), "Fatal Error - Groove angle phiG: value out of range (10 <= value <= 60 deg).");
  EXPECT_EQ(gasket->focusWidget(), gasket->Textphig);
}

}  // namespace
