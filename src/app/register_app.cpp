// Window factories of this area, registered by name so that lower areas
// (the main menu, the file manager) can load them without depending on them.
#include "app/calculator.h"
#include "app/formmain.h"
#include "app/mainhelp.h"
#include "app/messagebox_form.h"
#include "app/modulemanifest.h"
#include "app/printcontrol.h"
#include "app/printdata.h"
#include "app/printheader.h"
#include "app/reportpage.h"
#include "app/setupfile.h"
#include "app/v4starter.h"
#include "app/valuedisplay.h"
#include "kit/ui/forms.h"

namespace {
template <class T>
void registerForm() {
  kit::Forms::registerFactory(QString::fromLatin1(T::kName), [] { return new T; });
}
}  // namespace

void registerAppWindows() {
  registerForm<v4starter>();
  registerForm<formmain>();
  registerForm<messagebox>();
  registerForm<setupfile>();
  registerForm<printheader>();
  registerForm<printcontrol>();
  registerForm<Printdata>();
  registerForm<Calculator>();
  registerForm<check>();
  registerForm<Check1>();
  registerForm<mainhelp>();
  app::installPdfChooser();
  // The rotating-equipment row opens the menu's own sub-menu of the pump,
  // turbine and compressor modules.
  app::ModuleSpec rotating;
  rotating.name = "rotating";
  rotating.menuRows = {{.column = app::ModuleRow::Column::Left,
                        .position = 8,
                        .button = "Command17",
                        .titleLabel = "Label15",
                        .titleText = "Rotating Equipment Nozzle Loads",
                        .asksQuit = false}};
  app::registerModule(std::move(rotating));
}
