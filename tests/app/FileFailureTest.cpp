// Files that cannot be read or written, on the paths a user takes: a FIFO,
// a folder or a missing file dropped, chosen in the open dialog or named on
// the command line is refused at once with a French message that says why;
// a save that the disk refuses, or that would replace something that is not
// a regular file, says so and changes neither the earlier archive, nor the
// node, nor the title.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/files/SaveFile.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "tests/app/AppFixture.h"
#include "tests/support/AsOrdinaryUser.h"
#include "texts/Module1.h"

namespace {

// One ' ' and one 'e'.
const std::string kArchive = Bytes({0, 0, 0, 2, 0, 0, 0, 32, 0, 0, 0, 1, 1, ' ', 0, 0, 0, 101, 0, 0, 0, 1, 1, 'e'});

// A read that blocks ends the test program instead of hanging it.
class Deadline {
 public:
  Deadline() { ::alarm(20); }
  ~Deadline() { ::alarm(0); }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

std::string CannotRead(const std::string& name, const std::string& reason) {
  return "Le fichier \u00AB\u00A0" + name + "\u00A0\u00BB ne peut pas \xC3\xAAtre lu.\r\r" + reason;
}

enum class Path { Drop, OpenDialog, CommandLine };

struct Refusal {
  const char* name;
  Path path;
  std::function<fw::FolderItem(const fw::FolderItem& folder)> make;
  std::string reason;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

fw::FolderItem Fifo(const fw::FolderItem& folder) {
  fw::FolderItem f = folder.Child("x.vlk");
  EXPECT_EQ(::mkfifo(f.Path().c_str(), 0600), 0);
  return f;
}
fw::FolderItem Folder(const fw::FolderItem& folder) {
  fw::FolderItem f = folder.Child("dossier.vlk");
  EXPECT_TRUE(f.CreateAsFolder());
  return f;
}
fw::FolderItem Missing(const fw::FolderItem& folder) { return folder.Child("absente.vlk"); }
// A regular file that no one, root included, can read from its start.
fw::FolderItem Unreadable(const fw::FolderItem&) { return fw::FolderItem("/proc/self/mem"); }

const std::string kNotRegular = "Ce n'est pas un fichier ordinaire (tube, p\xC3\xA9riph\xC3\xA9rique ou socket).";
const std::string kIsFolder = "C'est un dossier, pas un fichier.";
const std::string kMissing = "Le fichier ou le dossier qui doit le contenir est introuvable.";
const std::string kIoError =
    "Une erreur d'entr\xC3\xA9"
    "e-sortie s'est produite.";

class RefusedFileTest : public AppTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedFileTest, IsToldAtOnceAndChangesNothing) {
  DropText("abc");
  const auto ttot = FPR().t1->ttot;
  const auto title = FPR().Title();
  const fw::FolderItem folder = TempFolder();
  const fw::FolderItem file = GetParam().make(folder);

  {
    Deadline deadline;
    switch (GetParam().path) {
      case Path::Drop:
        DropFile(file);
        break;
      case Path::OpenDialog:
        // Refused, the dialog is offered again; the second time is cancelled.
        fw::testing::QueueOpenDialogAnswer(file);
        fw::testing::QueueOpenDialogAnswer(fw::FolderItem());
        fw::TheApplication()->ChooseMenuItem(fichierOuvrirunearchive());
        EXPECT_EQ(fw::testing::PendingDialogAnswers(), 0);
        break;
      case Path::CommandLine:
        App().Event_OpenDocument(file);
        break;
    }
  }
  const auto messages = fw::testing::TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], CannotRead(file.Name(), GetParam().reason));
  EXPECT_EQ(FPR().t1->ttot, ttot);
  EXPECT_EQ(FPR().Title(), title);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFileTest,
                         ::testing::Values(Refusal{"fifo_dropped", Path::Drop, Fifo, kNotRegular},
                                           Refusal{"fifo_chosen", Path::OpenDialog, Fifo, kNotRegular},
                                           Refusal{"fifo_named", Path::CommandLine, Fifo, kNotRegular},
                                           Refusal{"folder_dropped", Path::Drop, Folder, kIsFolder},
                                           Refusal{"folder_chosen", Path::OpenDialog, Folder, kIsFolder},
                                           Refusal{"folder_named", Path::CommandLine, Folder, kIsFolder},
                                           Refusal{"missing_chosen", Path::OpenDialog, Missing, kMissing},
                                           Refusal{"missing_named", Path::CommandLine, Missing, kMissing},
                                           Refusal{"unreadable_named", Path::CommandLine, Unreadable, kIoError}),
                         [](const auto& info) { return std::string(info.param.name); });

// The open dialog goes on to a good archive after a refused one.
TEST_F(AppTest, OpenDialogOffersAgainAfterAFifoAndOpensTheNextArchive) {
  const fw::FolderItem folder = TempFolder();
  const fw::FolderItem fifo = Fifo(folder);
  const fw::FolderItem good = folder.Child("bonne.vlk");
  ASSERT_TRUE(fw::SaveFile(good.Path(), kArchive));
  fw::testing::QueueOpenDialogAnswer(fifo);
  fw::testing::QueueOpenDialogAnswer(good);
  {
    Deadline deadline;
    fw::TheApplication()->ChooseMenuItem(fichierOuvrirunearchive());
  }
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{CannotRead("x.vlk", kNotRegular)});
  EXPECT_EQ(FPR().t1->ttot['e'], 1);
  EXPECT_EQ(FPR().Title(), " bonne");
}

TEST_F(AppTest, AnArchiveTheUserMayNotReadIsToldSo) {
  const fw::FolderItem file = TempFolder().Child("prive.vlk");
  ASSERT_TRUE(fw::SaveFile(file.Path(), kArchive));
  ASSERT_EQ(::chmod(file.Path().c_str(), 0), 0);
  // Root reads every file: the drop is made by an ordinary user then.
  const std::vector<fw::String> expected{CannotRead("prive.vlk",
                                                    "Vous n'avez pas l'autorisation d'acc\xC3\xA9"
                                                    "der \xC3\xA0 ce fichier.")};
  const int status = testsupport::ExitStatusInChild(
      [&] {
        DropFile(file);
        const bool told = fw::testing::TakeMessages() == expected;
        return told && !FPR().t1->result ? 0 : 1;
      },
      true, 30);
  ASSERT_NE(status, testsupport::kNoOrdinaryUser) << "no ordinary user to drop as";
  EXPECT_EQ(status, 0) << "the refusal was not told, or the archive was opened";
}

// ---------------------------------------------------------------------------
// Saves the disk refuses.

std::string NotSaved(const std::string& name, const std::string& reason) {
  return "L'archive \u00AB\u00A0" + name +
         "\u00A0\u00BB n'a pas pu \xC3\xAAtre enregistr\xC3\xA9"
         "e.\r\r" +
         reason + "\r\rLe fichier existant, s'il y en a un, n'a pas \xC3\xA9t\xC3\xA9 modifi\xC3\xA9.";
}

// While it lives, the program may write no file beyond `bytes` (as a quota
// would); the signal is ignored so that the write fails instead.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = saved_;
    lower.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(AppTest, ASaveCutByTheFileSizeLimitKeepsTheEarlierArchiveAndTheTitle) {
  DropText("e ");
  const fw::FolderItem file = SaveAs(TempFolder().Child("garde.vlk"));
  const std::string earlier = file.ReadAll().value_or("");
  ASSERT_FALSE(earlier.empty());
  ASSERT_TRUE(fw::testing::TakeMessages().empty());

  DropText(std::string(100, 'z') + "abcdefgh");  // a larger archive, of 10 records
  const auto title = FPR().Title();
  {
    FileSizeLimit limit(40);
    SaveAs(file);
  }
  EXPECT_EQ(
      fw::testing::TakeMessages(),
      std::vector<fw::String>{NotSaved("garde.vlk", "Le fichier d\xC3\xA9passerait la taille maximale permise.")});
  EXPECT_EQ(file.ReadAll().value_or(""), earlier);
  EXPECT_EQ(FPR().Title(), title);
  EXPECT_EQ(fnano().Title(), title);
}

// A real full disk: a small tmpfs, mounted where only this thread sees it.
// Needs the right to mount (root, as in CI); skipped elsewhere.
TEST_F(AppTest, ASaveOnAFullDiskKeepsTheEarlierArchiveAndTheTitle) {
  const fw::FolderItem disk = TempFolder().Child("disque");
  ASSERT_TRUE(disk.CreateAsFolder());
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", disk.Path().c_str(), "tmpfs", 0, "size=16k") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here";

  DropText("e ");
  const fw::FolderItem file = SaveAs(disk.Child("plein.vlk"));
  const std::string earlier = file.ReadAll().value_or("");
  ASSERT_FALSE(earlier.empty());
  {
    // Fill the rest of the disk.
    const int fd = ::open(disk.Child("reste").Path().c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'r');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    if (fd >= 0) ::close(fd);
  }
  DropText(std::string(100, 'z') + "abcdefgh");
  const auto title = FPR().Title();
  SaveAs(file);
  const auto messages = fw::testing::TakeMessages();
  const std::string after = file.ReadAll().value_or("");
  ::umount2(disk.Path().c_str(), MNT_DETACH);
  EXPECT_EQ(messages, std::vector<fw::String>{NotSaved("plein.vlk", "Le disque est plein.")});
  EXPECT_EQ(after, earlier);
  EXPECT_EQ(FPR().Title(), title);
  EXPECT_EQ(fnano().Title(), title);
}

// A FIFO chosen in the save dialog, directly or through a link from another
// folder: the save is refused at once with the reason, nothing blocks, the
// FIFO stays a FIFO and the title keeps naming the results.
struct SpecialTarget {
  const char* name;
  bool throughLink;
};

void PrintTo(const SpecialTarget& t, std::ostream* os) { *os << t.name; }

class SaveOverSpecialTest : public AppTest, public ::testing::WithParamInterface<SpecialTarget> {};

TEST_P(SaveOverSpecialTest, IsRefusedAndChangesNothing) {
  DropText("e ");
  const auto title = FPR().Title();
  const fw::FolderItem fifo = Fifo(TempFolder());
  fw::FolderItem chosen = fifo;
  if (GetParam().throughLink) {
    chosen = TempFolder().Child("lien.vlk");
    std::filesystem::create_symlink(fifo.Path(), chosen.Path());
  }
  {
    Deadline deadline;
    SaveAs(chosen);
  }
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{NotSaved(chosen.Name(), kNotRegular)});
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.Path().c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO was replaced";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fifo.Parent().Path()), {}), 1);
  EXPECT_EQ(std::filesystem::is_symlink(chosen.Path()), GetParam().throughLink);
  EXPECT_EQ(FPR().Title(), title);
  EXPECT_EQ(fnano().Title(), title);
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveOverSpecialTest,
                         ::testing::Values(SpecialTarget{"fifo", false}, SpecialTarget{"link_to_fifo", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
