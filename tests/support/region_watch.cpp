// Watches a region of a window on the display, as a person's eyes do, for
// the measurement scripts: it takes the region's pixels once, then every
// few milliseconds, and prints "changed <seconds since the epoch>" once
// more than PIXELS of them differ from the first look (a text cursor that
// blinks changes fewer), then ends. It prints "ready" once it has looked.
//
//   region_watch WINDOW X Y WIDTH HEIGHT [PIXELS]
//
// X and Y are within the window. Each look is a GetImage of the region: it
// waits behind whatever the X server does first, as a repaint does.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::uint8_t> Look(xcb_connection_t* c, xcb_window_t window, int x, int y, int w, int h) {
  xcb_get_image_reply_t* r =
      xcb_get_image_reply(c,
                          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(x), std::int16_t(y),
                                        std::uint16_t(w), std::uint16_t(h), ~0u),
                          nullptr);
  std::vector<std::uint8_t> pixels;
  if (r) {
    const std::uint8_t* data = xcb_get_image_data(r);
    pixels.assign(data, data + xcb_get_image_data_length(r));
  }
  std::free(r);
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: region_watch WINDOW X Y WIDTH HEIGHT [PIXELS]\n");
    return 2;
  }
  const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), w = std::atoi(argv[4]), h = std::atoi(argv[5]);
  const int threshold = argc > 6 ? std::atoi(argv[6]) : 40;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "region_watch: no display\n");
    return 2;
  }
  const std::vector<std::uint8_t> first = Look(c, window, x, y, w, h);
  if (first.empty()) {
    std::fprintf(stderr, "region_watch: the region could not be read\n");
    return 2;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  const std::size_t bytesPerPixel = first.size() / std::size_t(w * h);
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::vector<std::uint8_t> now = Look(c, window, x, y, w, h);
    if (now.size() != first.size()) return 1;  // the window is gone
    int differ = 0;
    for (std::size_t i = 0; i + bytesPerPixel <= now.size(); i += bytesPerPixel)
      differ += std::memcmp(&now[i], &first[i], bytesPerPixel) != 0;
    if (differ > threshold) {
      const double at = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
      std::printf("changed %.3f\n", at);
      return 0;
    }
  }
}
