// The picture accessors: every file of the resource folder loads at its size,
// a loaded picture is kept, a missing one is tried again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Pictures.h"
#include "framework/files/FolderItem.h"
#include "tests/support/TempDir.h"

namespace {

struct PictureCase {
  const char* file;
  fw::Picture (*accessor)();
  int width, height;
};

const PictureCase kPictures[] = {
    {"icone64.png", &icone64, 64, 64},       {"Loupegris.png", &Loupegris, 15, 16},
    {"Loupenoir2.png", &loupenoir2, 15, 16}, {"pointgris.png", &pointgris, 6, 6},
    {"pointnoir 2.tiff", &pointnoir2, 6, 6}, {"bleu1.png", &bleu1, 186, 132},
    {"bleu2.png", &bleu2, 360, 226},
};

TEST(Pictures, EachLoadsAtItsSizeAndIsKept) {
  for (const auto& c : kPictures) {
    SCOPED_TRACE(c.file);
    const fw::Picture p = c.accessor();
    ASSERT_FALSE(p.IsNull());
    EXPECT_EQ(p.Width(), c.width);
    EXPECT_EQ(p.Height(), c.height);
    EXPECT_TRUE(c.accessor().SameAs(p));  // loaded once, shared afterwards
  }
}

TEST(Pictures, MissingFileIsTriedAgainLoadedFileIsKept) {
  namespace fs = std::filesystem;
  const TempDir temp;
  ASSERT_FALSE(temp.path().empty());
  const fs::path dir = temp.path();
  const fw::FolderItem folder(dir.string());

  fw::Picture slot;
  EXPECT_TRUE(pictures::LoadCached(slot, folder, "bleu1.png").IsNull());
  EXPECT_TRUE(pictures::LoadCached(slot, fw::FolderItem(), "bleu1.png").IsNull());

  fs::copy_file(fs::path(TESSARUNE_SOURCE_DATA_DIR) / "bleu1.png", dir / "bleu1.png");
  const fw::Picture loaded = pictures::LoadCached(slot, folder, "bleu1.png");
  ASSERT_FALSE(loaded.IsNull());
  EXPECT_EQ(loaded.Width(), 186);

  fs::remove(dir / "bleu1.png");
  EXPECT_TRUE(pictures::LoadCached(slot, folder, "bleu1.png").SameAs(loaded));

  // A file that is no picture gives nothing.
  std::ofstream(dir / "broken.png") << "not a picture";
  fw::Picture other;
  EXPECT_TRUE(pictures::LoadCached(other, folder, "broken.png").IsNull());
}

}  // namespace
