#include "exams/zip_writer.h"

#include <array>

namespace volandra {
namespace {

// 1980-01-01 00:00, the first date zip can hold.
constexpr std::uint16_t kDosDate = (1 << 5) | 1;
constexpr std::uint16_t kDosTime = 0;
// Version 1.0 of the format: stored files.
constexpr std::uint16_t kVersion = 10;

void Put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

// What the local header and the directory both say of a file, from the version needed to the
// name's length.
void ZipWriter::PutFileFields(const Entry& entry) {
  Put16(out_, kVersion);
  Put16(out_, 0);  // flags
  Put16(out_, 0);  // stored
  Put16(out_, kDosTime);
  Put16(out_, kDosDate);
  Put32(out_, entry.crc);
  Put32(out_, entry.size);
  Put32(out_, entry.size);
  Put16(out_, static_cast<std::uint32_t>(entry.name.size()));
}

std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFu;
}

void ZipWriter::Add(std::string_view name, std::string_view bytes) {
  Entry entry{std::string(name), Crc32(bytes), static_cast<std::uint32_t>(bytes.size()),
              static_cast<std::uint32_t>(out_.size())};
  Put32(out_, 0x04034B50);
  PutFileFields(entry);
  Put16(out_, 0);  // no extra field
  out_ += entry.name;
  out_ += bytes;
  entries_.push_back(std::move(entry));
}

std::string ZipWriter::Finish() {
  const auto directory_start = static_cast<std::uint32_t>(out_.size());
  for (const Entry& entry : entries_) {
    Put32(out_, 0x02014B50);
    Put16(out_, kVersion);  // made by
    PutFileFields(entry);
    Put16(out_, 0);  // extra field
    Put16(out_, 0);  // comment
    Put16(out_, 0);  // disk
    Put16(out_, 0);  // internal attributes
    Put32(out_, 0);  // external attributes
    Put32(out_, entry.offset);
    out_ += entry.name;
  }
  const auto directory_size = static_cast<std::uint32_t>(out_.size()) - directory_start;
  Put32(out_, 0x06054B50);
  Put16(out_, 0);
  Put16(out_, 0);
  Put16(out_, static_cast<std::uint32_t>(entries_.size()));
  Put16(out_, static_cast<std::uint32_t>(entries_.size()));
  Put32(out_, directory_size);
  Put32(out_, directory_start);
  Put16(out_, 0);  // comment
  entries_.clear();
  return std::move(out_);
}

}  // namespace volandra
