#pragma once
// Where one version of a test goes: the printer, as one job of the whole version, or an exam file,
// written with one write when the version is complete. Both take CP437 text and lay it out as the
// printer would (tabs, line ends, form feeds); only the printer has the 80-column line.

#include <memory>
#include <string>
#include <string_view>

#include "machine/drives.h"
#include "machine/print_layout.h"

namespace volandra {

class OutputTarget {
 public:
  // The printer.
  OutputTarget() : printer_(true), layout_(kPrinterWidth) {}
  // An exam file.
  explicit OutputTarget(std::unique_ptr<OutputFile> file)
      : printer_(false), layout_(0), file_(std::move(file)) {}

  bool IsPrinter() const { return printer_; }
  void Text(std::string_view cp437) { layout_.Text(cp437); }
  void TabTo(int column) { layout_.TabTo(column); }
  void EndLine() { layout_.EndLine(); }
  void FormFeed() { layout_.FormFeed(); }

  // Exam file: writes the version and puts the file in place of any earlier one; false when
  // anything failed (the earlier file then stays as it was).
  bool CloseFile();
  // Exam file: writes the version and finishes the file (see OutputFile::Finish), which is then
  // the caller's to commit; nothing when anything failed (errno says why).
  std::unique_ptr<OutputFile> FinishFile();
  // Printer: the stream laid out so far, in UTF-8.
  std::string TakeJob() { return layout_.TakeOutput(); }

 private:
  bool printer_;
  PrintLayout layout_;
  std::unique_ptr<OutputFile> file_;
};

}  // namespace volandra
