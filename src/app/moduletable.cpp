#include "app/moduletable.h"

#include <cstring>

namespace app {

const std::vector<ModuleRow>& moduleRows() {
  using C = ModuleRow::Column;
  using O = ModuleRow::Order;
  static const std::vector<ModuleRow> rows = {
      {"Command10", nullptr, "Label62", "Flange Design and Analysis.", "Label2",
       "Includes design  of a matching blind flange - ASME VIII Div. 1 and Div.2, also PD 5500 method.",
       "Flangeinput1", "Flange design and analysis", O::Last, C::Left, nullptr, true, false},
      {"Command22", nullptr, "Label36", "Clamp Connector Design  and Analysis", nullptr, nullptr,
       "clampconnin", "Clamp Connector Design  and Analysis", O::Last, C::Left, nullptr, true, false},
      {"Command29", nullptr, "Label63", "Pipe Loop Stress Analysis", "Label67",
       "Stresses, displacements and forces in pipe loop configurations, including  thermal, weight and friction.",
       "Pipeloop", "Pipe Loop Stresses and Loads", O::First, C::Left, nullptr, true, false},
      {"Command26", nullptr, "Label51", "Pipe Spans and Sloping line calcs", nullptr, nullptr,
       "spanchart", "Pipe Spancharts / Sloping Lines", O::First, C::Left, nullptr, true, false},
      {"Command2", nullptr, "Label9", "PSV and Rupture Disc Force Calculation", nullptr, nullptr,
       "PSV", "PSV reaction forces", O::First, C::Left, nullptr, true, false},
      {"Command20", nullptr, "Label41", "Acoustic  fatigue Prediction", nullptr, nullptr,
       "Acousticfatigue", "Acoustic Fatigue", O::First, C::Left, nullptr, false, false},
      {"Command11", nullptr, "Label3", "Design of Pipe for External Pressure", nullptr, nullptr,
       "vaccol1", "External pressure on pipe", O::Last, C::Left, nullptr, true, false},
      {"Command17", nullptr, "Label15", "Rotating Equipment Nozzle Loads", nullptr, nullptr,
       nullptr, nullptr, O::First, C::Left, nullptr, false, false},
      {"Command1", nullptr, "Label8", "Pipe Support Stress Analysis", "Label61",
       "Trunnion (1) evaluation using 'Kellogg' Equations",
       "Supports", "Pipe supports local stress", O::First, C::Left, nullptr, true, false},
      {"Command36", nullptr, "Label64", "Trunnion Stress Analysis (2)", "Label60",
       "Pipe and Elbow Trunnion Attachments to ASME III Article Y-5000, Case N-392-3 and EPRI TR-107453",
       "ArtY5000", "Trunnions to ASME III Y-5000 and TR-107453", O::First, C::Left, nullptr, true, false},
      {"Command28", nullptr, "Label65", "Heat transfer through Pipe Shoes ", "Label54",
       "Calculation for 3 types of welded pipe support shoe, with or without insulation.",
       "Shoeheat", "Shoe Heat Transfer", O::First, C::Left, nullptr, true, false},
      {"Command32", nullptr, "Label66", "Wind loads on piping", "Label56",
       "To EN-1991-1-4 with variable and default input values  ",
       "EN1991", "EN 1991 Wind Loads", O::First, C::Left, nullptr, true, false},
      {"Command35", "1591", "Label59", "New EN 1591", "Label33",
       "Integral and Lap Joint Flange Design and  Analysis Using Strain Based Criteria to EN -1591 / EN 13445",
       "EN15912main", "Flange design to EN-1591", O::Last, C::Left, nullptr, true, true},
      {"Command19", nullptr, "Label32", "Jacketed Pipe Design and Analysis", nullptr, nullptr,
       "jacketpipe", "Jacketed Pipe Design and Analysis", O::First, C::Right, nullptr, true, false},
      {"Command3", nullptr, "Label10", "Reinforced and Stub-in Type Tee Design", nullptr, nullptr,
       "teedesign", "Tee design and analysis", O::First, C::Right, nullptr, true, false},
      {"Command12", nullptr, "Label4", "Design of Various Large Components ", nullptr, nullptr,
       "Varicomp", "Various large components design", O::First, C::Right, nullptr, true, false},
      {"Command34", nullptr, "Label58", "Larger Bore Conical Reducer to ASME VIII Div 2.", nullptr, nullptr,
       "Reducer", "Larger Bore Conical Reducer", O::First, C::Right, nullptr, true, false},
      {"Command25", nullptr, "Label47",
       "Wall thickness calculation and optimisation to ASME B31.1and B31.3. Includes high pressure "
       "pipework to B31.3 Chapter IX. Wall calculation to B31.4 and B31.8. ",
       nullptr, nullptr, "wallthkin", "Wall Thickness calculation to B31 codes", O::Last, C::Right,
       nullptr, true, false},
      {"Command33", nullptr, "Label57", "Equivalent Stiffness of Internal Refractory Lining and Pipe",
       nullptr, nullptr, "Refractory", "Refractory Lining Stiffness", O::First, C::Right, nullptr, true,
       false},
      {"Command23", nullptr, "Label34", "Various Quick Calculations", nullptr, nullptr,
       "Varicalcs", "Various Quick Calculations", O::First, C::Right, nullptr, false, false},
      {"Command4", nullptr, "Label1",
       "Pipe Size, Properties and Weights, fittings stress intensification factors", nullptr, nullptr,
       "pipedata", "Pipe properties", O::First, C::Right, nullptr, false, false},
      {"Command14", nullptr, "Label17",
       "Standard Component Dimensions to ASME B16.9, B16.5, B16.47 and API 6A/B.", nullptr, nullptr,
       "compdims", "Component dimensions", O::First, C::Right, nullptr, false, false},
      {"Command13", nullptr, "Label16", "Valve Dimensions to ASME B16.10", nullptr, nullptr,
       "valvedims", "Valve dimesions", O::First, C::Right, nullptr, false, false},
      {"Command30", nullptr, "Label68", "Thermal expansion of piping materials", nullptr, nullptr,
       "qcalcexp", "Thermal expansion ", O::First, C::Right, nullptr, false, false},
      {"Command5", "610", "Label11", "API 610  Centrifugal Pumps", nullptr, nullptr,
       "Eqptloads", "API 610 pump load analysis", O::First, C::Rotating, nullptr, true, false},
      {"Command6", "611", "Label12", "API 611   Refinery and Petrochem. Steam Turbines", nullptr, nullptr,
       "compressor", "API 611 turbine load analysis", O::First, C::Rotating, "api611", true, false},
      {"Command7", "617", "Label13", "API 617   Centrifugal  Gas Compressors", nullptr, nullptr,
       "compressor", "API 617 compressor load analysis", O::First, C::Rotating, "api617", true, false},
      {"Command31", "EN 5199", "Label55", "EN 5199 Centrifugal Pumps (Class II)", nullptr, nullptr,
       "PumpEN5199", "EN 5199 Centrifugal Pumps (Class II)", O::First, C::Rotating, nullptr, true, false},
      {"Command8", "SM-23", "Label14", "NEMA SM-23   Steam Turbines", nullptr, nullptr,
       "compressor", "NEMA SM-23 turbine load analysis", O::First, C::Rotating, "nema", true, false},
  };
  return rows;
}

const ModuleRow* findModuleRow(const char* button) {
  for (const auto& r : moduleRows())
    if (std::strcmp(r.button, button) == 0) return &r;
  return nullptr;
}

}  // namespace app
