// The trunnion data file (.ytr): titles, options (the Pipe option twice), the
// inputs as typed, the load grid load by load, the weld and moments options,
// Tlen, Brad and five spare zeros. The unit handlers clear the window, so the
// options and their handlers go back first, then the texts, and the moments
// handler last: a file saved with calculated moments reloads them at "0".
#include "modules/trunnion/trunnionrecord.h"

#include "datafiles/record.h"
#include "modules/trunnion/trunnionwindows.h"

namespace trunnion {

void registerTrunnionRecord() {
  using namespace datafiles;
  Record r;
  r.code = QStringLiteral("ytr");
  r.window = QString::fromLatin1(ArtY5000::kName);
  r.fileLabel = QStringLiteral("filename");
  auto O = [](const char* c) { return option(QString::fromLatin1(c)); };
  auto t = [](const char* c) { return text(QString::fromLatin1(c)); };
  auto N = [](const char* c) { return number(QString::fromLatin1(c)); };
  static constexpr const char* kLoads[] = {"q1", "q2", "w", "mn", "ml", "mt"};
  static constexpr const char* kCases[] = {"s", "o", "e", "st", "m"};
  std::vector<Field> grid;
  for (const char* l : kLoads)
    for (const char* c : kCases) grid.push_back(number(QString::fromLatin1(l) + QString::fromLatin1(c) + "in"));
  // Values 30-36 on line 6, 37-44 on line 7, 45-52 on line 8, 53-59 on line 9.
  std::vector<Field> line6{N("ffacin"), N("fwsin")};
  line6.insert(line6.end(), grid.begin(), grid.begin() + 7);
  const std::vector<Field> line7(grid.begin() + 7, grid.begin() + 15);
  const std::vector<Field> line8(grid.begin() + 15, grid.begin() + 23);
  const std::vector<Field> line9(grid.begin() + 23, grid.end());
  r.statements = {
      {{t("titleline1"), t("titleline2")}},
      {{O("Optpipe"), O("Optfillet"), O("Optnor"), O("Optupset"), O("Optemerg")}},
      {{O("Optfault"), O("Optpipe"), O("Optell"), O("Opteng"), O("Optsi")}},
      {{N("pdoin"), N("tpin"), N("cain"), N("mtpin"), N("prin"), N("prmaxin"), N("scpin"), N("shpin")}},
      {{N("sypin"), N("tdoin"), N("ttin"), N("mttin"), N("sctin"), N("shtin"), N("sytin")}},
      {line6},
      {line7},
      {line8},
      {line9},
      {{O("Optfullpen"), O("Optcalc"), O("Optdefine"), N("Tlenin"), N("Bradin"), spare(0), spare(0), spare(0),
        spare(0), spare(0)}},
  };
  const auto chosen = [](const char* option) {
    return runIfChosen(QString::fromLatin1(option), QString::fromLatin1(option) + QStringLiteral("_Click"));
  };
  r.apply = {
      // Value 9 is the Pipe option put back; value 3 is its first copy.
      put(9), put(4), put(60), put(6), put(5), put(7), put(8), put(10), put(11), put(12), put(61), put(62),
      chosen("Optpipe"), chosen("Optfillet"), chosen("Optfullpen"), chosen("Optupset"), chosen("Optnor"),
      chosen("Optemerg"), chosen("Optfault"), chosen("Optell"), chosen("Opteng"), chosen("Optsi"),
      put(1), put(2), putRange(13, 59), put(63), put(64),
      chosen("Optcalc"), chosen("Optdefine"),
  };
  r.groups = {group(QStringLiteral("unit systems"), {"Opteng", "Optsi"}),
              group(QStringLiteral("locations"), {"Optpipe", "Optell"}),
              group(QStringLiteral("weld types"), {"Optfillet", "Optfullpen"}),
              group(QStringLiteral("moment sources"), {"Optcalc", "Optdefine"}),
              group(QStringLiteral("service levels"), {"Optnor", "Optupset", "Optemerg", "Optfault"})};
  registerRecord(std::move(r));
}

}  // namespace trunnion
