#pragma once
// Runs the ASME VIII Div 1 / PD 5500 flange calculations for the flange design
// window and puts their results on the results windows.
#include <QString>
#include <QStringList>

#include "flange/calc/flangecaptionscalc.h"
#include "flange/results/asmeout1.h"

namespace kit { class Form; }

namespace flangeresults {

// Unloads every window a previous run filled or opened (results, warnings,
// matching blind, graphs, print, alternative moments), so a run never shows
// an earlier run's captions, colours, flags or verdict.
void resetResultWindows();

// Puts one result on fresh windows: frame and units for the case, every
// caption, the verdict, the matching blind data, the warning flags; shows the
// results (and the warnings window when a warning was raised). A refused
// calculation shows its "Fatal Error - " message and no results. Returns
// false then. `missing` receives names of captions no window holds (none
// expected).
bool presentResult(const flange::FlangeInput& flangeCase, const FlangeUnitTexts& units,
                   const flange::FlangeResult& result, QStringList* missing = nullptr);

// The calculation procedures of the flange design window, by name.
QStringList procedureNames();
flange::FlangeResult calculate(const QString& procedure, const flange::FlangeInput& in);

// Runs a procedure for the flange design window after its pre-calculation
// check has passed: reads its cells and options, calculates and presents. False when the name is not one of ours or the
// calculation was refused. `warned` tells whether a non-mandatory warning
// was raised (the design window's warning flag).
bool runProcedure(const QString& procedure, kit::Form* flangeinput, bool* warned = nullptr);

// The case options and working input read from the flange design window.
flange::FlangeInput readFlangeInput(kit::Form* flangeinput);

}  // namespace flangeresults
