#include "host/cups_library.h"

#include <optional>

#include "host/shared_library.h"

namespace volandra {
namespace {

std::optional<CupsLibrary> Load() {
  const SharedLibrary library("libcups.so.2");
  CupsLibrary cups;
  if (library.Resolve("cupsGetNamedDest", cups.get_named_dest) &&
      library.Resolve("cupsFreeDests", cups.free_dests) &&
      library.Resolve("cupsGetOption", cups.get_option) &&
      library.Resolve("cupsCreateJob", cups.create_job) &&
      library.Resolve("cupsLastError", cups.last_error) &&
      library.Resolve("cupsStartDocument", cups.start_document) &&
      library.Resolve("cupsWriteRequestData", cups.write_request_data) &&
      library.Resolve("cupsFinishDocument", cups.finish_document) &&
      library.Resolve("cupsCancelJob2", cups.cancel_job)) {
    return cups;
  }
  return std::nullopt;
}

}  // namespace

const CupsLibrary* LoadCupsLibrary() {
  static const std::optional<CupsLibrary> cups = Load();
  return cups ? &*cups : nullptr;
}

}  // namespace volandra
