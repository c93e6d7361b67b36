// Another program holding the clipboard of the display the tests run on
// ($DISPLAY), or another selection (PRIMARY: the text last selected, which
// the middle button pastes): xclip serving a text in a given form, or a
// program that takes the selection and never answers a request, as a hung
// program does.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>

namespace testsupport {

class ClipboardOwner {
 public:
  // `selection`: the atom's name, "CLIPBOARD" or "PRIMARY".
  explicit ClipboardOwner(std::string selection = "CLIPBOARD") : selection_(std::move(selection)) {}
  ~ClipboardOwner() { Release(); }
  ClipboardOwner(const ClipboardOwner&) = delete;
  ClipboardOwner& operator=(const ClipboardOwner&) = delete;

  // xclip takes the selection and offers `text` as `target` ("UTF8_STRING",
  // "image/png"...); false when it did not take it within a few seconds.
  bool Offer(const std::string& text, const std::string& target);
  // A program that takes the selection and then reads nothing from the
  // server: every request to it waits for ever.
  bool Hang();
  // Stops the owner's process (SIGSTOP), which then answers nothing until
  // resumed, and resumes it.
  void Stop();
  void Resume();
  // True once the owner's process has ended by itself, within `ms`: xclip
  // ends when another program has taken the selection, after it answered
  // the requests that came before.
  bool EndsWithin(int ms);
  // Ends the owner; true once the server no longer shows its window as the
  // selection's owner.
  bool Release();

 private:
  bool Start(const char* const* argv, const std::string& input);
  std::string selection_;
  pid_t pid_ = -1;
  unsigned window_ = 0;  // the owner's window, once it holds the selection
};

// The window that holds `selection` (0: none).
unsigned ClipboardOwnerWindow(const std::string& selection = "CLIPBOARD");

}  // namespace testsupport
