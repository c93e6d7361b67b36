// Gives a variable a value for the length of a scope and puts the old value
// back when the scope ends, also when an exception passes (a quit stopping a
// handler short must not leave a re-entrancy guard set for good).
//
//   if (busy) return;
//   const fw::ScopedValue guard(busy, true);
//
// A flag raised elsewhere and lowered when a scope ends gives the value to
// leave behind instead: fw::ScopedValue ends(running, true, false).
#pragma once

#include <utility>

namespace fw {

template <typename T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, T value) : variable_(variable), atEnd_(std::exchange(variable, std::move(value))) {}
  ScopedValue(T& variable, T value, T atEnd) : variable_(variable), atEnd_(std::move(atEnd)) {
    variable_ = std::move(value);
  }
  ~ScopedValue() { variable_ = std::move(atEnd_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& variable_;
  T atEnd_;
};

}  // namespace fw
