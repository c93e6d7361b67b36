// The drag's text read by the layer's selection reader, from the event loop.
#include <memory>
#include <utility>

#include "framework/detail/DropRead.h"
#include "framework/detail/X11Selection.h"

namespace fw::detail {

namespace {
DropReadOutcome OutcomeOf(SelectionOutcome outcome) {
  switch (outcome) {
    case SelectionOutcome::Taken:
      return DropReadOutcome::Taken;
    case SelectionOutcome::NotOffered:
      return DropReadOutcome::NotOffered;
    case SelectionOutcome::Stopped:
      return DropReadOutcome::Stopped;
    case SelectionOutcome::TooLarge:
      return DropReadOutcome::TooLarge;
    case SelectionOutcome::Cancelled:
      break;
  }
  return DropReadOutcome::Cancelled;
}

std::shared_ptr<void> StartDroppedRead(std::uint32_t dropTime, DropReadProgress progress, DropReadDone done,
                                       SelectionContent content) {
  return std::make_shared<SelectionReader>(
      "XdndSelection", dropTime, std::move(progress),
      [done = std::move(done)](SelectionText got) { done(DroppedText{OutcomeOf(got.outcome), std::move(got.text)}); },
      content);
}

}  // namespace

std::shared_ptr<void> StartDroppedTextRead(std::uint32_t dropTime, DropReadProgress progress, DropReadDone done) {
  return StartDroppedRead(dropTime, std::move(progress), std::move(done), SelectionContent::Text);
}

std::shared_ptr<void> StartDroppedFileListRead(std::uint32_t dropTime, DropReadDone done) {
  return StartDroppedRead(dropTime, nullptr, std::move(done), SelectionContent::FileList);
}

}  // namespace fw::detail
