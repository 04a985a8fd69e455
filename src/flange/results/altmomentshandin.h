#pragma once
#include <QString>
#include <functional>

namespace kit {
class Form;
}

// Hands the flange's bolting, gasket diameter and pressure to the alternative
// flange moments window (qcalcflg) and shows it. `cell` gives the text of an
// input cell of the flange design window. `faceDiameter` tells whether the
// design has a face diameter FD that bounds the gasket (a raised face): a
// flat or full face has none, and its gasket goes over at the outside
// diameter typed. Where the program has no such window, the user is told so
// and nothing opens (null returned).
kit::Form* altMomentsHandIn(const std::function<QString(const char*)>& cell, bool si, bool ringJoint,
                            bool faceDiameter = true);
