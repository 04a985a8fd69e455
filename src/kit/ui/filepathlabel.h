#pragma once
// A data file's path in a window's file-name label, a label of fixed width:
// the file's name shows whole and its folder is shortened in the middle to
// make room ("/home/ann/…/pumps/P-101.clm"); a label of several lines gives
// the name the lines below the folder where one line does not hold both. The whole path is the label's
// tool tip and its accessible name (a screen reader hears it once, whole);
// the label's text, read line by line, is what it shows. The label follows
// its width and font, and reports read the whole path back through
// filePathShown.
#include <QString>

class QFontMetrics;
class QLabel;

namespace kit {

// Shows path in the label as above.
void showFilePath(QLabel* label, const QString& path);
// Shows a caption of the window's own in a file-name label (its design text
// before any file, "File name", or nothing), dropping the path, its tip and
// its name.
void showFileCaption(QLabel* label, const QString& caption);
// Marks the path a label shows as no longer the line's: the line was changed
// since the file was read or saved (a box typed). A marked label shows the
// path with kChangedMark after it, and filePathShown gives it so, so that no
// page names a file whose inputs it does not print; unmarked, the path alone.
// Nothing for a label showing no path.
void markFileChanged(QLabel* label, bool changed);
bool fileMarkedChanged(const QLabel* label);
inline constexpr const char* kChangedMark = " (changed)";
// The path the label shows, whole, with kChangedMark where it is marked; a
// label showing no path gives its text.
QString filePathShown(const QLabel* label);
// Whether the label shows a path through showFilePath, shortened or not.
bool showsFilePath(const QLabel* label);

// The path as it fits in width pixels of the font: the whole path where it
// fits; else the file's name whole after its folder shortened in the middle;
// a name too long for the width even alone, shortened in its middle after
// "…/".
QString fittedPath(const QString& path, const QFontMetrics& fm, int width);
// The same in a label of `lines` lines of width pixels, the lines joined by
// "\n": the whole path where one line holds it; else the folder shortened in
// its middle on the first line and "/" and the file's name whole on the
// lines below (broken after a '-', '_', '.' or space where one falls in the
// line, else where the line is full); a name longer than every line but the first
// takes them all after "…/"; a name longer than all of them, fittedPath's
// one line.
QString fittedPath(const QString& path, const QFontMetrics& fm, int width, int lines);

}  // namespace kit
