// Another program holding the clipboard (tests/support/selection_owner), in
// a process of its own, serving the text as the test asks.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace selectionowner {

// A selection_owner on `display` with `args` (see selection_owner.cpp),
// holding the selection until destroyed.
class Owner {
 public:
  Owner(const std::string& display, std::vector<std::string> args);
  ~Owner();
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  // Whether it holds the selection.
  bool Ready() const { return ready_; }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

// The owner's --size text: BYTES of its repeating pattern.
std::string Pattern(std::size_t size);

// Waits (up to 5 s) until no program holds `selection` ("CLIPBOARD",
// "PRIMARY") on `display`, as after an owner has ended and the server has
// seen it go; false if one still does.
bool NobodyHolds(const std::string& display, const std::string& selection);

}  // namespace selectionowner
