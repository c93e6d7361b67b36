// The layer's own X11 selection transfer, against a real X server (a private
// Xvfb) and another program holding the text (tests/support/selection_owner,
// which serves it whole or in pieces as each case asks). The toolkit runs on
// one server named with -display while $DISPLAY names another one, so every
// case also checks that the text comes from the toolkit's display. Without
// Xvfb every case fails (a program run by hand outside CTest skips).
// The event loop's stalls meanwhile are measured by test_x11_clipboard_timing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/transfer/Clipboard.h"
#include "framework/transfer/X11Selection.h"
#include "tests/framework_core/X11Transfer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace x11transfer;
using fw::TransferOutcome;
using fw::detail::kPieceBytes;
using fw::detail::SelectionLimits;

// ---------------------------------------------------------------------------
// Texts taken whole, sized around the pieces: the reader's (kPieceBytes per
// property read) and the owner's (its incremental chunk).

struct Served {
  const char* name;
  std::uint64_t size;
  std::uint64_t chunk;  // 0: in one property
  const char* offer;
};

void PrintTo(const Served& s, std::ostream* os) { *os << s.name; }

class X11SelectionTexts : public X11Selection, public ::testing::WithParamInterface<Served> {};

TEST_P(X11SelectionTexts, TakesTheTextWhole) {
  const Served& s = GetParam();
  std::vector<std::string> args{"--size", std::to_string(s.size), "--offer", s.offer};
  if (s.chunk) args.insert(args.end(), {"--chunk", std::to_string(s.chunk)});
  Owner owner(ToolkitDisplay(), args);
  ASSERT_TRUE(owner.Ready());
  const Fetched f = Fetch();
  EXPECT_EQ(f.outcome, TransferOutcome::Taken);
  EXPECT_EQ(f.doneCalls, 1);
  EXPECT_EQ(f.text.size(), s.size);
  EXPECT_TRUE(f.text == Pattern(s.size)) << "the text differs";
  EXPECT_EQ(f.lastReceived, s.size);
  EXPECT_EQ(f.lastExpected, s.size) << "the size the owner announced";
}

constexpr std::uint64_t kChunk = 4096;

// A reader that keeps only the first bytes of a text (a paste into a field
// that holds a few characters) has them and holds no more, whatever the
// size. The rest of a text in one property is not read; a text sent in
// pieces is taken to its end, so that its owner, which waits for each piece
// to be taken, serves the next request: a second reader gets the text.
struct Kept {
  const char* name;
  std::uint64_t size;
  std::uint64_t chunk;  // 0: in one property
  std::uint64_t keep;
};

void PrintTo(const Kept& k, std::ostream* os) { *os << k.name; }

class X11SelectionKept : public X11Selection, public ::testing::WithParamInterface<Kept> {};

// Runs the event loop until no transfer talks to an owner any more, at
// most `ms`.
bool TransfersEnd(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (fw::detail::SelectionTransfersUnderWay() != 0 && clock.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return fw::detail::SelectionTransfersUnderWay() == 0;
}

TEST_P(X11SelectionKept, KeepsTheFirstBytesAndLetsTheOwnerServeAgain) {
  const Kept& k = GetParam();
  std::vector<std::string> args{"--size", std::to_string(k.size)};
  if (k.chunk) args.insert(args.end(), {"--chunk", std::to_string(k.chunk)});
  Owner owner(ToolkitDisplay(), args);
  ASSERT_TRUE(owner.Ready());
  const Fetched f = Fetch({}, k.keep);
  EXPECT_EQ(f.outcome, TransferOutcome::Taken);
  EXPECT_EQ(f.doneCalls, 1);
  EXPECT_TRUE(f.text == Pattern(std::min(k.size, k.keep))) << "the text differs: " << f.text.size() << " bytes";
  if (k.chunk == 0) {
    EXPECT_LE(f.lastReceived, kPieceBytes) << "read past the read that held the bytes kept";
  }
  ASSERT_TRUE(TransfersEnd(20000)) << "the transfer still runs";
  const Fetched again = Fetch({}, 16);
  EXPECT_EQ(again.outcome, TransferOutcome::Taken) << "the owner serves no more";
  EXPECT_TRUE(again.text == Pattern(std::min<std::uint64_t>(k.size, 16)));
}

// A reader that keeps the first bytes has them as soon as they have come,
// whatever the owner does with the rest: too slow, of another type, or
// without end, in small pieces or large. The rest is drained quietly within
// the reader's limits (drained bytes count against the bound), and the
// owner then serves the next request.
struct KeptFirst {
  const char* name;
  std::vector<std::string> args;
  SelectionLimits limits;
};

void PrintTo(const KeptFirst& k, std::ostream* os) { *os << k.name; }

class X11SelectionKeptFirst : public X11Selection, public ::testing::WithParamInterface<KeptFirst> {};

TEST_P(X11SelectionKeptFirst, TakenAsSoonAsTheBytesKeptHaveCome) {
  Owner owner(ToolkitDisplay(), GetParam().args);
  ASSERT_TRUE(owner.Ready());
  const Fetched f = Fetch(GetParam().limits, 256);
  EXPECT_EQ(f.outcome, TransferOutcome::Taken);
  EXPECT_EQ(f.doneCalls, 1);
  EXPECT_TRUE(f.text == Pattern(256)) << "the text differs: " << f.text.size() << " bytes";
  EXPECT_GT(f.transfersAtDone, 0) << "waited for more than the bytes kept: the transfer was over first";
  EXPECT_TRUE(TransfersEnd(20000)) << "the transfer never ended";
  const Fetched again = Fetch({}, 16);
  EXPECT_EQ(again.outcome, TransferOutcome::Taken) << "the owner serves no more";
}

SelectionLimits PaceAndBound(int graceMs, std::uint64_t bytesPerSecond, std::uint64_t maxBytes) {
  SelectionLimits l;
  l.graceMs = graceMs;
  l.minBytesPerSecond = bytesPerSecond;
  l.maxBytes = maxBytes;
  return l;
}

INSTANTIATE_TEST_SUITE_P(
    Owners, X11SelectionKeptFirst,
    ::testing::Values(KeptFirst{"slow",
                                {"--size", "10000000", "--chunk", "4096", "--delay-ms", "200"},
                                PaceAndBound(1000, 1u << 20, 0)},
                      KeptFirst{"type_changes_after",
                                {"--size", "100000", "--chunk", "4096", "--type-after", "4096", "image/png"},
                                {}},
                      KeptFirst{"endless", {"--forever", "--chunk", "65536"}, PaceAndBound(20000, 1, 4u << 20)},
                      KeptFirst{"endless_in_large_pieces",
                                {"--forever", "--chunk", std::to_string(4u << 20)},
                                PaceAndBound(20000, 1, 64u << 20)}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Sizes, X11SelectionKept,
                         ::testing::Values(Kept{"one_property", 3 * kPieceBytes, 0, 256},
                                           Kept{"in_pieces", 8u << 20, 1u << 20, 256},
                                           Kept{"across_pieces", 64 * kChunk, kChunk, 3 * kChunk + 5},
                                           Kept{"text_shorter_than_kept", 10, 0, 256},
                                           Kept{"pieces_shorter_than_kept", 3 * kChunk, kChunk, 5 * kChunk}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Sizes, X11SelectionTexts,
    ::testing::Values(Served{"one_byte", 1, 0, "UTF8_STRING"}, Served{"small", 5000, 0, "UTF8_STRING"},
                      Served{"one_read_less_one", kPieceBytes - 1, 0, "UTF8_STRING"},
                      Served{"one_read", kPieceBytes, 0, "UTF8_STRING"},
                      Served{"one_read_and_one_byte", kPieceBytes + 1, 0, "UTF8_STRING"},
                      Served{"three_reads_and_three_bytes", 3 * kPieceBytes + 3, 0, "UTF8_STRING"},
                      Served{"chunk_less_one", kChunk - 1, kChunk, "UTF8_STRING"},
                      Served{"one_chunk", kChunk, kChunk, "UTF8_STRING"},
                      Served{"one_chunk_and_one_byte", kChunk + 1, kChunk, "UTF8_STRING"},
                      Served{"many_chunks", 200 * kChunk + 7, kChunk, "UTF8_STRING"},
                      Served{"chunks_one_read_less_one", 3 * kPieceBytes, kPieceBytes - 1, "UTF8_STRING"},
                      Served{"chunks_of_one_read_and_one_byte", 3 * kPieceBytes + 5, kPieceBytes + 1, "UTF8_STRING"},
                      Served{"plain_only", 300000, 0, "text/plain"},
                      Served{"utf8_mime_only", 300000, kChunk, "text/plain;charset=utf-8"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The reply's type decides how its bytes are read.

struct Typed {
  const char* name;
  const char* offer;
  const char* replyType;
  std::uint64_t chunk;
  const char* sent;
  std::size_t sentSize;
  TransferOutcome outcome;
  const char* taken;
};

void PrintTo(const Typed& t, std::ostream* os) { *os << t.name; }

class X11SelectionTypes : public X11Selection, public ::testing::WithParamInterface<Typed> {};

TEST_P(X11SelectionTypes, ReadsTheBytesAsTheirTypeSays) {
  const Typed& t = GetParam();
  const TempDir dir;
  std::vector<std::string> args{"--file", WriteFile(dir, "text", std::string(t.sent, t.sentSize)), "--offer", t.offer};
  if (*t.replyType) args.insert(args.end(), {"--reply-type", t.replyType});
  if (t.chunk) args.insert(args.end(), {"--chunk", std::to_string(t.chunk)});
  Owner owner(ToolkitDisplay(), args);
  ASSERT_TRUE(owner.Ready());
  const Fetched f = Fetch();
  EXPECT_EQ(f.outcome, t.outcome);
  EXPECT_EQ(f.text, std::string(t.taken));
}

// A byte order mark, a cut sequence and a trailing NUL are the owner's text:
// they reach the count as sent.
const char kUnusual[] =
    "\xEF\xBB\xBF"
    "a\xE2\x82"
    "b";

INSTANTIATE_TEST_SUITE_P(
    Types, X11SelectionTypes,
    ::testing::Values(Typed{"latin1_string_for_utf8", "UTF8_STRING", "STRING", 0, "caf\xE9 \xA0\xFF", 7,
                            TransferOutcome::Taken, "caf\xC3\xA9 \xC2\xA0\xC3\xBF"},
                      Typed{"latin1_string_in_pieces", "UTF8_STRING", "STRING", 3, "caf\xE9 \xA0\xFF", 7,
                            TransferOutcome::Taken, "caf\xC3\xA9 \xC2\xA0\xC3\xBF"},
                      Typed{"only_string_offered", "STRING", "", 0, "\xE9t\xE9", 3, TransferOutcome::Taken,
                            "\xC3\xA9t\xC3\xA9"},
                      Typed{"bytes_kept_as_sent", "UTF8_STRING", "", 0, kUnusual, sizeof kUnusual - 1,
                            TransferOutcome::Taken, kUnusual},
                      Typed{"not_text_offered", "image/png", "", 0, "\x89PNG", 4, TransferOutcome::NotOffered, ""},
                      Typed{"not_text_replied", "any", "image/png", 0, "\x89PNG", 4, TransferOutcome::NotOffered, ""},
                      Typed{"not_text_in_pieces", "any", "image/png", 2, "\x89PNG", 4, TransferOutcome::NotText, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The embedded NUL: the table's strings end at it.
TEST_F(X11Selection, KeepsATrailingNul) {
  const TempDir dir;
  const std::string sent("\xEF\xBB\xBFz\0", 5);
  Owner owner(ToolkitDisplay(), {"--file", WriteFile(dir, "text", sent)});
  ASSERT_TRUE(owner.Ready());
  const Fetched f = Fetch();
  EXPECT_EQ(f.outcome, TransferOutcome::Taken);
  EXPECT_EQ(f.text, sent);
}

// ---------------------------------------------------------------------------
// Owners that do not send the text whole, and the event loop meanwhile.

// No program holds the clipboard (nothing copied yet, or the program that
// copied has quit: the same to the X server): the clipboard has no text,
// which is not an owner that left. An owner that left is one seen at the
// start that went away during the transfer (exits_* below).
TEST_F(X11Selection, NoOwnerIsNoText) {
  ASSERT_TRUE(selectionowner::NobodyHolds(ToolkitDisplay(), "CLIPBOARD"));
  const Fetched got = FetchFromClipboard();
  EXPECT_EQ(got.doneCalls, 1);
  EXPECT_EQ(got.outcome, TransferOutcome::Taken);
  EXPECT_TRUE(got.text.empty());
}

TEST_F(X11Selection, TheTextOfTheToolkitsDisplayNotOfDisplayVariable) {
  Owner elsewhere(OtherDisplay(), {"--size", "9"});
  Owner here(ToolkitDisplay(), {"--size", "5"});
  ASSERT_TRUE(elsewhere.Ready() && here.Ready());
  const Fetched f = Fetch();
  EXPECT_EQ(f.outcome, TransferOutcome::Taken);
  EXPECT_EQ(f.text, Pattern(5)) << "read on " << OtherDisplay() << ", not on " << ToolkitDisplay();
}

struct Stalling {
  const char* name;
  std::vector<std::string> args;
  SelectionLimits limits;
  TransferOutcome outcome;
  double atLeastSeconds, atMostSeconds;
};

void PrintTo(const Stalling& s, std::ostream* os) { *os << s.name; }

class X11SelectionOwners : public X11Selection, public ::testing::WithParamInterface<Stalling> {};

TEST_P(X11SelectionOwners, TakesTheTextOrGivesUpInTime) {
  const Stalling& s = GetParam();
  Owner owner(ToolkitDisplay(), s.args);
  ASSERT_TRUE(owner.Ready());
  const Fetched f = Fetch(s.limits);
  EXPECT_EQ(f.outcome, s.outcome);
  EXPECT_EQ(f.doneCalls, 1);
  EXPECT_GE(f.seconds, s.atLeastSeconds);
  EXPECT_LE(f.seconds, s.atMostSeconds);
  if (s.outcome != TransferOutcome::Taken) {
    EXPECT_TRUE(f.text.empty());
  }
}

SelectionLimits Quiet(int ms) {
  SelectionLimits l;
  l.quietMs = ms;
  return l;
}

SelectionLimits Pace(int graceMs, std::uint64_t bytesPerSecond) {
  SelectionLimits l;
  l.graceMs = graceMs;
  l.minBytesPerSecond = bytesPerSecond;
  return l;
}

// Refused at once: an owner's silence would only end it after a minute.
SelectionLimits Bound(std::uint64_t bytes) {
  SelectionLimits l;
  l.quietMs = 60000;
  l.maxBytes = bytes;
  return l;
}

INSTANTIATE_TEST_SUITE_P(
    Owners, X11SelectionOwners,
    ::testing::Values(
        // One byte every 5 ms (300 pieces, 1.5 s at the least, a timer may
        // fire a millisecond early): slow, but working; taken in the end.
        Stalling{"slow", {"--size", "300", "--chunk", "1", "--delay-ms", "5"}, {}, TransferOutcome::Taken, 1.2, 20},
        Stalling{"stops_midway",
                 {"--size", "20000", "--chunk", "1000", "--stop-after", "5000"},
                 Quiet(1000),
                 TransferOutcome::Stopped,
                 0.9,
                 10},
        // Never answers the request: not an owner that stopped sending.
        Stalling{"never_answers", {"--size", "100", "--silent"}, Quiet(1000), TransferOutcome::NoAnswer, 0.9, 10},
        Stalling{"stops_before_the_first_piece",
                 {"--size", "20000", "--chunk", "1000", "--stop-after", "0"},
                 Quiet(1000),
                 TransferOutcome::Stopped,
                 0.9,
                 10},
        // A byte every 300 ms never stays quiet for long, yet would hold the
        // program for ever.
        Stalling{"dribbles",
                 {"--size", "100000", "--chunk", "1", "--delay-ms", "300"},
                 Pace(1500, 100),
                 TransferOutcome::TooSlow,
                 1.4,
                 10},
        // Working, at about 200 KB/s: too slow for a pace of 1 MiB/s, and
        // told so, not as an owner that stopped.
        Stalling{"slow_but_working",
                 {"--size", "1000000", "--chunk", "1000", "--delay-ms", "5"},
                 Pace(500, 1u << 20),
                 TransferOutcome::TooSlow,
                 0.4,
                 10},
        // An owner that closes is not waited for until its silence ends it.
        Stalling{"exits_midway",
                 {"--size", "20000", "--chunk", "1000", "--exit-after", "5000"},
                 {},
                 TransferOutcome::SourceLeft,
                 0,
                 3},
        Stalling{"exits_before_the_first_piece",
                 {"--size", "20000", "--chunk", "1000", "--exit-after", "0"},
                 {},
                 TransferOutcome::SourceLeft,
                 0,
                 3},
        Stalling{"type_changes_midway",
                 {"--size", "20000", "--chunk", "1000", "--type-after", "5000", "image/png"},
                 {},
                 TransferOutcome::NotText,
                 0,
                 10},
        Stalling{"endless", {"--forever", "--chunk", "65536"}, Bound(4u << 20), TransferOutcome::TooLarge, 0, 10},
        Stalling{"announced_past_the_bound",
                 {"--size", std::to_string(8u << 20), "--chunk", "65536"},
                 Bound(4u << 20),
                 TransferOutcome::TooLarge,
                 0,
                 10},
        Stalling{"whole_past_the_bound",
                 {"--size", std::to_string(5u << 20)},
                 Bound(4u << 20),
                 TransferOutcome::TooLarge,
                 0,
                 10}),
    [](const auto& info) { return std::string(info.param.name); });

// The progress told along the way, in order, up to the whole size.
TEST_F(X11Selection, TellsTheProgressOfALongTransfer) {
  Owner owner(ToolkitDisplay(), {"--size", "100000", "--chunk", "1000"});
  ASSERT_TRUE(owner.Ready());
  const Fetched f = Fetch();
  EXPECT_EQ(f.outcome, TransferOutcome::Taken);
  EXPECT_GE(f.progressCalls, 100);
  EXPECT_EQ(f.lastReceived, 100000u);
  EXPECT_EQ(f.lastExpected, 100000u);
}

// Under an address-space limit (as ulimit -v sets it) the bound is the
// memory the program can get: an endless stream, or a text announced larger,
// is refused, and the program lives.
TEST_F(X11Selection, TheBoundIsTheMemoryTheProgramCanGet) {
  std::size_t used = 0;
  {
    std::ifstream statm("/proc/self/statm");
    statm >> used;
  }
  used *= std::size_t(::sysconf(_SC_PAGESIZE));
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &old), 0);
  rlimit tight = old;
  tight.rlim_cur = used + (320u << 20);
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &tight), 0);
  Fetched endless, announced;
  {
    Owner owner(ToolkitDisplay(), {"--forever", "--chunk", "1048576"});
    if (owner.Ready()) endless = Fetch();
  }
  {
    Owner owner(ToolkitDisplay(), {"--size", "400000000", "--chunk", "1048576"});
    if (owner.Ready()) announced = Fetch();
  }
  ::setrlimit(RLIMIT_AS, &old);
  EXPECT_EQ(endless.outcome, TransferOutcome::TooLarge);
  EXPECT_LT(endless.lastReceived, 320u << 20);
  EXPECT_EQ(announced.outcome, TransferOutcome::TooLarge);
  EXPECT_EQ(announced.lastReceived, 0u) << "refused when announced";
}

// Cancel() stops the transfer at once and tells Cancelled once, from the
// event loop; a reader destroyed tells nothing. Neither tells any progress
// afterwards.
struct GivingUp {
  const char* name;
  bool destroy;  // else Cancel()
};

void PrintTo(const GivingUp& g, std::ostream* os) { *os << g.name; }

class X11SelectionGivenUp : public X11Selection, public ::testing::WithParamInterface<GivingUp> {};

TEST_P(X11SelectionGivenUp, TellsCancelledOnlyWhenCancelled) {
  Owner owner(ToolkitDisplay(), {"--size", "100000", "--chunk", "10", "--delay-ms", "5"});
  ASSERT_TRUE(owner.Ready());
  int done = 0, progress = 0;
  TransferOutcome told = TransferOutcome::Taken;
  auto reader = std::make_unique<fw::detail::SelectionReader>(
      "CLIPBOARD", 0, [&](std::uint64_t, std::uint64_t) { ++progress; },
      [&](fw::detail::SelectionText got) {
        ++done;
        told = got.outcome;
      });
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(reader->Running());
  EXPECT_GT(progress, 0);
  if (GetParam().destroy) {
    reader.reset();
  } else {
    reader->Cancel();
    EXPECT_FALSE(reader->Running());
    EXPECT_EQ(done, 0) << "told from the event loop, not from inside Cancel()";
  }
  const int seen = progress;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
  reader.reset();
  EXPECT_EQ(done, GetParam().destroy ? 0 : 1);
  if (!GetParam().destroy) {
    EXPECT_EQ(told, TransferOutcome::Cancelled);
  }
  EXPECT_EQ(progress, seen);
}

INSTANTIATE_TEST_SUITE_P(Ways, X11SelectionGivenUp,
                         ::testing::Values(GivingUp{"cancelled", false}, GivingUp{"destroyed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The clipboard of the layer: another program's text comes over the layer's
// own transfer, never the toolkit's (which would wait for the owner inside
// the event loop and keep offsets in 32 bits).

TEST_F(X11Selection, TheClipboardTakesAnotherProgramsTextOverItsOwnTransfer) {
  const TempDir dir;
  const std::string log = dir.path() + "/requests";
  // The toolkit's transfer takes the text as a string and loses the byte
  // order mark and the trailing NUL.
  const std::string sent(
      "\xEF\xBB\xBF"
      "abc\0",
      7);
  Owner owner(ToolkitDisplay(),
              {"--file", WriteFile(dir, "text", sent), "--chunk", "1", "--delay-ms", "5", "--log", log});
  ASSERT_TRUE(owner.Ready());
  const Fetched got = FetchFromClipboard();
  EXPECT_EQ(got.doneCalls, 1);
  EXPECT_EQ(got.outcome, fw::TransferOutcome::Taken);
  EXPECT_EQ(got.text, sent);
  std::ifstream requests(log);
  std::stringstream all;
  all << requests.rdbuf();
  EXPECT_EQ(all.str(), "UTF8_STRING TESSARUNE_SELECTION\n") << "the requests the owner saw";
}

}  // namespace
