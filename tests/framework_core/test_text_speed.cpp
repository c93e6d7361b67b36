// Wall-clock check of the text functions: Len on a long text, as the count
// measures every text it gets. It measures time on a shared machine, so it
// runs alone and a failing run runs once more (tests/support/timing_retry.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/text/Text.h"
#include "tests/support/WallClock.h"

namespace {

// Prints the speed of Len on 100 MB: the count measures every text it gets.
TEST(TextFunctionsWallClock, LenOnHundredMegabytes) {
  constexpr std::size_t kSize = 100u << 20;
  std::string ascii(kSize, 'e');
  for (std::size_t i = 0; i < kSize; i += 7) ascii[i] = ' ';
  std::string mixed = ascii;
  for (std::size_t i = 50; i + 1 < kSize; i += 97) {  // an "é" about every hundred bytes
    mixed[i] = '\xC3';
    mixed[i + 1] = '\xA9';
  }
  auto measure = [](const std::string& s, std::int64_t& n) {
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
      const auto t0 = std::chrono::steady_clock::now();
      n = fw::Len(s);
      const auto t1 = std::chrono::steady_clock::now();
      best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
    }
    return static_cast<double>(s.size()) / best / 1e9;
  };
  std::int64_t n = 0;
  const double asciiRate = measure(ascii, n);
  EXPECT_EQ(n, static_cast<std::int64_t>(kSize));
  const double mixedRate = measure(mixed, n);
  std::printf("Len: %.2f GB/s on ASCII text, %.2f GB/s with an accented letter per 100 bytes\n", asciiRate, mixedRate);
#ifdef NDEBUG
  // Generous: several GB/s are expected. As a time: 100 MiB at 0.5 GB/s.
  EXPECT_TIME_BELOW(double(kSize) / asciiRate / 1e9, double(kSize) / 0.5e9) << asciiRate << " GB/s";
#endif
}

}  // namespace
