/*
 * Turns the fixed-width text rows of the flange and valve tables into named fields, and answers
 * small lookups on ring cross-sections and valve classes. A caller uses one FlangeTable value to
 * get the windows, rows and columns that belong together, then cuts each window out of a row's
 * text. The row's empty mask, tested against the same table's columns, tells a missing value from
 * a real one. The tables defined here are constant and no call changes state, so the functions can
 * be called in any order.
 */
#include "tables/standard/stdtablescalc.h"

#include <array>
#include <cstring>

#include "tables/pipedata/pipesizecalc.h"

namespace stdtables {
namespace {

// Each entry holds a control name, the first character counted from 1, the length and a caption.
// Windows may overlap on purpose of the layout: Name covers characters 1 to 26 and so includes
// Rating (15 to 20) and Nom. bore (22 to 26).
constexpr Window kB165Windows[] = {
    {"Textname", 1, 26, "Name"},          {"Textrating", 15, 6, "Rating"},
    {"Textnombore", 22, 5, "Nom. bore"},  {"Textpipedia", 28, 7, "Pipe dia."},
    {"Textdimt", 36, 6, "Dim. t"},        {"Textdima", 44, 7, "Dim. A"},
    {"Textdimc", 52, 6, "Dim. C"},        {"Textdimg1", 60, 6, "Base at  g1"},
    {"Textthlwn", 68, 7, "THL - wn"},     {"Texthlso", 77, 7, "THL - so"},
    {"Textdimnb", 87, 4, "No. of Bolts"}, {"Textdimbd", 92, 7, "Bolt dia."},
    {"Textdimba", 101, 6, "Bolt Area"},   {"Textdimg", 107, 8, "Dim. G"},
    {"Textdimw", 116, 7, "Dim. W"},       {"Textdimfdrf", 124, 7, "Dim. FD - rf"},
    {"Textdimfdrtj", 132, 7, "Dim. FD - rtj"}, {"Textflgasid", 141, 7, "fl. gas. ID"},
    {"Textflgasod", 148, 7, "fl. gas. OD"},    {"Textswgasid", 155, 8, "sw. gas. ID"},
    {"Textswgasod", 164, 8, "sw. gas. OD"},    {"Textdimrfrtj", 172, 6, "rtj - rf"},
    {"textdimbh", 197, 6, "Bolt Hole"},   {"textdimbso", 221, 7, "SO Dim. B"},
    {"Textgroovef", 233, 8, "groov width f"}, {"textringno", 245, 7, "ring no."},
};

// Serves Series A and Series B alike, so a changed position affects both. Several positions differ
// from the B16.5 list, for example Rating at 16 to 19 instead of 15 to 20, and there are no
// entries for SO Dim. B, groove width or ring number.
constexpr Window kB1647Windows[] = {
    {"Textname", 1, 26, "Name"},          {"Textrating", 16, 4, "Rating"},
    {"Textnombore", 23, 4, "Nom. bore"},  {"Textpipedia", 31, 4, "Pipe dia."},
    {"Textdimt", 37, 6, "Dim. t"},        {"Textdima", 44, 7, "Dim. A"},
    {"Textdimc", 52, 7, "Dim. C"},        {"Textdimg1", 60, 7, "Base at  g1"},
    {"Textthlwn", 68, 7, "THL - wn"},     {"Texthlso", 79, 4, "THL - so"},
    {"Textdimnb", 87, 4, "No. of Bolts"}, {"Textdimbd", 93, 7, "Bolt dia."},
    {"Textdimba", 101, 6, "Bolt Area"},   {"Textdimg", 108, 7, "Dim. G"},
    {"Textdimw", 116, 7, "Dim. W"},       {"Textdimfdrf", 124, 7, "Dim. FD - rf"},
    {"Textdimfdrtj", 132, 7, "Dim. FD - rtj"}, {"Textflgasid", 140, 7, "fl. gas. ID"},
    {"Textflgasod", 148, 7, "fl. gas. OD"},    {"Textswgasid", 155, 8, "sw. gas. ID"},
    {"Textswgasod", 163, 8, "sw. gas. OD"},    {"Textdimrfrtj", 172, 7, "rtj - rf"},
    {"textdimbh", 197, 6, "Bolt Hole"},
};

// API rows are laid out wider, so Dim. t starts at 48 rather than 36. This list adds the API type,
// the Rx gasket width and the minimum bore.
constexpr Window kApiWindows[] = {
    {"Textname", 1, 30, "Name"},          {"Textbtype", 11, 3, "API type"},
    {"Textrating", 15, 6, "Rating"},      {"Textnombore", 22, 9, "Nom. bore"},
    {"Textpipedia", 36, 7, "Pipe dia."},  {"Textdimt", 48, 7, "Dim. t"},
    {"Textdima", 55, 7, "Dim. A"},        {"Textdimc", 67, 6, "Dim. C"},
    {"Textdimg1", 75, 7, "Base at  g1"},  {"Textthlwn", 87, 7, "THL - wn"},
    {"Texthlso", 95, 4, "THL - so"},      {"Textdimnb", 105, 4, "No. of Bolts"},
    {"Textdimbd", 115, 7, "Bolt dia."},   {"Textdimba", 127, 6, "Bolt Area"},
    {"Textdimg", 137, 8, "Dim. G"},       {"Textdimw", 145, 7, "Dim. W"},
    {"Textdimfdrf", 155, 4, "Dim. FD - rf"}, {"Textdimfdrtj", 165, 7, "Dim. FD - rtj"},
    {"Textflgasid", 177, 4, "fl. gas. ID"},  {"Textflgasod", 186, 4, "fl. gas. OD"},
    {"Textswgasid", 195, 4, "sw. gas. ID"},  {"Textswgasod", 205, 4, "sw. gas. OD"},
    {"Textdimrfrtj", 215, 6, "rtj - rf"}, {"Textdimrx", 225, 6, "Rx gasket W"},
    {"Textdimbore", 237, 7, "API min bore"}, {"textdimbh", 245, 6, "Bolt Hole"},
};

// The first string is the field number that valveFieldHighlighted takes. Fields 31 and 32 have no
// string in kValveHighlight, which stops at 30.
constexpr Window kValveFields[] = {
    {"1", 34, 9, "GA-VA flg'd solid wdg, dbl disk"}, {"2", 46, 9, "GA-VA flg'd conduit"},
    {"3", 58, 9, "GA-VA bw solid wdg, dbl disk"},    {"4", 70, 9, "GA-VA bw conduit"},
    {"5", 82, 9, "GA-VA bw short patt"},             {"6", 94, 9, "PL-VA flg'd short patt"},
    {"7", 106, 9, "PL-VA flg'd regular"},            {"8", 118, 9, "PL-VA bw short"},
    {"9", 134, 9, "PL-VA bw regular"},               {"10", 147, 9, "PL-VA bw venturi"},
    {"11", 158, 9, "PL-VA flg'd venturi"},           {"12", 178, 9, "PL-VA bw full bore"},
    {"13", 186, 9, "PL-VA flg'd full bore"},         {"14", 198, 9, "GL-VA lift and swing CK flg'd + bw"},
    {"15", 209, 9, "Angle + lift CK flg'd + bw"},    {"16", 222, 9, "Angle C bw short patt"},
    {"17", 230, 9, "Y- GL-VA + CK flg'd + bw"},      {"18", 242, 9, "GL-VA swing CK short flg'd + bw"},
    {"19", 250, 9, "BA-VA flg'd long"},              {"20", 262, 8, "BA-VA flg'd short"},
    {"21", 270, 9, "BA-VA bw long"},                 {"22", 282, 9, "BA-VA bw short"},
    {"23", 290, 9, "Wafer swing ck long"},           {"24", 302, 9, "Wafer swing ck short"},
    {"25", 310, 9, "Swing ck "},                     {"26", 322, 9, "BF-VA narrow"},
    {"27", 330, 9, "BF-VA wide"},                    {"28", 338, 9, "BF-VA ex-wide"},
    {"29", 346, 9, "BF-VA steel grooved"},           {"30", 354, 9, "BF-VA offset seat"},
    {"31", 362, 9, "RTJ X dim"},                     {"32", 371, 9, "RTJ S dim"},
};

// ASME B16.10 columns that apply per class, one string per field 1..30 over
// the classes 150, 300, 400, 600, 900, 1500, 2500.
constexpr const char* kValveHighlight[30] = {
    "xxxxxxx", "xxxxxx.", "xxxxxxx", "xxxxxx.", "...xxxx", "xx.....", "xxxxxxx",
    "xx.....", "x.xxxxx", ".xxxxx.", "xxxxxx.", ".xxx...", "xxxxxx.", "xxxxxxx",
    "xxxxxxx", "...xx..", "x......", "...xxxx", "xxxxxxx", "xx.....", "xxxxxxx",
    "xx.....", "xxxxxxx", "xxxxxx.", ".x.....", "x......", "x......", "x......",
    "x......", "xx.x...",
};

// One cross-section shared by several ring numbers. The array is sized for the longest groups,
// which fill all 21 places and have no closing 0; shorter lists are padded with zeros by the
// initializer.
struct RingGroup {
  double c, b, h;
  std::array<int, 21> rings;  // 0 ends the list
};
// ASME B16.20 / API 6A ring cross-sections, inches.
constexpr RingGroup kRings[] = {
    {0.206, 0.56, 0.5, {15, 16, 17, 18, 19, 20, 22, 25, 29, 33, 36, 40, 43, 48, 52, 56, 59, 64, 68, 72, 76}},
    {0.206, 0.88, 0.81, {80}},
    {0.305, 0.69, 0.63, {21, 23, 24, 26, 27, 30, 31, 34, 35, 37, 39, 41, 44, 45, 49, 53, 57, 61, 65, 69, 92}},
    {0.305, 0, 0.63, {82, 83, 84, 99}},
    {0.341, 0.75, 0.69, {28, 32, 46, 73}},
    {0.341, 0, 0.69, {85}},
    {0.377, 0, 0.75, {81}},
    {0.413, 0.88, 0.81, {50, 54, 62, 66, 77}},
    {0.413, 0, 0.81, {86, 87}},
    {0.416, 0.88, 0.81, {38}},
    {0.485, 1, 0.94, {42, 47, 70, 74}},
    {0.485, 0, 0.94, {88, 89, 93, 94, 95}},
    {0.583, 1.13, 1.06, {51, 58}},
    {0.583, 0, 1.06, {90, 96, 97, 98}},
    {0.681, 1.31, 1.25, {63, 78}},
    {0.78, 1.44, 1.38, {55, 67, 71}},
    {0.78, 0, 1.38, {100}},
    {0.879, 1.56, 1.5, {60, 75}},
    {0.879, 0, 1.5, {91, 101, 102, 103}},
    {0.977, 1.75, 1.63, {79}},
    {0.977, 0, 1.63, {104, 105}},
};

}  // namespace

// Api leaves the switch and shares the final return, so a value outside the enum also gets the API
// table. flangeRows and flangeColumns do the same, which keeps the three in step.
std::span<const Window> flangeWindows(FlangeTable t) {
  switch (t) {
    case FlangeTable::B165: return kB165Windows;
    case FlangeTable::B1647A:
    case FlangeTable::B1647B: return kB1647Windows;
    case FlangeTable::Api: break;
  }
  return kApiWindows;
}

// Cut these rows only with the windows of the same table, since another table's positions would
// land in the wrong fields.
std::span<const FixedRow> flangeRows(FlangeTable t) {
  switch (t) {
    case FlangeTable::B165: return b165Rows();
    case FlangeTable::B1647A: return b1647ARows();
    case FlangeTable::B1647B: return b1647BRows();
    case FlangeTable::Api: break;
  }
  return apiRows();
}

// The order matters: column i here is bit i of the emptyMask in this table's rows.
std::span<const char* const> flangeColumns(FlangeTable t) {
  switch (t) {
    case FlangeTable::B165: return b165Columns();
    case FlangeTable::B1647A: return b1647AColumns();
    case FlangeTable::B1647B: return b1647BColumns();
    case FlangeTable::Api: break;
  }
  return apiColumns();
}

// Positions count from 1, hence first - 1: first 15 with length 6 takes indexes 14 to 19. Latin-1
// maps each byte to one character, so positions hold for non-ASCII bytes too. Padding spaces are
// kept, and a row that ends early gives a shorter or empty string.
QString cut(const char* row, int first, int len) {
  return QString::fromLatin1(row).mid(first - 1, len);
}

QString cut(const char* row, const Window& w) { return cut(row, w.first, w.len); }

// An empty string counts as blank; a tab does not. The pointer must not be null.
bool isBlankRow(const char* row) {
  for (const char* p = row; *p; ++p)
    if (*p != ' ') return false;
  return true;
}

// Finds the column by exact name and tests its bit, so with mask 4 only the column at index 2 is
// empty. An unknown name gives false, the same answer as a filled cell.
bool isEmptyCell(quint64 emptyMask, std::span<const char* const> columns, const char* column) {
  // The limit of 64 matches the width of the mask; shifting by 64 or more would be undefined.
  for (size_t i = 0; i < columns.size() && i < 64; ++i)
    if (std::strcmp(columns[i], column) == 0) return (emptyMask >> i) & 1U;
  return false;
}

// Only whole ring numbers can match: 45 is found, 45.5 is not. On false, out is left unchanged. A
// group's b of 0 is passed on as it stands, with true returned.
bool ringDims(double ringNo, RingDims& out) {
  for (const auto& g : kRings)
    for (int r : g.rings) {
      // Has to come before the comparison, or ring number 0 would match the padding of a short
      // list.
      if (r == 0) break;
      if (ringNo == r) {
        out = {g.c, g.b, g.h};
        return true;
      }
    }
  return false;
}

// Counts the non-zero entries, so the padding is left out.
int ringCount() {
  int n = 0;
  for (const auto& g : kRings)
    for (int r : g.rings) n += r != 0;
  return n;
}

double fittingOd(double nps) { return pipesize::outsideDiameter(nps); }

Window valveSizeWindow() { return {"Pipe size", 13, 6, "Pipe size"}; }
Window valveClassWindow() { return {"Flange rating", 22, 7, "Flange rating"}; }
std::span<const Window> valveFieldWindows() { return kValveFields; }

// Looks up the class position in kClasses and reads that character of the field's string. Field 5
// is \"...xxxx\", so class 600 at index 3 gives true and class 300 at index 1 gives false. A class
// not in the list gives false.
bool valveFieldHighlighted(int field, int pressureClass) {
  // Must keep the same order as the characters in the kValveHighlight strings.
  static constexpr int kClasses[] = {150, 300, 400, 600, 900, 1500, 2500};
  // Keeps field - 1 within the 30 strings; fields 31 and 32 are therefore never highlighted.
  if (field < 1 || field > 30) return false;
  for (int i = 0; i < 7; ++i)
    if (kClasses[i] == pressureClass) return kValveHighlight[field - 1][i] == 'x';
  return false;
}

}  // namespace stdtables
