// A loaded picture (PNG, TIFF, ...). Shared: copies refer to the same image.
#pragma once

#include <memory>

#include "framework/text/Text.h"

namespace fw {

class Picture {
 public:
  Picture() = default;
  // Loads the file; an empty (null) picture when it is missing or unreadable.
  static Picture FromFile(const String& path);
  bool IsNull() const { return !impl_; }
  explicit operator bool() const { return !IsNull(); }
  int Width() const;
  int Height() const;
  // Identity of the loaded image: two copies of one picture compare equal.
  bool SameAs(const Picture& other) const { return impl_ == other.impl_; }

  struct Impl;
  const std::shared_ptr<Impl>& impl() const { return impl_; }

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace fw
