// Files and folders by path: names, children, listing, reading, the known
// folders and the check of names that become file names.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/files/FolderItem.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Name is the last component and Parent is the path without it, after a trailing slash is dropped:
// "/a/b/" names "b" with parent "/a". The root has no name and an empty parent, and "//a//b" keeps
// its doubled slash in the parent "//a". A default FolderItem is null, and so is its parent.
TEST(FolderItem, NameAndParent) {
  const struct {
    const char* path;
    const char* name;
    const char* parent;  // "" for none
  } cases[] = {
      {"/a/b/c.txt", "c.txt", "/a/b"}, {"/a/b/", "b", "/a"}, {"/a", "a", "/"}, {"/", "", ""}, {"a/b", "b", "a"},
      {"//a//b", "b", "//a"},
  };
  for (const auto& c : cases) {
    const fw::FolderItem item(c.path);
    EXPECT_EQ(item.Name(), c.name) << c.path;
    EXPECT_EQ(item.Parent().Path(), c.parent) << c.path;
  }
  EXPECT_TRUE(fw::FolderItem().Parent().IsNull());
}

// Child accepts a single path component only. An empty name, ".", "..", anything holding a slash,
// or a name with an embedded zero byte gives a null item. A leading dot alone is allowed, and a
// folder path ending in a slash does not double it.
TEST(FolderItem, ChildRefusesNamesThatLeaveTheFolder) {
  const fw::FolderItem folder("/tmp/x");
  // The zero-byte case needs the explicit length 3; otherwise the string would end after "a".
  for (const std::string& bad : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                 std::string("/"), std::string("../etc"), std::string("a\0b", 3)}) {
    EXPECT_TRUE(folder.Child(bad).IsNull()) << bad;
  }
  EXPECT_EQ(folder.Child("der").Path(), "/tmp/x/der");
  EXPECT_EQ(folder.Child(".hidden").Path(), "/tmp/x/.hidden");
  EXPECT_EQ(folder.Child("Tessarune32 prefs").Path(), "/tmp/x/Tessarune32 prefs");
  EXPECT_EQ(fw::FolderItem("/tmp/x/").Child("a").Path(), "/tmp/x/a");
  EXPECT_TRUE(fw::FolderItem().Child("a").IsNull());
}

// CreateAsFolder creates missing parents and returns true when the folder is already there.
// ItemNames promises no order, hence the sort, which is by bytes: "Liste 2" comes first and the
// multi-byte name last. Length is a file's size in bytes, or -1 for a folder or a missing item.
// Delete refuses a folder that is not empty and a file already gone.
TEST(FolderItem, CreateListAndDelete) {
  TempDir tmp;
  const fw::FolderItem root(tmp.path());
  const fw::FolderItem nested = root.Child("p").Child("ponctuation");
  EXPECT_FALSE(nested.Exists());
  ASSERT_TRUE(nested.CreateAsFolder());  // with its missing parent
  EXPECT_TRUE(nested.Directory());
  EXPECT_TRUE(nested.CreateAsFolder());  // already there
  EXPECT_TRUE(nested.ItemNames().empty());

  for (const char* name : {"zeta", "alpha", "\xC3\xA9t\xC3\xA9", "Liste 2"})
    TempDir::WriteFile(nested.Child(name).Path(), "x");
  std::vector<std::string> names = nested.ItemNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Liste 2", "alpha", "zeta", "\xC3\xA9t\xC3\xA9"}));

  const fw::FolderItem file = nested.Child("alpha");
  EXPECT_TRUE(file.Exists());
  EXPECT_FALSE(file.Directory());
  EXPECT_EQ(file.Length(), 1);
  EXPECT_EQ(nested.Length(), -1);
  EXPECT_FALSE(nested.Delete());  // not empty
  EXPECT_TRUE(file.Delete());
  EXPECT_FALSE(file.Exists());
  EXPECT_FALSE(file.Delete());  // already gone
  EXPECT_EQ(file.Length(), -1);
  EXPECT_TRUE(root.Child("missing").ItemNames().empty());
}

// Creation fails both when the path itself is a file and when a file stands where a parent folder
// should be.
TEST(FolderItem, CreateAsFolderFailsOverAFile) {
  TempDir tmp;
  TempDir::WriteFile(tmp / "f", "x");
  EXPECT_FALSE(fw::FolderItem(tmp / "f").CreateAsFolder());
  EXPECT_FALSE(fw::FolderItem(tmp / "f").Child("sub").CreateAsFolder());
}

// ReadAll returns the content only when it fits the limit, so five bytes pass a limit of 5 but
// give nullopt, not a cut copy, at 4. A missing file or a folder also gives nullopt, while an
// empty file gives an empty string. The zero byte in the content checks that reading does not stop
// at it.
TEST(FolderItem, ReadAllHonoursItsLimit) {
  TempDir tmp;
  const std::string content("ab\0cd", 5);
  TempDir::WriteFile(tmp / "f", content);
  const fw::FolderItem f(tmp / "f");
  EXPECT_EQ(f.ReadAll(), content);
  EXPECT_EQ(f.ReadAll(5), content);
  EXPECT_EQ(f.ReadAll(4), std::nullopt);
  EXPECT_EQ(fw::FolderItem(tmp / "missing").ReadAll(), std::nullopt);
  EXPECT_EQ(fw::FolderItem(tmp.path()).ReadAll(), std::nullopt);
  TempDir::WriteFile(tmp / "empty", "");
  EXPECT_EQ(fw::FolderItem(tmp / "empty").ReadAll(), std::string());
}

// Runs `read` in a child process that a blocked read cannot outlive: its
// exit status is the kind of failure, or kBlocked when it had to be ended.
constexpr int kBlocked = testsupport::kChildEnded;
// The FileError is turned into an int so it can travel back as the child's exit status.
// asAnotherUser is passed straight through to the helper.
int KindInChild(const std::function<fw::FileError()>& read, bool asAnotherUser = false) {
  return testsupport::ExitStatusInChild([&] { return static_cast<int>(read()); }, asAnotherUser);
}

// One parameter of the refusal suite; its name also becomes the test's name. make returns an empty
// path when the item could not be made.
struct ReadCase {
  const char* name;
  std::function<std::string(const TempDir&)> make;  // makes the item, returns its path
  fw::FileError expected;
};

// Lets gtest print the case by its name instead of dumping the struct's bytes, std::function
// included.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadWholeFileRefusal : public ::testing::TestWithParam<ReadCase> {};

// Opening a FIFO that has no writer blocks, so the read runs in a child and a hang shows up as
// kBlocked. The limit 1 << 20 is 1,048,576 bytes, which the too_large case exceeds by one.
TEST_P(ReadWholeFileRefusal, SaysWhyAtOnceWithoutBlocking) {
  TempDir tmp;
  const std::string path = GetParam().make(tmp);
  ASSERT_FALSE(path.empty()) << "the item could not be made";
  const int kind = KindInChild([&] { return fw::ReadWholeFile(fw::FolderItem(path), 1 << 20).error; });
  ASSERT_NE(kind, kBlocked) << "the read blocked";
  EXPECT_EQ(kind, static_cast<int>(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Items, ReadWholeFileRefusal,
    ::testing::Values(
        ReadCase{"fifo", [](const TempDir& t) { return ::mkfifo((t / "x.vlk").c_str(), 0600) == 0 ? t / "x.vlk" : ""; },
                 fw::FileError::NotRegularFile},
        ReadCase{"device", [](const TempDir&) { return std::string("/dev/zero"); }, fw::FileError::NotRegularFile},
        ReadCase{"socket",
                 [](const TempDir& t) {
                   // addr is zero-filled and a path that does not fit sun_path, terminator
                   // included, is refused, so copy leaves a terminated name. Closing the
                   // descriptor after bind leaves the socket file on disk for the read to find.
                   const std::string path = t / "s.vlk";
                   sockaddr_un addr{};
                   addr.sun_family = AF_UNIX;
                   if (path.size() >= sizeof addr.sun_path) return std::string();
                   path.copy(addr.sun_path, path.size());
                   const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                   const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
                   if (fd >= 0) ::close(fd);
                   return bound ? path : std::string();
                 },
                 fw::FileError::NotRegularFile},
        ReadCase{"folder", [](const TempDir& t) { return t.path(); }, fw::FileError::IsFolder},
        ReadCase{"missing", [](const TempDir& t) { return t / "missing.vlk"; }, fw::FileError::NotFound},
        ReadCase{"under_a_file",
                 [](const TempDir& t) {
                   // A path that goes through a regular file as if it were a folder is expected to
                   // report NotFound, not NotRegularFile.
                   TempDir::WriteFile(t / "f", "x");
                   return t / "f/inside.vlk";
                 },
                 fw::FileError::NotFound},
        ReadCase{"too_large",
                 [](const TempDir& t) {
                   TempDir::WriteFile(t / "big.vlk", std::string((1 << 20) + 1, 'b'));
                   return t / "big.vlk";
                 },
                 fw::FileError::TooLarge},
        ReadCase{"fifo_behind_a_link",
                 [](const TempDir& t) {
                   // The link leads to a FIFO, so the kind must be judged by what the link points
                   // at. The error_code form of create_symlink reports failure without throwing.
                   if (::mkfifo((t / "p").c_str(), 0600) != 0) return std::string();
                   std::error_code ec;
                   fs::create_symlink(t / "p", t / "lien.vlk", ec);
                   return ec ? std::string() : t / "lien.vlk";
                 },
                 fw::FileError::NotRegularFile}),
    [](const auto& info) { return std::string(info.param.name); });

// Under root the file's empty mode would be ignored, so the folder is opened to all and the child
// switches to an ordinary user, who is then refused by the file's own mode. kNoOrdinaryUser means
// no such user was found.
TEST(ReadWholeFile, AFileTheUserMayNotReadSaysSo) {
  TempDir tmp;
  const std::string path = tmp / "secret.vlk";
  TempDir::WriteFile(path, "data");
  fs::permissions(path, fs::perms::none);
  // Root reads every file: the read runs as an ordinary user then.
  if (::geteuid() == 0) fs::permissions(tmp.path(), fs::perms::all);
  const int kind = KindInChild([&] { return fw::ReadWholeFile(fw::FolderItem(path), 100).error; }, true);
  ASSERT_NE(kind, testsupport::kNoOrdinaryUser) << "no ordinary user to read as";
  EXPECT_EQ(kind, static_cast<int>(fw::FileError::PermissionDenied));
}

// The limit is inclusive: 5 bytes under a limit of 5 succeed, and under 4 give TooLarge. A null
// item gives NotFound, and a successful ReadResult tests true.
TEST(ReadWholeFile, ReadsARegularFileWhole) {
  TempDir tmp;
  const std::string content("ab\0cd", 5);
  TempDir::WriteFile(tmp / "f", content);
  const fw::ReadResult r = fw::ReadWholeFile(fw::FolderItem(tmp / "f"), 5);
  EXPECT_TRUE(r);
  EXPECT_EQ(r.bytes, content);
  EXPECT_EQ(fw::ReadWholeFile(fw::FolderItem(tmp / "f"), 4).error, fw::FileError::TooLarge);
  EXPECT_EQ(fw::ReadWholeFile(fw::FolderItem(), 4).error, fw::FileError::NotFound);
}

// 255 bytes are accepted and 256 refused. A leading dot is refused (".cache") while dots inside
// ("a..b") are fine, which is stricter than Child, which took ".hidden".
TEST(FolderItem, SafeFileNames) {
  for (const std::string& ok : {std::string("Liste 1"), std::string("\xC3\xA9t\xC3\xA9"), std::string("a.b"),
                                std::string("a..b"), std::string(255, 'n')}) {
    EXPECT_TRUE(fw::IsSafeFileName(ok)) << ok;
  }
  for (const std::string& bad : {std::string(), std::string("."), std::string(".."), std::string(".cache"),
                                 std::string("a/b"), std::string("/"), std::string("a\0b", 3), std::string(256, 'n')}) {
    EXPECT_FALSE(fw::IsSafeFileName(bad)) << bad;
  }
}

// Sets an environment variable for one test, then puts the old value back.
class ScopedEnv {
 public:
  // The old value is saved before any change, and a null value unsets the variable. name_ keeps
  // only the pointer, so the name must outlive the object; string literals do.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // Puts back the saved value, or unsets the variable if it had none.
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// XDG_CONFIG_HOME is used only when it is set, non-empty and absolute; otherwise the result is
// $HOME/.config. Each inner scope restores the variable before the next case.
TEST(SpecialFolder, PreferencesFollowXdgConfigHome) {
  const ScopedEnv home("HOME", "/home/someone");
  {
    const ScopedEnv xdg("XDG_CONFIG_HOME", "/elsewhere/config");
    EXPECT_EQ(fw::SpecialFolder::Preferences().Path(), "/elsewhere/config");
  }
  {
    const ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(fw::SpecialFolder::Preferences().Path(), "/home/someone/.config");
  }
  {
    const ScopedEnv xdg("XDG_CONFIG_HOME", "relative/config");  // invalid: ignored
    EXPECT_EQ(fw::SpecialFolder::Preferences().Path(), "/home/someone/.config");
  }
  {
    const ScopedEnv xdg("XDG_CONFIG_HOME", "");
    EXPECT_EQ(fw::SpecialFolder::Preferences().Path(), "/home/someone/.config");
  }
}

TEST(SpecialFolder, ExecutableAndDocuments) {
  EXPECT_EQ(fw::SpecialFolder::Executable().Name(), "test_framework_core");
  EXPECT_FALSE(fw::SpecialFolder::Documents().IsNull());
}

TEST(SpecialFolder, ResourcesLieBesideTheExecutableInstalledOrNot) {
  // <prefix>/bin/program beside <prefix>/share/tessarune, whether that folder
  // exists or not: never a folder of the source tree as a way out.
  const fs::path exeDir = fs::path(fw::SpecialFolder::Executable().Path()).parent_path();
  // lexically_normal removes the ".." without touching the disk, so the comparison works even
  // though the folder does not exist.
  const fs::path expected = (exeDir / ".." / "share" / "tessarune").lexically_normal();
  ASSERT_FALSE(fs::exists(expected)) << "no data lies beside a test program";
  EXPECT_EQ(fw::SpecialFolder::Resources().Path(), expected.string());
  // The source tree's data folder is ruled out as a way out when the installed folder is missing.
  EXPECT_NE(fw::SpecialFolder::Resources().Path(), TESSARUNE_SOURCE_DATA_DIR);
}

}  // namespace
