// Atomic saving: a complete write replaces the file; any failure leaves the
// old file whole, leaves no temporary file behind and says why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "framework/files/SaveFile.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

int EntryCount(const std::string& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Exit statuses of a child process that saves: a failure exits with its kind.
constexpr int kSaved = 100;
constexpr int kSkipped = 101;
constexpr int kOldFileChanged = 102;

// Saves "new" at `path` as an ordinary user (permissions do not bind root):
// kSaved, the failure's code, or testsupport::kNoOrdinaryUser.
int SaveNewAsOrdinaryUser(const std::string& path) {
  return testsupport::ExitStatusInChild(
      [&] {
        const fw::SaveResult r = fw::SaveFile(path, "new");
        return r.ok ? kSaved : static_cast<int>(r.failure);
      },
      true);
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
  EXPECT_TRUE(r.ok) << static_cast<int>(r.failure);
  EXPECT_EQ(r.failure, fw::FileError::None);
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
  EXPECT_EQ(r.failure, fw::FileError::IsFolder);
  EXPECT_TRUE(fs::is_directory(tmp / "der"));
  EXPECT_EQ(EntryCount(tmp.path()), 1);
}

TEST(SaveFile, RefusesAMissingFolder) {
  TempDir tmp;
  const fw::SaveResult r = fw::SaveFile(tmp / "missing/der", "x");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.failure, fw::FileError::NotFound);
  EXPECT_FALSE(fs::exists(tmp / "missing"));
}

TEST(SaveFile, AFolderThatTakesNoNewFileIsReported) {
  // No one, root included, creates a file in /proc.
  const fw::SaveResult r = fw::SaveFile("/proc/tessarune-save-test", "x");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.failure, fw::FileError::None);
  EXPECT_FALSE(fs::exists("/proc/tessarune-save-test"));
}

TEST(SaveFile, RefusesAnEmptyPath) { EXPECT_FALSE(fw::SaveFile("", "x")); }

TEST(SaveFile, UnwritableFolderKeepsTheOldFile) {
  TempDir tmp;
  const std::string path = tmp / "Acc";
  TempDir::WriteFile(path, "old");
  // Everyone may read the folder, no one may write in it; the save runs as
  // an ordinary user, since permissions do not bind root.
  fs::permissions(tmp.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const int status = SaveNewAsOrdinaryUser(path);
  fs::permissions(tmp.path(), fs::perms::owner_all);
  ASSERT_NE(status, testsupport::kNoOrdinaryUser) << "no ordinary user to save as";
  EXPECT_EQ(status, static_cast<int>(fw::FileError::PermissionDenied));
  EXPECT_EQ(TempDir::ReadFile(path), "old");
}

// A folder the user may not enter, or one inside a folder he may not enter
// (a private temporary folder, another user's home), is refused as such: it
// exists, and "not found" would send the user looking for it.
struct UnreachableCase {
  const char* name;
  fs::perms top;     // the test's folder
  fs::perms folder;  // the folder that holds the file, inside it
};

void PrintTo(const UnreachableCase& c, std::ostream* os) { *os << c.name; }

class SaveFileUnreachableFolder : public ::testing::TestWithParam<UnreachableCase> {};

TEST_P(SaveFileUnreachableFolder, IsPermissionDeniedAndKeepsTheOldFile) {
  TempDir tmp;
  fs::create_directory(tmp / "docs");
  const std::string path = tmp / "docs/Acc";
  TempDir::WriteFile(path, "old");
  fs::permissions(tmp / "docs", GetParam().folder);
  fs::permissions(tmp.path(), GetParam().top);
  const int status = SaveNewAsOrdinaryUser(path);
  fs::permissions(tmp.path(), fs::perms::owner_all);
  fs::permissions(tmp / "docs", fs::perms::owner_all);
  ASSERT_NE(status, testsupport::kNoOrdinaryUser) << "no ordinary user to save as";
  EXPECT_EQ(status, static_cast<int>(fw::FileError::PermissionDenied));
  EXPECT_EQ(TempDir::ReadFile(path), "old");
}

constexpr fs::perms kAll = fs::perms::all;
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

INSTANTIATE_TEST_SUITE_P(Folders, SaveFileUnreachableFolder,
                         ::testing::Values(UnreachableCase{"inside_a_private_folder", fs::perms::owner_all, kAll},
                                           UnreachableCase{"not_to_be_entered", kAll, kReadOnly}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a save in a child process reported, as its exit status tells it.
struct ChildSave {
  bool ran = false;
  bool ok = false;
  fw::FileError failure = fw::FileError::None;
};

ChildSave ReadChildStatus(pid_t pid) {
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return {};
  const int code = WEXITSTATUS(status);
  if (code == kSkipped) return {};
  return ChildSave{true, code == kSaved, code == kSaved ? fw::FileError::None : static_cast<fw::FileError>(code)};
}

[[noreturn]] void ExitWith(const fw::SaveResult& r) { ::_exit(r.ok ? kSaved : static_cast<int>(r.failure)); }

// The process may write no file beyond `limit` bytes, as a quota or a
// nearly full disk would allow; the signal is ignored so that the write
// fails with EFBIG instead of ending the process.
struct SizeLimitCase {
  rlim_t limit;
  std::size_t size;
};

void PrintTo(const SizeLimitCase& c, std::ostream* os) { *os << c.size << " bytes, limit " << c.limit; }

class SaveFileSizeLimit : public ::testing::TestWithParam<SizeLimitCase> {};

TEST_P(SaveFileSizeLimit, FailsAndKeepsTheOldFileWhole) {
  TempDir tmp;
  const std::string path = tmp / "archive.vlk";
  const std::string old = "the old content, which must survive";
  TempDir::WriteFile(path, old);
  const std::string data = Pattern(GetParam().size);

  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{GetParam().limit, GetParam().limit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(kSkipped);
    ExitWith(fw::SaveFile(path, data));
  }
  const ChildSave r = ReadChildStatus(pid);
  ASSERT_TRUE(r.ran);
  EXPECT_FALSE(r.ok) << "a cut save was reported as done";
  EXPECT_EQ(r.failure, fw::FileError::FileSizeLimit);
  EXPECT_EQ(TempDir::ReadFile(path), old);
  EXPECT_EQ(EntryCount(tmp.path()), 1) << "a temporary file was left behind";
}

// Nothing writable; small archives that fit the toolkit's write buffer (16
// KiB); larger ones cut inside a piece or just after a whole one.
INSTANTIATE_TEST_SUITE_P(Archives, SaveFileSizeLimit,
                         ::testing::Values(SizeLimitCase{0, 100}, SizeLimitCase{1000, 4000},
                                           SizeLimitCase{16000, 16384}, SizeLimitCase{20000, 40000},
                                           SizeLimitCase{1u << 20, (1u << 20) + 10},
                                           SizeLimitCase{1u << 20, 3u << 20}));

// A save cut short by the end of the process, as by a crash, may leave its
// temporary file behind: it must be a hidden name beside the target, which
// no listing of the folder takes for one of the program's files.
TEST(SaveFile, ACrashInTheMiddleLeavesOnlyAHiddenFile) {
  TempDir tmp;
  const std::string path = tmp / "Ma liste";
  const std::string old = "old list";
  TempDir::WriteFile(path, old);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);  // writing past the limit ends the process
    const rlimit limit{1000, 1000};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(kSkipped);
    ExitWith(fw::SaveFile(path, Pattern(40000)));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kSkipped) GTEST_SKIP() << "no file size limit here";
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not cut short";
  EXPECT_EQ(TempDir::ReadFile(path), old);
  for (const auto& entry : fs::directory_iterator(tmp.path())) {
    const std::string name = entry.path().filename().string();
    if (name != "Ma liste") {
      EXPECT_EQ(name.front(), '.') << "left behind under a visible name: " << name;
    }
  }
}

// Every name that a Linux file system takes can be saved, the longest
// included: the temporary file's name must not be longer than the target's
// by more than the system allows.
class SaveFileNameLength : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SaveFileNameLength, IsSavedAndReplaced) {
  TempDir tmp;
  const std::string path = tmp / std::string(GetParam(), 'n');
  ASSERT_TRUE(fw::SaveFile(path, "first"));
  const fw::SaveResult r = fw::SaveFile(path, "second");
  EXPECT_TRUE(r.ok) << static_cast<int>(r.failure);
  EXPECT_EQ(TempDir::ReadFile(path), "second");
  EXPECT_EQ(EntryCount(tmp.path()), 1);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveFileNameLength, ::testing::Values(1u, 200u, 247u, 249u, 255u));

// Replacing a file keeps what the user set on it: its permissions, and the
// link through which it was reached.
TEST(SaveFile, KeepsPermissionsAndLinks) {
  TempDir tmp;
  const std::string path = tmp / "tessaruneprefs";
  TempDir::WriteFile(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(fw::SaveFile(path, "new"));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const mode_t mask = ::umask(022);
  ASSERT_TRUE(fw::SaveFile(tmp / "der", "x"));
  ::umask(mask);
  EXPECT_EQ(fs::status(tmp / "der").permissions(), fs::perms(0644)) << "a new file is made as any program's";

  fs::create_symlink(path, tmp / "lien");
  ASSERT_TRUE(fw::SaveFile(tmp / "lien", "through the link"));
  EXPECT_TRUE(fs::is_symlink(tmp / "lien"));
  EXPECT_EQ(TempDir::ReadFile(path), "through the link");
}

// Something that is not a regular file, reached directly or through a link
// from another folder, is never replaced: the save is refused, the node
// stays what it was and no temporary file is left in either folder. A FIFO
// with no reader must not block the save either (the test would hang).
struct SpecialCase {
  const char* name;
  // Makes the node in `nodes`; false where this system cannot make it.
  std::function<bool(const std::string& node)> make;
  bool throughLink;
};

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

bool MakeFifo(const std::string& node) { return ::mkfifo(node.c_str(), 0600) == 0; }
// The null device's numbers, made in the test's own folder (root only).
bool MakeDevice(const std::string& node) { return ::mknod(node.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0; }
bool MakeSocket(const std::string& node) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (fd < 0 || node.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, node.c_str(), node.size() + 1);
  const bool made = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return made;
}

mode_t KindOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

class SaveFileSpecial : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SaveFileSpecial, IsRefusedAndLeftAsItWas) {
  TempDir nodes;
  TempDir links;
  const std::string node = nodes / "noeud";
  if (!GetParam().make(node)) GTEST_SKIP() << "this node cannot be made here";
  const mode_t kind = KindOf(node);
  std::string path = node;
  if (GetParam().throughLink) {
    path = links / "lien.vlk";
    fs::create_symlink(node, path);
  }
  ::alarm(20);  // a blocked open ends the test program instead of hanging it
  const fw::SaveResult r = fw::SaveFile(path, "x");
  ::alarm(0);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.failure, fw::FileError::NotRegularFile);
  EXPECT_EQ(KindOf(node), kind) << "the node was replaced";
  EXPECT_EQ(EntryCount(nodes.path()), 1);
  if (GetParam().throughLink) {
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(EntryCount(links.path()), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, SaveFileSpecial,
    ::testing::Values(SpecialCase{"fifo", MakeFifo, false}, SpecialCase{"link_to_fifo", MakeFifo, true},
                      SpecialCase{"device", MakeDevice, false}, SpecialCase{"link_to_device", MakeDevice, true},
                      SpecialCase{"socket", MakeSocket, false}, SpecialCase{"link_to_socket", MakeSocket, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A link through a link to a regular file is followed to the end: the file
// is replaced, both links stay.
TEST(SaveFile, FollowsAChainOfLinksToTheFile) {
  TempDir tmp;
  const std::string file = tmp / "prefs";
  TempDir::WriteFile(file, "old");
  fs::create_symlink(file, tmp / "lien1");
  fs::create_symlink(tmp / "lien1", tmp / "lien2");
  ASSERT_TRUE(fw::SaveFile(tmp / "lien2", "new"));
  EXPECT_EQ(TempDir::ReadFile(file), "new");
  EXPECT_TRUE(fs::is_symlink(tmp / "lien1"));
  EXPECT_TRUE(fs::is_symlink(tmp / "lien2"));
  EXPECT_EQ(EntryCount(tmp.path()), 3);
}

// A real full file system: a small tmpfs mounted in a mount namespace of a
// child process (a user namespace too when not root). Skipped where the
// system allows neither.
bool EnterPrivateMountNamespace() {
  if (::geteuid() != 0) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    auto put = [](const char* file, const std::string& text) {
      std::ofstream out(file);
      out << text;
      return static_cast<bool>(out.flush());
    };
    put("/proc/self/setgroups", "deny");
    if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return false;
  }
  // Nothing mounted here reaches the rest of the system.
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

TEST(SaveFile, OnAFullDiskFailsAndKeepsTheOldFileWhole) {
  TempDir tmp;
  const std::string mountPoint = tmp / "disk";
  fs::create_directory(mountPoint);
  const std::string path = mountPoint + "/archive.vlk";
  const std::string old = Pattern(3000);

  for (const std::size_t size : {std::size_t(100), std::size_t(12000), std::size_t(200000)}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (!EnterPrivateMountNamespace() ||
          ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k,nr_inodes=64") != 0)
        ::_exit(kSkipped);
      TempDir::WriteFile(path, old);
      if (TempDir::ReadFile(path) != old) ::_exit(kSkipped);
      // Fill the rest of the disk.
      const int fd = ::open((mountPoint + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
      const std::string block(4096, 'f');
      while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
      }
      while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
      }
      const fw::SaveResult r = fw::SaveFile(path, Pattern(size));
      // The parent sees no file of the child's file system: it checks here.
      if (TempDir::ReadFile(path) != old || EntryCount(mountPoint) != 2) ::_exit(kOldFileChanged);
      ExitWith(r);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kSkipped) GTEST_SKIP() << "no tmpfs can be mounted here";
    ASSERT_NE(WEXITSTATUS(status), kOldFileChanged) << size << " bytes: the old file was changed";
    EXPECT_NE(WEXITSTATUS(status), kSaved) << size << " bytes: a failed save was reported as done";
    EXPECT_EQ(static_cast<fw::FileError>(WEXITSTATUS(status)), fw::FileError::NoSpace) << size << " bytes";
  }
}

}  // namespace
