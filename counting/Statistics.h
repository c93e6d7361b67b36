// The statistics of a count, free of any window: from the counters and the
// exclusions in force, the rows of the results table in their final order
// with every cell text, the net total, and the totals text.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "framework/text/Text.h"

// Left out of the net count unless invisible characters are included.
const std::array<std::int32_t, 43>& InvisibleCodes();

struct StatisticsInput {
  const std::vector<std::int64_t>& ttot;                // codes 0..65536
  const std::map<std::int32_t, std::int64_t>& ttotsup;  // codes above
  bool includeInvisibles = false;
  bool includePunctuation = false;
  const std::vector<std::int32_t>& punctuation;  // the set in force
};

struct StatisticsRow {
  std::int32_t code = 0;
  std::int64_t count = 0;
  // Rank, character, code, occurrences, percentage, cumulative percentage.
  std::vector<fw::String> cells;
};

struct StatisticsResult {
  std::int64_t net = 0;             // sum of the counts kept
  std::vector<StatisticsRow> rows;  // by decreasing count, then increasing code
};

// Code 0 is never listed nor counted in the net total. Numeric cells are
// padded on the left so that sorting their texts orders them by value; the
// occurrences column is 12 wide, wider when a count needs more so that all
// its cells keep one width. yieldCheck is called now and then in the loops.
StatisticsResult ComputeStatistics(const StatisticsInput& in, const std::function<void()>& yieldCheck = {});

// The three totals, one per line (carriage returns): raw, net, distinct.
fw::String TotalsText(std::int64_t raw, std::int64_t net, std::int64_t distinct);
// The short captions take over from 1,000,000,000 characters.
bool UsesShortCaptions(std::int64_t raw);
