#pragma once
// The one way a window builds its controls: a table of rows, each row one
// control as the window's design gives it (defined name, kind, caption,
// position and size in twips) and the few looks where it differs from its
// parent (font, colours, alignment, its prompt, ...).
//
//   const kit::Row rows[] = {
//       {"Frameunits", kit::Kind::Frame, "Units", 240, 1440, 2655, 1095, {}, &Frameunits},
//   };
//   kit::build(this, rows);
//   const kit::Row units[] = {
//       {"Optsi", kit::Kind::Option, "Metric (SI)", 240, 300, 2200, 300, {.checked = true}, &Optsi},
//       {"", kit::Kind::Label, "Dia.", 120, 300, 450, 315, {.prompts = "Txtuserdia"}},
//       {"Txtuserdia", kit::Kind::Field, "", 600, 300, 1200, 315, {.back = 0x80FFFF}, &Txtuserdia},
//   };
//   kit::build(Frameunits, units);
//
// The rows of one table are made in their order (the tab order and, where
// controls overlap, the stacking order); a row sits in the table's parent or
// in the container its look names (.in = "Frame1"). A row with a slot (&member) hands the
// control back typed; the member's type must be what the kind makes.
#include <QByteArray>
#include <QColor>
#include <QFrame>
#include <QHash>
#include <QString>
#include <QWidget>
#include <Qt>
#include <initializer_list>
#include <span>
#include <vector>

#include "kit/inputranges.h"
#include "kit/ui/accessible.h"
#include "kit/ui/twipsgeometry.h"

namespace kit {

enum class Kind : unsigned char {
  Label,    // QLabel showing the caption (a value label starts with "")
  Field,    // QLineEdit held to one line (kit/ui/onelinefield.h); the caption is its design text
  Button,   // QPushButton
  Frame,    // QGroupBox titled with the caption
  Box,      // QFrame: a plain container, a drawn box or a line (see Look::shape)
  Option,   // kit::OptionButton
  Check,    // kit::CheckBox
  List,     // kit::ListBox (a single-choice QListWidget with its Click)
  Picture,  // kit::PictureBox
  DriveList,
  DirList,
  FileList,
  Own,      // made by the window itself and handed to kit::adopt
};

// Bold, italic: as the parent's font, or set on or off.
enum class Face : signed char { Inherit = -1, Plain = 0, Bold = 1 };

// A colour as the window designs give it: 0x00BBGGRR (red in the low byte).
// kNoColour leaves the control's palette alone.
constexpr int kNoColour = -1;
QColor colourOf(int bgr);

struct Look {
  // The container the control sits in: a Frame or Box row made earlier in the
  // same table (or already under the table's parent). nullptr: the parent
  // the table is built under. Left and top are in that container.
  const char* in = nullptr;
  // This row is the prompt of the control named here (in the same table, or
  // already under the parent): the prompt becomes the control's buddy and its
  // text, trimmed, the control's accessible name unless it has one.
  const char* prompts = nullptr;
  const char* accessible = nullptr;  // accessible name (what a person sees)
  const char* tip = nullptr;         // tool tip
  const char* family = nullptr;      // font family; nullptr keeps the parent's
  double pointSize = 0;              // 0 keeps the parent's
  Face bold = Face::Inherit;
  Qt::Alignment align = {};          // {} keeps the kind's own
  bool wrap = false;                 // word wrap of a label or a check box's caption
  int fore = kNoColour;              // text colour 0x00BBGGRR
  int back = kNoColour;              // background colour 0x00BBGGRR, filled
  bool opaque = false;               // fills its background (back, else its palette's)
  QFrame::Shape shape = QFrame::NoFrame;  // a label's or box's frame
  QFrame::Shadow shadow = QFrame::Plain;
  const char* sheet = nullptr;       // a style sheet, where the window styles by sheets
  bool checked = false;              // an option or check box starts chosen
  bool hidden = false;
  bool disabled = false;
  // The label takes the width of its text at left/top (width and height of the
  // row are ignored); caption writers size it again when they change its text.
  bool toText = false;
  bool laidOut = false;              // a layout places it: no twips geometry
  // A numeric field's kind and units in the one range table
  // (kit/inputranges.h): Execute refuses a value outside its band.
  FieldRange range = {};
  // What the value or field is heard as: the labels of its row, group,
  // column and unit (kit/ui/accessible.h).
  Heard heard = {};
};

// A look with what its value is heard as ("kPlain, heard as ...").
constexpr Look heardAs(Look look, const Heard& heard) {
  look.heard = heard;
  return look;
}

// Where the builder hands a control back: a window's typed member.
class Slot {
 public:
  constexpr Slot() = default;
  template <class T>
  constexpr Slot(T** member) : target_(member), put_(&put<T>) {}  // NOLINT: implicit on purpose
  bool empty() const { return !put_; }
  void fill(QWidget* w, const char* name) const;

 private:
  template <class T>
  static bool put(void* target, QWidget* w);
  void* target_ = nullptr;
  bool (*put_)(void*, QWidget*) = nullptr;
};

struct Row {
  const char* name;     // the defined name ("" for a caption no code reaches)
  Kind kind;
  const char* caption;  // Latin-1 or UTF-8 text; "" for none
  double left, top, width, height;  // twips, in the parent
  Look look = {};
  Slot slot = {};
};

// Makes one control under parent from its row and returns it.
QWidget* build(QWidget* parent, const Row& row);
template <class T>
T* build(QWidget* parent, const Row& row);

// Makes every row of a table under parent, in order, then ties prompts to
// their controls. Returns the controls in the rows' order.
QWidgetList build(QWidget* parent, std::span<const Row> rows);
inline QWidgetList build(QWidget* parent, std::initializer_list<Row> rows) {
  return build(parent, std::span<const Row>(rows.begin(), rows.size()));
}

// A row table made at run time, where names, captions or accessible names are
// computed in a loop: it keeps their texts until it is built.
class RowList {
 public:
  RowList& add(const QString& name, Kind kind, const QString& caption, double left, double top, double width,
               double height, Look look = {}, const QString& accessible = {}, Slot slot = {});
  QWidgetList build(QWidget* parent) const;

 private:
  struct Entry {
    QByteArray name, caption, accessible;
    Row row;
  };
  std::vector<Entry> entries_;
};

// Names, places and styles a control the window made itself (kind Own, or any
// control of a class the kinds do not make); returns it.
template <class W>
W* adopt(W* w, const Row& row);

// The controls of a window by their defined names, for windows whose
// procedures work through lists of names: filled from what the builder
// made; a name it does not hold fails loudly.
class NamedControls {
 public:
  void add(const QWidgetList& made);
  void add(QWidget* w);
  QWidget* find(const QString& name) const { return map_.value(name); }
  template <class T = QWidget>
  T* get(const QString& name) const;
  template <class T = QWidget>
  T* get(const char* name) const {
    return get<T>(QString::fromLatin1(name));
  }

 private:
  QHash<QString, QWidget*> map_;
};

// ---- implementation ----

namespace detail {
void apply(QWidget* w, const Row& row);
void reportWrongClass(const char* name, const char* wanted);
void reportMissing(const QString& name, const char* wanted);
}  // namespace detail

template <class T>
T* NamedControls::get(const QString& name) const {
  T* t = qobject_cast<T*>(map_.value(name));
  if (!t) detail::reportMissing(name, T::staticMetaObject.className());
  return t;
}

template <class T>
bool Slot::put(void* target, QWidget* w) {
  T* t = qobject_cast<T*>(w);
  *static_cast<T**>(target) = t;
  return t != nullptr;
}

template <class T>
T* build(QWidget* parent, const Row& row) {
  T* t = qobject_cast<T*>(build(parent, row));
  if (!t) detail::reportWrongClass(row.name, T::staticMetaObject.className());
  return t;
}

template <class W>
W* adopt(W* w, const Row& row) {
  detail::apply(w, row);
  row.slot.fill(w, row.name);
  return w;
}

}  // namespace kit
