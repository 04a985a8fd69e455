#pragma once
// A print service for tests: a default printer, a queue that refuses, a
// service that knows no default, or one that stalls until released; it keeps
// what it was sent. Install it with Use; the test main's own service comes
// back when the test ends.
#include <QFile>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "kit/printservice.h"

namespace testkit {

class FakePrintService : public kit::PrintService {
 public:
  FakePrintService() { lookup = {kit::PrinterLookup::State::Ready, QStringLiteral("Office"), {}, std::nullopt}; }
  ~FakePrintService() override = default;

  kit::PrinterLookup lookup;                // what findDefault answers
  kit::JobResult job{true, 7, {}};          // what submit answers
  std::atomic_bool stallLookup{false};      // findDefault waits for release()
  std::atomic_bool stallSubmit{false};      // submit waits for release()
  // submit lets the printer have the job (commits), then waits for release()
  std::atomic_bool stallAfterCommit{false};

  // What was asked and sent.
  std::atomic_int lookups{0};
  std::atomic_int submits{0};
  QString sentPrinter, sentTitle;
  kit::Paper sentPaper = kit::Paper::A4;
  QByteArray sentPdf;
  std::atomic_bool submitReturned{false};
  std::atomic_bool abandonedWhenAnswered{false};
  std::atomic_bool cancelled{false};  // the job was given up on before the printer had it

  // What followJob answers, one after another (the last one again and
  // again); none: printed at once.
  std::vector<kit::JobProgress> progress;
  std::atomic_int follows{0};

  kit::JobProgress followJob(const QString&, int) override {
    const std::lock_guard<std::mutex> lock(m_);
    const int n = follows++;
    if (progress.empty()) return {kit::JobProgress::State::Printed, {}};
    return progress[std::min<size_t>(size_t(n), progress.size() - 1)];
  }

  kit::PrinterLookup findDefault(kit::Paper) override {
    ++lookups;
    if (stallLookup) waitForRelease();
    return lookup;
  }

  kit::JobResult submit(const QString& printer, const QString& pdfPath, const QString& title, kit::Paper paper,
                        kit::ServiceWait& wait) override {
    ++submits;
    QFile f(pdfPath);
    if (f.open(QIODevice::ReadOnly)) sentPdf = f.readAll();
    sentPrinter = printer;
    sentTitle = title;
    sentPaper = paper;
    if (stallSubmit) waitForRelease();
    abandonedWhenAnswered = wait.givenUp();
    // As a real service: the job is held until the program, still waiting,
    // lets the printer have it, and cancelled when the program gave up.
    kit::JobResult r = job;
    if (r.taken && !wait.commit()) {
      cancelled = true;
      r = {false, r.jobId, QStringLiteral("no answer in time; the job was cancelled")};
    } else if (r.taken && stallAfterCommit) {
      waitForRelease();
    }
    submitReturned = true;
    return r;
  }

  void release() {
    const std::lock_guard<std::mutex> lock(m_);
    released_ = true;
    cv_.notify_all();
  }

  // Installs a fresh service for one test; releases it and puts the test
  // main's service back at the end.
  class Use {
   public:
    Use() : service(std::make_shared<FakePrintService>()) { kit::setPrintService(service); }
    ~Use() {
      service->release();
      kit::setPrintService(kit::noPrintService());
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    FakePrintService* operator->() const { return service.get(); }
    std::shared_ptr<FakePrintService> service;
  };

 private:
  void waitForRelease() {
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait(lock, [this] { return released_; });
  }
  std::mutex m_;
  std::condition_variable cv_;
  bool released_ = false;
};

}  // namespace testkit
