#pragma once
// Finding standard pipe rows in the tests.
#include "tables/pipedata/pipetablecalc.h"

namespace piperows {

inline QStringList all() { return pipetable::firstRun() + pipetable::secondRun(); }

// List index of a row (-1 when absent).
inline int indexOf(const QString& row) { return all().indexOf(row); }

// The first row that starts with the given size label and name.
inline QString starting(const char* start) {
  for (const auto& r : all())
    if (r.startsWith(QLatin1String(start))) return r;
  return {};
}

}  // namespace piperows
