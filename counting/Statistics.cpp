/*
 * Turns the counters into the final result rows. Table counts (except code 0) and the non-zero
 * counts above the table are copied, excluded codes are zeroed or erased, and the kept (count,
 * code) pairs are summed, sorted and formatted into cells. A Pacer calls yieldCheck every
 * kYieldEvery steps throughout these loops.
 */
#include "counting/Statistics.h"

#include <algorithm>

#include "counting/Pouralpha.h"
#include "counting/Codes.h"

namespace {

constexpr int kYieldEvery = 1024;
constexpr int kRankWidth = 7;
constexpr int kCodeWidth = 7;
constexpr int kOccurrencesWidth = 12;
constexpr int kPercentWidth = 11;

// A percentage, padded on the left to kPercentWidth characters.
fw::String Percent(double value) { return pouralpha(fw::Format(value, "###.000") + " %", kPercentWidth); }

// Calls the yield check every kYieldEvery steps.
class Pacer {
 public:
  explicit Pacer(const std::function<void()>& check) : check_(check) {}
  void Step() {
    // An empty function is never called.
    if (++steps_ % kYieldEvery == 0 && check_) check_();
  }

 private:
  // A reference is held, so the function must outlive the Pacer.
  const std::function<void()>& check_;
  int steps_ = 0;
};

}  // namespace

const std::array<std::int32_t, 43>& InvisibleCodes() {
  static const std::array<std::int32_t, 43> codes = {
      0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,  12,  13,   14,   15,   16,   17,   18,   19,   20,   21,
      22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 127, 160, 8194, 8195, 8201, 8204, 8205, 8206, 8207, 12288};
  return codes;
}

StatisticsResult ComputeStatistics(const StatisticsInput& in, const std::function<void()>& yieldCheck) {
  Pacer pacer(yieldCheck);
  // Working counts; code 0 is never copied.
  std::vector<std::int64_t> counts(kTableSize, 0);
  // A ttot shorter than the table leaves the remaining counts at 0.
  const std::size_t tableEnd = std::min<std::size_t>(in.ttot.size(), kTableSize);
  for (std::size_t code = 1; code < tableEnd; ++code) {
    counts[code] = in.ttot[code];
    pacer.Step();
  }
  std::map<std::int32_t, std::int64_t> above;
  for (const auto& [code, count] : in.ttotsup)
    if (code >= kTableSize && count != 0) above.emplace(code, count);

  auto exclude = [&](std::int32_t code) {
    if (code >= 0 && code < kTableSize)
      counts[std::size_t(code)] = 0;
    else
      above.erase(code);  // a code out of range has no count: nothing to do
  };
  if (!in.includeInvisibles)
    for (std::int32_t code : InvisibleCodes()) exclude(code);
  if (!in.includePunctuation) {
    for (std::int32_t code : in.punctuation) {
      exclude(code);
      pacer.Step();
    }
  }

  // (count, code) of every code kept, in increasing code order.
  StatisticsResult result;
  std::vector<std::pair<std::int64_t, std::int32_t>> kept;
  // Starting at 0 is harmless: counts[0] was never copied and stays 0.
  for (std::int32_t code = 0; code < kTableSize; ++code) {
    if (const std::int64_t c = counts[std::size_t(code)]; c != 0) {
      result.net += c;
      kept.emplace_back(c, code);
    }
    pacer.Step();
  }
  for (const auto& [code, count] : above) {
    result.net += count;
    kept.emplace_back(count, code);
  }
  // Returns net 0 with no rows, which also keeps the division below from dividing by zero.
  if (kept.empty()) return result;

  // By decreasing count; equal counts keep increasing code order, as a stable
  // sort of rows entered in code order gives.
  std::sort(kept.begin(), kept.end(),
            [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });

  std::vector<fw::String> occurrences(kept.size());
  // At least 12, widened to the longest formatted count.
  int occurrencesWidth = kOccurrencesWidth;
  for (std::size_t r = 0; r < kept.size(); ++r) {
    occurrences[r] = fw::Format(double(kept[r].first), "###,###,###,###");
    // In characters, as the cells are padded: a group sign is one character
    // of three bytes.
    occurrencesWidth = std::max(occurrencesWidth, int(fw::Len(occurrences[r])));
    pacer.Step();
  }

  const double p = 100.0 / double(result.net);
  std::int64_t running = 0;
  fw::String rank;
  result.rows.resize(kept.size());
  for (std::size_t r = 0; r < kept.size(); ++r) {
    const auto [count, code] = kept[r];
    StatisticsRow& row = result.rows[r];
    row.code = code;
    row.count = count;
    running += count;
    // Equal counts share a rank, and the next count takes its row number: counts 9, 9, 4 give
    // ranks 1, 1, 3.
    if (r == 0 || count != kept[r - 1].first) rank = pouralpha(fw::Str(std::int64_t(r) + 1), kRankWidth);
    row.cells.resize(6);
    row.cells[0] = rank;
    fw::AppendUtf8(row.cells[1], char32_t(code));
    row.cells[2] = pouralpha(fw::Str(code), kCodeWidth);
    row.cells[3] = pouralpha(occurrences[r], occurrencesWidth);
    row.cells[4] = Percent(double(count) * p);
    row.cells[5] = Percent(double(running) * p) + " ";
    if (r == 0) row.cells[4] += " ";
    pacer.Step();
  }
  return result;
}

// Raw and net, then distinct, separated by carriage returns.
fw::String TotalsText(std::int64_t raw, std::int64_t net, std::int64_t distinct) {
  return fw::Format(double(raw), "###,####,####,###") + "\r" + fw::Format(double(net), "###,####,####,###") + "\r" +
         fw::Format(double(distinct), "###,####,####");
}

// The limit is inclusive: exactly 1,000,000,000 uses the short captions.
bool UsesShortCaptions(std::int64_t raw) { return raw >= 1'000'000'000; }
