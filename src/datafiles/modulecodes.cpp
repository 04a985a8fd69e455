#include "datafiles/modulecodes.h"

#include <array>

namespace datafiles {
namespace {
constexpr std::array<ModuleCode, 21> kCodes{{
    {"flg", "Flangeinput1", "filename", 69, 68, 8},
    {"exp", "vaccol1", "Label79", 44, 43, 2},
    {"psv", "PSV", "lblfilename", 44, 44, 3},
    {"afp", "Acousticfatigue", "filename", 29, 29, 8},
    {"en2", "EN15912main", "filename", 178, 178, 37},
    {"wnd", "EN1991", "filename", 26, 26, 5},
    {"rfr", "Refractory", "filename", 20, 20, 4},
    {"spn", "spanchart", "filename", 100, 100, 26},
    {"ytr", "ArtY5000", "filename", 69, 69, 10},
    {"eqp", "Eqptloads", "lblfilename", 69, 69, 2},
    {"eqc", "compressor", "filename", 69, 69, 3},
    {"enp", "PumpEN5199", "filename", 42, 42, 11},
    {"vrs", "Varicomp", "filename", 65, 65, 1},
    {"clm", "clampconnin", "filename", 50, 50, 10},
    {"tee", "teedesign", "filename", 41, 41, 2},
    {"spt", "Supports", "filename", 37, 37, 3},
    {"wtk", "wallthkin", "filename", 35, 35, 9},
    {"plp", "Pipeloop", "filename", 49, 49, 13},
    {"jkt", "jacketpipe", "filename", 42, 42, 8},
    {"lcr", "Reducer", "filename", 35, 35, 8},
    {"sho", "Shoeheat", "filename", 31, 31, 8},
}};
}  // namespace

std::span<const ModuleCode> moduleCodes() { return kCodes; }

const ModuleCode* findModuleCode(const QString& code) {
  for (const ModuleCode& c : kCodes)
    if (code == QLatin1String(c.code)) return &c;
  return nullptr;
}

}  // namespace datafiles
