#pragma once
// The save dialog of the PDF offer: Qt's own dialog, not the desktop's, so
// that every question in it is one of the program's waits. It asks its own
// questions: the file written is the one the user confirmed, whatever the
// dialog shows once the question is answered, and a name that cannot be
// saved (a folder, a pipe, a device, a read-only file, a missing or
// read-only folder) is refused there, before any question of replacing it.
#include <QFileDialog>

namespace app {

// The file a name given for the report is written to: the blanks around the
// name dropped ("trail.pdf " is "trail.pdf") and ".pdf" added where the name
// does not end so; empty for a name of blanks only.
QString pdfTarget(const QString& path);

class PdfFileDialog : public QFileDialog {
 public:
  PdfFileDialog(const QString& caption, const QString& suggested);
  // The file confirmed, or empty when the dialog was cancelled.
  const QString& chosen() const { return chosen_; }

 protected:
  void accept() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QString chosen_;
  QString offered_;  // the file name offered at the start
};

}  // namespace app
