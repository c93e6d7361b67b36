// Atomic saving: a complete write replaces the file; any failure leaves the
// old file whole, leaves no temporary file behind and says why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSaveFile>
#include <algorithm>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "framework/SaveFile.h"
#include "framework/detail/SaveDevice.h"

namespace {

namespace fs = std::filesystem;

int EntryCount(const std::string& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

std::string Pattern(std::size_t size) {
  std::string s(size, '\0');
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>('a' + i % 26);
  return s;
}

TEST(SaveFile, WritesAndReplaces) {
  TempDir tmp;
  const std::string path = tmp / "tessaruneprefs";
  ASSERT_TRUE(fw::SaveFile(path, "first"));
  EXPECT_EQ(TempDir::ReadFile(path), "first");
  const std::string big = Pattern(3u << 20);
  const fw::SaveResult r = fw::SaveFile(path, big);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.error.empty());
  EXPECT_EQ(TempDir::ReadFile(path), big);
  ASSERT_TRUE(fw::SaveFile(path, ""));
  EXPECT_EQ(fs::file_size(path), 0u);
  EXPECT_EQ(EntryCount(tmp.path()), 1);
}

TEST(SaveFile, RefusesAFolderInTheWay) {
  TempDir tmp;
  fs::create_directory(tmp / "der");
  const fw::SaveResult r = fw::SaveFile(tmp / "der", "x");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("folder"), std::string::npos) << r.error;
  EXPECT_TRUE(fs::is_directory(tmp / "der"));
  EXPECT_EQ(EntryCount(tmp.path()), 1);
}

TEST(SaveFile, RefusesAMissingFolder) {
  TempDir tmp;
  const fw::SaveResult r = fw::SaveFile(tmp / "missing/der", "x");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("does not exist"), std::string::npos) << r.error;
  EXPECT_FALSE(fs::exists(tmp / "missing"));
}

TEST(SaveFile, AFolderThatTakesNoNewFileIsReported) {
  // No one, root included, creates a file in /proc.
  const fw::SaveResult r = fw::SaveFile("/proc/tessarune-save-test", "x");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("/proc/tessarune-save-test"), std::string::npos) << r.error;
  EXPECT_FALSE(fs::exists("/proc/tessarune-save-test"));
}

TEST(SaveFile, RefusesAnEmptyPath) { EXPECT_FALSE(fw::SaveFile("", "x")); }

TEST(SaveFile, UnwritableFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempDir tmp;
  const std::string path = tmp / "Acc";
  TempDir::WriteFile(path, "old");
  fs::permissions(tmp.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const fw::SaveResult r = fw::SaveFile(path, "new");
  fs::permissions(tmp.path(), fs::perms::owner_all);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(TempDir::ReadFile(path), "old");
}

// A device that passes the first `budget` bytes on to the save file and then
// fails, as a full disk or a lost volume would.
class FailingDevice : public QIODevice {
 public:
  FailingDevice(QIODevice& target, qint64 budget) : target_(target), budget_(budget) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 len) override {
    if (budget_ <= 0) {
      setErrorString(QStringLiteral("No space left on device"));
      return -1;
    }
    const qint64 n = std::min(len, budget_);
    const qint64 written = target_.write(data, n);
    budget_ -= written;
    return written;
  }

 private:
  QIODevice& target_;
  qint64 budget_;
};

class SaveFileFailingWrite : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SaveFileFailingWrite, KeepsTheOldFileWhole) {
  TempDir tmp;
  const std::string path = tmp / "liste";
  const std::string old = "the old content, which must survive";
  TempDir::WriteFile(path, old);

  QSaveFile target(QString::fromStdString(path));
  FailingDevice sink(target, static_cast<qint64>(GetParam()));
  const std::string data = Pattern(3u << 20);
  const fw::SaveResult r = fw::detail::SaveThrough(target, sink, data, path);

  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("No space left on device"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
  EXPECT_EQ(TempDir::ReadFile(path), old);
  EXPECT_EQ(EntryCount(tmp.path()), 1) << "a temporary file was left behind";
}

// Nothing written, a few bytes, and past the first piece of a long write.
INSTANTIATE_TEST_SUITE_P(AfterBytes, SaveFileFailingWrite, ::testing::Values(0u, 1u, 1000u, 2u << 20));

TEST(SaveFile, ThroughAWorkingDeviceCommits) {
  TempDir tmp;
  const std::string path = tmp / "liste";
  TempDir::WriteFile(path, "old");
  QSaveFile target(QString::fromStdString(path));
  FailingDevice sink(target, 1 << 30);
  const fw::SaveResult r = fw::detail::SaveThrough(target, sink, "new content", path);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(TempDir::ReadFile(path), "new content");
}

}  // namespace
