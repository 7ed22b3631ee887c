#pragma once
// What an operation that can fail gives back: its value, or the words of its failure. A tool
// prints the words, a screen shows them; nothing is left in a field for the caller to fetch.

#include <string>
#include <utility>
#include <variant>

namespace volandra {

struct Failure {
  // What went wrong, in a line for a report: "the file cannot be created: Permission denied".
  std::string words;
};

// The value of an operation that gives none but can fail.
struct Done {};

template <typename T = Done>
class [[nodiscard]] Outcome {
 public:
  Outcome() = default;
  Outcome(T value) : state_(std::move(value)) {}
  Outcome(Failure failure) : state_(std::move(failure)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  // The value; only when ok.
  T& operator*() { return std::get<0>(state_); }
  const T& operator*() const { return std::get<0>(state_); }
  T* operator->() { return &std::get<0>(state_); }
  const T* operator->() const { return &std::get<0>(state_); }
  // The failure's words; only when not ok.
  const std::string& words() const { return std::get<Failure>(state_).words; }

 private:
  std::variant<T, Failure> state_;
};

}  // namespace volandra
