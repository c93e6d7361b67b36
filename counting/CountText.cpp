#include "counting/CountText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>
#include <memory>

#include "framework/text/Utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// How the count stays fast. Bytes are read in groups of 64. Every byte of a
// group goes, two by two, into a table of aligned byte pairs: no branch per
// byte and one increment for two bytes. At the end the pair table gives the
// count of every ASCII byte (each is a character) and of every two-byte
// character whose first byte sits at an even offset: a byte C2..DF followed by
// a continuation byte is always one character, whatever surrounds it. A group
// whose other bytes form well-formed characters is then finished from bit
// masks: its number of characters is 64 minus its continuation bytes, and
// only the characters the pair table does not see are decoded. Any other
// group (invalid bytes) is decoded character by character, still leaving the
// even two-byte characters to the pair table.

namespace {

using fw::utf8::DecodeOne;

constexpr char32_t kPlane1 = 0x10000;
constexpr std::int64_t kGroup = 64;
// Local counters are 32-bit: they are moved into the tables at least this
// often (in characters), long before one could overflow.
constexpr std::int64_t kFlushChars = std::int64_t(1) << 30;

inline std::uint64_t Load8(const unsigned char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// Without a popcnt instruction in the baseline, std::popcount is a call.
inline int PopCount64(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return int((x * 0x0101010101010101ull) >> 56);
}

inline bool IsContinuation(unsigned b) { return (b & 0xC0u) == 0x80u; }
inline bool IsLead2(unsigned b) { return b - 0xC2u < 30u; }  // C2..DF

// Byte classes of a group, one bit per byte.
struct GroupMasks {
  std::uint64_t high = 0;   // 0x80 and above
  std::uint64_t cont = 0;   // 0x80..0xBF
  std::uint64_t lead2 = 0;  // 0xC2..0xDF
  std::uint64_t lead3 = 0;  // 0xE0..0xEF
  std::uint64_t lead4 = 0;  // 0xF0..0xF4
};

#if defined(__SSE2__)
// The second look at a group that holds more than two-byte characters.
[[gnu::noinline]] bool ClassifyLongerLeads(const unsigned char* p, std::uint64_t rest, GroupMasks& m) {
  const auto bits = [](__m128i x) { return std::uint64_t(unsigned(_mm_movemask_epi8(x))); };
  const auto byte = [](int b) { return _mm_set1_epi8(char(b)); };
  std::uint64_t e0 = 0, ed = 0, f0 = 0, f4 = 0, fromA0 = 0, from90 = 0;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const int s = 16 * k;
    m.lead3 |= bits(_mm_and_si128(_mm_cmpgt_epi8(v, byte(0xDF)), _mm_cmplt_epi8(v, byte(0xF0)))) << s;
    m.lead4 |= bits(_mm_and_si128(_mm_cmpgt_epi8(v, byte(0xEF)), _mm_cmplt_epi8(v, byte(0xF5)))) << s;
    e0 |= bits(_mm_cmpeq_epi8(v, byte(0xE0))) << s;
    ed |= bits(_mm_cmpeq_epi8(v, byte(0xED))) << s;
    f0 |= bits(_mm_cmpeq_epi8(v, byte(0xF0))) << s;
    f4 |= bits(_mm_cmpeq_epi8(v, byte(0xF4))) << s;
    fromA0 |= bits(_mm_cmpgt_epi8(v, byte(0x9F))) << s;  // among continuations: A0..BF
    from90 |= bits(_mm_cmpgt_epi8(v, byte(0x8F))) << s;  // among continuations: 90..BF
  }
  if (rest & ~m.lead3 & ~m.lead4) return false;
  if ((e0 | ed | f0 | f4) >> 63) return false;
  return (((e0 << 1) & ~fromA0) | ((ed << 1) & fromA0) | ((f0 << 1) & ~from90) | ((f4 << 1) & from90)) == 0;
}
#endif

// The masks of the 64 bytes at p (high is complete whatever the answer).
// Returns false when the group holds a byte
// that starts no well-formed character (C0, C1, F5..FF), or a lead whose
// second byte is out of its range (E0 needs A0..BF, ED 80..9F, F0 90..BF,
// F4 80..8F) or lies in the next group: such a group is decoded one
// character at a time.
inline bool ClassifyGroup(const unsigned char* p, GroupMasks& m) {
#if defined(__SSE2__)
  const auto bits = [](__m128i x) { return std::uint64_t(unsigned(_mm_movemask_epi8(x))); };
  const auto byte = [](int b) { return _mm_set1_epi8(char(b)); };
  // First the common case, two-byte characters only (bytes compare signed:
  // 0x80 is -128, 0xFF is -1).
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const int s = 16 * k;
    m.high |= bits(v) << s;
    m.cont |= bits(_mm_cmplt_epi8(v, byte(0xC0))) << s;
    m.lead2 |= bits(_mm_and_si128(_mm_cmpgt_epi8(v, byte(0xC1)), _mm_cmplt_epi8(v, byte(0xE0)))) << s;
  }
  std::uint64_t rest = m.high & ~m.cont & ~m.lead2;
  if (!rest) return true;
  return ClassifyLongerLeads(p, rest, m);
#else
  bool wellFormed = true;
  for (int i = 0; i < kGroup; ++i) {
    const unsigned b = p[i];
    const std::uint64_t bit = std::uint64_t(1) << i;
    if (b < 0x80) continue;
    m.high |= bit;
    if (IsContinuation(b))
      m.cont |= bit;
    else if (IsLead2(b))
      m.lead2 |= bit;
    else if (b >= 0xE0 && b <= 0xEF)
      m.lead3 |= bit;
    else if (b >= 0xF0 && b <= 0xF4)
      m.lead4 |= bit;
    else
      wellFormed = false;
    if (b == 0xE0 || b == 0xED || b == 0xF0 || b == 0xF4) {
      const unsigned next = i + 1 < kGroup ? p[i + 1] : 0;
      if (i + 1 == kGroup || (b == 0xE0 && next < 0xA0) || (b == 0xED && next > 0x9F) || (b == 0xF0 && next < 0x90) ||
          (b == 0xF4 && next > 0x8F))
        wellFormed = false;
    }
  }
  return wellFormed;
#endif
}

// Local 32-bit counters, moved into the tables by Flush(). Codes 128..65535
// go straight into ttot; plane 1 into a local table made when a character of
// it is first seen; higher planes into ttotsup.
class Accumulator {
 public:
  explicit Accumulator(CountTables& t) : t_(t), ttot_(t.ttot.data()), pairs_(new std::uint32_t[0x10000]()) {}

  std::uint32_t* Pairs() { return pairs_.get(); }
  std::int64_t* Table() { return ttot_; }
  // Two-byte characters (codes 0x80..0x7FF) by code.
  static constexpr unsigned kTwoByteEnd = 0x800;
  std::uint32_t* TwoByte() { return two_; }

  void Ascii(unsigned b) { single_[b]++; }
  void NonAscii(char32_t cp) {
    if (cp <= 0xFFFF) {
      ttot_[cp]++;
    } else if (cp <= 0x1FFFF) {
      if (!plane1_) plane1_.reset(new std::uint32_t[0x10000]());
      plane1_[cp - kPlane1]++;
    } else {
      t_.ttotsup[std::int32_t(cp)]++;
    }
  }
  void Any(char32_t cp) {
    if (cp < 0x80)
      Ascii(cp);
    else
      NonAscii(cp);
  }

  void Flush() {
    // An ASCII byte, as the first byte of a pair (low half) and as the second.
    for (unsigned a = 0; a < 0x80; ++a) {
      std::uint64_t sum = single_[a];
      for (unsigned b = 0; b < 0x100; ++b) sum += std::uint64_t(pairs_[a | (b << 8)]) + pairs_[b | (a << 8)];
      ttot_[a] += std::int64_t(sum);
    }
    // A two-byte character at an even offset.
    for (unsigned lead = 0xC2; lead <= 0xDF; ++lead)
      for (unsigned cont = 0x80; cont <= 0xBF; ++cont)
        ttot_[((lead & 0x1F) << 6) | (cont & 0x3F)] += pairs_[lead | (cont << 8)];
    for (unsigned code = 0x80; code < kTwoByteEnd; ++code) ttot_[code] += two_[code];
    std::memset(pairs_.get(), 0, 0x10000 * sizeof(std::uint32_t));
    std::memset(single_, 0, sizeof single_);
    std::memset(two_, 0, sizeof two_);
    if (plane1_) {
      if (plane1_[0]) ttot_[kPlane1] += plane1_[0];
      for (char32_t i = 1; i < 0x10000; ++i)
        if (plane1_[i]) t_.ttotsup[std::int32_t(kPlane1 + i)] += plane1_[i];
      std::memset(plane1_.get(), 0, 0x10000 * sizeof(std::uint32_t));
    }
  }

 private:
  CountTables& t_;
  std::int64_t* ttot_;
  std::unique_ptr<std::uint32_t[]> pairs_;
  std::uint32_t single_[0x80] = {};
  std::uint32_t two_[kTwoByteEnd] = {};
  std::unique_ptr<std::uint32_t[]> plane1_;
};

// The calls between blocks of 1,024 characters while a stretch of the text
// is counted: before a group that may hold the first character of the next
// block, the yield check and the progress step of that block.
struct BlockHooks {
  const CountHooks* hooks = nullptr;
  std::int64_t next = 0;   // position of the next block's first character
  std::int64_t limit = 0;  // the first position past the last whole block

  // Makes the calls for every block that starts before position `upTo`.
  [[gnu::noinline]] void Before(std::int64_t upTo) {
    while (next < limit && next < upTo) {
      if (hooks->yieldCheck) hooks->yieldCheck();
      if (hooks->beforeBlock) hooks->beforeBlock(next);
      next += kBlockChars;
    }
  }
};

constexpr std::uint64_t kOddBits = 0xAAAAAAAAAAAAAAAAull;

// Runs over whole groups from p while at least 64 of the `chars` characters
// wanted remain. kCount: count them into acc (otherwise only their number).
// `decoded` is the end of the last multi-byte character seen, which may lie
// inside the next group. Returns the characters taken; p and decoded advance.
template <bool kCount>
std::int64_t CountGroups(const unsigned char*& p, const unsigned char*& decoded, const unsigned char* end,
                         std::int64_t chars, Accumulator* acc, std::int64_t position = 0,
                         BlockHooks* blocks = nullptr) {
  std::uint32_t* const pairs = kCount ? acc->Pairs() : nullptr;
  std::int64_t* const ttot = kCount ? acc->Table() : nullptr;
  std::uint32_t* const two = kCount ? acc->TwoByte() : nullptr;
  std::int64_t taken = 0;
  // Three bytes of room after the group to check a character that runs on.
  while (chars - taken >= kGroup && end - p >= kGroup + 3) {
    if constexpr (kCount) {
      if (position + taken + kGroup > blocks->next) blocks->Before(position + taken + kGroup);
    }
    std::uint64_t any = 0;
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) {
      const std::uint64_t w = Load8(p + 8 * k);
      if constexpr (kCount) {
        pairs[w & 0xFFFF]++;
        pairs[(w >> 16) & 0xFFFF]++;
        pairs[(w >> 32) & 0xFFFF]++;
        pairs[w >> 48]++;
      }
      any |= w;
    }
    if ((any & 0x8080808080808080ull) == 0) {  // ASCII only
      taken += kGroup;
      p += kGroup;
      continue;
    }
    GroupMasks m;
    // The bytes at the start that continue a character of the previous group.
    const std::uint64_t carried = decoded > p ? (std::uint64_t(1) << (decoded - p)) - 1 : 0;
    bool wellFormed = ClassifyGroup(p, m);
    int runOn = 0;  // continuation bytes of the last character past the group
    if (wellFormed) {
      const std::uint64_t expected =
          carried | (m.lead2 << 1) | (m.lead3 << 1) | (m.lead3 << 2) | (m.lead4 << 1) | (m.lead4 << 2) | (m.lead4 << 3);
      wellFormed = m.cont == expected;
      if ((m.lead2 | m.lead3 | m.lead4) >> 61) {
        runOn = std::max({int(m.lead2 >> 63), int(m.lead3 >> 63) * 2, int((m.lead3 >> 62) & 1), int(m.lead4 >> 63) * 3,
                          int((m.lead4 >> 62) & 1) * 2, int((m.lead4 >> 61) & 1)});
        for (int i = 0; i < runOn; ++i) wellFormed = wellFormed && IsContinuation(p[kGroup + i]);
      }
    }
    if (wellFormed) {
      taken += kGroup - PopCount64(m.cont);
      if constexpr (kCount) {
        // Two-byte characters at odd offsets, and longer characters. The
        // first two odd ones without a branch: when none is left, byte 63
        // and the byte after the group make an index masked to entry 0,
        // which holds no two-byte character.
        std::uint64_t odd = m.lead2 & kOddBits;
        for (int k = 0; k < 2; ++k) {
          const unsigned char* q = p + std::countr_zero(odd | (std::uint64_t(1) << 63));
          const unsigned code = ((q[0] & 0x1Fu) << 6) | (q[1] & 0x3Fu);
          two[code & (0u - unsigned(odd != 0))]++;
          odd &= odd - 1;
        }
        for (; odd; odd &= odd - 1) {
          const unsigned char* q = p + std::countr_zero(odd);
          two[((q[0] & 0x1Fu) << 6) | (q[1] & 0x3Fu)]++;
        }
        for (std::uint64_t b = m.lead3; b; b &= b - 1) {
          const unsigned char* q = p + std::countr_zero(b);
          ttot[((q[0] & 0x0Fu) << 12) | ((q[1] & 0x3Fu) << 6) | (q[2] & 0x3Fu)]++;
        }
        for (std::uint64_t b = m.lead4; b; b &= b - 1) {
          const unsigned char* q = p + std::countr_zero(b);
          acc->NonAscii(((q[0] & 0x07u) << 18) | ((q[1] & 0x3Fu) << 12) | ((q[2] & 0x3Fu) << 6) | (q[3] & 0x3Fu));
        }
      }
      decoded = p + kGroup + runOn;
    } else {
      // One character at a time, from each byte that is not part of the
      // character before it.
      std::uint64_t todo = m.high & ~carried;
      while (todo) {
        const int i = std::countr_zero(todo);
        const unsigned char* q = p + i;
        const unsigned char* r = q;
        const char32_t cp = DecodeOne(r, end);
        const int len = int(r - q);
        // The pair table holds a two-byte character at an even offset.
        if constexpr (kCount) {
          if (!(len == 2 && (i & 1) == 0 && IsLead2(q[0]))) acc->NonAscii(cp);
        }
        ++taken;
        decoded = r;
        todo = i + len >= 64 ? 0 : todo & (~std::uint64_t(0) << (i + len));
      }
      taken += kGroup - PopCount64(m.high);
    }
    p += kGroup;
  }
  return taken;
}

// Counts the characters from `position` up to `stop` (fewer when the text
// ends), with the block calls on the way; p advances past them. Returns the
// number of characters counted.
std::int64_t CountStretch(const unsigned char*& p, const unsigned char* end, std::int64_t position, std::int64_t stop,
                          Accumulator& acc, BlockHooks& blocks) {
  const unsigned char* decoded = p;
  std::int64_t chars = stop - position;
  chars -= CountGroups<true>(p, decoded, end, chars, &acc, position, &blocks);
  if (decoded > p) p = decoded;
  blocks.Before(stop);
  while (chars > 0 && p < end) {
    acc.Any(DecodeOne(p, end));
    --chars;
  }
  return stop - position - chars;
}

// The slot keeps its storage: a character's text always fits in place.
void RecordText(CountTables& t, char32_t cp) {
  fw::String& slot = cp < char32_t(kTableSize) ? t.s[cp] : t.ssup[std::int32_t(cp)];
  slot.clear();
  fw::AppendUtf8(slot, cp);
}

// The slots whose text a count wrote, with what they held before (a slot
// above the table may not have existed), so that texts recorded for a length
// that proved wrong can be taken back.
struct JournalEntry {
  std::int32_t code;
  bool existed;
  fw::String before;
};
using Journal = std::vector<JournalEntry>;

fw::String& Slot(CountTables& t, char32_t cp) { return cp < char32_t(kTableSize) ? t.s[cp] : t.ssup[std::int32_t(cp)]; }

// Counts the characters from `position` up to `stop` and records the text
// of each, with the block calls on the way.
std::int64_t CountRecording(const unsigned char*& p, const unsigned char* end, std::int64_t position, std::int64_t stop,
                            Accumulator& acc, CountTables& t, BlockHooks& blocks, Journal& journal) {
  const std::int64_t from = position;
  for (; position < stop && p < end; ++position) {
    if (position == blocks.next) blocks.Before(position + 1);
    const char32_t cp = DecodeOne(p, end);
    acc.Any(cp);
    const bool existed = cp < char32_t(kTableSize) || t.ssup.count(std::int32_t(cp)) != 0;
    journal.push_back({std::int32_t(cp), existed, existed ? Slot(t, cp) : fw::String()});
    RecordText(t, cp);
  }
  return position - from;
}

// Records the text of the characters of `range`, decoding from p, the start
// of the character at `position`.
void RecordStretch(const unsigned char* p, const unsigned char* end, std::int64_t position, CaptureRange range,
                   CountTables& t) {
  for (; position < range.end && p < end; ++position) {
    const char32_t cp = DecodeOne(p, end);
    if (position >= range.begin) RecordText(t, cp);
  }
}

// Stretches of the count start at multiples of this many characters, so the
// start of the last one is where the recorded stretches begin.
constexpr std::int64_t kStretchChars = std::int64_t(1) << 16;
static_assert(kFlushChars % kStretchChars == 0);

}  // namespace

CaptureRange CaptureRangeLarge(std::int64_t n) {
  return {n - n % (std::int64_t(1) << 16), n - n % (std::int64_t(1) << 14)};
}

CaptureRange CaptureRangeSmall(std::int64_t n) {
  return {n - n % (std::int64_t(1) << 12), n - n % (std::int64_t(1) << 10)};
}

std::int64_t CharacterCount(std::string_view text) { return CharacterCount(text, {}); }

std::int64_t CharacterCount(std::string_view text, const std::function<void()>& yieldCheck) {
  constexpr std::int64_t kCharsPerYield = std::int64_t(1) << 20;
  auto p = reinterpret_cast<const unsigned char*>(text.data());
  const auto end = p + text.size();
  const unsigned char* decoded = p;
  std::int64_t count = 0;
  for (;;) {
    const std::int64_t taken = CountGroups<false>(p, decoded, end, kCharsPerYield, nullptr);
    count += taken;
    if (taken < kCharsPerYield - kGroup) break;  // fewer than a group's bytes left
    if (yieldCheck) yieldCheck();
  }
  if (decoded > p) p = decoded;
  while (p < end) {
    DecodeOne(p, end);
    ++count;
  }
  return count;
}

std::int64_t QuickLength(std::string_view text, const std::function<void()>& yieldCheck) {
  constexpr std::size_t kBytesPerYield = std::size_t(1) << 22;
  auto p = reinterpret_cast<const unsigned char*>(text.data());
  const auto end = p + text.size();
  std::int64_t continuations = 0;
  std::size_t sinceYield = 0;
#if defined(__SSE2__)
  // Byte counters per lane, four sets of them, moved out before they could
  // wrap (255 rounds).
  constexpr std::ptrdiff_t kRound = 64, kRounds = 255;
  const __m128i below = _mm_set1_epi8(char(0xC0));  // signed: 80..BF lie below C0
  const auto continuing = [&](const unsigned char* q) {
    return _mm_cmplt_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q)), below);
  };
  while (end - p >= kRound) {
    const std::ptrdiff_t rounds = std::min<std::ptrdiff_t>(kRounds, (end - p) / kRound);
    __m128i a = _mm_setzero_si128(), b = a, c = a, d = a;
    for (std::ptrdiff_t r = 0; r < rounds; ++r, p += kRound) {
      a = _mm_sub_epi8(a, continuing(p));
      b = _mm_sub_epi8(b, continuing(p + 16));
      c = _mm_sub_epi8(c, continuing(p + 32));
      d = _mm_sub_epi8(d, continuing(p + 48));
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i sums = _mm_add_epi64(_mm_add_epi64(_mm_sad_epu8(a, zero), _mm_sad_epu8(b, zero)),
                                       _mm_add_epi64(_mm_sad_epu8(c, zero), _mm_sad_epu8(d, zero)));
    continuations += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
    sinceYield += std::size_t(rounds * kRound);
    if (sinceYield >= kBytesPerYield && yieldCheck) {
      sinceYield = 0;
      yieldCheck();
    }
  }
#endif
  for (; p < end; ++p) continuations += IsContinuation(*p);
  (void)sinceYield;
  return std::int64_t(text.size()) - continuations;
}

std::int64_t CountText(std::string_view text, std::int64_t expected, CountTables tables, const CountHooks& hooks) {
  auto p = reinterpret_cast<const unsigned char*>(text.data());
  const auto end = p + text.size();
  auto acc = std::make_unique<Accumulator>(tables);
  BlockHooks blocks{&hooks, 0, expected - expected % kBlockChars};
  // Five stretches in text order: the two whose characters have their text
  // recorded (placed by the expected length), and the three around them;
  // the last one runs to the end of the text, whatever its length.
  const CaptureRange large = CaptureRangeLarge(expected);
  const CaptureRange small = CaptureRangeSmall(expected);
  const std::int64_t stops[] = {large.begin, large.end, small.begin, small.end,
                                std::numeric_limits<std::int64_t>::max()};
  Journal journal;
  std::int64_t position = 0;
  // Where the last stretch of kStretchChars began.
  const unsigned char* lastStart = p;
  std::int64_t lastPosition = 0;
  try {
    for (int i = 0; i < 5 && p < end; ++i) {
      while (position < stops[i] && p < end) {
        if (position % kStretchChars == 0) {
          lastStart = p;
          lastPosition = position;
        }
        const std::int64_t part = std::min(stops[i], (position / kStretchChars + 1) * kStretchChars);
        position += i % 2 == 0 ? CountStretch(p, end, position, part, *acc, blocks)
                               : CountRecording(p, end, position, part, *acc, tables, blocks, journal);
        // Local counters are moved into the tables before they could overflow.
        if (position % kFlushChars == 0) acc->Flush();
      }
    }
  } catch (...) {
    acc->Flush();
    throw;
  }
  acc->Flush();
  const std::int64_t n = position;
  if (n != expected) {
    // Invalid sequences made the text longer than expected: the recorded
    // texts are taken back and recorded where the true length puts them.
    for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
      if (it->existed)
        Slot(tables, char32_t(it->code)) = std::move(it->before);
      else
        tables.ssup.erase(it->code);
    }
    RecordStretch(lastStart, end, lastPosition, CaptureRangeLarge(n), tables);
    RecordStretch(lastStart, end, lastPosition, CaptureRangeSmall(n), tables);
  }
  return n;
}
