#pragma once
// Golden N1 (NEMA SM-23 8.4.6.1 and 8.4.6.2 worked by hand in
// hand/n1_sm23.py): English, NEMA, fn 1.00, shaft X, two nozzles, Dc
// calculated. The result captions of the results window as shown.
#include <utility>

namespace turbines_golden {

inline constexpr std::pair<const char*, const char*> kN1[] = {
    {"Lblf1r", " 197.2"}, {"Lblm1r", " 277.3"}, {"de1", " 6.000"}, {"frmr31", " 289.7"},
    {"lblnozzallw1", "1000."}, {"Lblf2r", " 512.3"}, {"Lblm2r", " 781."}, {"de2", " 9.333"},
    {"frmr32", " 772.7"}, {"lblnozzallw2", " 1555.6"}, {"resfx", " -100."}, {"resfy", " -550."},
    {"resfz", " 330."}, {"resmx", " 808.3"}, {"resmy", " -463.3"}, {"resmz", " -291.7"},
    {"allresfx", " 523.6"}, {"allresfy", " 1309."}, {"allresfz", " 1047.2"}, {"allresmx", " 2618."},
    {"allresmy", " 1309."}, {"allresmz", " 1309."}, {"resforimp", " 649.2"}, {"resmomimp", " 976.3"},
    {"combres", " 1137.3"}, {"comballw", " 1309."}, {"resfr", ""},
    {"lblfail1", "Individual nozzle loads acceptable."},
    {"lblfail2", "Directional resultants at balance point are acceptable."},
    {"lblfail3", "Combined resultants at balance point are acceptable."},
    {"lblfail4", "SUMMARY - LOADS ARE ACCEPTABLE."}, {"lblmmz2", "400"}, {"lblmmx3", "0"}};

}  // namespace turbines_golden
