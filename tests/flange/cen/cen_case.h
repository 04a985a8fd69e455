#pragma once
// Worked EN 13445-3 and PD 5500 cases as typed in SI into the flange design
// window: cells by name, and the case options. The hand calculations are
// tests/flange/hand/weldneck_cen.py and fullface_cen.py.
#include <QString>
#include <map>
#include <string>

#include "flange/calc/fullfacecencalc.h"

namespace cen {

using Cells = std::map<std::string, double>;

// Weld neck worked from EN 13445-3 11.5 (RF flat, "Pressure").
inline Cells goldenWeldNeck() {
  return {{"Texta", 515},  {"Textb", 307.9}, {"Textc", 450},  {"Textg0", 8},     {"Textg1", 18},   {"Texth", 50},
          {"Textt", 48},   {"Textca", 1.5},  {"Textfd", 410}, {"Textgdo", 385},  {"Textgdi", 325}, {"Textm", 2.75},
          {"Texty", 25.5}, {"Textnb", 16},   {"Textbd", 30},  {"Textba", 519},   {"Textbhd", 33},  {"textbc", 147},
          {"Textbh", 138}, {"Textfc", 166},  {"Textfh", 133}, {"Textp", 40},     {"Texte", 191},   {"Textec", 210},
          {"Textrf", 2},   {"Textl", 100},   {"Textpdo", 323.9}};
}

// Full-face slip-on, gasket over the whole face (340/222 beyond C 295).
inline Cells goldenFullFace() {
  return {{"Texta", 340},   {"Textb", 222},   {"Textc", 295},  {"Textg0", 8},    {"Textg1", 8},    {"Texth", 10},
          {"Textt", 24},    {"Textca", 0},    {"Textgdo", 340}, {"Textgdi", 222}, {"Textm", 2},     {"Texty", 11},
          {"Textnb", 8},    {"Textbd", 20},   {"Textba", 225},  {"Textbhd", 22},  {"textbc", 160},  {"Textbh", 160},
          {"Textfc", 120},  {"Textfh", 120},  {"Textp", 10},    {"Texte", 200},   {"Textec", 200},  {"Texteb", 200},
          {"Textl", 50},    {"Textpdo", 219.1}};
}

inline Cells with(Cells c, std::initializer_list<std::pair<const std::string, double>> changes) {
  for (const auto& [k, v] : changes) c[k] = v;
  return c;
}

inline flange::FlangeInput input(const Cells& cells, flange::FlangeType type, flange::Facing facing,
                                 flange::DesignCode code, flange::LoadCase load = flange::LoadCase::Pressure,
                                 bool si = true) {
  flange::FlangeInput o;
  o.si = si;
  o.type = type;
  o.facing = facing;
  o.code = code;
  o.loadCase = load;
  return flange::workingInput(
      [&](const char* n) {
        const auto it = cells.find(n);
        return it == cells.end() ? 0.0 : it->second;
      },
      o);
}

}  // namespace cen
