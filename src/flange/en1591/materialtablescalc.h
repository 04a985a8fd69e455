#pragma once
// The material data of the EN 1591 module: allowable stresses and moduli of
// common flange and bolt materials at 20, 100, 200 and 300 deg C, in psi and
// 10^6 psi (ASME B31.3 Appendix A-1 and Table C-6), one fixed-column row per
// material and temperature, and a picked row read back in MPa.
#include <QString>
#include <QStringList>

namespace en1591 {

enum class MaterialList { Flange, Bolt };

// The rows of a list in list order, separators included.
QStringList materialRows(MaterialList list);

// A picked row's four values in MPa as the window shows them: stresses with
// "#.00", moduli with "#.000" (a separator shows ".00" and ".000").
struct MaterialPick {
  QString sc, sh, ec, eh;  // allowable stress cold, hot; modulus cold, hot
};
MaterialPick readMaterialRow(MaterialList list, const QString& row);

}  // namespace en1591
