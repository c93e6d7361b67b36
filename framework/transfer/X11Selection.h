// Layer internals: a selection's text (the clipboard, a drop's) taken from
// another X11 program over the layer's own connection to the display the
// toolkit uses, read in pieces from the event loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/text/TextBuffer.h"
#include "framework/transfer/TransferOutcome.h"

namespace fw::detail {

// The outcome is one of Taken, NotOffered, NotText, NoAnswer, Stopped,
// TooSlow, SourceLeft (the owner the caller saw holds the selection no
// more, or closed before it had sent the text whole), TooLarge (larger than
// the memory the program can get, or than the bound on one transfer) and
// Cancelled (by Cancel()). A selection that nobody holds is no text: the
// caller asks first (HolderOf) and starts no reader.
struct SelectionText {
  TransferOutcome outcome = TransferOutcome::NotOffered;
  // UTF-8 bytes as the owner sent them (a Latin-1 STRING converted); the
  // count decodes invalid sequences itself.
  TextBuffer text;
};

// What a reader takes: a text, in the forms text is offered in; or a file
// list (text/uri-list: addresses, one a line), as its bytes, at most
// kFileListBytes of them.
enum class SelectionContent { Text, FileList };
// A file list longer than this is not read: the addresses of thousands of
// files take far less, and the program looks at the first one only.
inline constexpr std::uint64_t kFileListBytes = std::uint64_t(1) << 20;

// Reads `selection` (an atom name: "CLIPBOARD", "XdndSelection") as text, as
// of `time` (XCB_CURRENT_TIME, 0, or a drop's timestamp), from the event
// loop: the constructor returns at once; `progress` (bytes received so far,
// bytes announced or 0 when the owner did not say) and then `done` (exactly
// once, unless the reader is destroyed first) are called from the event
// loop, never from inside the constructor. Sizes are 64-bit. `done` may
// destroy the reader. With `content` FileList, the file list is read
// instead of the text.
class SelectionReader {
 public:
  using Progress = std::function<void(std::uint64_t received, std::uint64_t expected)>;
  using Done = std::function<void(SelectionText)>;

  SelectionReader(std::string selection, std::uint32_t time, Progress progress, Done done,
                  SelectionContent content = SelectionContent::Text);
  ~SelectionReader();  // gives the transfer up without a word: `done` is not called
  SelectionReader(const SelectionReader&) = delete;
  SelectionReader& operator=(const SelectionReader&) = delete;

  // Keeps at most the first `bytes` of the text (0: all of it), for a
  // reader that can use no more: the text is Taken as soon as they have
  // come. The rest of a text in one property is not read; the rest of a
  // text sent in pieces is drained quietly (its owner waits for each piece
  // to be taken), up to kDrainBytes and within the limits, even once the
  // reader is destroyed.
  // Called before the event loop runs again.
  void KeepAtMost(std::uint64_t bytes);
  // Gives the transfer up at once and frees what was received; `done` is
  // told Cancelled from the event loop (unless the transfer had ended).
  void Cancel();
  // Whether the transfer still runs (false once done, cancelled or failed,
  // and once the bytes kept are told).
  bool Running() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Each property read asks for at most this many 32-bit units (256 KiB): the
// copy of one read is the work of one turn of the event loop, and where the
// system makes each first touch of a page dear (a virtual machine), a read
// of 4 MiB held the loop for hundreds of milliseconds.
inline constexpr std::uint32_t kPieceUnits = 64 * 1024;
inline constexpr std::uint64_t kPieceBytes = std::uint64_t(kPieceUnits) * 4;

// The most of an owner's pieces drained once the bytes kept have come: a
// text of 300 MB, far more than a person selects or copies, is drained to
// its end and its owner set free (10 s at the drain's pace); a text that
// goes on past this does not end, and is not drained for minutes, the X
// server held by every piece, for the sake of an owner that would wait on.
inline constexpr std::uint64_t kDrainBytes = std::uint64_t(320) << 20;

// When a transfer is given up. An owner that sends nothing for quietMs has
// stopped sending (Stopped). Past graceMs the transfer must keep an average
// of minBytesPerSecond since it began (else TooSlow), so that an owner
// dribbling a byte now and then cannot hold the program in its intake for
// ever, while a slow but working owner of a text of gigabytes stays within
// (1 MiB/s is far below any local transfer). maxBytes bounds the text (0: the memory the program can
// get when the transfer begins, less a reserve for the rest of the program).
struct SelectionLimits {
  int quietMs = 5000;
  int graceMs = 20000;
  std::uint64_t minBytesPerSecond = std::uint64_t(1) << 20;
  std::uint64_t maxBytes = 0;
};
// For tests: the limits of the transfers that begin from now on.
void SetSelectionLimits(const SelectionLimits& limits);
// For tests: how many transfers still talk to an owner, drains included.
int SelectionTransfersUnderWay();

}  // namespace fw::detail
