// Layer internals: what the program does while a text from another program
// arrives (the clipboard's, a drop's). Escape pressed in any of its windows
// gives the text up, unless it is meant for an open menu or the dialog in
// front. The progress is passed on at once, before any piece, then at most
// every 50 ms: a window repainted for each piece would slow a fast transfer
// down.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <functional>

namespace fw::detail {

class Arrival final : public QObject {
 public:
  using Progress = std::function<void(std::uint64_t received, std::uint64_t expected)>;
  // `progress` runs from here with nothing received yet. `escape` runs when
  // Escape is pressed; the key goes no further. Neither may destroy this
  // object from inside its call.
  Arrival(Progress progress, std::function<void()> escape);
  ~Arrival() override;
  Arrival(const Arrival&) = delete;
  Arrival& operator=(const Arrival&) = delete;

  // Bytes received so far, bytes announced (0 when not said).
  void Received(std::uint64_t received, std::uint64_t expected);
  // The text has come or was given up: from now on no key is taken and no
  // progress shown, though the object may live on (its holder lets it go
  // later, while the question about the text may be up).
  void Over();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Progress progress_;
  std::function<void()> escape_;
  QElapsedTimer sinceShown_;
};

}  // namespace fw::detail
