#include "kit/val.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>

namespace kit {

double Val(const QString& text) {
  // Blanks, tabs and line feeds are ignored wherever they stand.
  std::string s;
  s.reserve(text.size());
  for (QChar c : text) {
    if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
    s.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01');
  }
  // &H and &O prefixes: hexadecimal and octal integers.
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    long long v = 0;
    for (size_t i = 2; i < s.size(); ++i) {
      const int d = std::isxdigit(static_cast<unsigned char>(s[i]))
                        ? (std::isdigit(static_cast<unsigned char>(s[i])) ? s[i] - '0'
                                                                         : (std::tolower(s[i]) - 'a' + 10))
                        : 99;
      if (d >= base) break;
      // A long text saturates instead of overflowing the integer.
      if (v > (std::numeric_limits<long long>::max() - d) / base) {
        v = std::numeric_limits<long long>::max();
        break;
      }
      v = v * base + d;
    }
    return static_cast<double>(v);
  }
  size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { num.push_back(s[i++]); digits = true; }
  if (i < s.size() && s[i] == '.') {
    num.push_back(s[i++]);
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { num.push_back(s[i++]); digits = true; }
  }
  if (!digits) return 0.0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::string ex = "e";
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex.push_back(s[j++]);
    bool expDigits = false;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ex.push_back(s[j++]); expDigits = true; }
    if (expDigits) num += ex;
  }
  // from_chars ignores the C locale, so '.' is the point under any user locale.
  const char* first = num.c_str();
  if (*first == '+') ++first;
  double v = 0.0;
  std::from_chars(first, num.c_str() + num.size(), v);
  return v;
}

}  // namespace kit
