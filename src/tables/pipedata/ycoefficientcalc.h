#pragma once
// The coefficient y (Y) of the B31 straight-pipe wall equation by design
// temperature and material: ASME B31.1 (2012) Table 104.1.2(A) and ASME
// B31.3 (2012) Table 304.1.1, each in its deg F and its deg C columns. The
// wall thickness window and the tee's area replacement take y as typed; a y
// larger than every material's at the design temperature thins the wall
// below the code's, and is refused (a smaller one, cast iron's 0 among them,
// gives a thicker wall and is taken).
#include <QString>

namespace ytable {

enum class Table { B311, B313 };

// "B31.1 Table 104.1.2(A)", "B31.3 Table 304.1.1".
QString name(Table t);

// The largest y the table gives any of its materials at a design
// temperature: deg C in SI, read on the table's deg C columns, else deg F on
// its deg F columns. A deg C temperature within half a degree of a heading
// (the deg F column converted and rounded as the table prints it: 1000 F is
// 538 C) takes that column. Between two columns the value is interpolated
// (B31.1 Table 104.1.2(A) General Note (a): between the 50 F (27.8 C)
// values; B31.3 304.1.1(b): for intermediate temperatures); below the first
// column the first ("and below"), above the last the last ("and above").
double largest(Table t, double temperature, bool degC);

// A typed y above that largest (beyond a rounding of its last digit).
bool aboveTable(Table t, double y, double temperature, bool degC);

// The largest as a refusal states it: to four decimals, rounded down so that
// the figure typed back is taken ("0.402", "0.4035").
QString largestText(Table t, double temperature, bool degC);

// The reason a y above the table is refused, named by the window after the
// y field's prompt: "at 901 Deg. F B31.1 Table 104.1.2(A) gives no material
// a y above 0.402: type the table's y for the pipe's material (a smaller y
// gives a thicker wall and is taken)." `at` is the temperature as the window
// states it, with its unit (and its field's name where that helps).
QString aboveTableReason(Table t, double temperature, bool degC, const QString& at);

}  // namespace ytable
