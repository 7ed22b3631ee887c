#pragma once
// The libcups functions the CUPS printer uses, loaded at the first print: libcups pulls in
// gnutls, krb5, avahi and dbus, which a run that never prints should not load.

#include <cups/cups.h>

namespace volandra {

struct CupsLibrary {
  decltype(&cupsServer) server = nullptr;
  decltype(&cupsUser) user = nullptr;
  decltype(&cupsEncryption) encryption = nullptr;
  decltype(&ippPort) port = nullptr;
  decltype(&httpConnect2) connect = nullptr;
  decltype(&httpSetTimeout) set_timeout = nullptr;
  decltype(&httpGetFd) get_fd = nullptr;
  decltype(&httpClose) close = nullptr;
  decltype(&httpAssembleURIf) assemble_uri = nullptr;
  decltype(&ippNewRequest) new_request = nullptr;
  decltype(&ippAddString) add_string = nullptr;
  decltype(&ippAddStrings) add_strings = nullptr;
  decltype(&ippDelete) delete_ipp = nullptr;
  decltype(&ippFindAttribute) find_attribute = nullptr;
  decltype(&ippGetCount) get_count = nullptr;
  decltype(&ippGetValueTag) get_value_tag = nullptr;
  decltype(&ippGetInteger) get_integer = nullptr;
  decltype(&ippGetBoolean) get_boolean = nullptr;
  decltype(&ippGetString) get_string = nullptr;
  decltype(&ippErrorString) error_string = nullptr;
  decltype(&cupsDoRequest) do_request = nullptr;
  decltype(&cupsLastError) last_error = nullptr;
  decltype(&cupsLastErrorString) last_error_string = nullptr;
  decltype(&cupsStartDocument) start_document = nullptr;
  decltype(&cupsWriteRequestData) write_request_data = nullptr;
  decltype(&httpWrite2) write = nullptr;
  decltype(&cupsGetResponse) get_response = nullptr;
  decltype(&ippGetStatusCode) get_status_code = nullptr;
  decltype(&cupsCancelJob2) cancel_job = nullptr;
};

// The system's libcups, loaded on the first call; nullptr when it or one of the functions is
// missing.
const CupsLibrary* LoadCupsLibrary();

}  // namespace volandra
