// Atomic saving over QSaveFile: the content goes to a temporary file beside
// the target, and only a complete, flushed write replaces the target.
#include "framework/SaveFile.h"

#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "framework/detail/SaveDevice.h"

namespace fs = std::filesystem;

namespace fw {

namespace {
SaveResult Failure(const String& path, const String& why) {
  return SaveResult{false, "Cannot save \"" + path + "\": " + why + "."};
}
}  // namespace

namespace detail {

String WriteChecked(QIODevice& sink, std::string_view bytes) {
  constexpr std::size_t kPiece = 1 << 20;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t piece = std::min(kPiece, bytes.size() - done);
    const qint64 written = sink.write(bytes.data() + done, static_cast<qint64>(piece));
    if (written <= 0) {
      const QString why = sink.errorString();
      return why.isEmpty() || why == QStringLiteral("Unknown error") ? String("the data could not be written")
                                                                     : why.toStdString();
    }
    done += static_cast<std::size_t>(written);
  }
  return {};
}

SaveResult SaveThrough(QSaveFile& target, QIODevice& sink, std::string_view bytes, const String& shownPath) {
  auto failure = [&](const String& why) { return Failure(shownPath, why); };
  if (!target.isOpen() && !target.open(QIODevice::WriteOnly)) return failure(target.errorString().toStdString());
  if (&sink != &target && !sink.isOpen() && !sink.open(QIODevice::WriteOnly)) {
    target.cancelWriting();
    target.commit();  // only discards the temporary file after a cancel
    return failure(sink.errorString().toStdString());
  }
  if (String why = WriteChecked(sink, bytes); !why.empty()) {
    target.cancelWriting();
    target.commit();
    return failure(why);
  }
  if (!target.commit()) return failure(target.errorString().toStdString());
  return SaveResult{true, {}};
}

}  // namespace detail

SaveResult SaveFile(const String& path, std::string_view bytes) {
  auto failure = [&](const String& why) { return Failure(path, why); };
  if (path.empty()) return SaveResult{false, "Cannot save: no file name was given."};
  std::error_code ec;
  if (fs::is_directory(path, ec)) return failure("a folder of that name is in the way");
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec))
    return failure("the folder \"" + folder.string() + "\" does not exist");

  QSaveFile file(QString::fromStdString(path));
  file.setDirectWriteFallback(false);  // never write over the old file in place
  return detail::SaveThrough(file, file, bytes, path);
}

}  // namespace fw
