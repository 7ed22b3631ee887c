/*
 * Swaps the process's CUPS settings on construction and puts them back on destruction, in the
 * environment and in the loaded libcups alike.
 */
#include "support/cups_environment.h"

#include <cups/cups.h>

#include <cstdlib>

#include "host/shared_library.h"

namespace volandra {
namespace {

void SetLibraryServer(const char* server) {
  decltype(&cupsSetServer) set_server = nullptr;
  // nullptr: back to what the environment and the client configuration say.
  if (SharedLibrary("libcups.so.2").Resolve("cupsSetServer", set_server)) set_server(server);
}

}  // namespace

CupsEnvironment::CupsEnvironment(const std::filesystem::path& socket) {
  for (const char* name : {"CUPS_SERVER", "LPDEST", "PRINTER"}) {
    const char* value = std::getenv(name);
    // An unset variable is kept as nullopt, apart from one set to an empty text, so the destructor
    // knows whether to set or unset it.
    earlier_.emplace_back(name,
                          value == nullptr ? std::nullopt : std::optional<std::string>(value));
  }
  setenv("CUPS_SERVER", socket.c_str(), 1);
  unsetenv("LPDEST");
  unsetenv("PRINTER");
  SetLibraryServer(socket.c_str());
}

CupsEnvironment::~CupsEnvironment() {
  for (const auto& [name, value] : earlier_) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  // Comes after the variables are back, since the library then goes by them again.
  SetLibraryServer(nullptr);
}

}  // namespace volandra
