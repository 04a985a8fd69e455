#include "modules/wallthk/wallthkhelp.h"

#include <QFont>
#include <QPushButton>

#include "kit/ui/builder.h"
#include "kit/ui/menulink.h"

wallthkhelp::wallthkhelp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Karvell Help - Wall Thickness Calculation"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(7320);
  setHeightTwips(6504);
  using kit::Kind;
  const kit::Look note{.wrap = true};
  QPushButton* hide = nullptr;
  const kit::Row rows[] = {
      {"Label4", Kind::Label,
       "Within ASME B31.1 and B31.3 up to 18 calculations may be carried out simultaneously for a range of pipe "
       "sizes to the same material specification. This would cover for example, 0.5\" to 24\" nb for a typical "
       "pipe specification.",
       240, 360, 6855, 675, note},
      {"Label7", Kind::Label,
       "Where standard pipe sizes are referenced these are extracted from ASME B36.10 and B36.19.", 240, 1080,
       6975, 315, note},
      {"Label5", Kind::Label,
       "When calculations are to ASME B31.1or B31.3, a data base is accessed and for every pipe wall thickness "
       "calculated, the next larger standard pipe wall is identified. The data base ranges from 1/8\" to 80\" nb.",
       240, 1440, 6855, 675, note},
      {"Label3", Kind::Label,
       "ASME B31.3: Questions have been raised concerning validity of linear interpolation between 1.0 and 0.5 of "
       "the factor W. Consequently this will remain a user input for the time being, but will ultimately be "
       "program calculated.",
       240, 2160, 6855, 675, note},
      {"Label8", Kind::Label,
       "Specific calculations are employed for intrados and extrados thickness of elbows (bends). It should be "
       "noted that these calculations are intended to apply to pulled bends .",
       240, 2880, 6855, 435, note},
      {"Label1", Kind::Label,
       "The program is set up to execute one wall thickness calculation at a time for ASME B31.4 and ASME B 31.8 "
       "codes.",
       240, 3360, 6855, 435, note},
      {"Label2", Kind::Label,
       "Stress Intensity: This is the stress intensity at the inside surface due only to internal pressure. "
       "Defined as 2x the max shear stress or agebraic difference beween principal stresses  ",
       240, 3840, 6855, 555, note},
      {"Label6", Kind::Label,
       "Allowable stress intensity for an infinite number of cycles of pressure alone may be established from "
       "ASME VIII Div. 3 (2007) fatigue curves figures KD-320.1, KD-320.1M, KD-320.3, KD-320.3M. Conservatively "
       "these curves allow a stress intensity of 100MPa (14500psi) for most common carbon and alloy steels "
       "including austenitic stainless, at moderate temperature.",
       240, 4440, 6975, 915, note},
      {"Label9", Kind::Label,
       "When using ASME B31.8, under-thickness toelrance may be catered for in the selection of the 'E' factor. "
       "In this case the tolerance % should be set to zero.",
       240, 5400, 6855, 435, note},
      {"Command1", Kind::Button, "Hide Me", 6240, 5880, 975, 495, {}, &hide},
  };
  kit::build(this, rows);
  connect(hide, &QPushButton::clicked, this, &QWidget::hide);
}

void wallthkhelp::formLoad() { kit::centreOnMenu(this); }
