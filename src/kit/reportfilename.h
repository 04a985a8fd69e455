#pragma once
// The "File Name:" line of a report. A window's file-name label holds the
// case's path once the case is saved or read, and until then a caption of
// its own ("Filename", "File name:") or nothing: a report prints the path,
// never that caption as if it were a file name.
#include <QString>
#include <initializer_list>

namespace kit {

// "File Name: <path>", or an empty text when the label holds no path (empty,
// blank, or one of the window's own captions).
QString fileNameLine(const QString& labelText, std::initializer_list<const char*> captions = {});

}  // namespace kit
