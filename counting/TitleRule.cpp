#include "counting/TitleRule.h"

#include "framework/text/Utf8.h"

using fw::utf8::DecodeOne;
namespace {

// Skipped blanks between two yield checks: a text of blanks only is walked
// to its end without keeping the event loop waiting.
constexpr int kBlanksPerYield = 1024;
constexpr int kMaxUnitsBeforeStop = 8;

}  // namespace

bool IsTitleBlank(char32_t code) { return code < 33 || code == 160 || code == 12288; }

fw::String TrimTitleBlanks(std::string_view title) {
  auto p = reinterpret_cast<const unsigned char*>(title.data());
  const auto end = p + title.size();
  std::size_t first = title.size();
  std::size_t last = 0;  // one past the last character that is no blank
  while (p < end) {
    const std::size_t at = std::size_t(p - reinterpret_cast<const unsigned char*>(title.data()));
    const char32_t code = DecodeOne(p, end);
    if (IsTitleBlank(code)) continue;
    if (first == title.size()) first = at;
    last = std::size_t(p - reinterpret_cast<const unsigned char*>(title.data()));
  }
  return first < last ? fw::String(title.substr(first, last - first)) : fw::String();
}

namespace {

// The longest file name in bytes (NAME_MAX on Linux file systems).
constexpr std::size_t kMaxFileNameBytes = 255;

bool IsControl(char32_t code) { return code < 32 || (code >= 127 && code < 160); }

// The save dialog reads a straight double quote as the start or end of a
// quoted name, of which a line may hold several: it becomes an apostrophe.
constexpr char32_t kDialogQuote = '"';
constexpr char32_t kQuoteReplacement = '\'';
// A name that begins with "~" is read as a home folder ("~", "~user").
constexpr char32_t kHomeSign = '~';

}  // namespace

fw::String ProposedArchiveName(std::string_view title, const fw::String& untitled, std::string_view extension) {
  const fw::String trimmed = TrimTitleBlanks(title);
  const std::size_t room = kMaxFileNameBytes > extension.size() ? kMaxFileNameBytes - extension.size() : 0;
  fw::String name;
  std::size_t kept = 0;  // bytes of `name` up to its last character that is no blank
  auto p = reinterpret_cast<const unsigned char*>(trimmed.data());
  const auto end = p + trimmed.size();
  while (p < end) {
    char32_t code = DecodeOne(p, end);
    if (code == '/' || IsControl(code)) code = '-';
    if (code == kDialogQuote) code = kQuoteReplacement;
    if (name.empty() && (code == '.' || code == kHomeSign || IsTitleBlank(code))) continue;
    fw::String character;
    fw::AppendUtf8(character, code);
    if (name.size() + character.size() > room) break;  // cut between characters
    name += character;
    if (!IsTitleBlank(code)) kept = name.size();
  }
  name.resize(kept);
  return (name.empty() ? untitled : name) + fw::String(extension);
}

std::vector<fw::String> TitleUnits(std::string_view text, const std::function<void()>& yieldCheck) {
  std::vector<fw::String> units;
  auto p = reinterpret_cast<const unsigned char*>(text.data());
  const auto end = p + text.size();
  int skipped = 0;
  while (p < end) {
    const char32_t code = DecodeOne(p, end);
    if (IsTitleBlank(code)) {
      if (++skipped % kBlanksPerYield == 0 && yieldCheck && p < end) yieldCheck();
      continue;
    }
    fw::String unit;
    fw::AppendUtf8(unit, code);
    units.push_back(std::move(unit));
    if (p == end) break;
    // A blank right after the character becomes one space; the blanks of the
    // run are skipped by the next turn.
    const unsigned char* next = p;
    if (IsTitleBlank(DecodeOne(next, end))) units.emplace_back(" ");
    if (int(units.size()) > kMaxUnitsBeforeStop) break;
  }
  return units;
}
