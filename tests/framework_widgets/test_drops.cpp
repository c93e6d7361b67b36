// Drops on a canvas: what a drag brings, which drops the canvas takes, and
// the route of a real Qt drop that lands on a control lying over the canvas.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <vector>

#include "framework/run/Application.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "framework/Testing.h"
#include "framework/transfer/Drops.h"

namespace {

fw::DragItem TextItem(const std::string& text) {
  fw::DragItem item;
  item.TextAvailable = true;
  item.Text = text;
  return item;
}

fw::DragItem FileItem(const std::string& path) {
  fw::DragItem item;
  item.FolderItemAvailable = true;
  item.File = fw::FolderItem(path);
  return item;
}

class Drops : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static fw::Application app;
    app.RegisterFileType({"archive", ".vlk", "vlk", "Vlkq"});
    app.RegisterFileType({"text", ".txt", "TEXT", "ttxt"});
  }

  void SetUp() override {
    w.SetWidth(300);
    w.SetHeight(300);
    zone = w.Add<fw::Canvas>("zone", nullptr, {1, 1, 298, 298});
    zone->AcceptTextDrop();
    zone->AcceptFileDrop("archive");
    zone->DropObject = [this](const fw::DragItem& item, int) { received.push_back(item); };
  }

  fw::Window w{fw::WindowKind::Document};
  fw::Canvas* zone = nullptr;
  std::vector<fw::DragItem> received;
};

struct SeamCase {
  const char* name;
  fw::DragItem offered;
  bool refusedForNow;
  bool accepted;
  bool deliversText;
  bool deliversFile;
};

void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.name; }

class DropSeam : public Drops, public ::testing::WithParamInterface<SeamCase> {};

TEST_P(DropSeam, TakesTextAndAcceptedFilesOnly) {
  const SeamCase& c = GetParam();
  zone->DropsRefused = [&] { return c.refusedForNow; };
  EXPECT_EQ(zone->WouldAccept(c.offered), c.accepted);
  EXPECT_EQ(zone->Drop(c.offered), c.accepted);
  ASSERT_EQ(received.size(), c.accepted ? 1u : 0u);
  if (!c.accepted) return;
  EXPECT_EQ(received[0].TextAvailable, c.deliversText);
  EXPECT_EQ(received[0].FolderItemAvailable, c.deliversFile);
  if (c.deliversText) {
    EXPECT_EQ(received[0].Text, c.offered.Text);
  }
  if (c.deliversFile) {
    EXPECT_EQ(received[0].File, c.offered.File);
  }
}

fw::DragItem FileAndItsPath() {
  fw::DragItem item = FileItem("/tmp/r\xC3\xA9sultats.VLK");
  item.TextAvailable = true;
  item.Text = "/tmp/r\xC3\xA9sultats.VLK";
  return item;
}

INSTANTIATE_TEST_SUITE_P(
    Items, DropSeam,
    ::testing::Values(SeamCase{"text", TextItem("Bonjour\r"), false, true, true, false},
                      SeamCase{"empty_text", TextItem(""), false, true, true, false},
                      SeamCase{"archive", FileItem("/tmp/a.vlk"), false, true, false, true},
                      SeamCase{"archive_with_its_path_as_text", FileAndItsPath(), false, true, false, true},
                      SeamCase{"file_of_another_type", FileItem("/tmp/a.txt"), false, false, false, false},
                      SeamCase{"nothing", fw::DragItem{}, false, false, false, false},
                      SeamCase{"refused_while_counting", TextItem("x"), true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drops, ACanvasWithoutTextDropsRefusesText) {
  auto* files = w.Add<fw::Canvas>("files", nullptr, {0, 0, 10, 10});
  files->AcceptFileDrop("archive");
  files->AcceptFileDrop("ARCHIVE");  // twice changes nothing
  EXPECT_EQ(files->AcceptedFileTypes().size(), 1u);
  EXPECT_FALSE(files->WouldAccept(TextItem("x")));
  EXPECT_TRUE(files->WouldAccept(FileItem("/tmp/b.vlk")));
}

struct MimeCase {
  const char* name;
  std::vector<const char*> urls;
  const char* text;  // nullptr: none
  bool file;
  const char* expected;  // the file's path or the text
};

void PrintTo(const MimeCase& c, std::ostream* os) { *os << c.name; }

class MimeItems : public ::testing::TestWithParam<MimeCase> {};

TEST_P(MimeItems, TheFirstItemOfTheDragIsKept) {
  const MimeCase& c = GetParam();
  QMimeData mime;
  QList<QUrl> urls;
  for (const char* u : c.urls) urls.push_back(QUrl(QString::fromUtf8(u)));
  if (!urls.isEmpty()) mime.setUrls(urls);
  if (c.text) mime.setText(QString::fromUtf8(c.text));
  const fw::DragItem item = fw::detail::DragItemFromMime(mime, true);
  EXPECT_EQ(item.FolderItemAvailable, c.file);
  EXPECT_EQ(item.TextAvailable, !c.file && c.text != nullptr);
  EXPECT_EQ(c.file ? item.File.Path() : item.Text, std::string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Mime, MimeItems,
    ::testing::Values(
        MimeCase{"text", {}, "abc", false, "abc"},
        MimeCase{"local_file_and_its_path", {"file:///tmp/x.vlk"}, "/tmp/x.vlk", true, "/tmp/x.vlk"},
        MimeCase{"first_of_two_files", {"file:///tmp/a.txt", "file:///tmp/b.vlk"}, nullptr, true, "/tmp/a.txt"},
        MimeCase{"web_link_with_text", {"https://example.org/"}, "a link", false, "a link"}),
    [](const auto& info) { return std::string(info.param.name); });

// A real drop sent to the window system's window, at a point of the window.
class RealDrop : public Drops {
 protected:
  void SetUp() override {
    Drops::SetUp();
    zone->SetLocks(true, true, true, true);
    w.Add<fw::Label>("label", zone, {10, 10, 100, 20});
    w.Add<fw::TextField>("field", zone, {10, 50, 100, 22});
    w.Add<fw::Canvas>("panel", nullptr, {150, 150, 100, 100});  // over the zone, not inside it
    w.Show();
  }
  void TearDown() override { w.Hide(); }

  // Returns whether the drop was accepted.
  bool DropAt(QPoint p, const QMimeData& mime, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
    QWindow* window = w.widget()->windowHandle();
    QDragEnterEvent enter(p, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) {
      QDragLeaveEvent leave;
      QCoreApplication::sendEvent(window, &leave);
      return false;
    }
    QDropEvent drop(QPointF(p), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    EXPECT_TRUE(!drop.isAccepted() || drop.dropAction() == Qt::CopyAction);  // never a move
    return drop.isAccepted();
  }
};

TEST_F(RealDrop, DropsOnControlsOverTheZoneReachTheZone) {
  QMimeData text;
  text.setText(QStringLiteral("compter"));
  const QPoint points[] = {{250, 40}, {20, 15}, {20, 60}, {200, 200}};  // bare zone, label, field, panel
  for (QPoint p : points) {
    received.clear();
    EXPECT_TRUE(DropAt(p, text)) << p.x() << "," << p.y();
    ASSERT_EQ(received.size(), 1u) << p.x() << "," << p.y();
    EXPECT_EQ(received[0].Text, "compter");
  }
}

TEST_F(RealDrop, AnArchiveIsTakenAsAFileAndAnotherFileIsRefused) {
  QMimeData archive;
  archive.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/r.vlk"))});
  archive.setText(QStringLiteral("/tmp/r.vlk"));
  EXPECT_TRUE(DropAt({200, 200}, archive));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_TRUE(received[0].FolderItemAvailable);
  EXPECT_FALSE(received[0].TextAvailable);
  EXPECT_EQ(received[0].File.Path(), "/tmp/r.vlk");

  received.clear();
  QMimeData other;
  other.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))});
  other.setText(QStringLiteral("/tmp/notes.txt"));
  EXPECT_FALSE(DropAt({250, 40}, other));
  EXPECT_TRUE(received.empty());
}

// What a drag from another program holds is fetched from that program, the
// toolkit waiting for it: this one counts its fetches.
class FetchCountingMime : public QMimeData {
 public:
  mutable int fetches = 0;

 protected:
  QVariant retrieveData(const QString& format, QMetaType type) const override {
    ++fetches;
    return QMimeData::retrieveData(format, type);
  }
};

// A drag moving over the window is judged by the types it offers: a file
// list is accepted there and read once, at the drop, where its first file's
// type decides.
TEST_F(RealDrop, AMovingFileListIsJudgedByItsTypesAlone) {
  for (const char* path : {"/tmp/r.vlk", "/tmp/notes.txt"}) {
    FetchCountingMime files;
    files.setUrls({QUrl::fromLocalFile(QString::fromUtf8(path))});
    QWindow* window = w.widget()->windowHandle();
    for (const QPoint p : {QPoint(250, 40), QPoint(251, 41), QPoint(20, 60)}) {
      QDragMoveEvent move(p, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(window, &move);
      EXPECT_TRUE(move.isAccepted()) << path;
    }
    EXPECT_EQ(files.fetches, 0) << path;
    received.clear();
    const bool archive = std::string(path) == "/tmp/r.vlk";
    EXPECT_EQ(DropAt({250, 40}, files), archive) << path;
    ASSERT_EQ(received.size(), archive ? 1u : 0u) << path;
    if (archive) {
      EXPECT_EQ(received[0].File.Path(), path);
    }
  }
}

// The dragged text arrives as the UTF-8 bytes the drag offers, fetched once
// for the drop and shared with the drag's data rather than copied: bytes that are no valid UTF-8 stay as they are (the
// count reads them), which a detour through UTF-16 would have replaced.
TEST_F(RealDrop, TheTextArrivesAsTheOfferedBytesFetchedOnce) {
  struct Case {
    const char* name;
    const char* utf8Format;   // text/plain;charset=utf-8, or nullptr
    const char* plainFormat;  // text/plain, or nullptr
    std::string expected;
  };
  const Case cases[] = {
      {"Utf8Only",
       "a\xFF"
       "b\xC3",
       nullptr,
       "a\xFF"
       "b\xC3"},
      {"PlainOnly", nullptr, "\xE2\x82 caf\xC3\xA9", "\xE2\x82 caf\xC3\xA9"},
      {"Utf8First", "\xC3\xA9t\xC3\xA9\x80", "other", "\xC3\xA9t\xC3\xA9\x80"},
  };
  for (const Case& c : cases) {
    QMimeData mime;
    const QByteArray offered(c.utf8Format ? c.utf8Format : c.plainFormat);
    if (c.utf8Format) mime.setData(QStringLiteral("text/plain;charset=utf-8"), offered);
    if (c.plainFormat) mime.setData(QStringLiteral("text/plain"), c.utf8Format ? QByteArray(c.plainFormat) : offered);
    received.clear();
    const long before = fw::testing::TextFetches();
    EXPECT_TRUE(DropAt({250, 40}, mime)) << c.name;
    EXPECT_EQ(fw::testing::TextFetches() - before, 1) << c.name;
    ASSERT_EQ(received.size(), 1u) << c.name;
    EXPECT_EQ(received[0].Text, c.expected) << c.name;
    EXPECT_EQ(received[0].Text.data(), offered.constData()) << c.name;  // shared, not copied
  }
}

TEST_F(RealDrop, DragOverTrueRefusesAndFalseAllows) {
  QMimeData text;
  text.setText(QStringLiteral("x"));
  std::optional<bool> answer;
  int asked = 0;
  zone->DragOver = [&](int, int, const fw::DragItem& item, int) {
    ++asked;
    EXPECT_TRUE(item.TextAvailable);  // the text itself is converted only for the drop
    return *answer;
  };
  answer = true;
  EXPECT_FALSE(DropAt({250, 40}, text));
  answer = false;
  EXPECT_TRUE(DropAt({250, 40}, text));
  EXPECT_GE(asked, 2);
  EXPECT_EQ(received.size(), 1u);
}

TEST_F(RealDrop, ADragThatCanOnlyMoveIsRefused) {
  // Accepting a move would let the source delete what was dragged.
  QMimeData text;
  text.setText(QStringLiteral("x"));
  EXPECT_FALSE(DropAt({250, 40}, text, Qt::MoveAction));
  EXPECT_TRUE(received.empty());
}

}  // namespace
