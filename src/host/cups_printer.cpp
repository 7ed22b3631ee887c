#include "host/cups_printer.h"

#include <array>
#include <memory>

#include "host/cups_library.h"

namespace volandra {
namespace {

struct DestDeleter {
  const CupsLibrary* cups;
  void operator()(cups_dest_t* dest) const { cups->free_dests(1, dest); }
};
using DestPointer = std::unique_ptr<cups_dest_t, DestDeleter>;

// Asks the server afresh each time, so that a queue stopped or started meanwhile is seen.
DestPointer FindDest(const CupsLibrary& cups, const std::string& queue) {
  return DestPointer(
      cups.get_named_dest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(), nullptr),
      DestDeleter{&cups});
}

std::string_view DestOption(const CupsLibrary& cups, const cups_dest_t& dest, const char* name) {
  const char* value = cups.get_option(name, dest.num_options, dest.options);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

bool DestCanPrint(const CupsLibrary& cups, const cups_dest_t& dest) {
  return QueueCanPrint(DestOption(cups, dest, "printer-state"),
                       DestOption(cups, dest, "printer-is-accepting-jobs"),
                       DestOption(cups, dest, "printer-state-reasons"));
}

// Job refusals that mean the queue is not there or not taking work, as against a failed job.
bool IsNotReadyStatus(ipp_status_t status) {
  return status == IPP_STATUS_ERROR_NOT_FOUND || status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ||
         status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
         status == IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED;
}

std::string_view WithoutSeverity(std::string_view reason) {
  for (const std::string_view suffix : {"-error", "-warning", "-report"}) {
    if (reason.ends_with(suffix)) return reason.substr(0, reason.size() - suffix.size());
  }
  return reason;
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

Printer::Readiness CupsPrinter::CheckReady() {
  const CupsLibrary* cups = load_();
  if (cups == nullptr) return Readiness::kNotReady;
  const DestPointer dest = FindDest(*cups, queue_);
  return dest != nullptr && DestCanPrint(*cups, *dest) ? Readiness::kReady : Readiness::kNotReady;
}

Printer::JobResult CupsPrinter::SendJob(std::string_view title, std::string_view stream) {
  const CupsLibrary* cups = load_();
  if (cups == nullptr) return JobResult::kNotReady;
  const DestPointer dest = FindDest(*cups, queue_);
  if (dest == nullptr || !DestCanPrint(*cups, *dest)) return JobResult::kNotReady;
  const std::string job_title(title);
  const int job = cups->create_job(CUPS_HTTP_DEFAULT, dest->name, job_title.c_str(), 0, nullptr);
  if (job == 0) {
    return IsNotReadyStatus(cups->last_error()) ? JobResult::kNotReady : JobResult::kFailed;
  }
  bool sent = cups->start_document(CUPS_HTTP_DEFAULT, dest->name, job, job_title.c_str(),
                                   CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE;
  if (sent) {
    sent = cups->write_request_data(CUPS_HTTP_DEFAULT, stream.data(), stream.size()) ==
           HTTP_STATUS_CONTINUE;
    // The document is closed either way; only a complete one may print.
    sent = cups->finish_document(CUPS_HTTP_DEFAULT, dest->name) <= IPP_STATUS_OK_EVENTS_COMPLETE &&
           sent;
  }
  if (!sent) {
    cups->cancel_job(CUPS_HTTP_DEFAULT, dest->name, job, 0);
    return JobResult::kFailed;
  }
  return JobResult::kOk;
}

}  // namespace volandra
