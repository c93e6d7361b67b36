#include "framework/listbox/ListBoxLogic.h"

#include <algorithm>
#include <cstdint>

namespace fw::detail {

namespace {

// A whole number of pixels, or -1.
int ParseWidth(std::string_view item) {
  while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
  while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
  if (item.empty() || item.size() > 6) return -1;
  int v = 0;
  for (char c : item) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

std::vector<int> ParseColumnWidths(const String& text) {
  std::vector<int> out;
  // Commas separate entries; without a comma, blanks do ("92 92").
  const char sep = text.find(',') != String::npos ? ',' : ' ';
  std::string_view rest(text);
  if (sep == ' ') {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  }
  if (rest.empty()) return out;
  for (;;) {
    const auto pos = rest.find(sep);
    out.push_back(ParseWidth(rest.substr(0, pos)));
    if (pos == std::string_view::npos) break;
    rest.remove_prefix(pos + 1);
    if (sep == ' ')
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  return out;
}

std::vector<int> ComputeColumnWidths(const std::vector<int>& given, int count, int total) {
  if (count <= 0) return {};
  std::vector<int> widths(std::size_t(count), -1);
  long long fixed = 0;
  int free = 0;
  for (int i = 0; i < count; ++i) {
    const bool last = i == count - 1;
    if (!last && std::size_t(i) < given.size() && given[std::size_t(i)] >= 0) {
      widths[std::size_t(i)] = given[std::size_t(i)];
      fixed += given[std::size_t(i)];
    } else {
      ++free;
    }
  }
  const long long rest = std::max<long long>(0, total - fixed);
  const int share = int(rest / free);
  int used = 0;
  for (int i = 0; i < count - 1; ++i) {
    if (widths[std::size_t(i)] < 0) {
      widths[std::size_t(i)] = share;
      used += share;
    }
  }
  widths.back() = int(rest) - used;
  return widths;
}

std::vector<String> SplitHeadings(const String& tabbed) {
  std::string_view s(tabbed);
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  std::vector<String> out;
  for (;;) {
    const auto pos = s.find('\t');
    out.emplace_back(s.substr(0, pos));
    if (pos == std::string_view::npos) break;
    s.remove_prefix(pos + 1);
  }
  return out;
}

namespace {

// A cell's sort key: its first 16 bytes packed big-endian (zero padded), so
// most comparisons touch only this contiguous array, not the rows.
struct SortKey {
  std::uint64_t hi = 0, lo = 0;
  std::size_t size = 0;
  const String* text = nullptr;
  int row = 0;
};

std::uint64_t Pack(const String& s, std::size_t from) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const std::size_t at = from + i;
    v = (v << 8) | (at < s.size() ? std::uint64_t(static_cast<unsigned char>(s[at])) : 0u);
  }
  return v;
}

bool KeyLess(const SortKey& a, const SortKey& b) {
  if (a.hi != b.hi) return a.hi < b.hi;
  if (a.lo != b.lo) return a.lo < b.lo;
  // Equal first 16 bytes (zero padded). When the shorter text has at most 16
  // bytes it is a prefix of the other, so length decides; otherwise compare
  // the rest.
  if (std::min(a.size, b.size) <= 16) return a.size < b.size;
  return a.text->compare(16, String::npos, *b.text, 16, String::npos) < 0;
}

}  // namespace

std::vector<int> SortedRowOrder(const ListRows& rows, int column, bool descending) {
  static const String kEmpty;
  std::vector<SortKey> keys(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    const String& cell = column >= 0 && std::size_t(column) < row.size() ? row[std::size_t(column)] : kEmpty;
    keys[r] = {Pack(cell, 0), Pack(cell, 8), cell.size(), &cell, int(r)};
  }
  // std::string's order: unsigned bytes, which for UTF-8 is code point order.
  // Stable in both directions: equal texts keep their present order.
  if (descending)
    std::stable_sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) { return KeyLess(b, a); });
  else
    std::stable_sort(keys.begin(), keys.end(), KeyLess);
  std::vector<int> order(rows.size());
  for (std::size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].row;
  return order;
}

int ClampScrollPosition(long long wanted, int rowCount, int visibleRows) {
  const int last = std::max(0, rowCount - std::max(1, visibleRows));
  return int(std::clamp<long long>(wanted, 0, last));
}

}  // namespace fw::detail
