#pragma once
#include <QString>
#include <functional>

namespace kit {
class Form;
}

// Hands the flange's bolting, gasket diameter and pressure to the alternative
// flange moments window (qcalcflg) and shows it. `cell` gives the text of an
// input cell of the flange design window. Where the program has no such
// window, the user is told so and nothing opens (null returned).
kit::Form* altMomentsHandIn(const std::function<QString(const char*)>& cell, bool si, bool ringJoint);
