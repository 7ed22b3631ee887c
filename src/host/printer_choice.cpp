#include "host/printer_choice.h"

#include "host/cups_printer.h"
#include "host/file_printer.h"

namespace volandra {
namespace {

bool HasNamedTarget(std::string_view choice, std::string_view kind) {
  return choice.starts_with(kind) && choice.size() > kind.size();
}

}  // namespace

bool IsPrinterChoice(std::string_view choice) {
  return choice == "cups" || HasNamedTarget(choice, "cups:") || HasNamedTarget(choice, "file:");
}

std::unique_ptr<Printer> MakePrinter(std::string_view choice) {
  if (choice == "cups") return std::make_unique<CupsPrinter>("");
  if (HasNamedTarget(choice, "cups:")) {
    return std::make_unique<CupsPrinter>(std::string(choice.substr(5)));
  }
  if (HasNamedTarget(choice, "file:")) {
    return std::make_unique<FilePrinter>(std::filesystem::path(choice.substr(5)));
  }
  return nullptr;
}

}  // namespace volandra
