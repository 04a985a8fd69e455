// Every module of src/modules registers its manifest here: one line a module.
void registerClampModule();
// Declared by hand rather than through headers, so the compiler cannot compare them with the
// definitions here: a renamed function shows only at link time, as an unresolved symbol.
void registerLoopsModule();
void registerSpansModule();
void registerPsvModule();
void registerAcousticModule();
void registerExternalModule();
void registerSupportsModule();
void registerTrunnionModule();
void registerShoeheatWindModule();
void registerJacketedModule();
void registerBranchModule();
void registerComponentsModule();
void registerReducerModule();
void registerWallthkModule();
void registerApi610Module();
void registerTurbinesModule();
void registerEn5199Module();

// A module needs its declaration above and a call here; with the declaration alone the program
// still builds, but this function skips the module. Calls run top to bottom.
void registerModulesWindows() {
  registerClampModule();
  registerLoopsModule();
  registerSpansModule();
  registerPsvModule();
  registerAcousticModule();
  registerExternalModule();
  registerSupportsModule();
  registerTrunnionModule();
  registerShoeheatWindModule();
  registerJacketedModule();
  registerBranchModule();
  registerComponentsModule();
  registerReducerModule();
  registerWallthkModule();
  registerApi610Module();
  registerTurbinesModule();
  registerEn5199Module();
}
