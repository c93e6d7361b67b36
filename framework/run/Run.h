// Layer internals: the run of the program (quitting, the command line).
#pragma once

#include <vector>

#include "framework/run/Application.h"
#include "framework/files/FolderItem.h"
#include "framework/text/Text.h"

namespace fw::detail {

// Asks the open windows to close, from the event loop, then ends the run with
// code; a window that refuses to close cancels the quit.
void RequestQuit(int code);
// True from a quit request on, unless the quit is cancelled: once the windows
// have all closed it stays true for the rest of the process. Meanwhile no
// thread is resumed and no window accessor builds a window.
bool QuitBegun();
// Forgets a quit carried out or under way (test programs, between tests).
void ForgetQuit();

// Threads (framework/run/Thread.cpp). A quit that is cancelled resumes the runs
// it held; a quit carried out unwinds the suspended runs, so that what their
// stacks hold is destroyed.
void ResumeThreadsHeldByQuit();
void AbandonSuspendedThreads();
// Windows closed during a quit stay reachable through their accessors until
// the quit ends; a cancelled quit lets them go (framework/windows/WindowRegistry.cpp).
void ReleaseWindowsKeptByQuit();
// The automatic busy cursor: wanted (not switched off by a thread) and shown.
bool AutomaticBusyCursorOn();
bool BusyCursorShown();

// The documents named on the command line (paths, or file: addresses as a
// desktop file's %U gives them), as absolute paths, in order. Missing files
// and folders are kept, so that the application can say why it cannot open
// them; only empty arguments are left out.
std::vector<FolderItem> DocumentsFromArguments(const std::vector<String>& args);

// What the command line (the arguments after the program's name) asks for:
// help and version before a refusal, a refusal before running.
struct CommandLineRequest {
  enum Kind { Run, Help, Version, Refuse } kind = Run;
  // Refuse: why (an unknown option, a toolkit option without the value it
  // takes, or with a value it does not take).
  enum Refusal { UnknownOption, ValueMissing, ValueUnexpected } refusal = UnknownOption;
  std::vector<String> documents;  // Run: every argument that is no option
  String refused;                 // Refuse: the option as typed
};
// The toolkit's own options (-platform NAME, -display NAME, -reverse, ...)
// are known, with their values: read before the toolkit starts, the request
// is the same as after it has taken them out.
CommandLineRequest ReadCommandLine(const std::vector<String>& args);
// Prints what a Help, Version or Refuse request calls for; returns the exit
// status (0, or 2 for a refusal).
int AnswerCommandLine(const CommandLineRequest& request, const CommandLineTexts& texts);
// Says that the running instance did not take the documents; returns the
// exit status (1).
int TellInstanceSilent(const CommandLineTexts& texts);
// Says that the start-up made no application object.
void TellNoApplication(const CommandLineTexts& texts);

}  // namespace fw::detail
