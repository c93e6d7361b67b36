// Files and folders by path: names, children, listing, reading, the known
// folders and the check of names that become file names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "TempDir.h"
#include "framework/FolderItem.h"

namespace {

namespace fs = std::filesystem;

TEST(FolderItem, NameAndParent) {
  const struct {
    const char* path;
    const char* name;
    const char* parent;  // "" for none
  } cases[] = {
      {"/a/b/c.txt", "c.txt", "/a/b"}, {"/a/b/", "b", "/a"}, {"/a", "a", "/"},
      {"/", "", ""},                   {"a/b", "b", "a"},   {"//a//b", "b", "//a"},
  };
  for (const auto& c : cases) {
    const fw::FolderItem item(c.path);
    EXPECT_EQ(item.Name(), c.name) << c.path;
    EXPECT_EQ(item.Parent().Path(), c.parent) << c.path;
  }
  EXPECT_TRUE(fw::FolderItem().Parent().IsNull());
}

TEST(FolderItem, ChildRefusesNamesThatLeaveTheFolder) {
  const fw::FolderItem folder("/tmp/x");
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

TEST(FolderItem, CreateListAndDelete) {
  TempDir tmp;
  const fw::FolderItem root(tmp.path());
  const fw::FolderItem nested = root.Child("p").Child("ponctuation");
  EXPECT_FALSE(nested.Exists());
  ASSERT_TRUE(nested.CreateAsFolder());  // with its missing parent
  EXPECT_TRUE(nested.Directory());
  EXPECT_TRUE(nested.CreateAsFolder());  // already there
  EXPECT_TRUE(nested.ItemNames().empty());

  for (const char* name : {"zeta", "alpha", "\xC3\xA9t\xC3\xA9", "Liste 2"}) TempDir::WriteFile(nested.Child(name).Path(), "x");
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

TEST(FolderItem, CreateAsFolderFailsOverAFile) {
  TempDir tmp;
  TempDir::WriteFile(tmp / "f", "x");
  EXPECT_FALSE(fw::FolderItem(tmp / "f").CreateAsFolder());
  EXPECT_FALSE(fw::FolderItem(tmp / "f").Child("sub").CreateAsFolder());
}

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

TEST(FolderItem, SafeFileNames) {
  for (const std::string& ok : {std::string("Liste 1"), std::string("\xC3\xA9t\xC3\xA9"), std::string("a.b"),
                                std::string("a..b"), std::string(255, 'n')}) {
    EXPECT_TRUE(fw::IsSafeFileName(ok)) << ok;
  }
  for (const std::string& bad : {std::string(), std::string("."), std::string(".."), std::string(".cache"),
                                 std::string("a/b"), std::string("/"), std::string("a\0b", 3),
                                 std::string(256, 'n')}) {
    EXPECT_FALSE(fw::IsSafeFileName(bad)) << bad;
  }
}

// Sets an environment variable for one test, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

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

TEST(SpecialFolder, ResourcesPreferTheInstalledFolder) {
  // The test program lies in <build>/tests/framework_core: an installed
  // layout beside it is <build>/tests/share/tessarune, made here for a moment.
  const fs::path exeDir = fs::path(fw::SpecialFolder::Executable().Path()).parent_path();
  const fs::path share = exeDir.parent_path() / "share";
  struct Cleanup {
    fs::path path;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  } cleanup{share};
  std::error_code ec;
  fs::remove_all(share, ec);
  EXPECT_EQ(fw::SpecialFolder::Resources().Path(), TESSARUNE_SOURCE_DATA_DIR);

  fs::create_directories(share / "tessarune", ec);
  ASSERT_FALSE(ec);
  EXPECT_EQ(fw::SpecialFolder::Resources().Path(), (share / "tessarune").lexically_normal().string());
}

}  // namespace
