#pragma once
// The few libcups functions the CUPS printer uses, loaded at the first print: libcups pulls in
// gnutls, krb5, avahi and dbus, which a run that never prints should not load.

#include <cups/cups.h>

namespace volandra {

struct CupsLibrary {
  decltype(&cupsGetNamedDest) get_named_dest = nullptr;
  decltype(&cupsFreeDests) free_dests = nullptr;
  decltype(&cupsGetOption) get_option = nullptr;
  decltype(&cupsCreateJob) create_job = nullptr;
  decltype(&cupsLastError) last_error = nullptr;
  decltype(&cupsStartDocument) start_document = nullptr;
  decltype(&cupsWriteRequestData) write_request_data = nullptr;
  decltype(&cupsFinishDocument) finish_document = nullptr;
  decltype(&cupsCancelJob2) cancel_job = nullptr;
};

// The system's libcups, loaded on the first call; nullptr when it or one of the functions is
// missing.
const CupsLibrary* LoadCupsLibrary();

}  // namespace volandra
