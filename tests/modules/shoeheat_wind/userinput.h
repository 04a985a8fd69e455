#pragma once
// What the window tests of this module share: typing and pasting over a
// field's text, the labels whose text is cut off, the report's lines in order.
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace shoewindtest {

// Selects the field's text and types over it (an empty text deletes it).
void typeInto(QLineEdit* f, const QString& text);
// Selects the field's text and pastes over it (Ctrl+V).
void pasteInto(QLineEdit* f, const QString& text);
// Visible one-line labels of the window whose text is wider than the label.
QStringList cutOffLabels(QWidget* window);
// Each line found in the PDF's text after the one before it (blanks ignored:
// pdftotext spaces words by their gaps on the page); the page saved as PNG.
void expectInOrder(const QString& pdf, const QStringList& lines, const QString& pngName);
// Writes bytes to a file in the test's temporary folder; returns its path.
QString writeFile(const QString& name, const QByteArray& bytes);

}  // namespace shoewindtest
