// The whole application in a test program: started once, as the program
// starts it, and shared by every test of the program.
#pragma once

#include <cstdint>

namespace testsupport {

// Starts the application and opens it, once per test program (the tests may
// be repeated or shuffled).
void StartApplicationOnce();
// Lets events run until no count runs (at most a minute); false when one
// still runs.
bool WaitUntilNoCount();

// The long drop: a text whose count is still running when the drop returns,
// for the tests of what a running count refuses.
inline constexpr std::int64_t kLongDropLength = 3'000'000;
// Drops kLongDropLength times letter on the standard form; true once its
// count runs.
bool StartLongCount(char letter = 'x');

}  // namespace testsupport
