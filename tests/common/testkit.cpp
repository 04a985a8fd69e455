#include "testkit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QHash>
#include <functional>
#include <QStyleOptionGroupBox>
#include <QTextDocumentFragment>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <QPointer>
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>
#include <algorithm>
#include <memory>
#include <utility>
#include <string>

#include "datafiles/record.h"
#include "kit/captionsheet.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/covered.h"
#include "kit/ui/messagewindow.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/forms.h"
#include "kit/ui/keyboardrules.h"
#include "kit/ui/legiblecolours.h"

namespace testkit {
namespace {
std::deque<kit::MsgAnswer>& answers() {
  static std::deque<kit::MsgAnswer> a;
  return a;
}
}  // namespace

std::vector<kit::MsgRequest>& messages() {
  static std::vector<kit::MsgRequest> m;
  return m;
}

void answerNext(kit::MsgAnswer a) { answers().push_back(a); }

void resetMessages() {
  messages().clear();
  answers().clear();
  kit::setMsgBoxHandler([](const kit::MsgRequest& r) {
    messages().push_back(r);
    if (!answers().empty()) {
      const auto a = answers().front();
      answers().pop_front();
      return a;
    }
    return (r.buttons == kit::MsgButtons::YesNo || r.buttons == kit::MsgButtons::YesNoCancel)
               ? kit::MsgAnswer::Yes
               : kit::MsgAnswer::Ok;
  });
}

void flushDeletes() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

namespace {
int picturesWritten = 0;

std::string runningTest() {
  const auto* t = testing::UnitTest::GetInstance()->current_test_info();
  return t ? std::string(t->test_suite_name()) + "." + t->name() : std::string();
}
bool namedForPictures(const std::string& test) { return test.find("Pictures") != std::string::npos; }
}  // namespace

void resetPictures() { picturesWritten = 0; }

void checkPicturesMatchTheName() {
  const std::string test = runningTest();
  // A parameterised test may write pictures for some of its cases only.
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  const bool parameterised = info && info->value_param();
  if (namedForPictures(test) && picturesWritten == 0 && !parameterised)
    ADD_FAILURE() << test << " is named for pictures but wrote none; the ctest label `pictures` follows the name";
}

QString picturePath(const QString& file) {
  const std::string test = runningTest();
  if (!namedForPictures(test))
    ADD_FAILURE() << test << " writes the picture " << file.toStdString()
                  << ": a test that writes pictures has \"Pictures\" in its name, so ctest labels it `pictures`";
  ++picturesWritten;
  QDir().mkpath(QStringLiteral(KARVELL_PICTURES_DIR));
  const QString path = QStringLiteral(KARVELL_PICTURES_DIR "/") + file;
  QFile::remove(path);
  return path;
}

void expectPicture(const QImage& img, const QString& what) {
  ASSERT_FALSE(img.isNull()) << what.toStdString() << ": no picture";
  const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
  const QRgb first = rgb.pixel(0, 0);
  bool varies = false;
  for (int y = 0; y < rgb.height() && !varies; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      if (line[x] != first) {
        varies = true;
        break;
      }
  }
  EXPECT_TRUE(varies) << what.toStdString() << ": one colour all over (" << rgb.width() << " x " << rgb.height() << ")";
}

QString savePng(QWidget* w, const QString& name) {
  const QString path = picturePath(name + QStringLiteral(".png"));
  if (!w) {
    ADD_FAILURE() << name.toStdString() << ": no widget to picture";
    return path;
  }
  const QPixmap p = w->grab();
  EXPECT_EQ(p.deviceIndependentSize().toSize(), w->size()) << name.toStdString();
  expectPicture(p.toImage(), name);
  EXPECT_TRUE(p.save(path)) << path.toStdString();
  return path;
}

QString savePdfPage(const QString& pdf, const QString& name, int dpi) {
  const QString path = picturePath(name + QStringLiteral(".png"));
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                                 QStringLiteral("-singlefile"), pdf,
                                                 path.chopped(4)});
  expectPicture(QImage(path), name);
  return path;
}

QStringList savePdfPages(const QString& pdf, const QString& name, int dpi) {
  const QString base = picturePath(name);
  const QDir dir(QFileInfo(base).absolutePath());
  const QString pattern = name + QStringLiteral("-*.png");
  for (const QString& old : dir.entryList({pattern}, QDir::Files)) QFile::remove(dir.filePath(old));
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, base});
  QStringList pages;
  for (const QString& f : dir.entryList({pattern}, QDir::Files, QDir::Name)) pages << dir.filePath(f);
  EXPECT_FALSE(pages.isEmpty()) << name.toStdString() << ": no page rendered from " << pdf.toStdString();
  for (const QString& p : pages) expectPicture(QImage(p), QFileInfo(p).fileName());
  return pages;
}

QString keepPdf(const QString& pdf, const QString& name) {
  const QString to = picturePath(name + QStringLiteral(".pdf"));
  EXPECT_TRUE(QFile::copy(pdf, to)) << pdf.toStdString();
  EXPECT_GT(QFileInfo(to).size(), 0) << to.toStdString();
  EXPECT_FALSE(pdfText(to).trimmed().isEmpty()) << to.toStdString() << ": no text on the printed pages";
  return to;
}

void expectInOrder(const QString& printed, const QStringList& items) {
  const QString text = printed.simplified();
  qsizetype at = 0;
  for (const QString& raw : items) {
    const QString item = raw.simplified();
    const qsizetype found = text.indexOf(item, at);
    EXPECT_GE(found, 0) << "missing or out of order: \"" << item.toStdString() << "\"\n" << text.toStdString();
    if (found >= 0) at = found + item.size();
  }
}

QString pdfText(const QString& pdfPath, bool layout) {
  QProcess p;
  QStringList args;
  if (layout) args << QStringLiteral("-layout");
  args << pdfPath << QStringLiteral("-");
  p.start(QStringLiteral("pdftotext"), args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

QSizeF pdfPageSize(const QString& pdfPath) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {pdfPath});
  p.waitForFinished(30000);
  const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                     .match(QString::fromUtf8(p.readAllStandardOutput()));
  return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

namespace {

// Where a user can reach a control; a test that asks for more fails here.
bool reachable(const QWidget* w, const char* what) {
  if (!w) {
    ADD_FAILURE() << what << ": no such control";
    return false;
  }
  if (!w->isVisible() || !w->isEnabled()) {
    ADD_FAILURE() << what << " " << w->objectName().toStdString() << " is "
                  << (w->isVisible() ? "disabled" : "not shown") << ": a user cannot reach it";
    return false;
  }
  return true;
}

// The centre of a row in the list's viewport, the row scrolled into view.
bool rowCentre(QAbstractItemView* list, int row, QPoint& at) {
  if (!reachable(list, "list")) return false;
  const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
  if (!index.isValid()) {
    ADD_FAILURE() << "list " << list->objectName().toStdString() << " has no row " << row;
    return false;
  }
  list->scrollTo(index);
  // A row wider than the list is clicked on its part in view.
  const QRect r = list->visualRect(index) & list->viewport()->rect();
  if (r.isEmpty()) {
    ADD_FAILURE() << "row " << row << " of " << list->objectName().toStdString() << " is not in view";
    return false;
  }
  at = r.center();
  return true;
}

}  // namespace

void clickRow(QAbstractItemView* list, int row, Qt::KeyboardModifiers modifiers) {
  QPoint at;
  if (rowCentre(list, row, at)) QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, at);
}

void doubleClickRow(QAbstractItemView* list, int row) {
  QPoint at;
  if (!rowCentre(list, row, at)) return;
  // Press, release, then QTest's double click, which is the second press alone.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

QPoint rowCentreGlobal(QAbstractItemView* list, int row) {
  QPoint at;
  return rowCentre(list, row, at) ? list->viewport()->mapToGlobal(at) : QPoint();
}

namespace {
// The one shown window of the program (not a pop-up) under a global point.
QWidget* windowUnder(const QPoint& global) {
  QList<QWidget*> under;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip &&
        w->frameGeometry().contains(global))
      under << w;
  if (under.size() == 1) return under.first();
  QStringList names;
  for (QWidget* w : under) names << w->objectName();
  ADD_FAILURE() << "not one window under " << global.x() << "," << global.y() << ": "
                << names.join(QStringLiteral(", ")).toStdString();
  return nullptr;
}
}  // namespace

void doubleClickAsWindowSystem(QWidget* top, const QPoint& global) {
  // After every time QTest has used, and leaving QTest's clicks after these
  // apart from them.
  const int start = QTest::lastMouseTimestamp + 1000;
  struct Step {
    QEvent::Type type;
    int at;  // ms after the first press
  };
  constexpr Step kSteps[] = {{QEvent::MouseButtonPress, 0},
                             {QEvent::MouseButtonRelease, 70},
                             {QEvent::MouseButtonPress, 160},
                             {QEvent::MouseButtonRelease, 230}};
  const QPointer<QWidget> first(top);
  for (const Step& s : kSteps) {
    if (&s != kSteps) flushDeletes();
    QWidget* to = first && first->isVisible() ? first.data() : windowUnder(global);
    if (!to) return;
    QWindow* window = to->windowHandle();
    const Qt::MouseButtons state = s.type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window, window->mapFromGlobal(QPointF(global)), QPointF(global), state, Qt::LeftButton,
                        s.type, {}, start + s.at);
  }
  flushDeletes();
  QTest::lastMouseTimestamp = start + 2000;
}

void click(QWidget* button) {
  if (!reachable(button, "button")) return;
  QPoint at = button->rect().center();
  // An option or check box takes a click on its mark (its text may end short of the middle).
  if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button);
    at = button->style()
             ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, button)
             .center();
  }
  QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

void type(QLineEdit* field, const QString& text) {
  if (!reachable(field, "field")) return;
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
  // A character past Latin-1 (a minus sign U+2212, a full-width digit, as
  // a keyboard layout or an input method gives it) comes as a key with its
  // text: QTest::keyClicks sends Latin-1 only.
  for (const QChar c : text) {
    if (c.unicode() <= 0xFF) QTest::keyClick(field, char(c.unicode()));
    else QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void paste(QLineEdit* field, const QString& text) {
  if (!reachable(field, "field")) return;
  QApplication::clipboard()->setText(text);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void activate(QWidget* window) {
  if (!reachable(window, "window")) return;
  window->activateWindow();
  QApplication::setActiveWindow(window);
}

void focusWindowAsTheSystemDoes(QWidget* window) {
  QWindow* to = window ? window->windowHandle() : nullptr;
  if (window && !to) ADD_FAILURE() << "no native window to focus";
  QWindowSystemInterface::handleWindowActivated(to, Qt::ActiveWindowFocusReason);
  QWindowSystemInterface::flushWindowSystemEvents();
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (!reachable(window, "window")) return;
  if (QApplication::activeWindow() != window) activate(window);
  QWidget* focus = window->focusWidget();
  if (!focus || !focus->isVisible()) focus = window;
  QTest::keyClick(focus, key, modifiers);
}

namespace {
// Presses Tab, as pressKey does, for at most a round of the window (each
// control that could take the focus once) until `reached` holds.
template <typename Reached>
bool tabUntil(QWidget* window, Reached reached) {
  const qsizetype round = window->findChildren<QWidget*>().size() + 1;
  for (qsizetype i = 0; i < round && !reached(); ++i) pressKey(window, Qt::Key_Tab);
  return reached();
}
}  // namespace

bool tabTo(QWidget* window, QWidget* target) {
  if (!reachable(target, "control")) return false;
  if (tabUntil(window, [window, target] { return window->focusWidget() == target; })) return true;
  ADD_FAILURE() << "Tab never reaches " << target->objectName().toStdString();
  return false;
}

bool tabTo(QWidget* window, const char* name) {
  return tabUntil(window, [window, name] {
    const QWidget* f = window->focusWidget();
    return f && f->objectName() == QLatin1String(name);
  });
}

void chooseEntry(QComboBox* box, int index) {
  if (!reachable(box, "drop-down list")) return;
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QAbstractItemView* popup = box->view();
  if (!popup->isVisible()) {
    ADD_FAILURE() << "the list of " << box->objectName().toStdString() << " did not open";
    return;
  }
  QPoint at;
  if (!rowCentre(popup, index, at)) return;
  // The pointer passes over the entry before it is released there.
  QTest::mouseMove(popup->viewport(), at);
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, at);
}

QStringList cutOffLabels(QWidget* window) {
  QStringList cut;
  for (QLabel* l : window->findChildren<QLabel*>())
    if (l->isVisible() && !l->wordWrap() && l->sizeHint().width() > l->width() + 1) cut << l->text();
  return cut;
}

QStringList unreadableCaptions(QWidget* window) {
  QStringList bad;
  const auto note = [&bad](const QWidget* w, const QString& text, const char* why) {
    bad << QStringLiteral("%1 \"%2\": %3").arg(w->objectName(), text, QLatin1String(why));
  };
  const auto check = [&](const QWidget* w, const QString& text, bool fits) {
    if (text.trimmed().isEmpty() || !w->isVisible()) return;
    if (w->font().pointSizeF() < 7) note(w, text, "below 7 pt");
    if (!fits) note(w, text, "cut off");
  };
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (l->textFormat() == Qt::RichText || !l->pixmap().isNull()) continue;
    const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                    : l->fontMetrics().horizontalAdvance(l->text()) <= r.width() + 1 &&
                                          l->fontMetrics().height() <= r.height() + 2;
    check(l, l->text(), fits);
  }
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    const QString text = b->text().remove(QLatin1Char('&'));
    // A push button's size hint has a style's minimum width; its caption needs the text and the frame.
    const bool push = qobject_cast<QPushButton*>(b) != nullptr;
    bool fits = push ? b->fontMetrics().horizontalAdvance(text) + 6 <= b->width()
                     : b->sizeHint().width() <= b->width() + 1;
    if (push && !fits) {
      // A push button's caption may wrap onto two lines where the button is tall enough.
      const QRect room = b->rect().adjusted(3, 2, -3, -2);
      const QRect need = b->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
      fits = need.width() <= room.width() && need.height() <= room.height();
    }
    check(b, text, fits);
  }
  for (QGroupBox* g : window->findChildren<QGroupBox*>())
    check(g, g->title(), g->fontMetrics().horizontalAdvance(g->title()) + 12 <= g->width());
  return bad;
}

namespace {

QString shownText(const QLabel* l) {
  const QString t = l->text();
  const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
  return (rich ? QTextDocumentFragment::fromHtml(t).toPlainText() : t).simplified();
}

// A caption as shown: "&&" shows "&", a single "&" marks the accelerator.
QString withoutMnemonic(QString t) {
  t.replace(QLatin1String("&&"), QStringLiteral("\x1f"));
  t.remove(QLatin1Char('&'));
  return t.replace(QLatin1Char('\x1f'), QLatin1Char('&'));
}

QString accessible(QWidget* w, QAccessible::Text t) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(t).simplified() : QString();
}

QString where(const QWidget* w) {
  return w->window()->objectName() + QLatin1Char('/') +
         (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
}

// Texts a calculation writes in a cell in place of a value or as its verdict.
bool resultWords(const QString& text) {
  static const QStringList verdicts = {QStringLiteral("OK"), QStringLiteral("*FAIL*"), QStringLiteral("FAIL"),
                                       QStringLiteral("N/A"), QStringLiteral("not in table"), QStringLiteral(".")};
  return verdicts.contains(text.trimmed(), Qt::CaseInsensitive);
}

// A text said inside another, whole: "in." is not said in "min.".
bool saysWhole(const QString& heard, const QString& words) {
  return QRegularExpression(QStringLiteral("(^|[\\s(,;])") + QRegularExpression::escape(words) +
                            QStringLiteral("($|[\\s),;:])"))
      .match(heard)
      .hasMatch();
}

// The unit a person sees beside a value: the next label to its right on its
// row, close by, showing a unit ("psi", "(in.)", "bar G."), as it is said.
QString unitBeside(const QWidget* value) {
  const QWidget* parent = value->parentWidget();
  const QRect at = value->geometry();
  const QLabel* nearest = nullptr;
  for (const QLabel* u : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect g = u->geometry();
    if (u == value || !u->isVisibleTo(parent) || shownText(u).isEmpty() || g.left() < at.right() - 3 ||
        g.left() > at.right() + at.height() * 2 || g.center().y() < at.top() || g.center().y() > at.bottom())
      continue;
    if (!nearest || g.left() < nearest->x()) nearest = u;
  }
  if (!nearest || !kit::looksLikeUnit(shownText(nearest))) return {};
  QString unit = shownText(nearest);
  if (unit.startsWith(QLatin1Char('(')) && unit.endsWith(QLatin1Char(')'))) unit = unit.mid(1, unit.size() - 2);
  return unit.trimmed();
}

// The unit a person reads for a field with no unit cell beside it, from the
// column of fields it stands in: the unit beside the first of the fields of
// its size stacked straight above it, row after row, where none between
// shows one ("D =" [ ] "mm" over "A =" [ ] and "B =" [ ]). Empty where it
// stands in no such column, where a cell for its unit stands beside it (left
// blank or hidden where it has none: a joint efficiency under a stress), or
// where the window says it has no unit (kit::setNoUnit). Values in tables are
// not read so: a unit at the end of a table's row is its last column's.
QString unitOfColumn(const QLineEdit* e) {
  const QWidget* parent = e->parentWidget();
  const QRect at = e->geometry();
  for (const QLabel* u : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect g = u->geometry();
    if (g.left() >= at.right() - 3 && g.left() <= at.right() + at.height() * 2 && g.center().y() >= at.top() &&
        g.center().y() <= at.bottom())
      return {};
  }
  if (kit::hasNoUnit(e)) return {};
  const auto siblings = parent->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
  // A unit beside a field further down the column (a modulus in MPa over a
  // load factor) is that field's own.
  const auto stackedOn = [&](const QWidget* at) {
    const QWidget* above = nullptr;
    for (const QLineEdit* s : siblings)
      if (s != at && s->isVisibleTo(parent) && std::abs(s->width() - e->width()) <= 3 &&
          std::abs(s->height() - e->height()) <= 3 && std::abs(s->x() - at->x()) <= 3 &&
          s->geometry().bottom() < at->y() && at->y() - s->geometry().bottom() <= at->height() &&
          (!above || s->y() > above->y()))
        above = s;
    return above;
  };
  for (const QWidget* at = e; (at = stackedOn(at));)
    if (const QString u = unitBeside(at); !u.isEmpty()) return stackedOn(at) ? QString() : u;
  return {};
}

// A unit as it is said: "(in.)" says "in.".
QString unitSaid(QString t) {
  t = t.simplified();
  if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) t = t.mid(1, t.size() - 2);
  return t.trimmed();
}

// A box a person reads a value in: a field, or a label showing a number.
bool showsABox(const QWidget* w) {
  if (qobject_cast<const QLineEdit*>(w)) return true;
  auto* l = qobject_cast<const QLabel*>(w);
  return l && kit::showsNumber(shownText(l));
}

// A label on a row with a box beside it: that box's caption or unit.
bool besideABox(const QLabel* l) {
  const QRect g = l->geometry();
  for (const QWidget* w : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const int middle = w->geometry().center().y();
    if (w != l && w->isVisible() && showsABox(w) && middle >= g.top() && middle <= g.bottom()) return true;
  }
  return false;
}

// The part of a label's text, its parts set apart by two spaces or more,
// drawn most over a box (both in the window's coordinates).
QString partOver(const QLabel* l, const QRect& labelAt, const QRect& box) {
  const QString t = l->text();
  // Wrapped, each line stands over the box.
  if (l->wordWrap()) return shownText(l);
  const QFontMetrics fm = l->fontMetrics();
  const int width = fm.horizontalAdvance(t);
  const int origin = labelAt.left() + (l->alignment() & Qt::AlignHCenter   ? (labelAt.width() - width) / 2
                                       : l->alignment() & Qt::AlignRight ? labelAt.width() - width
                                                                         : 0);
  static const QRegularExpression part(QStringLiteral("\\S+(?: \\S+)*"));
  QString best;
  int most = 0;
  for (auto it = part.globalMatch(t); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const int left = origin + fm.horizontalAdvance(t.left(m.capturedStart()));
    const int over = std::min(left + fm.horizontalAdvance(m.captured()), box.right()) - std::max(left, box.left());
    if (over > most) best = m.captured(), most = over;
  }
  return best;
}

// The unit a person reads over a box's column: the nearest label above the
// column (past the boxes of the rows above), in the box's frame or, where
// that frame shows nothing over it (a frame holding one row of a table),
// in the window: a unit ("N", "(in.)") or a heading ending in one ("N.B.
// (in.)"). A label beside a box is that box's; other words give none.
QString unitOverBox(const QWidget* box, bool outsideItsFrame = true) {
  if (kit::hasNoUnit(box)) return {};
  const QWidget* window = box->window();
  const auto inWindow = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
  const QRect at = inWindow(box);
  const auto words = [](const QLabel* l) {
    const QString t = shownText(l);
    return l->isVisible() && !t.isEmpty() && t != l->objectName() && !kit::showsNumber(t);
  };
  for (const bool ownFrame : {true, false}) {
    if (!ownFrame && (box->parentWidget() == window || !outsideItsFrame)) return {};
    const QList<QLabel*> labels = ownFrame ? box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)
                                           : window->findChildren<QLabel*>();
    const QLabel* nearest = nullptr;
    QRect nearestAt;
    for (const QLabel* l : labels) {
      if (l == box || !words(l) || (!ownFrame && l->parentWidget() == box->parentWidget())) continue;
      const QRect g = inWindow(l);
      if (g.bottom() > at.top() + 3 || g.top() >= at.top() || std::min(g.right(), at.right()) - std::max(g.left(), at.left()) <= 0)
        continue;
      // Outside its frame, only a heading just over the frame's row.
      if (!ownFrame && at.top() - g.bottom() > 3 * at.height()) continue;
      // On one row, a unit beside a column's caption ("Q1" "N.") is the column's.
      const bool unitBesideCaption = nearest && std::abs(g.center().y() - nearestAt.center().y()) <= g.height() / 2 &&
                                     kit::looksLikeUnit(shownText(l)) && !kit::looksLikeUnit(shownText(nearest));
      if (!nearest || g.bottom() > nearestAt.bottom() || unitBesideCaption) nearest = l, nearestAt = g;
    }
    if (!nearest) continue;
    if (besideABox(nearest)) return {};
    QString t = shownText(nearest);
    // One label over several columns ("psi     psi", "Dens.  (kg/m3)"),
    // its parts set apart by two spaces or more: the part drawn over the box.
    if (nearest->text().simplified().contains(QLatin1Char(' ')) && nearest->text().contains(QLatin1String("  ")))
      t = partOver(nearest, nearestAt, at);
    if (kit::looksLikeUnit(t)) return unitSaid(t);
    static const QRegularExpression bracketed(QStringLiteral("\\(([^()]+)\\)\\s*:?$"));
    if (const auto m = bracketed.match(t); m.hasMatch() && kit::looksLikeUnit(m.captured(1))) return unitSaid(m.captured(1));
    // The unit first in its brackets: "(mm, inside dia.)".
    static const QRegularExpression unitFirst(QStringLiteral("\\(([^(),]+),[^()]*\\)\\s*:?$"));
    if (const auto m = unitFirst.match(t); m.hasMatch() && kit::looksLikeUnit(m.captured(1))) return unitSaid(m.captured(1));
    // A row of headings ending in the one unit of its columns ("dX  dY  dZ  in").
    if (!ownFrame) return {};
    QStringList units;
    const QLabel* last = nearest;
    for (const QLabel* l : labels) {
      const QRect g = inWindow(l);
      if (!words(l) || std::abs(g.center().y() - nearestAt.center().y()) > g.height() / 2 || g.left() <= at.right()) continue;
      if (g.left() > inWindow(last).left()) last = l;
      if (kit::looksLikeUnit(shownText(l))) units << unitSaid(shownText(l));
      else if (const auto m = bracketed.match(shownText(l)); m.hasMatch() && kit::looksLikeUnit(m.captured(1)))
        units << unitSaid(m.captured(1));
    }
    return units.size() == 1 && kit::looksLikeUnit(shownText(last)) ? units.front() : QString();
  }
  return {};
}

// Whether another box stands on a value's row beside it: a row of a table.
bool inATableRow(const QWidget* value) {
  const QRect at = value->geometry();
  for (const QWidget* w : value->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const int middle = w->geometry().center().y();
    if (w != value && w->isVisible() && showsABox(w) && middle >= at.top() && middle <= at.bottom()) return true;
  }
  return false;
}

// The unit of a grid row shown left of its boxes, past the row's other
// boxes ("Outside Diameter" "mm" [ ] [ ]).
QString unitLeftInRow(const QWidget* box) {
  const QRect at = box->geometry();
  const QLabel* nearest = nullptr;
  for (const QLabel* l : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect g = l->geometry();
    if (l == box || !l->isVisible() || shownText(l).isEmpty() || g.right() > at.left() + 3 || g.center().y() < at.top() ||
        g.center().y() > at.bottom())
      continue;
    if (!nearest || g.right() > nearest->geometry().right()) nearest = l;
  }
  if (!nearest) return {};
  if (kit::looksLikeUnit(shownText(nearest))) return unitSaid(shownText(nearest));
  // Left of the rows' prompts, a caption of a group of rows ending in their
  // unit, on the row or the nearest above ("Pressure (bar G)" "Upstream P1"
  // [ ] over "Downstream P2" [ ]).
  const QRect prompt = nearest->geometry();
  const QLabel* group = nullptr;
  for (const QLabel* l : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect g = l->geometry();
    if (!l->isVisible() || shownText(l).isEmpty() || g.right() > prompt.left() + 3 || g.top() > at.center().y() ||
        g.bottom() < prompt.top() - 3 * at.height())
      continue;
    if (!group || g.top() > group->geometry().top()) group = l;
  }
  // A caption with a box between it and the prompts is another table's.
  if (group)
    for (const QWidget* w : box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect g = w->geometry();
      if (w->isVisible() && showsABox(w) && g.left() >= group->geometry().right() - 3 && g.right() <= prompt.left() + 3 &&
          g.bottom() >= group->geometry().top() && g.top() <= at.bottom())
        return {};
    }
  static const QRegularExpression bracketed(QStringLiteral("\\(([^()]+)\\)\\s*:?$"));
  const auto m = group ? bracketed.match(shownText(group)) : QRegularExpressionMatch();
  return m.hasMatch() && kit::looksLikeUnit(m.captured(1)) ? unitSaid(m.captured(1)) : QString();
}

// A label as a screen reader speaks it (its name and the prompts it is
// labelled by, never its description): its text as it shows; a number with
// words saying what it is, its unit where one shows beside it, and none of
// the words the calculation writes in another cell.
QStringList unheardLabel(QLabel* l) {
  QStringList bad;
  const QString text = shownText(l);
  // A label still showing its control name shows the design's stand-in: no
  // control name is heard.
  if (text.isEmpty() || !l->pixmap().isNull() || text == l->objectName()) return bad;
  const QString heard = kit::heardText(l).simplified();
  // A table in one label is heard row by row: each of its words; a file's
  // path shortened to fit its label, whole.
  const bool table = l->text().contains(QLatin1String("<table"), Qt::CaseInsensitive);
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (table ? !std::all_of(words.begin(), words.end(), [&](const QString& w) { return heard.contains(w); })
            : !heard.contains(kit::showsFilePath(l) ? kit::filePathShown(l) : text))
    bad << QStringLiteral("%1 shows \"%2\", heard \"%3\"").arg(where(l), text, heard);
  if (!kit::showsNumber(text)) return bad;
  QString meaning = heard;
  if (const qsizetype at = meaning.indexOf(text); at >= 0) meaning.remove(at, text.size());
  if (!meaning.contains(QRegularExpression(QStringLiteral("[^\\W\\d_]"))))
    bad << QStringLiteral("%1 shows \"%2\" heard \"%3\": nothing says what it is").arg(where(l), text, heard);
  QString unit = unitBeside(l);
  // A value in a row of a table (other values beside it) is read under its
  // column; a lone value beside its prompt, the words over it are another
  // line's.
  if (unit.isEmpty() && inATableRow(l)) unit = unitOverBox(l);
  if (!unit.isEmpty() && !l->property("kit_shownUnit").isValid() && !saysWhole(heard, unit))
    bad << QStringLiteral("%1 shows \"%2\" %3, heard \"%4\"").arg(where(l), text, unit, heard);
  for (const QLabel* r : l->window()->findChildren<QLabel*>()) {
    const QString cell = shownText(r);
    if (r != l && r->isVisible() && resultWords(cell) && saysWhole(meaning.simplified(), cell))
      bad << QStringLiteral("%1 shows \"%2\", heard \"%3\": said with the result \"%4\" of %5")
                 .arg(where(l), text, heard, cell, where(r));
  }
  return bad;
}

namespace {

// A field of a grid not heard with the unit its row shows left of the row's
// boxes, or its column over it, as a screen reader says it taking the focus.
QStringList unheardGridUnit(QLineEdit* e) {
  if (!unitBeside(e).isEmpty() || kit::hasNoUnit(e)) return {};
  // A field its prompt names is heard by the prompt and the unit beside it.
  for (const QLabel* p : e->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (p->buddy() == e) return {};
  QString unit = unitLeftInRow(e);
  if (unit.isEmpty()) unit = unitOverBox(e, false);
  const QString heard = kit::heardText(e);
  if (unit.isEmpty() || saysWhole(heard, unit) || saysWhole(heard, unit + QLatin1Char('.'))) return {};
  return {QStringLiteral("%1 stands in a grid in %2, heard \"%3\"").arg(where(e), unit, heard)};
}

// Showing controls that a screen reader would not hear as a person sees them.
QStringList unheard(QWidget* window) {
  QStringList bad;
  if (accessible(window, QAccessible::Name).isEmpty()) bad << window->objectName() + QStringLiteral(": window has no name");
  QHash<QString, QString> fieldNames;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      bad += unheardLabel(l);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      const QString title = withoutMnemonic(g->title()).simplified();
      const QString name = accessible(g, QAccessible::Name);
      if (!title.isEmpty() && !name.contains(title))
        bad << QStringLiteral("%1 captioned \"%2\", heard as \"%3\"").arg(where(g), title, name);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      const QString caption = withoutMnemonic(b->text()).simplified();
      const QString name = accessible(b, QAccessible::Name);
      // A button without a caption (an icon), or captioned by a mark ("?"),
      // is heard by its words.
      const bool mark = !caption.contains(QRegularExpression(QStringLiteral("\\w"))) && !kit::looksLikeUnit(caption);
      if (mark ? kit::heardText(b).isEmpty() || (!caption.isEmpty() && name == caption)
               : !name.contains(caption, Qt::CaseInsensitive))
        bad << QStringLiteral("%1 captioned \"%2\", named \"%3\"").arg(where(b), caption, name);
    } else if (auto* e = qobject_cast<QLineEdit*>(w); e && (!e->isEnabled() || e->isReadOnly())) {
      // Greyed or showing a result, it is read and pointed at all the same,
      // with the unit its row or column shows.
      if (accessible(e, QAccessible::Name).isEmpty()) bad << where(e) + QStringLiteral(": field without a name");
      else bad += unheardGridUnit(e);
    } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !unheardGridUnit(e).isEmpty()) {
      bad += unheardGridUnit(e);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      const QString name = accessible(e, QAccessible::Name);
      if (name.isEmpty()) bad << where(e) + QStringLiteral(": field without a name");
      // A field its prompt labels is heard with the unit beside it.
      // "mm" is said in "(mm.)".
      else if (const QString unit = unitBeside(e); !unit.isEmpty() && !saysWhole(kit::heardText(e), unit) &&
                                                   !saysWhole(kit::heardText(e), unit + QLatin1Char('.')))
        bad << QStringLiteral("%1 shows %2 beside it, heard \"%3\"").arg(where(e), unit, kit::heardText(e));
      else if (const QString unit = unitOfColumn(e); !unit.isEmpty() && !saysWhole(kit::heardText(e), unit) &&
                                                    !saysWhole(kit::heardText(e), unit + QLatin1Char('.')))
        bad << QStringLiteral("%1 stands under a column in %2, heard \"%3\"").arg(where(e), unit, kit::heardText(e));
      else if (fieldNames.contains(name))
        bad << QStringLiteral("%1 and %2 both named \"%3\"").arg(fieldNames.value(name), where(e), name);
      else fieldNames.insert(name, where(e));
    } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
      if (accessible(v, QAccessible::Name).isEmpty()) bad << where(v) + QStringLiteral(": list without a name");
    }
  }
  return bad;
}

// Showing controls that Tab reaches where a person cannot see them: outside
// the window or clipped away by their frame.
QStringList outOfSight(QWidget* window) {
  QStringList bad;
  const QRect inWindow = window->rect();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
    // A control inside a list or scroll area is scrolled to when it takes the focus.
    if (qobject_cast<QAbstractScrollArea*>(w->parentWidget()) ||
        (w->parentWidget() && qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget())))
      continue;
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
      shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    shown &= inWindow;
    // Half of it showing is enough to see what it is.
    if (shown.width() * 2 < w->width() || shown.height() * 2 < w->height())
      bad << QStringLiteral("%1 is a Tab stop out of sight").arg(where(w));
  }
  return bad;
}

// Whether a control is on the accessibility bus with something to say.
bool saysSomething(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return !shownText(l).isEmpty();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return !g->title().trimmed().isEmpty();
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
         qobject_cast<QComboBox*>(w);
}

// Whether a control paints its whole rectangle, hiding what lies under it.
bool filled(const QWidget* w) { return kit::paintsWhole(w); }

// A control shown that the accessibility bus tells as not showing (hidden
// whole under a panel stacked above it): a screen reader reads it no more
// than a hidden one.
bool offTheBus(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a && a->state().invisible;
}

// Showing controls a person cannot see: wholly outside the window or clipped
// away whole by their containers, or covered whole by a filled control
// stacked above them (a later sibling of theirs or of a container of theirs).
QStringList unseen(QWidget* window) {
  QStringList bad;
  const auto inWindow = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || !saysSomething(w) || offTheBus(w)) continue;
    // What a list or scroll area holds is scrolled into sight.
    bool scrolled = false;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
      scrolled = scrolled || qobject_cast<const QAbstractScrollArea*>(p);
    if (scrolled) continue;
    QRect shown = inWindow(w) & window->rect();
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) shown &= inWindow(p);
    if (shown.isEmpty()) {
      bad << QStringLiteral("%1 shows nowhere in the window").arg(where(w));
      continue;
    }
    for (const QWidget* a = w; a != window; a = a->parentWidget()) {
      const QObjectList& siblings = a->parentWidget()->children();
      const QWidget* cover = nullptr;
      for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(a)) + 1; i < siblings.size() && !cover; ++i) {
        auto* s = qobject_cast<QWidget*>(siblings[i]);
        if (s && !s->isWindow() && s->isVisible() && filled(s) && inWindow(s).contains(shown)) cover = s;
      }
      if (cover) {
        bad << QStringLiteral("%1 lies under %2").arg(where(w), where(cover));
        break;
      }
    }
  }
  return bad;
}

// Where a control's caption is drawn, in the window's coordinates.
QRect captionRect(QWidget* w) {
  QRect r;
  if (auto* l = qobject_cast<QLabel*>(w)) {
    const QString text = shownText(l);
    if (text.isEmpty() || !l->pixmap().isNull()) return {};
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    r = l->fontMetrics().boundingRect(room, flags, text) & room;
  } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QPushButton*>(w)) {
    if (b->text().isEmpty()) return {};
    r = QRect(QPoint(0, 0), QSize(std::min(b->width(), b->sizeHint().width()), b->height()));
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    if (g->title().isEmpty()) return {};
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxLabel;
    o.textAlignment = g->alignment();
    r = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
  } else {
    return {};
  }
  // What its containers clip away is not shown.
  QRect shown(w->mapTo(w->window(), r.topLeft()), r.size());
  for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
    shown &= QRect(p->mapTo(w->window(), QPoint(0, 0)), p->size());
  return shown;
}

// A colour that says something (red, blue, cyan, yellow), not a grey.
bool hued(QRgb c) {
  const int hi = std::max({qRed(c), qGreen(c), qBlue(c)}), lo = std::min({qRed(c), qGreen(c), qBlue(c)});
  return hi - lo >= 0x40;
}

double contrastOf(QRgb a, QRgb b) { return kit::contrastRatio(QColor(a), QColor(b)); }

// The colour a caption's letters are drawn in: its palette's, where the
// stroke furthest from the ground is that colour smoothed into the ground
// (a thin stroke seldom covers a pixel whole), else that stroke's own.
QRgb inkOf(const QWidget* w, QRgb furthest, QRgb ground) {
  const QColor ink = w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, w->foregroundRole());
  const double d[3] = {double(ink.red() - qRed(ground)), double(ink.green() - qGreen(ground)),
                       double(ink.blue() - qBlue(ground))};
  const double p[3] = {double(qRed(furthest) - qRed(ground)), double(qGreen(furthest) - qGreen(ground)),
                       double(qBlue(furthest) - qBlue(ground))};
  const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  if (dd == 0) return furthest;
  const double a = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / dd;
  double off = 0;
  for (int i = 0; i < 3; ++i) off = std::max(off, std::abs(p[i] - a * d[i]));
  return a >= 0.5 && a <= 1.02 && off <= 12 ? ink.rgb() : furthest;
}

// Captions shown in a colour that says something (red letters, white on a
// red ground), whose letters stand out less than WCAG 1.4.3's 4.5:1 from the
// ground they are drawn on, measured on the window's pixels: the ground is
// the colour most of the caption's box shows; the letters are the colour of
// the stroke furthest from it in colour, or the colour it is smoothed from.
QStringList faintLetters(QWidget* window) {
  QStringList bad;
  const QImage img = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const QRect r = captionRect(w) & img.rect();
    if (r.width() < 2 || r.height() < 2) continue;
    if (kit::coverAt(w, window->mapToGlobal(r.center()))) continue;
    QHash<QRgb, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) ++count[img.pixel(x, y)];
    QRgb ground = 0, furthest = 0;
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
      if (it.value() > most) most = it.value(), ground = it.key();
    // Furthest in colour, not in lightness: red letters on a grey as light
    // as they are differ in nothing else.
    const auto apart = [ground](QRgb c) {
      const int r = qRed(c) - qRed(ground), g = qGreen(c) - qGreen(ground), b = qBlue(c) - qBlue(ground);
      return r * r + g * g + b * b;
    };
    int far = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
      if (apart(it.key()) > far) far = apart(it.key()), furthest = it.key();
    if (far == 0) continue;
    const QRgb ink = inkOf(w, furthest, ground);
    if (!hued(ground) && !hued(ink)) continue;
    if (const double c = contrastOf(ink, ground); c < kit::kLeastTextContrast)
      bad << QStringLiteral("%1 shows its letters in %2 on %3: %4:1")
                 .arg(where(w), QColor(ink).name(), QColor(ground).name(), QString::number(c, 'f', 2));
  }
  return bad;
}

// Pairs of showing captions that run into each other; a control inside a
// frame may not cover the frame's own caption either.
QStringList overlapping(QWidget* window) {
  std::vector<std::pair<QWidget*, QRect>> shown;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->isVisible())
      if (const QRect r = captionRect(w); r.width() > 0 && r.height() > 0) shown.emplace_back(w, r);
  QStringList bad;
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const QRect common = shown[i].second & shown[j].second;
      if (common.width() <= 2 || common.height() <= 2) continue;
      // Where one lies under a panel shown over it, only the other shows.
      const QPoint at = window->mapToGlobal(common.center());
      if (kit::coverAt(shown[i].first, at) || kit::coverAt(shown[j].first, at)) continue;
      bad << QStringLiteral("%1 runs into %2").arg(where(shown[i].first), where(shown[j].first));
    }
  return bad;
}

// Fields whose text is wider than the field shows.
QStringList clippedFields(QWidget* window) {
  QStringList bad;
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
    // A field the user types in scrolls its text under the cursor; one that
    // only shows a value must hold it whole.
    if (!e->isVisible() || e->text().isEmpty() || (e->isEnabled() && !e->isReadOnly())) continue;
    // QLineEdit keeps a margin of 2 pixels each side inside its frame.
    const int room = e->contentsRect().width() - e->textMargins().left() - e->textMargins().right() - 4;
    if (e->fontMetrics().horizontalAdvance(e->text()) > room)
      bad << QStringLiteral("%1 \"%2\" does not fit").arg(where(e), e->text());
  }
  return bad;
}

// The words of a reading as a listener tells them apart: marks at their
// ends dropped ("(in.)" is "in"), a lone mark ("=", "<=") no word.
QStringList wordsOf(const QString& said) {
  QStringList out;
  for (QString t : said.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    while (!t.isEmpty() && !t.front().isLetterOrNumber()) t.remove(0, 1);
    while (!t.isEmpty() && !t.back().isLetterOrNumber()) t.chop(1);
    if (!t.isEmpty()) out << t.toLower();
  }
  return out;
}

qsizetype timesSaid(const QStringList& words, const QStringList& group) {
  qsizetype n = 0;
  for (qsizetype i = 0; i + group.size() <= words.size(); ++i)
    if (words.mid(i, group.size()) == group) ++n;
  return n;
}

// The screen's own texts a reading is made of: a word group heard more
// often than they show it, all told, is said twice.
QString saidTwice(const QString& heard, const QStringList& shown) {
  const QStringList words = wordsOf(heard);
  std::vector<QStringList> shownWords;
  for (const QString& s : shown) shownWords.push_back(wordsOf(s));
  const auto excused = [&](const QStringList& group) {
    const qsizetype times = timesSaid(words, group);
    qsizetype shownTimes = 0;
    for (const QStringList& s : shownWords) shownTimes += timesSaid(s, group);
    return shownTimes >= times;
  };
  const auto hasLetter = [](const QStringList& group) {
    return std::any_of(group.begin(), group.end(), [](const QString& w) {
      return std::any_of(w.begin(), w.end(), [](QChar c) { return c.isLetter(); });
    });
  };
  for (qsizetype k = 1; 2 * k <= words.size(); ++k)
    for (qsizetype i = 0; i + k <= words.size(); ++i) {
      const QStringList group = words.mid(i, k);
      if (!hasLetter(group)) continue;
      // Said again at once ("P = P", "psi psi"), or, two words or more, anywhere after.
      const bool again = words.mid(i + k, k) == group || (k >= 2 && timesSaid(words.mid(i + k), group) > 0);
      if (again && !excused(group)) return group.join(QLatin1Char(' '));
    }
  return {};
}

}  // namespace

// What a control shows as its caption or contents.
QString captionShown(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return shownText(l) == l->objectName() ? QString() : shownText(l);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return withoutMnemonic(b->text()).simplified();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return withoutMnemonic(g->title()).simplified();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().simplified();
  return {};
}

// A line of flat review: what is said of each object along it, and what
// each shows.
struct ReviewLine {
  QStringList said, shown;
};

std::vector<ReviewLine> reviewLines(QWidget* window) {
  struct Zone {
    QRect at;
    QString said, shown;
  };
  std::vector<Zone> zones;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || !saysSomething(w)) continue;
    const QString said = kit::reviewedText(w);
    if (said.isEmpty()) continue;
    // A frame's title where it is drawn; any other control over its rectangle.
    const QRect at = qobject_cast<QGroupBox*>(w) ? captionRect(w) : QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!at.isEmpty()) zones.push_back({at, said, captionShown(w)});
  }
  // Lines as the reader makes them: from the top, a zone joins the line
  // when it overlaps the line's last zone and their middles lie within 5 px;
  // each line left to right.
  std::stable_sort(zones.begin(), zones.end(), [](const Zone& a, const Zone& b) { return a.at.top() < b.at.top(); });
  std::vector<std::vector<Zone>> lines;
  for (const Zone& z : zones) {
    if (!lines.empty()) {
      const QRect& last = lines.back().back().at;
      const bool overlap = std::max(last.top(), z.at.top()) <= std::min(last.bottom(), z.at.bottom());
      if (overlap && std::abs(last.center().y() - z.at.center().y()) <= 5) {
        lines.back().push_back(z);
        continue;
      }
    }
    lines.push_back({z});
  }
  std::vector<ReviewLine> out;
  for (auto& line : lines) {
    std::stable_sort(line.begin(), line.end(), [](const Zone& a, const Zone& b) { return a.at.left() < b.at.left(); });
    ReviewLine r;
    for (const Zone& z : line) {
      r.said << z.said;
      r.shown << z.shown;
    }
    out.push_back(r);
  }
  return out;
}

}  // namespace

QString wordGroupSaidTwice(const QString& heard, const QStringList& shown) { return saidTwice(heard, shown); }

QList<QStringList> flatReview(QWidget* window) {
  QList<QStringList> out;
  for (const ReviewLine& line : reviewLines(window)) out << line.said;
  return out;
}

QStringList saidTwiceInWindow(QWidget* window) {
  QStringList bad;
  // What the window shows, caption by caption.
  QStringList shown;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->isVisible()) shown << captionShown(w);
  // Flat review is how a results window is read. An empty field, having no
  // text, is read by its name there, its prompt's words again: an input
  // window is read field by field instead.
  const auto typedIn = window->findChildren<QLineEdit*>();
  const bool results = std::none_of(typedIn.begin(), typedIn.end(), [](const QLineEdit* e) {
    return e->isVisible() && e->isEnabled() && !e->isReadOnly();
  });
  for (const ReviewLine& line : results ? reviewLines(window) : std::vector<ReviewLine>{}) {
    const QString heard = line.said.join(QLatin1Char(' '));
    // Said as often as the line shows it, and no more.
    if (const QString twice = saidTwice(heard, {line.shown.join(QLatin1Char(' '))}); !twice.isEmpty())
      bad << QStringLiteral("%1: line heard \"%2\" says \"%3\" twice").arg(window->objectName(), heard, twice);
  }
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || !saysSomething(w)) continue;
    const QString heard = kit::heardText(w);
    // A table in one label is read row by row, each value after its
    // column's heading: each row is one reading.
    for (const QString& reading : heard.split(QStringLiteral("; ")))
      if (const QString twice = saidTwice(reading, shown); !twice.isEmpty()) {
        bad << QStringLiteral("%1 heard \"%2\" says \"%3\" twice").arg(where(w), heard, twice);
        break;
      }
  }
  return bad;
}

namespace {

// A label a screen reader reads summing up a frame, and what it says.
struct SummedUp {
  QLabel* label;
  QRect at;  // in the frame
  QString name;
};

std::vector<SummedUp> summedUp(QWidget* frame) {
  // Labels related to nothing (Orca asks the whole relation set), of three
  // words or more, from the top, left to right.
  std::vector<SummedUp> said;
  for (QLabel* l : frame->findChildren<QLabel*>()) {
    if (!l->isVisible() || shownText(l).isEmpty()) continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
    if (!a || !a->relations().isEmpty()) continue;
    const QString name = a->text(QAccessible::Name).simplified();
    if (name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() < 3) continue;
    said.push_back({l, QRect(l->mapTo(frame, QPoint(0, 0)), l->size()), name});
  }
  std::stable_sort(said.begin(), said.end(), [](const SummedUp& a, const SummedUp& b) {
    return std::pair(a.at.top(), a.at.left()) < std::pair(b.at.top(), b.at.left());
  });
  return said;
}

}  // namespace

QStringList frameSummary(QWidget* frame) {
  QStringList out;
  for (const SummedUp& s : summedUp(frame)) out << s.name;
  return out;
}

QStringList saidTwiceInFrames(QWidget* window) {
  QStringList bad;
  QList<QWidget*> frames;
  for (QGroupBox* g : window->findChildren<QGroupBox*>()) frames << g;
  for (QFrame* f : window->findChildren<QFrame*>())
    if (!qobject_cast<QLabel*>(f) && !qobject_cast<QAbstractScrollArea*>(f) && !frames.contains(f)) frames << f;
  for (QWidget* f : frames) {
    if (!f->isVisible()) continue;
    const std::vector<SummedUp> summary = summedUp(f);
    // A caption or note read, then read again inside another label's name
    // where that label does not show it (a value's name says its caption).
    // Two values heard alike but for their row are two readings.
    for (const SummedUp& once : summary) {
      const QStringList words = wordsOf(once.name);
      if (words.isEmpty() || kit::showsValue(once.label)) continue;
      const auto again = std::find_if(summary.begin(), summary.end(), [&](const SummedUp& s) {
        return s.label != once.label && timesSaid(wordsOf(s.name), words) > 0 &&
               timesSaid(wordsOf(shownText(s.label)), words) == 0;
      });
      if (again != summary.end())
        bad << QStringLiteral("%1 summed up says \"%2\" again in \"%3\"").arg(where(f), once.name, again->name);
    }
  }
  return bad;
}

QStringList controlNamesHeard(QWidget* window) {
  QStringList bad;
  QSet<QString> names;
  for (const QWidget* w : window->findChildren<QWidget*>())
    if (!w->objectName().isEmpty()) names.insert(w->objectName().toLower());
  // A word the window shows as a caption is said as shown, whatever a control is called.
  QSet<QString> shownWords;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    for (const QString& word : wordsOf(captionShown(w))) shownWords.insert(word);
  }
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || !saysSomething(w)) continue;
    for (const QString& heard : {kit::heardText(w), kit::reviewedText(w)})
      for (const QString& word : wordsOf(heard))
        if (names.contains(word) && !shownWords.contains(word)) {
          bad << QStringLiteral("%1 heard \"%2\": \"%3\" is a control's name").arg(where(w), heard, word);
          break;
        }
  }
  return bad;
}

namespace {

// A text colour that marks a failing value: red.
bool red(const QColor& c) { return c.red() >= 0xA0 && c.green() < 0x60 && c.blue() < 0x60; }

bool inScrollArea(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
  return false;
}

// A status cell in red words on the value's row ("*FAIL*"): the value fails
// by the check it tells.
bool failsBeside(const QLabel* value) {
  for (const QLabel* s : value->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect a = s->geometry(), b = value->geometry();
    const bool sameRow = a.center().y() >= b.top() && a.center().y() <= b.bottom();
    if (s != value && s->isVisible() && sameRow && red(s->palette().color(QPalette::WindowText)) &&
        !shownText(s).isEmpty() && !kit::showsNumber(shownText(s)))
      return true;
  }
  return false;
}

// What a screen reader hears that the screen does not show, or misses that
// it does: a blank label or a line with a name (heard where nothing shows),
// a value shown red for failing its check whose name does not say so, and a
// value not red whose name does, unless a status cell beside it says it
// fails.
QStringList misheard(QWidget* window) {
  QStringList bad;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const QString name = accessible(w, QAccessible::Name);
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (!l->pixmap().isNull()) continue;
      const QString text = shownText(l);
      if (text.isEmpty() || text == l->objectName()) {
        if (!name.isEmpty()) bad << QStringLiteral("%1 shows nothing, named \"%2\"").arg(where(l), name);
        continue;
      }
      if (!kit::showsNumber(text)) continue;
      const QString failing = kit::failingWords(l);
      const QString heard = kit::heardText(l);
      const int ground = kit::groundColour(l);
      const bool redGround = ground >= 0 && red(QColor(ground & 0xFF, (ground >> 8) & 0xFF, (ground >> 16) & 0xFF));
      if (red(l->palette().color(QPalette::WindowText)) || redGround) {
        if (failing.isEmpty() || !heard.contains(failing))
          bad << QStringLiteral("%1 shows \"%2\" in red, heard \"%3\"").arg(where(l), text, heard);
      } else if ((!failing.isEmpty() || heard.contains(QLatin1String(kit::kOverAllowable))) && !failsBeside(l)) {
        bad << QStringLiteral("%1 shows \"%2\" not red, heard \"%3\"").arg(where(l), text, heard);
      }
    } else if (auto* f = qobject_cast<QFrame*>(w);
               f && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine) && !name.isEmpty()) {
      bad << QStringLiteral("%1 is a line, named \"%2\"").arg(where(f), name);
    }
  }
  return bad;
}

}  // namespace

QObject* underPointer(QWidget* window, const QPoint& at) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window);
  for (int depth = 0; a && depth < 64; ++depth) {
    QAccessibleInterface* child = a->childAt(at.x(), at.y());
    if (!child || child == a) break;
    a = child;
  }
  return a ? a->object() : nullptr;
}

QStringList unreachedByPointer(QWidget* window) {
  QStringList bad;
  for (QLabel* l : window->findChildren<QLabel*>()) {
    const QString text = shownText(l);
    // A label blank or still showing its control name (the design's stand-in
    // for a text no code has written yet) says nothing to point at.
    const bool saysNothing = l->pixmap().isNull() && (text.isEmpty() || text == l->objectName());
    if (!l->isVisible() || saysNothing || inScrollArea(l, window)) continue;
    const QPoint centre = l->mapToGlobal(l->rect().center());
    if (kit::coverAt(l, centre)) {
      // Under a panel shown over it: the pointer reaches the panel there.
      if (underPointer(window, centre) == l)
        bad << QStringLiteral("%1 shows \"%2\" under a panel, the pointer reaches it").arg(where(l), text);
      continue;
    }
    if (QObject* o = underPointer(window, centre); o != l)
      bad << QStringLiteral("%1 shows \"%2\", the pointer reaches %3")
                 .arg(where(l), text,
                      o && o->isWidgetType() ? where(static_cast<QWidget*>(o)) : QStringLiteral("nothing"));
  }
  return bad;
}

QStringList fieldsDescribedByTheirText(QWidget* window) {
  QStringList bad;
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e);
    const QString text = e->text().simplified();
    if (!a || text.isEmpty()) continue;
    if (a->text(QAccessible::Description).simplified() == text)
      bad << QStringLiteral("%1 described by its own text \"%2\"").arg(where(e), text);
  }
  return bad;
}

QString unitShownFor(const QWidget* box) {
  // The unit the window says shows away from it (kit::setShownUnit: a grid
  // under one note, a plot's tick under its axis's title), or the label it
  // names for it (kit::setUnitShownBy: a group's unit shown once).
  if (const QString away = box->property("kit_shownUnit").toString(); !away.isEmpty()) return unitSaid(away);
  if (const QString named = box->property("kit_unitLabel").toString(); !named.isEmpty())
    if (auto* u = box->parentWidget()->findChild<QLabel*>(named, Qt::FindDirectChildrenOnly))
      return unitSaid(u->text().section(QLatin1Char('('), -1).remove(QLatin1Char(')')));
  QString unit = unitBeside(box);
  if (unit.isEmpty()) unit = unitLeftInRow(box);
  // A heading names a column of values in a table's rows; over a lone value
  // beside its prompt, the words above are another line's.
  if (unit.isEmpty() && (!qobject_cast<const QLabel*>(box) || inATableRow(box))) unit = unitOverBox(box);
  return unit;
}

namespace {

// A label a value's declaration names (kit::Heard), as the screen shows it:
// "Label61#1" the second of the headings it draws apart by wide spaces.
// Empty where it is hidden.
QString declaredText(const QWidget* value, const QString& ref) {
  const QString name = ref.section(QLatin1Char('#'), 0, 0);
  const QLabel* l = value->parentWidget()->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
  if (!l) l = value->window()->findChild<QLabel*>(name);
  // A frame the value stands in, by its title.
  for (const QWidget* f = value->parentWidget(); !l && f && !f->isWindow(); f = f->parentWidget())
    if (auto* g = qobject_cast<const QGroupBox*>(f); g && g->objectName() == name)
      return g->isVisible() ? kit::captionAsRead(g->title()).simplified() : QString();
  if (!l || !l->isVisible()) return {};
  if (!ref.contains(QLatin1Char('#'))) return shownText(l);
  static const QRegularExpression apart(QStringLiteral("\\s{2,}"));
  const QStringList parts = l->text().trimmed().split(apart, Qt::SkipEmptyParts);
  const int n = ref.section(QLatin1Char('#'), 1).toInt();
  return n < parts.size() ? parts.at(n).simplified() : QString();
}

// A value the window declares heard by the words of its row, group and
// column labels before it, and after it by the unit its unit label shows
// (the end of that label's words: "(psi)" ending a caption, "GPa" ending
// "*** Units are GPa"), or by no unit where it names none. `before` is what
// is heard before the value, `after` what follows it.
QStringList declaredAmiss(const QWidget* w, const QString& shown, const QString& heard, const QString& before,
                          const QString& after) {
  QStringList bad;
  const QString at = where(w) + QStringLiteral(" shows \"") + shown + QStringLiteral("\", heard \"") + heard +
                     QLatin1Char('"');
  static const QRegularExpression unitEnd(QStringLiteral("\\s+\\([^()]*\\)\\s*$"));
  for (const QString& ref : w->property("kit_heardAs").toStringList()) {
    if (ref.isEmpty()) continue;
    QString words = declaredText(w, ref).trimmed();
    // A caption's colon after its unit too ("Local Stresses (MPa):").
    const auto chopMarks = [&words] {
      while (words.endsWith(QLatin1Char(':')) || words.endsWith(QLatin1Char('='))) words = words.chopped(1).trimmed();
    };
    chopMarks();
    words.remove(unitEnd);
    chopMarks();
    // A label showing the value itself names nothing more.
    if (words.simplified() == shown) continue;
    if (!words.trimmed().isEmpty() && !before.contains(words.trimmed()))
      bad << at + QStringLiteral(": not under \"%1\" (%2)").arg(words.trimmed(), ref);
  }
  const QString ref = w->property("kit_heardUnit").toString();
  const QString firstAfter = after.section(QLatin1Char(' '), 0, 0);
  if (ref.isEmpty()) {
    if (kit::looksLikeUnit(firstAfter)) bad << at + QStringLiteral(": a unit where none shows");
    return bad;
  }
  const QString unitText = declaredText(w, ref);
  // The unit a note's words end with: one it names after "in", spelt out
  // ("Dimensions in inches") or ending its sentence ("Dimensions in mm."),
  // else the longest unit ending it ("Units are psi x 10^6", "Dimns. in.").
  const auto unitEndingNote = [](const QString& note) -> QString {
    static const QRegularExpression saysIn(QStringLiteral("\\sin\\s+([A-Za-z]+)\\.?$"));
    static const QMap<QString, QString> spelt = {{QStringLiteral("inches"), QStringLiteral("in.")},
                                                 {QStringLiteral("millimetres"), QStringLiteral("mm")},
                                                 {QStringLiteral("millimeters"), QStringLiteral("mm")}};
    if (const auto m = saysIn.match(note); m.hasMatch()) {
      if (spelt.contains(m.captured(1).toLower())) return spelt.value(m.captured(1).toLower());
      if (kit::looksLikeUnit(m.captured(1))) return m.captured(1);
    }
    const QStringList words = note.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < words.size(); ++i)
      if (const QString tail = words.mid(i).join(QLatin1Char(' ')); kit::looksLikeUnit(tail)) return tail;
    return {};
  };
  // The whole label where it is a unit, else the words in brackets ending
  // it (the unit ending them, where one does), else the unit ending a note.
  QString unit;
  static const QRegularExpression bracketed(QStringLiteral("\\(([^()]+)\\)\\s*[:=]?$"));
  if (kit::looksLikeUnit(unitText)) unit = unitSaid(unitText);
  else if (const auto m = bracketed.match(unitText); m.hasMatch()) {
    unit = m.captured(1).simplified();
    // The unit first in the brackets, words after it: "(mm, inside dia.)".
    if (const QString first = unit.section(QLatin1Char(','), 0, 0).trimmed();
        unit.contains(QLatin1Char(',')) && kit::looksLikeUnit(first))
      unit = unitSaid(first);
    else if (const QString last = unitEndingNote(unit); !last.isEmpty())
      unit = last;
  } else {
    unit = unitEndingNote(unitText.simplified());
  }
  const bool heardIt = qobject_cast<const QLineEdit*>(w)
                           ? heard.endsWith(QLatin1Char(' ') + unit)
                           : after == unit || after.startsWith(unit + QLatin1Char(' '));
  if (!unit.isEmpty() && !heardIt) bad << at + QStringLiteral(": not in \"%1\" (%2)").arg(unit, ref);
  return bad;
}

}  // namespace

namespace {

// A label showing a value a run wrote: a number, not the design's stand-in
// (its name, or its number "21" in "Label21") nor a picture.
bool showsRunValue(const QLabel* l, const QString& shown) {
  return l->pixmap().isNull() && shown != l->objectName() && kit::showsNumber(shown) &&
         l->objectName() != QStringLiteral("Label") + shown;
}

}  // namespace

QStringList undeclaredValues(QWidget* window) {
  QStringList out;
  for (QLabel* l : window->findChildren<QLabel*>())
    if (l->isVisible() && showsRunValue(l, shownText(l)) && !l->property("kit_heardUnit").isValid())
      out << QStringLiteral("%1 shows \"%2\", heard \"%3\"").arg(where(l), shownText(l), kit::heardText(l).simplified());
  return out;
}

QStringList valuesHeardAmiss(QWidget* window) {
  QStringList bad;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    auto* l = qobject_cast<QLabel*>(w);
    auto* e = qobject_cast<QLineEdit*>(w);
    // A field takes a value whatever it shows now.
    const QString shown = l ? shownText(l) : e ? e->text().simplified() : QString();
    if (!e && (!l || !showsRunValue(l, shown))) continue;
    const QString heard = kit::heardText(w).simplified();
    const QString unit = unitShownFor(w);
    // A field's value is read from its text after its name; a label's name says it.
    QString said = heard;
    // Where the value is heard, as a whole word: "0." in "rx: 0.05Db 0." is the last.
    qsizetype v = heard.size();
    if (l) {
      const QRegularExpression whole(QStringLiteral("(^| )") + QRegularExpression::escape(shown) + QStringLiteral("(?= |$)"));
      const QRegularExpressionMatch m = whole.match(said);
      if (!m.hasMatch() || whole.match(said, m.capturedEnd()).hasMatch()) {
        bad << QStringLiteral("%1 shows \"%2\", heard \"%3\": the value not heard once").arg(where(w), shown, heard);
        continue;
      }
      v = m.capturedStart() + m.capturedLength(1);
      said.remove(m.capturedStart(), m.capturedLength());
    }
    // Declared where the window builds it: heard by the labels it names.
    if (w->property("kit_heardUnit").isValid()) {
      bad += declaredAmiss(w, shown, heard, heard.left(v), l ? heard.mid(v + shown.size()).simplified() : QString());
      if (!said.contains(QRegularExpression(QStringLiteral("[^\\W\\d_]"))))
        bad << QStringLiteral("%1 shows \"%2\", heard \"%3\": no prompt").arg(where(w), shown, heard);
      continue;
    }
    if (!said.contains(QRegularExpression(QStringLiteral("[^\\W\\d_]"))))
      bad << QStringLiteral("%1 shows \"%2\", heard \"%3\": no prompt").arg(where(w), shown, heard);
    else if (!unit.isEmpty() && !saysWhole(heard, unit) && !saysWhole(heard, unit + QLatin1Char('.')))
      bad << QStringLiteral("%1 shows \"%2\" %3, heard \"%4\"").arg(where(w), shown, unit, heard);
    else if (l && !unit.isEmpty()) {
      // The unit heard after the value is the one shown.
      const QString tail = heard.mid(heard.indexOf(shown) + shown.size()).simplified();
      if (kit::looksLikeUnit(tail.section(QLatin1Char(' '), 0, 0)) && !tail.startsWith(unit))
        bad << QStringLiteral("%1 shows \"%2\" %3, heard \"%4\"").arg(where(w), shown, unit, heard);
    }
  }
  return bad + controlNamesHeard(window);
}

QStringList unheardControls(QWidget* window) {
  return unheard(window) + misheard(window) + saidTwiceInWindow(window) + saidTwiceInFrames(window) +
         controlNamesHeard(window) + fieldsDescribedByTheirText(window);
}
QStringList overlappingCaptions(QWidget* window) { return overlapping(window); }

QStringList captionsRunningOut(QWidget* window) {
  QStringList out;
  for (const QLabel* l : window->findChildren<QLabel*>()) {
    if (!l->isVisible() || shownText(l).isEmpty() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText)
      continue;
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect text = l->fontMetrics().boundingRect(room, flags, l->text());
    // Where the label shows: its box, clipped by every frame it stands in.
    QRect shown(QPoint(0, 0), l->size());
    for (const QWidget* p = l; p && !p->isWindow(); p = p->parentWidget())
      shown &= QRect(l->mapFrom(p, QPoint(0, 0)), p->size());
    if (!shown.adjusted(-1, -1, 1, 1).contains(text))
      out << QStringLiteral("%1 \"%2\" runs out of its box or frame").arg(where(l), l->text());
  }
  return out;
}
QStringList faintColours(QWidget* window) { return faintLetters(window); }

int lettersSaid(const QWidget* w) {
  if (const int set = kit::lettersColour(w); set >= 0) return set;
  const QColor c = w->palette().color(QPalette::WindowText);
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}
QStringList clippedFieldTexts(QWidget* window) { return clippedFields(window); }
QStringList tabStopsOutOfSight(QWidget* window) { return outOfSight(window); }
QStringList showingUnseen(QWidget* window) { return unseen(window); }

QStringList focusUnseen(QWidget* window) {
  QStringList bad;
  if (!kit::marksFocus(window)) bad << window->objectName() + QStringLiteral(": the focus is not marked until a Tab");
  if (QWidget* f = window->focusWidget(); f && f != window && (!f->isVisible() || !f->isEnabled()))
    bad << where(f) + (f->isVisible() ? QStringLiteral(" has the focus disabled") : QStringLiteral(" has the focus hidden"));
  return bad;
}

namespace {
// A window that opens on its own to tell something is heard as an alert, and
// a screen reader says some of its text, not its title alone, as it opens.
QStringList unannounced(QWidget* window) {
  if (!kit::isMessageWindow(window)) return {};
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window);
  if (!a || a->role() != QAccessible::AlertMessage)
    return {window->objectName() + QStringLiteral(": a message window without the alert role")};
  const QString title = a->text(QAccessible::Name).simplified();
  if (kit::heardOnOpening(window).simplified() == title)
    return {window->objectName() + QStringLiteral(": heard by its title alone as it opens")};
  return {};
}
}  // namespace

namespace {
QStringList& toldToReader() {
  static QStringList told;
  return told;
}
QStringList& renamedToReader() {
  static QStringList renamed;
  return renamed;
}

void readerHears(QAccessibleEvent* e) {
  QAccessibleInterface* a = e->accessibleInterface();
  if (!a) return;
  if (e->type() == QAccessible::ObjectShow && a->role() == QAccessible::Notification)
    toldToReader() << a->text(QAccessible::Name);
  if (e->type() == QAccessible::NameChanged && a->object()) renamedToReader() << a->object()->objectName();
}

// Each object under `a` with the "visible" the reader holds for it: what it
// read first, else what it reads now.
template <class Visit>
void walkHeld(QAccessibleInterface* a, const QHash<unsigned, bool>& held, Visit&& visit) {
  for (int i = 0; i < a->childCount(); ++i) {
    QAccessibleInterface* c = a->child(i);
    if (!c || !c->isValid()) continue;
    const unsigned id = QAccessible::uniqueId(c);
    visit(c, held.contains(id) ? held.value(id) : !c->state().invisible);
  }
}

void meet(QAccessibleInterface* a, QHash<unsigned, bool>& held) {
  walkHeld(a, held, [&held](QAccessibleInterface* c, bool visible) {
    held.insert(QAccessible::uniqueId(c), visible);
    meet(c, held);
  });
}

int shownInside(QAccessibleInterface* a) {
  int n = 0;
  for (int i = 0; i < a->childCount(); ++i)
    if (QAccessibleInterface* c = a->child(i); c && !c->state().invisible) n += 1 + shownInside(c);
  return n;
}

void review(QAccessibleInterface* a, const QHash<unsigned, bool>& held, QStringList& unreached) {
  walkHeld(a, held, [&](QAccessibleInterface* c, bool visible) {
    if (visible) return review(c, held, unreached);
    if (c->state().invisible || !c->object() || !c->object()->isWidgetType()) return;
    const int inside = shownInside(c);
    unreached << where(static_cast<QWidget*>(c->object())) + QStringLiteral(" shows, held hidden") +
                     (inside ? QStringLiteral(" (and the %1 shown inside)").arg(inside) : QString());
  });
}
}  // namespace

ScreenReader::ScreenReader(QWidget* window) : window_(window), bus_(std::make_unique<BusListener>()) {
  toldToReader().clear();
  renamedToReader().clear();
  kit::listenAsScreenReader(readerHears);
  if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window)) meet(a, visible_);
  bus_->take();
}

void ScreenReader::readAll() {
  // A real reader listening on a display (scripts/listen_orca.sh) reads for
  // itself; read here too, the program would keep it waiting for answers.
  if (qEnvironmentVariableIntValue("KARVELL_LISTEN_SECONDS") > 0) return;
  for (kit::Form* f : kit::Forms::loaded())
    if (f->isVisible()) bus_->review(f);
  if (window_) bus_->review(window_->window());
}

ScreenReader::~ScreenReader() { kit::listenAsScreenReader(nullptr); }

QStringList ScreenReader::unreached() const {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QStringList found;
  if (QAccessibleInterface* a = window_ ? QAccessible::queryAccessibleInterface(window_) : nullptr)
    review(a, visible_, found);
  return found;
}

std::vector<BusListener::Signal> ScreenReader::sent() {
  std::vector<BusListener::Signal> all = std::exchange(sent_, {});
  for (BusListener::Signal& s : bus_->take()) all.push_back(std::move(s));
  return all;
}

QStringList ScreenReader::told() {
  std::vector<BusListener::Signal> now = bus_->take();
  expectFewEvents(now);
  sent_.insert(sent_.end(), now.begin(), now.end());
  return std::exchange(toldToReader(), {});
}

QStringList ScreenReader::renamed() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  return std::exchange(renamedToReader(), {});
}

void expectToldAtEachRun(ScreenReader& reader, const std::function<void()>& execute, const QStringList& said) {
  const std::string expected = said.join(QLatin1Char(' ')).toStdString();
  for (const char* run : {"Execute", "Execute again"}) {
    SCOPED_TRACE(run);
    // The reader has read the windows line by line: it holds every name.
    reader.readAll();
    reader.sent();
    execute();
    const QStringList told = reader.told();
    EXPECT_EQ(told.size(), said.isEmpty() ? 0 : 1) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(told.join(QLatin1Char('|')).toStdString(), expected);
    expectFewEvents(reader.sent(), said.join(QLatin1Char(' ')));
  }
}

void expectFewEvents(const std::vector<BusListener::Signal>& sent, const QString& said) {
  const std::vector<BusListener::Signal> busiest = BusListener::busiestAction(sent);
  const int n = BusListener::signalsOf(busiest);
  if (const QString report = qEnvironmentVariable("KARVELL_EVENTS_REPORT"); !report.isEmpty() && n > 0) {
    QFile f(report);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (info && f.open(QIODevice::Append | QIODevice::Text))
      f.write(QByteArray(info->test_suite_name()) + '.' + info->name() + '\t' + QByteArray::number(n) + '\n');
  }
  EXPECT_LE(n, kEventsPerExecute) << "events of one key or click:\n" << BusListener::summary(busiest).toStdString();
  if (said.isEmpty()) return;
  QStringList told;
  for (const BusListener::Signal& s : sent)
    if (!s.told.isEmpty()) told << s.told;
  EXPECT_EQ(told.join(QLatin1Char('|')).toStdString(), said.toStdString());
}

void expectHeardAndLegible() {
  QApplication::processEvents();
  // A screen reader listening on a display (scripts/listen_orca.sh) has the
  // windows on view this long, and is told (KARVELL_LISTEN_READY names a file
  // made then) that they are. The file lists the bus path and name of every
  // hidden control of the windows that has an action or takes an edit: no
  // reader reaches it as a child, and scripts/atspi-text-check.sh asks it
  // by its path.
  if (const int seconds = qEnvironmentVariableIntValue("KARVELL_LISTEN_SECONDS"); seconds > 0) {
    if (const QString ready = qEnvironmentVariable("KARVELL_LISTEN_READY"); !ready.isEmpty()) {
      QFile f(ready + QStringLiteral(".part"));
      if (f.open(QIODevice::WriteOnly)) {
        QTextStream out(&f);
        for (QWidget* w : QApplication::allWidgets()) {
          if (w->isWindow() || w->isVisible() || !qobject_cast<kit::Form*>(w->window())) continue;
          QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
          if (!a || !((a->actionInterface() && !a->actionInterface()->actionNames().isEmpty()) ||
                      a->editableTextInterface()))
            continue;
          out << "/org/a11y/atspi/accessible/" << QAccessible::uniqueId(a) << ' ' << w->objectName() << '\n';
        }
      }
      f.close();
      QFile::rename(f.fileName(), ready);
    }
    const QDeadlineTimer until(seconds * 1000);
    while (!until.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  for (kit::Form* f : kit::Forms::loaded()) {
    if (!f->isVisible()) continue;
    SCOPED_TRACE(f->objectName().toStdString());
    QStringList found = unheardControls(f) + unreadableCaptions(f) + overlapping(f) + clippedFields(f) +
                        outOfSight(f) + unseen(f) + unreachedByPointer(f);
    found += unannounced(f) + focusUnseen(f) + faintLetters(f);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
  }
}


namespace {
struct BusEvent {
  int type;
  QPointer<QObject> object;
  QString where;
  int raised;
  QString told;
  int action;
};
// Counts what a user does: each key and click a new action.
class ActionCount : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress) {
      // What the last one changed is its own, though the event loop has not
      // run since.
      kit::tellWhatChanged();
      ++count;
    }
    return false;
  }
  int count = 0;
};
ActionCount& actions() {
  static ActionCount* a = [] {
    auto* c = new ActionCount;
    c->setParent(qApp);
    qApp->installEventFilter(c);
    return c;
  }();
  return *a;
}
std::vector<BusEvent>& busEvents() {
  static std::vector<BusEvent> sent;
  return sent;
}
QString busWhere(QObject* o) {
  if (!o) return QStringLiteral("?");
  if (o->isWidgetType()) return where(static_cast<QWidget*>(o));
  const QString parent = o->parent() && o->parent()->isWidgetType() ? where(static_cast<QWidget*>(o->parent())) : QString();
  return parent + QLatin1Char('/') + (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
}
// The signals Qt's bus bridge raises for an event (its notify).
int busSignals(QAccessibleEvent* e, QAccessibleInterface* a) {
  switch (e->type()) {
    case QAccessible::ObjectCreated:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::ObjectDestroyed:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::TextSelectionChanged:
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove: return 1;
    case QAccessible::ObjectReorder: return a->childCount();
    case QAccessible::Focus: return 3;
    case QAccessible::TextCaretMoved: return a->textInterface() ? 1 : 0;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated: {
      if (!a->textInterface()) return 0;
      if (e->type() != QAccessible::TextUpdated) return 1;
      auto* u = static_cast<QAccessibleTextUpdateEvent*>(e);
      return int(!u->textInserted().isEmpty()) + int(!u->textRemoved().isEmpty());
    }
    case QAccessible::ValueChanged:
      return a->valueInterface() ? 1 : a->role() == QAccessible::ComboBox ? 2 : 0;
    case QAccessible::StateChanged: {
      const QAccessible::State s = static_cast<QAccessibleStateChangeEvent*>(e)->changedStates();
      if (s.checked || s.focused) return 1;
      if (s.active) return a->role() == QAccessible::Window ? 2 : 0;
      if (s.disabled) return 2;
      return 0;
    }
    default: return 0;
  }
}
void busHears(QAccessibleEvent* e) {
  QAccessibleInterface* a = e->accessibleInterface();
  if (!a) return;
  QObject* o = a->object();
  const bool tells = e->type() == QAccessible::ObjectShow && a->role() == QAccessible::Notification;
  busEvents().push_back({int(e->type()), o, busWhere(o), busSignals(e, a), tells ? a->text(QAccessible::Name) : QString(),
                         actions().count});
}
using ReadName = std::function<void(QAccessibleInterface*, const QString&)>;
void readNames(QAccessibleInterface* a, const ReadName& read = {}) {
  if (!a || !a->isValid()) return;
  const QString name = a->text(QAccessible::Name);
  if (read) read(a, name);
  for (int i = 0; i < a->childCount(); ++i) readNames(a->child(i), read);
}
QPlatformAccessibility* platformAccessibility() {
  QPlatformIntegration* pi = QGuiApplicationPrivate::platformIntegration();
  return pi ? pi->accessibility() : nullptr;
}
bool& activeBefore() {
  static bool b = false;
  return b;
}
}  // namespace

BusListener::BusListener() {
  busEvents().clear();
  QPlatformAccessibility* pa = platformAccessibility();
  EXPECT_NE(pa, nullptr) << "no platform accessibility to make active";
  activeBefore() = pa && pa->isActive();
  actions();
  kit::tellWhatAppears();
  kit::listenOnBus(busHears);
  if (pa) pa->setActive(true);
}

BusListener::~BusListener() {
  kit::listenOnBus(nullptr);
  if (QPlatformAccessibility* pa = platformAccessibility()) pa->setActive(activeBefore());
  busEvents().clear();
}

void BusListener::review(QWidget* window) {
  readNames(QAccessible::queryAccessibleInterface(window), [this](QAccessibleInterface* a, const QString& name) {
    if (a->object()) read_.insert(QAccessible::uniqueId(a), {a->object(), name});
  });
}

QStringList BusListener::heldUntold(const std::vector<Signal>& sent) {
  QSet<const QObject*> shown, renamed;
  for (const Signal& s : sent) {
    if (s.type == QAccessible::ObjectShow && s.source) shown.insert(s.source);
    if (s.type == QAccessible::NameChanged && s.source) renamed.insert(s.source);
  }
  const auto toldShown = [&shown](const QWidget* w) {
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
      if (shown.contains(p)) return true;
    return false;
  };
  QStringList lost;
  for (auto it = read_.begin(); it != read_.end();) {
    QObject* o = it.value().object;
    if (!o || !o->isWidgetType()) {
      it = read_.erase(it);
      continue;
    }
    auto* w = static_cast<QWidget*>(o);
    const bool onView = w->isVisible() && !w->isWindow();
    QAccessibleInterface* a = QAccessible::accessibleInterface(it.key());
    if (!a) {
      if (onView && !toldShown(w)) lost << where(w) + QStringLiteral(" made anew");
      it = read_.erase(it);
      continue;
    }
    if (onView && !a->state().invisible) {
      const QString now = a->text(QAccessible::Name);
      if (now != it.value().name && !renamed.contains(o) && !toldShown(w))
        lost << QStringLiteral("%1 reads \"%2\", held \"%3\"").arg(where(w), now, it.value().name);
      it.value().name = now;
    }
    ++it;
  }
  lost.sort();
  return lost;
}

std::vector<BusListener::Signal> BusListener::take() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  // On a real display (a listening script's Xvfb) a window opened by the
  // click is drawn once the X server exposes it, a moment later.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    const QDeadlineTimer drawn(500);
    while (!drawn.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  std::vector<BusEvent> sent = std::exchange(busEvents(), {});
  std::vector<Signal> out;
  for (const BusEvent& b : sent) {
    out.push_back({b.type, b.where, b.raised, b.told, b.action, b.object});
    if (b.object)
      if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b.object); a && a->isValid())
        a->text(QAccessible::Name);
  }
  busEvents().clear();
  return out;
}

int BusListener::signalsOf(const std::vector<Signal>& sent) {
  int n = 0;
  for (const Signal& s : sent) n += s.raised;
  return n;
}

std::vector<BusListener::Signal> BusListener::busiestAction(const std::vector<Signal>& sent) {
  QHash<int, int> raised;
  for (const Signal& s : sent) raised[s.action] += s.raised;
  int busiest = -1;
  for (auto it = raised.cbegin(); it != raised.cend(); ++it)
    if (busiest < 0 || it.value() > raised.value(busiest)) busiest = it.key();
  std::vector<Signal> out;
  for (const Signal& s : sent)
    if (s.action == busiest) out.push_back(s);
  return out;
}

QString BusListener::summary(const std::vector<Signal>& sent) {
  static const QMetaEnum kinds = QMetaEnum::fromType<QAccessible::Event>();
  QHash<QString, int> count;
  QStringList order;
  for (const Signal& s : sent) {
    if (!s.raised) continue;
    const QString key = QString::fromLatin1(kinds.valueToKey(s.type)) + QLatin1Char(' ') + s.object;
    if (!count.contains(key)) order << key;
    count[key] += s.raised;
  }
  std::stable_sort(order.begin(), order.end(), [&count](const QString& a, const QString& b) { return count[a] > count[b]; });
  QStringList lines;
  for (const QString& k : order) lines << k + QStringLiteral(" x%1").arg(count[k]);
  return lines.join(QLatin1Char('\n'));
}

ScopedAppFont::ScopedAppFont(const QString& family) : before_(QApplication::font()) {
  QApplication::setFont(QFont(family, before_.pointSize()));
}
ScopedAppFont::~ScopedAppFont() { QApplication::setFont(before_); }

QString tempDir() {
  static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
  dirs.push_back(std::make_unique<QTemporaryDir>());
  return dirs.back()->path();
}

QString saveRecordFile(const datafiles::Record& record, const char* name) {
  const QString path = tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
  const auto r = datafiles::saveRecord(record, path);
  EXPECT_TRUE(r.ok) << r.error.toStdString();
  return path;
}

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

QByteArray layoutKinds(const datafiles::RecordLayout& layout) {
  QByteArray out;
  for (datafiles::ValueKind k : layout.kinds) {
    switch (k) {
      case datafiles::ValueKind::Text: out += "T\n"; break;
      case datafiles::ValueKind::NumberText: out += "Q\n"; break;
      case datafiles::ValueKind::TextOrSpare: out += "S\n"; break;
      case datafiles::ValueKind::Truth: out += "B\n"; break;
      case datafiles::ValueKind::CheckState: out += "C\n"; break;
      case datafiles::ValueKind::Number: out += "N\n"; break;
    }
  }
  return out + "read " + QByteArray::number(layout.readCount) + "\n";
}

::testing::AssertionResult matchesTestData(const QString& name, const QByteArray& bytes) {
  QFile f(QStringLiteral(KARVELL_TEST_DATA "/") + name);
  if (qEnvironmentVariableIsSet("KARVELL_WRITE_TEST_DATA")) {
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
      return ::testing::AssertionFailure() << "cannot write " << f.fileName().toStdString();
    f.close();
  }
  if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "cannot read " << f.fileName().toStdString();
  if (f.readAll() != bytes)
    return ::testing::AssertionFailure() << f.fileName().toStdString()
                                         << " is not what the writer writes now (KARVELL_WRITE_TEST_DATA=1 rewrites it)";
  return ::testing::AssertionSuccess();
}

}  // namespace testkit
