#include "host/cups_printer.h"

#include <cups/cups.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace volandra {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The longest any one call to the print server may take: a server that accepts and never answers
// must not hold the program for libcups's own minute.
constexpr auto kCallTime = std::chrono::milliseconds(4500);
// libcups asks whether to go on waiting after each slice without an answer.
constexpr double kWaitSlice = 0.25;

struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPointer = std::unique_ptr<ipp_t, IppDeleter>;

// One connection to the server for one printer operation. Only calls that take it are made: the
// library's shared default connection waits a minute, and calls that look up a destination fall
// back to it.
class Connection {
 public:
  Connection() {
    Arm();
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         static_cast<int>(kCallTime.count()), nullptr);
    if (http_ != nullptr) httpSetTimeout(http_, kWaitSlice, KeepWaiting, this);
  }
  ~Connection() {
    if (http_ != nullptr) httpClose(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Starts the time of the next call.
  http_t* Arm() {
    deadline_ = SteadyClock::now() + kCallTime;
    return http_;
  }
  bool Open() const { return http_ != nullptr; }

 private:
  static int KeepWaiting(http_t*, void* self) {
    return SteadyClock::now() < static_cast<Connection*>(self)->deadline_ ? 1 : 0;
  }

  http_t* http_ = nullptr;
  SteadyClock::time_point deadline_;
};

std::string PrinterUri(const std::string& queue) {
  char uri[1024];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", queue.c_str());
  return uri;
}

IppPointer NewRequest(ipp_op_t operation, const std::string& queue) {
  IppPointer request(ippNewRequest(operation));
  if (!queue.empty()) {
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 PrinterUri(queue).c_str());
  }
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  return request;
}

std::string JoinedValues(ipp_t* response, const char* name) {
  ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
  std::string joined;
  for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i) {
    if (i > 0) joined += ',';
    if (ippGetValueTag(attribute) == IPP_TAG_ENUM || ippGetValueTag(attribute) == IPP_TAG_INTEGER) {
      joined += std::to_string(ippGetInteger(attribute, i));
    } else if (ippGetValueTag(attribute) == IPP_TAG_BOOLEAN) {
      joined += ippGetBoolean(attribute, i) ? "true" : "false";
    } else if (const char* text = ippGetString(attribute, i, nullptr)) {
      joined += text;
    }
  }
  return joined;
}

// What the server said, or that it said nothing.
std::string ServerError() {
  const ipp_status_t status = cupsLastError();
  if (status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
    return "the print server " + std::string(cupsServer()) + " did not answer";
  }
  const char* text = cupsLastErrorString();
  return text != nullptr && *text != '\0' ? text : ippErrorString(status);
}

// Job refusals that mean the queue is not there or not taking work, as against a failed job.
bool IsNotReadyStatus(ipp_status_t status) {
  return status == IPP_STATUS_ERROR_NOT_FOUND || status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ||
         status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
         status == IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED || status == IPP_STATUS_ERROR_INTERNAL;
}

std::string_view WithoutSeverity(std::string_view reason) {
  for (const std::string_view suffix : {"-error", "-warning", "-report"}) {
    if (reason.ends_with(suffix)) return reason.substr(0, reason.size() - suffix.size());
  }
  return reason;
}

std::string StateName(const std::string& printer_state) {
  if (printer_state == "3") return "idle";
  if (printer_state == "4") return "printing";
  if (printer_state == "5") return "stopped";
  return "in state " + printer_state;
}

// The queue named, or the default one, asked afresh each time so that a queue stopped or started
// meanwhile is seen. Empty with `failure` set when it cannot print now.
std::string ReadyQueue(Connection& connection, const std::string& wanted, std::string& failure) {
  if (!connection.Open()) {
    failure = "cannot reach the print server " + std::string(cupsServer());
    return {};
  }
  static const char* const kAttributes[] = {"printer-name", "printer-state",
                                            "printer-state-reasons", "printer-is-accepting-jobs"};
  IppPointer request =
      NewRequest(wanted.empty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES, wanted);
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kAttributes)), nullptr, kAttributes);
  const IppPointer response(cupsDoRequest(connection.Arm(), request.release(), "/"));
  if (response == nullptr || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
      failure = wanted.empty() ? "there is no default print queue"
                               : "there is no print queue named " + wanted;
    } else {
      failure = ServerError();
    }
    return {};
  }
  const std::string name = JoinedValues(response.get(), "printer-name");
  const std::string state = JoinedValues(response.get(), "printer-state");
  const std::string accepting = JoinedValues(response.get(), "printer-is-accepting-jobs");
  const std::string reasons = JoinedValues(response.get(), "printer-state-reasons");
  if (!QueueCanPrint(state, accepting, reasons)) {
    failure = "the print queue " + name + " is " + StateName(state) +
              (accepting == "false" ? " and not accepting jobs" : "") +
              (reasons.empty() || reasons == "none" ? "" : " (" + reasons + ")");
    return {};
  }
  return name.empty() ? wanted : name;
}

}  // namespace

bool QueueCanPrint(std::string_view printer_state, std::string_view accepting_jobs,
                   std::string_view state_reasons) {
  if (printer_state == "5" || accepting_jobs == "false") return false;
  static constexpr std::array<std::string_view, 6> kBlocking = {
      "offline", "paused", "shutdown", "media-empty", "media-needed", "stopped"};
  while (!state_reasons.empty()) {
    const std::size_t comma = state_reasons.find(',');
    const std::string_view reason = WithoutSeverity(state_reasons.substr(0, comma));
    for (const std::string_view blocking : kBlocking) {
      if (reason == blocking) return false;
    }
    if (comma == std::string_view::npos) break;
    state_reasons.remove_prefix(comma + 1);
  }
  return true;
}

namespace {

// The queue the user named, or the one the environment names as lp does; empty for the server's
// default.
std::string WantedQueue(const std::string& named) {
  if (!named.empty()) return named;
  for (const char* variable : {"LPDEST", "PRINTER"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

Printer::Readiness CupsPrinter::CheckReady() {
  Connection connection;
  return ReadyQueue(connection, WantedQueue(queue_), failure_).empty() ? Readiness::kNotReady
                                                                       : Readiness::kReady;
}

Printer::JobResult CupsPrinter::SendJob(std::string_view title, std::string_view stream) {
  Connection connection;
  const std::string queue = ReadyQueue(connection, WantedQueue(queue_), failure_);
  if (queue.empty()) return JobResult::kNotReady;
  const std::string job_title(title);
  IppPointer request = NewRequest(IPP_OP_CREATE_JOB, queue);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
               job_title.c_str());
  const std::string resource = "/printers/" + queue;
  const IppPointer response(cupsDoRequest(connection.Arm(), request.release(), resource.c_str()));
  ipp_attribute_t* job_id =
      response == nullptr ? nullptr : ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
  if (job_id == nullptr || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    failure_ = "the print queue " + queue + " refused the job: " + ServerError();
    return IsNotReadyStatus(cupsLastError()) ? JobResult::kNotReady : JobResult::kFailed;
  }
  const int job = ippGetInteger(job_id, 0);
  bool sent = cupsStartDocument(connection.Arm(), queue.c_str(), job, job_title.c_str(),
                                CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE;
  if (sent) {
    sent = cupsWriteRequestData(connection.Arm(), stream.data(), stream.size()) ==
           HTTP_STATUS_CONTINUE;
    // The document is closed either way; only a complete one may print.
    sent = cupsFinishDocument(connection.Arm(), queue.c_str()) <= IPP_STATUS_OK_EVENTS_COMPLETE &&
           sent;
  }
  if (!sent) {
    failure_ = "the print queue " + queue + " did not take the job: " + ServerError();
    cupsCancelJob2(connection.Arm(), queue.c_str(), job, 0);
    return JobResult::kFailed;
  }
  return JobResult::kOk;
}

}  // namespace volandra
