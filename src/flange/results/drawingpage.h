#pragma once
// Page 2 of the flange report: the scale section and the scale quarter end
// view drawn on the page by the same drawing routine as the results window,
// at the same size in twips (so each scale marker prints its true 2 in.),
// with the notes, the clearances and "Page 2 of 2".
#include "flange/results/sectionplotview.h"

namespace kit {
class PagePrinter;
}

namespace flange {

// Page places of the two pictures: their places in the results window
// shifted by the printer origins (1000, 3500) and (300, 3500), twips.
inline constexpr double kSectionPageLeft = 1240, kEndViewPageLeft = 5340, kDrawingsPageTop = 7100;

// Prints the page and ends the document. A document already being printed
// (page 1 of the report) goes on with a new page; otherwise this page is a
// document of its own. The drawings are copied in, so the results window may
// close meanwhile. When the printed-output window copyplots is loaded its
// progress label `assemble` follows the two pictures and its ProgressBar1 is
// hidden at the end.
// Where the drawings go when a document is being printed.
enum class DrawingPageStart { NewPage, OpenPage };
void scaleplots(kit::PagePrinter& printer, const ScaleDrawings& drawings);
// With OpenPage the drawings and notes go on the page being printed (the
// lower part of page 2 of "Copy Plots and Text"), which they end.
void scaleplots(kit::PagePrinter& printer, const ScaleDrawings& drawings, DrawingPageStart start);

}  // namespace flange
