#include "host/cups_printer.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "host/cups_library.h"
#include "machine/outcome.h"
#include "machine/shown_text.h"

namespace volandra {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kNoLibrary = "the printing library libcups.so.2 cannot be loaded";

// libcups asks whether to go on waiting after each slice without an answer.
constexpr double kWaitSlice = 0.25;

struct IppDeleter {
  const CupsLibrary* cups;
  void operator()(ipp_t* ipp) const { cups->delete_ipp(ipp); }
};
using IppPointer = std::unique_ptr<ipp_t, IppDeleter>;

// One connection to the server for one printer operation (a check, or a job), which ends within
// the printer's time however the server answers. Only calls that take it are made: the library's
// shared default connection waits a minute, and calls that look up a destination fall back to it.
// A server that stays silent is given up by libcups's time-out callback; one that trickles bytes
// never lets that callback run, so at the end of the time a watchdog shuts the socket, and every
// call under way fails at once.
class Connection {
 public:
  Connection(const CupsLibrary& cups, std::chrono::milliseconds time)
      : cups_(cups), deadline_(SteadyClock::now() + time) {
    http_ = cups.connect(
        cups.server(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(), 1,
        static_cast<int>(std::max<std::chrono::milliseconds::rep>(time.count(), 1)), nullptr);
    if (http_ == nullptr) return;
    cups.set_timeout(http_, kWaitSlice, KeepWaiting, this);
    watchdog_ = std::thread([this, fd = cups.get_fd(http_)] { Watch(fd); });
  }
  ~Connection() {
    if (watchdog_.joinable()) {
      {
        std::lock_guard lock(mutex_);
        ended_ = true;
      }
      ended_changed_.notify_all();
      watchdog_.join();
    }
    if (http_ != nullptr) cups_.close(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The connection for the next call; nothing once the time is up, for no call may begin then.
  http_t* ForCall() const { return SteadyClock::now() < deadline_ ? http_ : nullptr; }
  bool Open() const { return http_ != nullptr; }

 private:
  static int KeepWaiting(http_t*, void* self) {
    return SteadyClock::now() < static_cast<Connection*>(self)->deadline_ ? 1 : 0;
  }

  void Watch(int fd) {
    std::unique_lock lock(mutex_);
    if (!ended_changed_.wait_until(lock, deadline_, [this] { return ended_; })) {
      shutdown(fd, SHUT_RDWR);
    }
  }

  const CupsLibrary& cups_;
  const SteadyClock::time_point deadline_;
  http_t* http_ = nullptr;
  std::mutex mutex_;
  std::condition_variable ended_changed_;
  bool ended_ = false;
  std::thread watchdog_;
};

std::string PrinterUri(const CupsLibrary& cups, const std::string& queue) {
  char uri[1024];
  cups.assemble_uri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.port(),
                    "/printers/%s", queue.c_str());
  return uri;
}

IppPointer NewRequest(const CupsLibrary& cups, ipp_op_t operation, const std::string& queue) {
  IppPointer request(cups.new_request(operation), IppDeleter{&cups});
  if (!queue.empty()) {
    cups.add_string(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                    PrinterUri(cups, queue).c_str());
  }
  cups.add_string(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                  cups.user());
  return request;
}

std::string JoinedValues(const CupsLibrary& cups, ipp_t* response, const char* name) {
  ipp_attribute_t* attribute = cups.find_attribute(response, name, IPP_TAG_ZERO);
  std::string joined;
  for (int i = 0; attribute != nullptr && i < cups.get_count(attribute); ++i) {
    if (i > 0) joined += ',';
    if (cups.get_value_tag(attribute) == IPP_TAG_ENUM ||
        cups.get_value_tag(attribute) == IPP_TAG_INTEGER) {
      joined += std::to_string(cups.get_integer(attribute, i));
    } else if (cups.get_value_tag(attribute) == IPP_TAG_BOOLEAN) {
      joined += cups.get_boolean(attribute, i) ? "true" : "false";
    } else if (const char* text = cups.get_string(attribute, i, nullptr)) {
      joined += text;
    }
  }
  return joined;
}

// The server's name as it is shown: names and words from the server or the environment never
// reach a terminal raw.
std::string ServerName(const CupsLibrary& cups) {
  return ShownName(cups.server());
}

std::string NoAnswer(const CupsLibrary& cups) {
  return "the print server " + ServerName(cups) + " did not answer";
}

// What the server said, or that it said nothing.
std::string ServerError(const CupsLibrary& cups) {
  const ipp_status_t status = cups.last_error();
  if (status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
    return NoAnswer(cups);
  }
  const char* text = cups.last_error_string();
  return ShownName(text != nullptr && *text != '\0' ? text : cups.error_string(status));
}

std::string TimeUp(const CupsLibrary& cups) {
  return NoAnswer(cups) + " in time";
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
// meanwhile is seen; a failure when it cannot print now.
Outcome<std::string> ReadyQueue(const CupsLibrary& cups, Connection& connection,
                                const std::string& wanted) {
  if (!connection.Open()) {
    return Failure{"cannot reach the print server " + ServerName(cups)};
  }
  static const char* const kAttributes[] = {"printer-name", "printer-state",
                                            "printer-state-reasons", "printer-is-accepting-jobs"};
  IppPointer request = NewRequest(
      cups, wanted.empty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES, wanted);
  cups.add_strings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                   static_cast<int>(std::size(kAttributes)), nullptr, kAttributes);
  http_t* http = connection.ForCall();
  if (http == nullptr) return Failure{TimeUp(cups)};
  const IppPointer response(cups.do_request(http, request.release(), "/"), IppDeleter{&cups});
  if (response == nullptr || cups.last_error() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    if (cups.last_error() == IPP_STATUS_ERROR_NOT_FOUND) {
      return Failure{wanted.empty() ? "there is no default print queue"
                                    : "there is no print queue named " + ShownName(wanted)};
    }
    return Failure{connection.ForCall() == nullptr ? TimeUp(cups) : ServerError(cups)};
  }
  const std::string name = JoinedValues(cups, response.get(), "printer-name");
  const std::string state = JoinedValues(cups, response.get(), "printer-state");
  const std::string accepting = JoinedValues(cups, response.get(), "printer-is-accepting-jobs");
  const std::string reasons = JoinedValues(cups, response.get(), "printer-state-reasons");
  if (!QueueCanPrint(state, accepting, reasons)) {
    return Failure{"the print queue " + ShownName(name) + " is " + ShownName(StateName(state)) +
                   (accepting == "false" ? " and not accepting jobs" : "") +
                   (reasons.empty() || reasons == "none" ? "" : " (" + ShownName(reasons) + ")")};
  }
  const std::string queue = name.empty() ? wanted : name;
  if (queue.empty()) return Failure{"the print server named no default print queue"};
  return queue;
}

// The job's document, printed only once the server has answered that it took it whole: a server
// that takes the document and then says nothing, or closes the connection, has printed nothing.
// (libcups's cupsFinishDocument gives the status of the request before when no answer comes.)
Outcome<> SendDocument(const CupsLibrary& cups, Connection& connection, const std::string& queue,
                       int job, const std::string& title, std::string_view stream) {
  http_t* http = connection.ForCall();
  bool sent = http != nullptr && cups.start_document(http, queue.c_str(), job, title.c_str(),
                                                     CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE;
  if (sent) {
    sent = (http = connection.ForCall()) != nullptr &&
           cups.write_request_data(http, stream.data(), stream.size()) == HTTP_STATUS_CONTINUE;
    // The document is ended either way (an empty write ends its chunks); only a complete one may
    // print.
    const std::string resource = "/printers/" + queue;
    IppPointer answer(nullptr, IppDeleter{&cups});
    if ((http = connection.ForCall()) != nullptr && cups.write(http, "", 0) >= 0) {
      answer.reset(cups.get_response(http, resource.c_str()));
    }
    if (connection.ForCall() == nullptr) return Failure{TimeUp(cups)};
    if (answer == nullptr) return Failure{NoAnswer(cups)};
    if (cups.get_status_code(answer.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
      return Failure{ServerError(cups)};
    }
    if (sent) return {};
  }
  return Failure{connection.ForCall() == nullptr ? TimeUp(cups) : ServerError(cups)};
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
  const CupsLibrary* cups = load_();
  if (cups == nullptr) {
    failure_ = kNoLibrary;
    return Readiness::kNotReady;
  }
  Connection connection(*cups, time_);
  const Outcome<std::string> queue = ReadyQueue(*cups, connection, WantedQueue(queue_));
  if (!queue) {
    failure_ = queue.words();
    return Readiness::kNotReady;
  }
  return Readiness::kReady;
}

Printer::JobResult CupsPrinter::SendJob(std::string_view title, std::string_view stream) {
  const CupsLibrary* loaded = load_();
  if (loaded == nullptr) {
    failure_ = kNoLibrary;
    return JobResult::kNotReady;
  }
  const CupsLibrary& cups = *loaded;
  Connection connection(cups, time_);
  const Outcome<std::string> ready_queue = ReadyQueue(cups, connection, WantedQueue(queue_));
  if (!ready_queue) {
    failure_ = ready_queue.words();
    return JobResult::kNotReady;
  }
  const std::string& queue = *ready_queue;
  const std::string job_title(title);
  IppPointer request = NewRequest(cups, IPP_OP_CREATE_JOB, queue);
  cups.add_string(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                  job_title.c_str());
  const std::string resource = "/printers/" + queue;
  http_t* http = connection.ForCall();
  if (http == nullptr) {
    failure_ = TimeUp(cups);
    return JobResult::kNotReady;
  }
  const IppPointer response(cups.do_request(http, request.release(), resource.c_str()),
                            IppDeleter{&cups});
  ipp_attribute_t* job_id = response == nullptr
                                ? nullptr
                                : cups.find_attribute(response.get(), "job-id", IPP_TAG_INTEGER);
  if (job_id == nullptr || cups.last_error() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    failure_ = "the print queue " + ShownName(queue) + " refused the job: " +
               (connection.ForCall() == nullptr ? TimeUp(cups) : ServerError(cups));
    return IsNotReadyStatus(cups.last_error()) ? JobResult::kNotReady : JobResult::kFailed;
  }
  const int job = cups.get_integer(job_id, 0);
  const Outcome<> sent = SendDocument(cups, connection, queue, job, job_title, stream);
  if (!sent) {
    failure_ = "the print queue " + ShownName(queue) + " did not take the job: " + sent.words();
    // Out of time, the incomplete job is left to the server, which aborts it after its own wait.
    if (http_t* http = connection.ForCall()) cups.cancel_job(http, queue.c_str(), job, 0);
    return JobResult::kFailed;
  }
  return JobResult::kOk;
}

}  // namespace volandra
