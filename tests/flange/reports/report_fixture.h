#pragma once
// Prints flange reports of the worked cases (tests/flange/hand)
// to PDF and reads them back.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "../hand_case.h"
#include "flange/reports/copyplots.h"
#include "kit/format.h"
#include "kit/val.h"
#include "kit/pageprinter.h"
#include "testkit.h"

namespace rep {

// The worked case as the design window would hold it after Execute: its
// cells as typed, its options, and the captions of the calculation.
inline std::shared_ptr<flange::SheetSource> sourceOf(const hand::Case& k,
                                                     flange::DesignCode code = flange::DesignCode::AsmeDiv1,
                                                     bool boltSpacing = false) {
  using namespace flange;
  FlangeInput o = hand::inputOf(k);
  o.code = code;
  o.boltSpacingCorrection = boltSpacing;
  FlangeInput in = workingInput(
      [&](const char* name) {
        for (const hand::Cell& c : k.cells)
          if (std::strcmp(c.name, name) == 0) return c.value;
        return 0.0;
      },
      o);
  auto s = std::make_shared<SheetSource>();
  s->setCase(in);
  const FlangeResult r = in.facing == Facing::FullFace     ? calcasmefullf(in)
                         : in.type == FlangeType::WeldNeck ? calcasmewnrf(in)
                         : in.type == FlangeType::SlipOn ? calcasmesorf(in)
                                                         : calcasmeflat(in);
  EXPECT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  s->setResult(r);
  for (const hand::Cell& c : k.cells) s->texts[QString::fromLatin1(c.name)] = kit::generalText(c.value);
  s->texts[QStringLiteral("Texttitl1")] = QStringLiteral("Unit 40 feed line");
  s->texts[QStringLiteral("Texttitl2")] = QStringLiteral("12 in. flange, design check");
  s->texts[QStringLiteral("Label28")] = QStringLiteral("User Defined");
  s->texts[QStringLiteral("LabeldimE")] = QStringLiteral("E. hot");
  s->texts[QStringLiteral("filename")] = QStringLiteral("/data/feedline.flg");
  if (in.type == FlangeType::WeldNeck) s->texts[QStringLiteral("Textl")] = QStringLiteral("3");
  s->texts[QStringLiteral("Textrf")] = QStringLiteral("0.0625");
  s->texts[QStringLiteral("Textthl")] = QStringLiteral("8.3125");
  // Weights and stud length come from the results window's section drawing.
  s->extra[Win::Out2][QStringLiteral("Label115")] = QStringLiteral("13.25");
  s->extra[Win::Out2][QStringLiteral("Label116")] = QStringLiteral("352.4");
  s->extra[Win::Out2][QStringLiteral("Label117")] = QStringLiteral("61.8");
  return s;
}

// Whitespace runs as one blank: the PDF text keeps words and their order,
// not the exact blanks between them.
inline QString squeeze(const QString& s) { return s.simplified(); }

// Each part appears, in this order, in the text.
inline void expectInOrder(const QString& text, const QStringList& parts) {
  const QString t = squeeze(text);
  qsizetype at = 0;
  for (const QString& p : parts) {
    const qsizetype i = t.indexOf(squeeze(p), at);
    EXPECT_GE(i, 0) << "not found in order: \"" << p.toStdString() << "\"";
    if (i >= 0) at = i + squeeze(p).size();
  }
}

inline QStringList pages(const QString& pdf) {
  QStringList p = testkit::pdfText(pdf).split(QLatin1Char('\f'));
  while (!p.isEmpty() && p.last().trimmed().isEmpty()) p.removeLast();
  return p;
}

// Keeps a copy of a printed report beside the window pictures.
inline void keep(const QString& pdf, const QString& name) { testkit::keepPdf(pdf, name); }

// Prints through the printed-output window as its buttons do.
inline QString press(const std::shared_ptr<flange::ReportSource>& src, bool twoPages) {
  QFile::remove(kit::PagePrinter::pdfOverride());
  auto* w = kit::Forms::load<copyplots>();
  w->setSource(src);
  if (twoPages) w->Command2_Click();
  else w->Command1_Click();
  testkit::flushDeletes();
  return QFile::exists(kit::PagePrinter::pdfOverride()) ? kit::PagePrinter::pdfOverride() : QString();
}

}  // namespace rep
