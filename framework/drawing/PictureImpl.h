// Layer internals: the image behind a Picture.
#pragma once

#include <QImage>

#include "framework/drawing/Picture.h"

namespace fw {

struct Picture::Impl {
  QImage image;
};

}  // namespace fw
