#include "standins.h"

void registerStandIns() {
  using kit::Forms;
  // The picker's own tests record the design window's calls through this
  // stand-in; the real window's hand-over is tested with the flange window.
  Forms::registerFactory("Flangeinput1", [] {
      auto* s = new StandIn("Flangeinput1");
      s->labels({"lbltrcodis", "lbltrrate", "lbltrnombore", "lbltrpipeod", "lbltrflgasid", "lbltrflgasod",
                 "lbltrswgasid", "lbltrswgasod", "lbltrdimg1", "lbltrthlso", "lbltrthlwn", "lbltrdimt",
                 "lbltrdimfdrf", "lbltrdimfdrtj", "lbltrdimrfrtj", "lbltrdimg", "lbltrdimw", "lbltrbso",
                 "lbltrapiminbore", "lbltrapirxw", "lbltrapibtype", "Label28", "Label29", "Label30",
                 "temp1", "gotstdone"})
          .edits({"Texta", "Textc", "Textnb", "Textbd", "Textbhd", "Textba"})
          .options({"Optwn", "Optso", "Optlap", "Optflatpl"})
          .options({"Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"})
          .checks({"Checklockstd"});
      return s;
    });
  if (!Forms::hasFactory("EN15912tranfile"))
    Forms::registerFactory("EN15912tranfile", [] {
      auto* s = new StandIn("EN15912tranfile");
      s->labels({"gastype", "textba", "Textname", "Textrating", "Textnombore", "rate", "pipeod", "Texta",
                 "Textc", "Textnb", "Textbd", "Textbhd", "flgasid", "flgasod", "swgasid", "swgasod", "codis",
                 "dimg1", "thlso", "thlwn", "dimt", "dimfdrf", "dimfdrtj", "dimrfrtj", "dimg", "dimw",
                 "groovef", "ringc", "ringb", "ringh", "nombore"});
      return s;
    });
  if (!Forms::hasFactory("EN15912gasket"))
    Forms::registerFactory("EN15912gasket", [] {
      auto* s = new StandIn("EN15912gasket");
      s->options({"Optflat", "Optrtj", "Optsw"});
      return s;
    });
  if (!Forms::hasFactory("EN15912body"))
    Forms::registerFactory("EN15912body", [] {
      auto* s = new StandIn("EN15912body");
      s->labels({"dimg1"});
      return s;
    });
  if (!Forms::hasFactory("EN15912main"))
    Forms::registerFactory("EN15912main", [] { return new StandIn("EN15912main"); });
}
