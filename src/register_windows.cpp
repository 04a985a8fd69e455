#include "register_windows.h"

void registerAppWindows();
void registerPipeDataWindows();
void registerStandardTablesWindows();
void registerDatafilesWindows();
void registerFlangeInputWindows();
void registerFlangeResultsWindows();
void registerFlangeReportsWindows();
void registerEn1591Windows();
void registerQuickcalcWindows();
void registerModulesWindows();

void registerAllWindows() {
  registerAppWindows();
  registerPipeDataWindows();
  registerStandardTablesWindows();
  registerDatafilesWindows();
  registerFlangeInputWindows();
  registerFlangeResultsWindows();
  registerFlangeReportsWindows();
  registerEn1591Windows();
  registerQuickcalcWindows();
  registerModulesWindows();
}
