// Pictures loaded from files; copies share the image.
#include "framework/drawing/Picture.h"

#include "framework/drawing/PictureImpl.h"
#include "framework/toolkit/QtText.h"

namespace fw {

// Loads a file into a shared image; a missing or unreadable file leaves the picture's impl_ null,
// and Width and Height then report 0.
Picture Picture::FromFile(const String& path) {
  Picture p;
  QImage image(detail::ToQ(path));
  if (image.isNull()) return p;
  p.impl_ = std::make_shared<Impl>();
  p.impl_->image = std::move(image);
  return p;
}

int Picture::Width() const { return impl_ ? impl_->image.width() : 0; }
int Picture::Height() const { return impl_ ? impl_->image.height() : 0; }

}  // namespace fw
