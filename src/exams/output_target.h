#pragma once
// Where one version of a test goes: the printer, as one job of the whole version, or an exam file,
// written as it is laid out, in pieces of a fixed size. Both take CP437 text and lay it out as the
// printer would (tabs, line ends, form feeds); only the printer has the 80-column line.

#include <memory>
#include <string>
#include <string_view>

#include "machine/drives.h"
#include "machine/print_layout.h"

namespace volandra {

class OutputTarget {
 public:
  static OutputTarget ForPrinter() { return OutputTarget(true, nullptr); }
  static OutputTarget ForExamFile(std::unique_ptr<OutputFile> file) {
    return OutputTarget(false, std::move(file));
  }

  bool IsPrinter() const { return printer_; }
  void Text(std::string_view cp437) { layout_.Text(cp437); }
  void TabTo(int column) { layout_.TabTo(column); }
  void EndLine() { layout_.EndLine(); }
  void FormFeed() { layout_.FormFeed(); }
  // Bytes that a layout of this target's width laid out from the current column.
  void LaidOut(std::string_view utf8, int column) { layout_.LaidOut(utf8, column); }
  int Column() const { return layout_.Column(); }
  // Exam file: writes what is laid out once it fills a piece, so that a form is never held
  // whole.
  void WriteFull() {
    if (file_ != nullptr && layout_.Output().size() >= kPieceBytes) Write();
  }

  // Exam file: writes the version and puts the file in place of any earlier one; false when
  // anything failed (the earlier file then stays as it was).
  bool CloseFile();
  // Exam file: writes the version and finishes the file (see OutputFile::Finish), which is then
  // the caller's to commit; nothing when anything failed (errno says why).
  std::unique_ptr<OutputFile> FinishFile();
  // Printer: the stream laid out so far, in UTF-8.
  std::string TakeJob() { return layout_.TakeOutput(); }

 private:
  OutputTarget(bool printer, std::unique_ptr<OutputFile> file)
      : printer_(printer), layout_(printer ? kPrinterWidth : 0), file_(std::move(file)) {}

  static constexpr std::size_t kPieceBytes = 64 * 1024;

  void Write() {
    written_ = written_ && file_->Write(layout_.Output());
    layout_.Clear();
  }

  bool printer_;
  PrintLayout layout_;
  std::unique_ptr<OutputFile> file_;
  // No write of the file has failed.
  bool written_ = true;
};

}  // namespace volandra
