/*
 * Fills a table of libcups function pointers once per process and hands out a pointer to it. Load
 * resolves the symbols into a local table, and LoadCupsLibrary keeps the result in a static, so
 * success and failure are both remembered.
 */
#include "host/cups_library.h"

#include <optional>

#include "host/shared_library.h"

namespace volandra {
namespace {

std::optional<CupsLibrary> Load() {
  // The returned pointers are used after this local object is gone, so they depend on libcups
  // staying mapped beyond its lifetime.
  const SharedLibrary library("libcups.so.2");
  CupsLibrary cups;
  // The chain stops at the first symbol that does not resolve and the partly filled table is
  // dropped, so callers need not test single pointers. A new field needs its own Resolve here, or
  // it stays null in a table reported as complete.
  if (library.Resolve("cupsServer", cups.server) && library.Resolve("cupsUser", cups.user) &&
      library.Resolve("cupsEncryption", cups.encryption) && library.Resolve("ippPort", cups.port) &&
      library.Resolve("httpConnect2", cups.connect) &&
      library.Resolve("httpSetTimeout", cups.set_timeout) &&
      library.Resolve("httpGetFd", cups.get_fd) && library.Resolve("httpClose", cups.close) &&
      library.Resolve("httpAssembleURIf", cups.assemble_uri) &&
      library.Resolve("ippNewRequest", cups.new_request) &&
      library.Resolve("ippAddString", cups.add_string) &&
      library.Resolve("ippAddStrings", cups.add_strings) &&
      library.Resolve("ippDelete", cups.delete_ipp) &&
      library.Resolve("ippFindAttribute", cups.find_attribute) &&
      library.Resolve("ippGetCount", cups.get_count) &&
      library.Resolve("ippGetValueTag", cups.get_value_tag) &&
      library.Resolve("ippGetInteger", cups.get_integer) &&
      library.Resolve("ippGetBoolean", cups.get_boolean) &&
      library.Resolve("ippGetString", cups.get_string) &&
      library.Resolve("ippErrorString", cups.error_string) &&
      library.Resolve("cupsDoRequest", cups.do_request) &&
      library.Resolve("cupsLastError", cups.last_error) &&
      library.Resolve("cupsLastErrorString", cups.last_error_string) &&
      library.Resolve("cupsStartDocument", cups.start_document) &&
      library.Resolve("cupsWriteRequestData", cups.write_request_data) &&
      library.Resolve("httpWrite2", cups.write) &&
      library.Resolve("cupsGetResponse", cups.get_response) &&
      library.Resolve("ippGetStatusCode", cups.get_status_code) &&
      library.Resolve("cupsCancelJob2", cups.cancel_job)) {
    return cups;
  }
  return std::nullopt;
}

}  // namespace

const CupsLibrary* LoadCupsLibrary() {
  // Initialised once even when threads race here; a failed load is not tried again.
  static const std::optional<CupsLibrary> cups = Load();
  return cups ? &*cups : nullptr;
}

}  // namespace volandra
