#pragma once
// A small zip writer for content packages: the files stored as they are (no compression), with
// their CRC-32, under one fixed date, so that the same files make the same archive.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace volandra {

class ZipWriter {
 public:
  // `name`: a path inside the archive, with "/" between folders. Each file below 4 GB.
  void Add(std::string_view name, std::string_view bytes);
  // The archive of the files added, in their order.
  std::string Finish();

 private:
  struct Entry {
    std::string name;
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
  };
  void PutFileFields(const Entry& entry);

  std::string out_;
  std::vector<Entry> entries_;
};

// The CRC-32 of zip and PNG.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace volandra
