#pragma once
// Where a test goes when it is not taken on the screen: the test menu's items 2 to 4.

namespace volandra {

enum class ExamOutput { kPrinterRandomized, kDiskRandomized, kPrinterInFileOrder };

}  // namespace volandra
