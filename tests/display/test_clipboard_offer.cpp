// Whether the clipboard offers text, while another program holds it, on a
// real X server: the menus and shortcuts answer at once whatever the owner
// does (one that hangs included), and the clipboard's menu item follows the
// owner as it changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QGuiApplication>
#include <QStyleHints>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "framework/run/Application.h"
#include "framework/transfer/Clipboard.h"
#include "framework/transfer/X11Selection.h"
#include "framework/system/Dialogs.h"
#include "framework/listbox/ListBox.h"
#include "framework/menus/Menu.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "tests/app/AppFixture.h"
#include "tests/display/Desktop.h"
#include "tests/support/ClipboardOwner.h"
#include "tests/support/SelectionOwner.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserKeys.h"
#include "texts/Module1.h"

namespace {

// An owner that hangs held each of these for 5 to 30 s (the toolkit asks it
// up to three times, 5 s each). The bound is below that and far above what
// the program takes even on a loaded machine (a few milliseconds, a menu
// window made for the occasion a few tens; under load, up to a second and
// more): it is never retried, and the time is printed for whoever reads the
// log.
constexpr double kAnswerMs = 4000;

double Milliseconds(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Whether `action` answers within kAnswerMs.
bool AnswersAtOnce(const char* what, const std::function<void()>& action) {
  const double ms = Milliseconds(action);
  std::printf("%s: %.1f ms\n", what, ms);
  return ms < kAnswerMs;
}

bool TextAvailable() { return fw::Clipboard().TextAvailable(); }

// A paste from an owner that hangs: after the events the paste raised, it
// still waits for the text (it did not end in a give-up while the program
// was held), and nothing has been inserted meanwhile (`text` is what the
// control holds).
void ExpectWaitingWithNothingInserted(const std::function<std::string()>& text) {
  fw::ProcessEvents();
  EXPECT_EQ(fw::testing::PastesWaiting(), 1) << "the paste did not wait for the owner's text";
  EXPECT_EQ(text(), "");
}

// Characters (code points) of a UTF-8 text, and its first `n` of them.
std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}
std::string FirstCharacters(const std::string& s, std::size_t n) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < s.size(); ++end) {
    if ((static_cast<unsigned char>(s[end]) & 0xC0) != 0x80 && seen++ == n) break;
  }
  return s.substr(0, end);
}

// A long text of another program (selection_owner's pattern, whose emoji
// takes two UTF-16 units), served in pieces of 1 MiB: a few megabytes are
// enough to show a field holding all of it.
constexpr std::uint64_t kLongText = 3u << 20;
std::vector<std::string> LongTextOwner(const char* selection) {
  return {"--selection", selection, "--size", std::to_string(kLongText), "--chunk", "1048576"};
}

// Runs events until the clipboard's offer is `offered` (the owner's answer
// comes through the event loop).
bool WaitOffer(bool offered) {
  return fw::ProcessEventsUntil([offered] { return TextAvailable() == offered; }, 5000);
}

class ClipboardOffer : public AppTest {
 protected:
  // `selection`: the one the owner holds ("CLIPBOARD", "PRIMARY").
  explicit ClipboardOffer(const char* selection = "CLIPBOARD") : owner_(selection) {}

  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(desktop::WaitShown(FPR()));
    ASSERT_TRUE(userkeys::ShowActive(FPR()));
    // Each menu's first opening builds its window: done before any timing.
    userkeys::Press("F10");
    userkeys::CloseMenus();
  }
  void TearDown() override {
    userkeys::CloseMenus();
    AppTest::TearDown();
  }

  // Opens the menus from the keyboard; the clipboard item's state as the
  // enabling pass left it.
  static bool OpenMenusAndReadClipboardItem() {
    userkeys::Press("F10");
    EXPECT_EQ(userkeys::OpenMenuTitle(), Module1::Fichier());
    const bool enabled = FichierCompterlecontenudup().Enabled();
    userkeys::CloseMenus();
    return enabled;
  }

  testsupport::ClipboardOwner owner_;
};

// A program that holds the clipboard and answers nothing: the enabling pass
// must not wait for it, neither before a menu opens nor before a shortcut.
// The clipboard item stays enabled (it is enabled automatically; its action
// tells an empty clipboard), and the layer takes the clipboard as offering
// text until the owner answers, so that the user can try.
TEST_F(ClipboardOffer, HungOwnerHoldsNoMenuNorShortcut) {
  ASSERT_TRUE(owner_.Hang());
  fw::testing::TakeFileDialogsShown();

  bool enabled = false;
  EXPECT_TRUE(AnswersAtOnce("menus opened", [&] { enabled = OpenMenusAndReadClipboardItem(); }));
  EXPECT_TRUE(enabled);

  EXPECT_TRUE(AnswersAtOnce("Ctrl+O", [] {
    fw::testing::QueueOpenDialogAnswer(fw::FolderItem());  // cancelled
    userkeys::Press("Ctrl+O");
  }));
  EXPECT_EQ(fw::testing::PendingDialogAnswers(), 0) << "the shortcut did not run its handler";
  EXPECT_FALSE(fw::testing::TakeFileDialogsShown().empty()) << "no open dialog was offered";

  bool offered = false;
  EXPECT_TRUE(AnswersAtOnce("clipboard asked", [&] { offered = TextAvailable(); }));
  EXPECT_TRUE(offered);

  // The hung owner ends: the clipboard has no owner, nothing to count.
  ASSERT_TRUE(owner_.Release());
  EXPECT_TRUE(WaitOffer(false));
}

// The context menu of a text field (the key a person presses for it, on the
// real display) opens at once with a hung owner: its paste item does not
// wait for the clipboard's text.
TEST_F(ClipboardOffer, HungOwnerHoldsNoTextFieldMenu) {
  ASSERT_TRUE(owner_.Hang());
  DropText("abc");  // the search field takes input once there are results
  ASSERT_TRUE(FPR().textfield2->Enabled());
  FPR().textfield2->SetFocus();
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return FPR().textfield2->HasFocus(); }, 2000));
  std::string items;
  const auto open = [&] {
    desktop::PressKeys("Menu");
    fw::ProcessEventsUntil([] { return !userkeys::OpenMenuItems().empty(); }, 40000);
    items = userkeys::OpenMenuItems();
  };
  EXPECT_TRUE(AnswersAtOnce("text field menu", open));
  EXPECT_NE(items, "") << "no menu opened";
}

// A hung owner replaced by one that offers no text: the new owner's answer
// counts, whatever the old one does.
TEST_F(ClipboardOffer, OwnerAfterAHungOneIsAnswered) {
  ASSERT_TRUE(owner_.Hang());
  testsupport::ClipboardOwner image;
  ASSERT_TRUE(image.Offer("\x89PNG", "image/png"));
  EXPECT_TRUE(WaitOffer(false));
}

// An owner that answers after it lost the clipboard answers for itself: the
// owner after it has not answered yet, and its offer stays unknown.
TEST_F(ClipboardOffer, LateAnswerOfAFormerOwnerIsIgnored) {
  // Each owner is stopped before the program hears of it, so that it has
  // not answered when asked.
  testsupport::ClipboardOwner image;
  ASSERT_TRUE(image.Offer("\x89PNG", "image/png"));
  image.Stop();
  EXPECT_TRUE(TextAvailable());  // asked, not answered: the user may try
  ASSERT_TRUE(owner_.Offer("caf\xC3\xA9", "UTF8_STRING"));
  owner_.Stop();
  EXPECT_TRUE(TextAvailable());
  // The former owner answers now (no text), then lets go: its answer has
  // reached the server once it has ended.
  image.Resume();
  ASSERT_TRUE(image.EndsWithin(5000)) << "the former owner never let go";
  desktop::Settle(300);
  EXPECT_TRUE(TextAvailable()) << "the former owner's answer was taken for the present owner's";
  owner_.Resume();
  EXPECT_TRUE(WaitOffer(true));
}

// The program's own text is known at once, without waiting for the notice
// of its taking the clipboard; another program taking it back is followed.
TEST_F(ClipboardOffer, OwnTextIsKnownAtOnce) {
  ASSERT_TRUE(owner_.Offer("\x89PNG", "image/png"));
  ASSERT_TRUE(WaitOffer(false));
  // A copy follows a key or a click, whose time lets the program take the
  // clipboard over from the owner before it.
  desktop::PressKeys("shift");
  desktop::Settle(50);
  fw::Clipboard().SetText("abc");
  ASSERT_TRUE(QGuiApplication::clipboard()->ownsClipboard()) << "the program could not take the clipboard";
  EXPECT_TRUE(TextAvailable());
  ASSERT_TRUE(owner_.Offer("\x89PNG", "image/png"));
  EXPECT_TRUE(WaitOffer(false));
}

struct Offered {
  const char* name;
  const char* target;
  bool text;
};

void PrintTo(const Offered& o, std::ostream* os) { *os << o.name; }

class ClipboardForms : public ClipboardOffer, public ::testing::WithParamInterface<Offered> {};

// Text in any form the clipboard's text is taken from is offered (a list of
// addresses gives its addresses as text), and only then; nothing is once
// the owner leaves.
TEST_P(ClipboardForms, OfferFollowsTheOwner) {
  EXPECT_FALSE(TextAvailable()) << "no program holds the clipboard yet";
  ASSERT_TRUE(owner_.Offer("caf\xC3\xA9", GetParam().target));
  EXPECT_TRUE(WaitOffer(GetParam().text));
  ASSERT_TRUE(owner_.Release());
  EXPECT_TRUE(WaitOffer(false));
}

INSTANTIATE_TEST_SUITE_P(Owners, ClipboardForms,
                         ::testing::Values(Offered{"utf8", "UTF8_STRING", true}, Offered{"latin1", "STRING", true},
                                           Offered{"plain", "text/plain", true},
                                           Offered{"plain_utf8", "text/plain;charset=utf-8", true},
                                           Offered{"png_only", "image/png", false},
                                           Offered{"uri_list", "text/uri-list", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ways a person pastes into a text field that has the focus.
struct PasteWay {
  const char* name;
  std::function<bool()> paste;          // false when the way was not there to take
  const char* selection = "CLIPBOARD";  // the one it pastes

  bool FromClipboard() const { return std::string_view(selection) == "CLIPBOARD"; }
};

void PrintTo(const PasteWay& w, std::ostream* os) { *os << w.name; }

bool ChooseEditPaste() {
  fw::MenuItem* paste = nullptr;
  fw::TheApplication()->Menu()->ForEach([&](fw::MenuItem& item) {
    if (item.Name == "EditPaste") paste = &item;
  });
  return paste && fw::TheApplication()->ChooseMenuItem(*paste);
}

// The field's own menu, opened by its key on the real display, then its
// paste item (in the toolkit's words, translated or not).
bool PasteFromFieldMenu() {
  desktop::PressKeys("Menu");
  if (!fw::ProcessEventsUntil([] { return !userkeys::OpenMenuItems().empty(); }, 5000)) return false;
  return userkeys::ChooseInOpenMenu({"Coller", "Paste"});
}

// The parameter comes first: the owner holds the selection the way pastes.
class ClipboardPaste : public ::testing::WithParamInterface<PasteWay>, public ClipboardOffer {
 protected:
  ClipboardPaste() : ClipboardOffer(GetParam().selection) {}

  void SetUp() override {
    ClipboardOffer::SetUp();
    DropText("abc");  // the search field takes input once there are results
    ASSERT_TRUE(Field().Enabled());
    Field().SetText("");
    Field().SetFocus();
    ASSERT_TRUE(fw::ProcessEventsUntil([] { return Field().HasFocus(); }, 2000));
  }
  void TearDown() override {
    // A paste still waiting is given up before the next case.
    userkeys::Press("Escape");
    ClipboardOffer::TearDown();
  }
  static fw::TextField& Field() { return *FPR().textfield2; }  // the character search field
};

// A program that holds the clipboard and hangs: the paste is asked and the
// program answers at once; nothing is inserted while no text has come.
TEST_P(ClipboardPaste, HungOwnerHoldsNoPaste) {
  ASSERT_TRUE(owner_.Hang());
  bool taken = false;
  EXPECT_TRUE(AnswersAtOnce(GetParam().name, [&] { taken = GetParam().paste(); }));
  EXPECT_TRUE(taken) << "the paste could not be asked";
  ExpectWaitingWithNothingInserted([] { return Field().Text(); });
}

// Another program's text arrives in the field, as the user would type it.
TEST_P(ClipboardPaste, OtherProgramsTextIsPasted) {
  ASSERT_TRUE(owner_.Offer("\xC3\xA9", "UTF8_STRING"));
  if (GetParam().FromClipboard()) {
    ASSERT_TRUE(WaitOffer(true));  // the menus follow the clipboard only
  }
  ASSERT_TRUE(GetParam().paste()) << "the paste could not be asked";
  EXPECT_TRUE(fw::ProcessEventsUntil([] { return Field().Text() == "\xC3\xA9"; }, 5000))
      << "the field holds \"" << Field().Text() << "\"";
}

// Another program's long text is cut to what the field holds, on a character
// boundary, before it is inserted: the field never holds the megabytes
// offered.
TEST_P(ClipboardPaste, LongTextIsCutToTheFieldsLimit) {
  selectionowner::Owner owner(desktop::DisplayName(), LongTextOwner(GetParam().selection));
  ASSERT_TRUE(owner.Ready());
  if (GetParam().FromClipboard()) {
    ASSERT_TRUE(WaitOffer(true));  // the menus follow the clipboard only
  }
  const std::string expected = FirstCharacters(selectionowner::Pattern(kLongText), std::size_t(Field().MaxLength()));
  ASSERT_TRUE(GetParam().paste()) << "the paste could not be asked";
  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return Field().Text() == expected; }, 5000))
      << "the field holds " << CodePoints(Field().Text()) << " characters";
}

// The address space this process holds now, in bytes.
std::uint64_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string key;
  std::uint64_t kb = 0;
  while (status >> key) {
    if (key == "VmSize:" && status >> kb) return kb * 1024;
  }
  return 0;
}

// A limit on the process's address space (RLIMIT_AS), as on a machine short
// of memory, lifted again at the end of the scope.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(std::uint64_t bytes) {
    ::getrlimit(RLIMIT_AS, &old_);
    rlimit lower = old_;
    lower.rlim_cur = rlim_t(bytes);
    set_ = ::setrlimit(RLIMIT_AS, &lower) == 0;
  }
  ~AddressSpaceLimit() {
    if (set_) ::setrlimit(RLIMIT_AS, &old_);
  }
  bool Set() const { return set_; }

 private:
  rlimit old_{};
  bool set_ = false;
};

// 300 MB middle-clicked into the search field under a 4 GiB address-space
// limit: the field's toolkit, given the whole text, failed to allocate in
// its insert, and the next paint of the half-changed field crashed. The
// field takes its maximum; the program goes on.
TEST_F(ClipboardOffer, HugeTextUnderAnAddressSpaceLimitIsCut) {
  constexpr std::uint64_t kHuge = 300'000'000, kLimit = std::uint64_t(4) << 30;
  DropText("abc");  // the search field takes input once there are results
  fw::TextField& field = *FPR().textfield2;
  selectionowner::Owner owner(desktop::DisplayName(), {"--selection", "PRIMARY", "--size", std::to_string(kHuge),
                                                       "--chunk", std::to_string(8u << 20)});
  ASSERT_TRUE(owner.Ready());
  ASSERT_LT(AddressSpaceInUse(), kLimit / 2) << "the limit would leave no room to show anything";
  const AddressSpaceLimit limit(kLimit);
  ASSERT_TRUE(limit.Set());
  desktop::ClickByUser(field, desktop::Button::Middle);
  const std::string expected = FirstCharacters(selectionowner::Pattern(4096), std::size_t(field.MaxLength()));
  // The field has its characters from the owner's first piece; the rest is
  // drained meanwhile.
  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return field.Text() == expected; }, 60000))
      << "the field holds " << CodePoints(field.Text()) << " characters";
  field.Refresh();
  desktop::Settle(100);  // painted
  userkeys::Press("Escape");
}

// Once the field has its characters, the rest of the owner's text is drained
// (an owner sending its text in pieces waits for each one to be taken, and
// serves no one else meanwhile), and only as long as a text that ends
// takes: a text that ends within the bound is drained to its end, which
// sets its owner free; a text without end is drained up to the bound, at
// least as far as a text of 300 MB needs, then the transfer is ended. Either
// way the owner serves the next paste. The pieces are 4 MiB, the size that
// holds the X server longest. When the owner's pieces stopped being taken
// is the owner's word (its --ends). A 300 MB text drained to its end takes
// 10 s more: scripts/field-paste.sh 300000000 shows it.
constexpr std::uint64_t kDrainPiece = 4u << 20;

struct Drain {
  const char* name;
  std::vector<std::string> args;  // the owner's text
  const char* end;                // the owner's last word: "over" or "ended"
  std::uint64_t fewest, most;     // the bytes the owner sent before it
};

void PrintTo(const Drain& d, std::ostream* os) { *os << d.name; }

class FieldPasteDrain : public ::testing::WithParamInterface<Drain>, public ClipboardOffer {
 protected:
  void TearDown() override {
    userkeys::Press("Escape");
    ClipboardOffer::TearDown();
  }
};

// The first line of a file, empty while there is none.
std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

TEST_P(FieldPasteDrain, EndsWithTheTextOrAtTheBound) {
  const Drain& d = GetParam();
  DropText("abc");  // the search field takes input once there are results
  fw::TextField& field = *FPR().textfield2;
  const TempDir dir;
  const std::string ends = dir.path() + "/ends";
  std::vector<std::string> args{"--selection", "PRIMARY", "--chunk", std::to_string(kDrainPiece), "--ends", ends};
  args.insert(args.end(), d.args.begin(), d.args.end());
  selectionowner::Owner owner(desktop::DisplayName(), args);
  ASSERT_TRUE(owner.Ready());
  const std::string expected = FirstCharacters(selectionowner::Pattern(4096), std::size_t(field.MaxLength()));
  field.SetText("");
  desktop::ClickByUser(field, desktop::Button::Middle);
  ASSERT_TRUE(fw::ProcessEventsUntil([&] { return field.Text() == expected; }, 20000))
      << "the field holds " << CodePoints(field.Text()) << " characters";
  // At the drain's pace the bound takes 10 s on a quiet machine. Beside 8
  // busy loops and 24 other tests, each 4 MiB piece written, copied by the X
  // server and asked for slowly enough that the bound was not reached in
  // 60 s; the wait ends on the owner's word, and its limit leaves room.
  std::string end;
  EXPECT_TRUE(fw::ProcessEventsUntil(
      [&] {
        end = FirstLine(ends);
        return !end.empty();
      },
      240000))
      << "the owner's pieces are still being taken 240 s after the paste";
  const std::size_t space = end.find(' ');
  EXPECT_EQ(end.substr(0, space), d.end) << end;
  if (space != std::string::npos) {
    const std::uint64_t sent = std::stoull(end.substr(space + 1));
    EXPECT_GE(sent, d.fewest) << "the drain stopped short";
    EXPECT_LE(sent, d.most) << "drained past the bound";
  }
  EXPECT_TRUE(fw::ProcessEventsUntil([] { return fw::detail::SelectionTransfersUnderWay() == 0; }, 5000))
      << "the program still talks to the owner";
  // The owner set free serves the next paste.
  field.SetText("");
  desktop::Settle(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
  desktop::ClickByUser(field, desktop::Button::Middle);
  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return field.Text() == expected; }, 20000))
      << "the next paste got " << CodePoints(field.Text()) << " characters";
}

INSTANTIATE_TEST_SUITE_P(
    Owners, FieldPasteDrain,
    ::testing::Values(
        Drain{"text_that_ends", {"--size", std::to_string(8 * kDrainPiece)}, "over", 8 * kDrainPiece, 8 * kDrainPiece},
        Drain{"text_without_end", {"--forever"}, "ended", 300'000'000, fw::detail::kDrainBytes + 2 * kDrainPiece}),
    [](const auto& info) { return std::string(info.param.name); });

// The paste keys, as a person presses them.
const PasteWay kCtrlV{"ctrl_v", [] {
                        userkeys::Press("Ctrl+V");
                        return true;
                      }};
const PasteWay kShiftInsert{"shift_insert", [] {
                              userkeys::Press("Shift+Insert");
                              return true;
                            }};
// The middle button on the field that has the focus pastes the text last
// selected (PRIMARY).
const PasteWay kMiddleClick{"middle_click",
                            [] {
                              const QWidget* field = QApplication::focusWidget();
                              if (!field) return false;
                              desktop::ClickByUser(*field, desktop::Button::Middle);
                              return true;
                            },
                            "PRIMARY"};

INSTANTIATE_TEST_SUITE_P(Ways, ClipboardPaste,
                         ::testing::Values(kCtrlV, kShiftInsert, PasteWay{"edit_menu", ChooseEditPaste},
                                           PasteWay{"field_menu", PasteFromFieldMenu}, kMiddleClick),
                         [](const auto& info) { return std::string(info.param.name); });

// The editor of a list's cell is a text field too: its paste keys do not wait
// for a hung owner either.
class CellPaste : public ::testing::WithParamInterface<PasteWay>, public ClipboardOffer {
 protected:
  CellPaste() : ClipboardOffer(GetParam().selection) {}

  void SetUp() override {
    ClipboardOffer::SetUp();
    window_ = std::make_unique<fw::Window>(fw::WindowKind::Document);
    window_->SetWidth(200);
    window_->SetHeight(120);
    list_ = window_->Add<fw::ListBox>("list", nullptr, fw::Rect{5, 5, 190, 110});
    list_->SetColumnCount(1);
    list_->AddRow({""});
    window_->Show();
    ASSERT_TRUE(desktop::WaitShown(*window_));
    ASSERT_TRUE(userkeys::ShowActive(*window_));
    list_->EditCell(0, 0);
    ASSERT_TRUE(list_->Editing());
  }
  void TearDown() override {
    userkeys::Press("Escape");
    list_ = nullptr;
    window_.reset();
    ClipboardOffer::TearDown();
  }
  std::unique_ptr<fw::Window> window_;
  fw::ListBox* list_ = nullptr;
};

TEST_P(CellPaste, HungOwnerHoldsNoPaste) {
  ASSERT_TRUE(owner_.Hang());
  bool taken = false;
  EXPECT_TRUE(AnswersAtOnce(GetParam().name, [&] { taken = GetParam().paste(); }));
  EXPECT_TRUE(taken) << "the paste could not be asked";
  ExpectWaitingWithNothingInserted([this] { return list_->Cell(0, 0); });
}

TEST_P(CellPaste, OtherProgramsTextIsPasted) {
  ASSERT_TRUE(owner_.Offer("\xC3\xA9", "UTF8_STRING"));
  if (GetParam().FromClipboard()) {
    ASSERT_TRUE(WaitOffer(true));  // the menus follow the clipboard only
  }
  ASSERT_TRUE(GetParam().paste()) << "the paste could not be asked";
  EXPECT_TRUE(fw::ProcessEventsUntil([this] { return list_->Cell(0, 0) == "\xC3\xA9"; }, 5000))
      << "the cell holds \"" << list_->Cell(0, 0) << "\"";
}

// The cell's editor holds the list's maximum: the same cut, on a character
// boundary (the pattern's fifth character is an emoji).
TEST_P(CellPaste, LongTextIsCutToTheCellsLimit) {
  constexpr int kLimit = 6;
  list_->SetCellMaxLength(kLimit);
  list_->EditCell(0, 0);  // a new editor, which takes the maximum
  ASSERT_TRUE(list_->Editing());
  selectionowner::Owner owner(desktop::DisplayName(), LongTextOwner(GetParam().selection));
  ASSERT_TRUE(owner.Ready());
  if (GetParam().FromClipboard()) {
    ASSERT_TRUE(WaitOffer(true));  // the menus follow the clipboard only
  }
  const std::string expected = FirstCharacters(selectionowner::Pattern(kLongText), kLimit);
  ASSERT_TRUE(GetParam().paste()) << "the paste could not be asked";
  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return list_->Cell(0, 0) == expected; }, 5000))
      << "the cell holds " << CodePoints(list_->Cell(0, 0)) << " characters";
}

INSTANTIATE_TEST_SUITE_P(Ways, CellPaste,
                         ::testing::Values(kCtrlV, kShiftInsert, PasteWay{"field_menu", PasteFromFieldMenu},
                                           kMiddleClick),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the middle button puts the text last selected: at the click (the
// press placed the cursor there), the field's selection given up rather
// than replaced; a read-only field takes nothing. The click lands in the
// middle of the field, which is narrow: between the two letters of "ab".
struct MiddleClickCase {
  const char* name;
  const char* before;
  int selStart, selLength;
  bool readOnly;
  const char* after;
};

void PrintTo(const MiddleClickCase& c, std::ostream* os) { *os << c.name; }

class PrimaryPaste : public ::testing::WithParamInterface<MiddleClickCase>, public ClipboardOffer {
 protected:
  PrimaryPaste() : ClipboardOffer("PRIMARY") {}

  void SetUp() override {
    ClipboardOffer::SetUp();
    DropText("abc");  // the search field takes input once there are results
    ASSERT_TRUE(Field().Enabled());
  }
  void TearDown() override {
    userkeys::Press("Escape");
    Field().SetReadOnly(false);
    ClipboardOffer::TearDown();
  }
  static fw::TextField& Field() { return *FPR().textfield2; }

  // The field as the case has it before the click.
  static void Prepare() {
    const MiddleClickCase& c = GetParam();
    Field().SetReadOnly(false);
    Field().SetText(c.before);
    Field().SetSelection(c.selStart, c.selLength);
    Field().SetReadOnly(c.readOnly);
  }
  // The field's text once the click's paste has arrived (and nothing more
  // came after it).
  static std::string ClickAndRead() {
    // A click at the place of the one before and within the double-click
    // time is a double click, which the field takes otherwise.
    desktop::Settle(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    desktop::ClickByUser(Field(), desktop::Button::Middle);
    fw::ProcessEventsUntil([] { return Field().Text() == GetParam().after; }, 2000);
    desktop::Settle(100);
    return Field().Text();
  }
};

// The program's own selection goes through the toolkit's paste, another
// program's through the layer's: both give the same field.
TEST_P(PrimaryPaste, TextGoesWhereClicked) {
  Prepare();
  // Taking the selection needs the time of a key or a click.
  desktop::PressKeys("shift");
  desktop::Settle(50);
  QGuiApplication::clipboard()->setText(QString::fromUtf8("\xC3\xA9"), QClipboard::Selection);
  ASSERT_TRUE(QGuiApplication::clipboard()->ownsSelection()) << "the program could not take the selection";
  const std::string own = ClickAndRead();

  Prepare();
  ASSERT_TRUE(owner_.Offer("\xC3\xA9", "UTF8_STRING"));
  const std::string other = ClickAndRead();

  EXPECT_EQ(own, GetParam().after) << "the program's own selection";
  EXPECT_EQ(other, GetParam().after) << "another program's selection";
}

INSTANTIATE_TEST_SUITE_P(Fields, PrimaryPaste,
                         ::testing::Values(MiddleClickCase{"empty", "", 0, 0, false, "\u00E9"},
                                           MiddleClickCase{"cursor_elsewhere", "ab", 0, 0, false, "a\u00E9b"},
                                           MiddleClickCase{"selection_not_replaced", "ab", 0, 2, false, "a\u00E9b"},
                                           MiddleClickCase{"read_only", "ab", 0, 0, true, "ab"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The name field of the save dialog, the toolkit's own file chooser, pastes
// the layer's way too: with a hung owner the paste keys answer at once, and
// the name stays as it was.
TEST_F(ClipboardOffer, HungOwnerHoldsNoPasteInTheSaveDialog) {
  ASSERT_TRUE(owner_.Hang());
  fw::testing::UseRealFileDialogs(true);
  std::string name = "<no dialog>";
  bool answered = false;
  QTimer driver;
  driver.setInterval(20);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    driver.stop();
    desktop::Settle(300);  // framed and placed by the window manager
    if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      field->setFocus();
      field->setCursorPosition(int(field->text().size()));
      answered = AnswersAtOnce("save dialog Ctrl+V", [] { userkeys::Press("Ctrl+V"); }) &&
                 AnswersAtOnce("save dialog Shift+Insert", [] { userkeys::Press("Shift+Insert"); });
      desktop::Settle(100);
      name = field->text().toStdString();
    }
    QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
  });
  driver.start();
  const bool chosen = !fw::GetSaveFolderItem("archive", "nom", {}).IsNull();
  fw::testing::UseRealFileDialogs(false);
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(answered);
  EXPECT_EQ(name, "nom");
}

}  // namespace
