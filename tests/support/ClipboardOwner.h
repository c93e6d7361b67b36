// Another program holding the clipboard of the display the tests run on
// ($DISPLAY): xclip serving a text in a given form, or a program that takes
// the clipboard and never answers a request, as a hung program does.
#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

class ClipboardOwner {
 public:
  ClipboardOwner() = default;
  ~ClipboardOwner() { Release(); }
  ClipboardOwner(const ClipboardOwner&) = delete;
  ClipboardOwner& operator=(const ClipboardOwner&) = delete;

  // xclip takes the clipboard and offers `text` as `target` ("UTF8_STRING",
  // "image/png"...); false when it did not take it within a few seconds.
  bool Offer(const std::string& text, const std::string& target);
  // A program that takes the clipboard and then reads nothing from the
  // server: every request to it waits for ever.
  bool Hang();
  // Stops the owner's process (SIGSTOP), which then answers nothing until
  // resumed, and resumes it.
  void Stop();
  void Resume();
  // Ends the owner; true once the server no longer shows its window as the
  // clipboard's owner.
  bool Release();

 private:
  bool Start(const char* const* argv, const std::string& input);
  pid_t pid_ = -1;
  unsigned window_ = 0;  // the owner's window, once it holds the clipboard
};

// The window that holds the clipboard (0: none).
unsigned ClipboardOwnerWindow();

}  // namespace testsupport
