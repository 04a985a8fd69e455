// Window factories of this area, registered by name so that lower areas
// (the main menu, the file manager) can load them without depending on them.
#include "app/formmain.h"
#include "app/messagebox_form.h"
#include "app/setupfile.h"
#include "app/v4starter.h"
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
}
