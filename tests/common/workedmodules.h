#pragma once
// Every module whose menu row opens a window that shows results, with a
// worked case: what a user types and chooses, how Execute runs to its
// verdict, its Print button and the windows and captions that show the
// verdict. The tests that walk every module's results and their print use
// it (tests/app/choices_close_results_test.cpp, print_run_closed_test.cpp).
#include <QString>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace app {
struct ModuleRow;
}
namespace kit {
class Form;
}

namespace testkit::worked {

using Typed = std::vector<std::pair<const char*, const char*>>;

// What a user does in the module's window, by control names.
class User {
 public:
  explicit User(kit::Form* w) : w_(w) {}
  kit::Form* window() const { return w_; }
  void type(const char* field, const char* text) const;
  void typeAll(const Typed& t) const {
    for (const auto& [f, v] : t) type(f, v);
  }
  void click(const char* control) const;
  // A button of another window the run opens (a Continue or OK step).
  static void clickIn(const char* window, const char* control);

 private:
  kit::Form* w_;
};

struct Module {
  const char* window;  // the input window, opened through its menu row
  const char* source;  // the menu row's basis tag, where several rows open the window
  const char* units;
  std::function<void(const User&)> enter;    // the worked case's options and entries
  std::function<void(const User&)> execute;  // Execute and the steps to its verdict
  const char* print;                     // Print: "<button>" of the window, or "<window>/<button>"
  std::vector<const char*> results;      // windows whose showing is a verdict
  std::vector<const char*> shown;        // the window's result frames and labels
};

inline void PrintTo(const Module& m, std::ostream* os) { *os << m.window << (m.source ? m.source : ""); }

// Execute alone.
std::function<void(const User&)> press(const char* button);

const std::vector<Module>& modules();

// The menu row that opens the module's window.
const app::ModuleRow* menuRow(const Module& m);

}  // namespace testkit::worked
