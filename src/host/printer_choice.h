#pragma once
// The printers the --printer option can choose.

#include <memory>
#include <string_view>

#include "machine/printer.h"

namespace volandra {

// "cups" (the default destination), "cups:QUEUE", or "file:PATH" (the stream is appended to the
// file).
bool IsPrinterChoice(std::string_view choice);
// Nothing when the choice is none of those.
std::unique_ptr<Printer> MakePrinter(std::string_view choice);

}  // namespace volandra
