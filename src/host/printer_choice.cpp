/*
 * Checks the text of a printer choice and turns it into a Printer. IsPrinterChoice judges the form
 * alone, the same in every build, while MakePrinter depends on the build and gives null for what
 * it cannot make.
 */
#include "host/printer_choice.h"

#include "host/file_printer.h"
#ifdef VOLANDRA_WITH_CUPS
#include "host/cups_printer.h"
#endif

namespace volandra {
namespace {

// A bare "file:" fails here, as nothing follows the prefix.
bool HasNamedTarget(std::string_view choice, std::string_view kind) {
  return choice.starts_with(kind) && choice.size() > kind.size();
}

// A build without CUPS where no file was named: like a printer that is switched off.
class NoPrinter : public Printer {
 public:
  Readiness CheckReady() override { return Readiness::kNotReady; }
  JobResult SendJob(std::string_view, std::string_view) override { return JobResult::kNotReady; }
  std::string LastFailure() const override { return "this program was built without CUPS"; }
};

}  // namespace

bool IsPrinterChoice(std::string_view choice) {
  return choice == "cups" || HasNamedTarget(choice, "cups:") || HasNamedTarget(choice, "file:");
}

std::unique_ptr<Printer> MakePrinter(std::string_view choice) {
#ifdef VOLANDRA_WITH_CUPS
  if (choice == "cups") return std::make_unique<CupsPrinter>("");
  if (HasNamedTarget(choice, "cups:")) {
    return std::make_unique<CupsPrinter>(std::string(choice.substr(5)));
  }
#else
  // The empty choice is this build's default, so it gets a printer that reports not ready rather
  // than null.
  if (choice.empty()) return std::make_unique<NoPrinter>();
#endif
  if (HasNamedTarget(choice, "file:")) {
    return std::make_unique<FilePrinter>(std::filesystem::path(choice.substr(5)));
  }
  return nullptr;
}

}  // namespace volandra
