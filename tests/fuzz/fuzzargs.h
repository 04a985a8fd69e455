#pragma once
// The command line of the fuzz targets: [runs] [data directory] [--seed N].
// Without --seed the seed comes from the clock, so no two long runs repeat
// one sequence; it is printed first, so a failing run can be repeated with it.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {

struct Args {
  long runs = 0;
  std::string dataDir;
  std::uint32_t seed = 0;
  bool ok = true;
};

inline Args parseArgs(int argc, char** argv, long defaultRuns, const char* defaultDataDir) {
  Args a;
  a.runs = defaultRuns;
  a.dataDir = defaultDataDir;
  bool seeded = false;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0) {
      char* end = nullptr;
      const unsigned long long s = i + 1 < argc ? std::strtoull(argv[i + 1], &end, 10) : 0;
      if (i + 1 >= argc || end == argv[i + 1] || *end != '\0' || s > UINT32_MAX) {
        std::fprintf(stderr, "--seed takes a whole number from 0 to %u\n", UINT32_MAX);
        a.ok = false;
        return a;
      }
      a.seed = static_cast<std::uint32_t>(s);
      seeded = true;
      ++i;
    } else if (positional == 0) {
      char* end = nullptr;
      a.runs = std::strtol(argv[i], &end, 10);
      if (end == argv[i] || *end != '\0' || a.runs < 0) {
        std::fprintf(stderr, "runs must be a whole number, not \"%s\"\n", argv[i]);
        a.ok = false;
        return a;
      }
      ++positional;
    } else if (positional == 1) {
      a.dataDir = argv[i];
      ++positional;
    } else {
      std::fprintf(stderr, "usage: %s [runs] [data directory] [--seed N]\n", argv[0]);
      a.ok = false;
      return a;
    }
  }
  if (!seeded)
    a.seed = static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1));
  std::printf("seed %u (repeat this run with --seed %u)\n", a.seed, a.seed);
  std::fflush(stdout);
  return a;
}

}  // namespace fuzz
