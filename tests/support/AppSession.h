// The whole application in a test program: started once, as the program
// starts it, and shared by every test of the program.
#pragma once

namespace testsupport {

// Starts the application and opens it, once per test program (the tests may
// be repeated or shuffled).
void StartApplicationOnce();
// Lets events run until no count runs (at most a minute); false when one
// still runs.
bool WaitUntilNoCount();

}  // namespace testsupport
