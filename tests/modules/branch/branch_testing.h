#pragma once
// Shared by the branch connection tests: QString shown as text in failures.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
