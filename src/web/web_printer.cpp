/*
 * Hands each job to the page and reports success at once, since the call returns no result.
 */
#include "web/web_printer.h"

#include <string>

#include "web/browser.h"

namespace volandra {

Printer::JobResult WebPrinter::SendJob(std::string_view title, std::string_view stream) {
  // A string_view need not end in a zero; the stream goes with its length instead.
  const std::string terminated_title(title);
  volandra_print_job(terminated_title.c_str(), stream.data(), static_cast<int>(stream.size()));
  return JobResult::kOk;
}

}  // namespace volandra
