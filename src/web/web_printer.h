#pragma once
// The printer in the page: every job is handed to the page's "Printed" list, always ready.

#include "machine/printer.h"

namespace volandra {

class WebPrinter : public Printer {
 public:
  Readiness CheckReady() override { return Readiness::kReady; }
  JobResult SendJob(std::string_view title, std::string_view stream) override;
  std::string LastFailure() const override { return {}; }  // it never fails
};

}  // namespace volandra
