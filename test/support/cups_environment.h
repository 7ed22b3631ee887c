#pragma once
// Points this process at a print server for the lifetime of the object (CUPS_SERVER, no default
// queue from LPDEST or PRINTER, and libcups's own setting, which it keeps from its first use), then
// gives all of it back as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace volandra {

class CupsEnvironment {
 public:
  explicit CupsEnvironment(const std::filesystem::path& socket);
  ~CupsEnvironment();
  CupsEnvironment(const CupsEnvironment&) = delete;
  CupsEnvironment& operator=(const CupsEnvironment&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> earlier_;
};

}  // namespace volandra
