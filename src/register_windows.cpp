#include "register_windows.h"

void registerAppWindows();
void registerDatafilesWindows();
void registerPipeDataModule();
void registerStandardTablesModules();
void registerFlangeModule();
void registerEn1591Module();
void registerQuickcalcModule();
void registerModulesWindows();

void registerAllWindows() {
  registerAppWindows();
  registerDatafilesWindows();
  registerPipeDataModule();
  registerStandardTablesModules();
  // The quick calculations first: their alternative flange moments window
  // takes the place of the flange module's stand-in.
  registerQuickcalcModule();
  registerFlangeModule();
  registerEn1591Module();
  registerModulesWindows();
}
