// The outcome of a step that can fail: its value, or the message that says
// why there is none. placegen-view's steps all report their failures so: a
// step returns Failure{"..."} or its value, and its caller passes the
// failure on, perhaps with more said in front, or reports it.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace placegen {

// Why a step failed: one line as the program reports it, or a part of one
// that its callers complete.
struct Failure {
  std::string message;
};

// The value of a step that gives none but can fail.
struct Done {};

template <typename T = Done>
class [[nodiscard]] Outcome {
 public:
  Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit
  Outcome(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT

  explicit operator bool() const { return state_.index() == 0; }
  T& operator*() { return std::get<0>(state_); }
  const T& operator*() const { return std::get<0>(state_); }
  T* operator->() { return &std::get<0>(state_); }
  const T* operator->() const { return &std::get<0>(state_); }
  // The message of a failed step.
  const std::string& failure() const { return std::get<1>(state_).message; }

 private:
  std::variant<T, Failure> state_;
};

}  // namespace placegen
