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
  registerFlangeModule();
  registerEn1591Module();
  registerQuickcalcModule();
  registerModulesWindows();
}
