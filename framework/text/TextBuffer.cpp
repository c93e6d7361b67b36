#include "framework/text/TextBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <thread>
#include <utility>

namespace fw {

namespace {

// Pieces of this size hold the process's memory map for about a
// millisecond each.
constexpr std::size_t kPieceBytes = std::size_t(4) << 20;

// Gives the whole pages inside bytes back to the system, a piece at a time.
// Freeing a block of hundreds of megabytes at once (munmap) holds the
// process's memory map for writing for tens of milliseconds, and every
// allocation the event loop's thread makes meanwhile through mmap waits for
// it. MADV_DONTNEED holds the map only for reading, one piece per call, so
// a waiting allocation gets in between two pieces; the final free then
// finds no pages left to give back. The bytes read as zeros afterwards:
// only for bytes no one else holds.
void GiveBackPages(std::string_view bytes) {
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pageSize <= 0) return;
  const auto page = std::uintptr_t(pageSize);
  const auto begin = (std::uintptr_t(bytes.data()) + page - 1) / page * page;
  const auto end = (std::uintptr_t(bytes.data()) + bytes.size()) / page * page;
  for (std::uintptr_t at = begin; at < end; at += kPieceBytes) {
    const std::size_t length = std::min<std::uintptr_t>(kPieceBytes, end - at);
    // A failure (pages locked in memory, say) leaves them to the free.
    if (::madvise(reinterpret_cast<void*>(at), length, MADV_DONTNEED) != 0) return;
  }
}

}  // namespace

TextBuffer::TextBuffer(String text) {
  auto owned = std::make_shared<const String>(std::move(text));
  bytes_ = *owned;
  owner_ = std::move(owned);
}

std::ostream& operator<<(std::ostream& os, const TextBuffer& text) { return os << text.View(); }

void ReleaseApart(TextBuffer&& text) {
  const std::string_view bytes = text.View();
  std::shared_ptr<const void> owner = text.Owner();
  text.clear();
  if (!owner || bytes.size() < kReleaseApartBytes) return;
  std::thread([held = std::move(owner), bytes]() mutable {
    // Only this thread can hand out a reference now: a count of one stays
    // one, and the bytes are no one else's.
    if (held.use_count() == 1) GiveBackPages(bytes);
    held.reset();
  }).detach();
}

}  // namespace fw
