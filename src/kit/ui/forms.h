#pragma once
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;

namespace kit {

class Form;

// The run a window shows, as handed to a window opened from it (print,
// warnings, graphs, a matching blind, value displays, plots): the window
// that showed it, as loaded then. Once that window has been unloaded
// (closed, or kept for loading again and perhaps loaded again for another
// run), the run is gone and window() is null: a window opened from it never
// takes a window found by name for it.
class Run {
 public:
  Run() = default;
  // The window showing the run: null once the run is gone.
  Form* window() const;
  template <class T>
  T* window() const {
    return qobject_cast<T*>(window());
  }
  bool live() const { return window() != nullptr; }
  // The same loading of the same window (both gone compare as runs of it).
  bool operator==(const Run& o) const { return form_ == o.form_ && loading_ == o.loading_; }

 private:
  friend class Form;
  friend class Forms;
  QPointer<Form> form_;
  quint64 loading_ = 0;
};

// Base of every defined window. One instance per window name for the run:
// created on first use (load), destroyed by unload so that the next load
// starts again from the design values. The hooks mirror the window events the
// modules are written against.
class Form : public QWidget {
  Q_OBJECT
 public:
  enum class CloseReason { User, Code, App };

  explicit Form(const QString& name, QWidget* parent = nullptr);

  // Form_Load: runs once, right after construction, when the window is loaded.
  virtual void formLoad() {}
  // Form_Activate: each time the window becomes the active window.
  virtual void formActivate() {}
  // Form_QueryUnload: return false to keep the window.
  virtual bool queryUnload(CloseReason) { return true; }
  // Form_Unload: the window is about to be destroyed (or kept, below).
  virtual void formUnload() {}

  // Position and size in twips (client area; positions of the window frame).
  double leftTwips() const;
  double topTwips() const;
  double widthTwips() const;
  double heightTwips() const;
  void setLeftTwips(double t);
  void setTopTwips(double t);
  void setWidthTwips(double t);
  void setHeightTwips(double t);
  // Centre on a point given in twips (the main menu's recorded centre).
  void centreOnTwips(double x, double y);

  // Makes the window answer the dialog keys: Enter presses the push button
  // that has the focus, else `ok` (not from a directory list, which moves
  // into the directory on Enter); Escape presses `cancel`, or closes the
  // window when it has none or it is hidden.
  void setDialogButtons(QPushButton* ok, QPushButton* cancel = nullptr);

  // Escape closes a window as it does a dialog wherever closing loses nothing
  // the user typed: help, notes, results, pickers, the calculator, value
  // displays; a window holding a field the user types into stays. A window
  // says otherwise here (the main menu stays; a tool window whose fields only
  // look a value up closes).
  void setEscapeCloses(bool closes) { escapeCloses_ = closes ? 1 : 0; }
  bool escapeCloses() const;

  ~Form() override;

  // The run this window shows now (null when it is not loaded), to hand to
  // the windows opened from it.
  Run runShown();
  // This window shows, prints or reads `from` and nothing else: it is
  // unloaded as the window showing that run is unloaded (closed, or kept for
  // loading again). A window loaded again starts opened from nothing.
  void openedFrom(const Run& from);
  // The run it was opened from: gone (window() null) once that closed.
  const Run& openedFromRun() const { return from_; }

 protected:
  // Made once and kept: a window whose controls are costly to make and that
  // is loaded again and again (a results window at each Execute) calls this
  // last in its constructor. Unloaded, it is hidden and kept out of the
  // registry (find and loaded never see it: to every other window it is
  // unloaded); loaded again, its controls are put back as the constructor
  // made them (kit/ui/designstate.h), clearRunState runs and Form_Load runs,
  // so it starts from the design values as a new one would. Where that
  // cannot be done (a control of the design destroyed), it is made anew.
  void keepForLoadingAgain();
  // The window's own state beyond its controls, put back as the constructor
  // left it as a kept window is loaded again.
  virtual void clearRunState() {}

  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Puts a kept window back as made; false where it cannot be.
  bool madeAgain();

  bool dialogKeys_ = false;
  signed char escapeCloses_ = -1;  // -1: by the rule above
  QPointer<QPushButton> ok_, cancel_;
  struct Design;
  std::unique_ptr<Design> design_;
  // Which loading of the window this is: 0 while not loaded.
  quint64 loading_ = 0;
  Run from_;
  friend class Forms;
  friend class Run;
};

// The window registry.
class Forms {
 public:
  using Factory = std::function<Form*()>;
  using FactoryMap = QHash<QString, Factory>;

  static void registerFactory(const QString& name, Factory f);
  static bool hasFactory(const QString& name);
  // Every factory as registered now, and putting such a set back whole (the
  // test harness puts the program's own set back after each test).
  static FactoryMap factoryMap();
  static void setFactoryMap(FactoryMap m);

  // Loads the window by name through its factory (nullptr when none is known).
  static Form* load(const QString& name);
  // The same, making the window with `fallback` when no factory is registered
  // for the name (a stand-in for a window not built yet); hasFactory stays false.
  static Form* load(const QString& name, const Factory& fallback);
  template <class T>
  static T* load() {
    if (auto* f = find(QString::fromLatin1(T::kName))) return static_cast<T*>(f);
    if (Form* kept = loadKept(QString::fromLatin1(T::kName))) return static_cast<T*>(kept);
    T* t = new T;
    adopt(t);
    return t;
  }

  static Form* find(const QString& name);
  template <class T>
  static T* find() { return static_cast<T*>(find(QString::fromLatin1(T::kName))); }
  static bool isLoaded(const QString& name) { return find(name) != nullptr; }

  // Unload from code: Form_Unload runs, the window is hidden and destroyed
  // (or kept, Form::keepForLoadingAgain).
  static void unload(const QString& name);
  static void unload(Form* f);
  // Every window unloaded and destroyed, those kept too.
  static void unloadAll();
  static QList<Form*> loaded();
  // The window of that name of `run`: the one showing it, or one loaded and
  // opened from it (Form::openedFrom); null while the run is gone or it has
  // none.
  static Form* ofRun(const Run& run, const QString& name);
  template <class T>
  static T* ofRun(const Run& run) {
    return static_cast<T*>(ofRun(run, QString::fromLatin1(T::kName)));
  }

 private:
  static void adopt(Form* f);
  // The kept window of that name, put back as made and loaded; null where
  // none is kept or it cannot be put back (it is destroyed then).
  static Form* loadKept(const QString& name);
  friend class Form;
};

template <class T>
T* form() { return Forms::load<T>(); }

}  // namespace kit
