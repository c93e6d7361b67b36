// Layer internals: the toolkit's application object and the look every window
// shares, set up once (by RunApplication and by the test helper).
#pragma once

#include <exception>

class QApplication;

namespace fw::detail {

// Settles the environment that Qt reads when the application object is
// created; call it before creating the QApplication. Qt's own event
// dispatcher is chosen over GLib's: GLib's main loop does not allow the
// counting fiber to switch stacks inside one of its dispatches (a modal loop
// opened on the fiber then aborts the process).
void PrepareToolkitEnvironment();

// Fusion style with its own palette (the desktop's theme changes nothing) and
// a fixed base font sized in pixels, so that metrics and colours are the same
// on every machine.
void SetUpToolkitLook();

// Creates the toolkit's application object. Qt does not let an exception
// pass through its event dispatch: one that a handler of the program lets
// out is caught at the edge of that event, reported, and the program goes on.
// The interface is French: Qt's own French texts (the buttons and labels of
// its file, print and message dialogs) are loaded with it.
QApplication* CreateToolkit(int& argc, char** argv);

// Tells an exception that nobody caught on the error output (the program
// installs no handler of its own). `where` ends the sentence: "a thread".
void ReportUncaughtException(const std::exception_ptr& error, const char* where);

}  // namespace fw::detail
