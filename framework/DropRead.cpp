// The drag's text or file list read by the layer's selection reader, from
// the event loop.
#include "framework/detail/DropRead.h"

#include <memory>
#include <utility>

namespace fw::detail {

std::shared_ptr<SelectionReader> StartDroppedTextRead(std::uint32_t dropTime, SelectionReader::Progress progress,
                                                      SelectionReader::Done done) {
  return std::make_shared<SelectionReader>("XdndSelection", dropTime, std::move(progress), std::move(done));
}

std::shared_ptr<SelectionReader> StartDroppedFileListRead(std::uint32_t dropTime, SelectionReader::Done done) {
  return std::make_shared<SelectionReader>("XdndSelection", dropTime, nullptr, std::move(done),
                                           SelectionContent::FileList);
}

}  // namespace fw::detail
