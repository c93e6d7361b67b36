// A second start of the program while a question of the punctuation window
// waits for the user, on a display with a window manager: the program comes
// forward with the question in front, above the windows it belongs to, and
// the document handed over waits for the answer. The stacking is the X
// server's, as the window manager left it. And a second start while the
// menus are open from the keyboard: the document waits until the menu bar
// has given the keyboard back.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <functional>
#include <sstream>
#include <string>

#include "OutsideUser.h"
#include "counting/ListFile.h"
#include "tests/display/Desktop.h"

namespace {

using desktop::WindowId;

// What puts a question up in the punctuation window, showing the list
// "ma liste", and how the user answers it.
struct Question {
  const char* name;
  std::function<void(OutsideDocuments&)> ask;
  const char* held;  // part of the state while it is up
  std::function<void(OutsideDocuments&)> answer;
};

void PrintTo(const Question& q, std::ostream* os) { *os << q.name; }

class QuestionInFront : public OutsideDocuments, public ::testing::WithParamInterface<Question> {
 public:
  void SetUp() override {
    platform_ = "xcb";  // the display on_display.sh started
    const QString lists = Path("config/Tessarune32 prefs/ponctuation");
    ASSERT_TRUE(QDir().mkpath(lists));
    QFile list(QDir(lists).filePath("ma liste"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    const std::string bytes = SerializeListFile({'!', '?'});
    list.write(bytes.data(), qint64(bytes.size()));
    list.close();
    OutsideDocuments::SetUp();
  }

  // The X windows the first program names: standard form, punctuation
  // window, the modal window up.
  struct Ids {
    WindowId standard = 0, punctuation = 0, waiting = 0;
  };
  Ids ReadIds() {
    Send("ids");
    std::string line;
    Ids ids;
    if (!Line("ids ", &line)) return ids;
    std::sscanf(line.c_str(), "ids standard=%lu|punctuation=%lu|waiting=%lu", &ids.standard, &ids.punctuation,
                &ids.waiting);
    return ids;
  }

  static std::string Listing(const Ids& ids) {
    std::ostringstream out;
    out << "standard " << ids.standard << ", punctuation " << ids.punctuation << ", question " << ids.waiting
        << "; stacking, bottom to top:";
    for (WindowId id : desktop::Stacking()) out << ' ' << id;
    return out.str();
  }
};

// Until `done` holds, at most ms.
bool Within(const std::function<bool()>& done, int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    if (done()) return true;
    QThread::msleep(50);
  }
  return done();
}

// Until the window is the top one of the stacking and the active one, at
// most ms.
bool InFrontWithin(WindowId id, int ms) {
  return Within(
      [id] {
        const auto stacking = desktop::Stacking();
        return !stacking.empty() && stacking.back() == id && desktop::ActiveWindow() == id;
      },
      ms);
}

TEST_P(QuestionInFront, ASecondStartBringsTheQuestionForward) {
  const Question& q = GetParam();
  Send("punctuation");
  Send("choose ma liste");
  ASSERT_TRUE(WaitForState("|modal=-")) << State();
  q.ask(*this);
  ASSERT_TRUE(WaitForState(q.held)) << State();
  const Ids ids = ReadIds();
  ASSERT_NE(ids.waiting, 0u);
  ASSERT_TRUE(InFrontWithin(ids.waiting, 30000)) << "the question never came up: " << Listing(ids);
  // The user goes to another program: the question goes behind its window.
  const desktop::OtherProgram elsewhere(0, 0);
  ASSERT_NE(elsewhere.Id(), 0u);
  desktop::ActivateByUser(elsewhere.Id());
  ASSERT_TRUE(InFrontWithin(elsewhere.Id(), 30000)) << Listing(ids);

  HandOver(Archive("other.vlk", 'q', 5));
  if (HasFatalFailure()) return;
  // The program has come forward (the window manager made one of its
  // windows active, the sign that it has done what it was asked), and the
  // one in front is the question.
  EXPECT_TRUE(
      Within([&elsewhere] { return desktop::ActiveWindow() != 0 && desktop::ActiveWindow() != elsewhere.Id(); }, 30000))
      << "the program did not come forward: " << Listing(ids);
  EXPECT_TRUE(InFrontWithin(ids.waiting, 30000)) << "the question is not in front: " << Listing(ids);
  EXPECT_TRUE(desktop::Above(ids.waiting, ids.standard)) << Listing(ids);
  EXPECT_TRUE(desktop::Above(ids.waiting, ids.punctuation)) << Listing(ids);
  EXPECT_TRUE(desktop::Above(ids.waiting, elsewhere.Id())) << Listing(ids);
  const std::string during = State();
  EXPECT_EQ(during.find("other"), std::string::npos) << "opened before the question was answered";
  EXPECT_NE(during.find("|queued=1"), std::string::npos) << "the document does not wait: " << during;

  q.answer(*this);
  EXPECT_TRUE(WaitForState("title= other|counting=0|modal=-")) << State();
}

INSTANTIATE_TEST_SUITE_P(
    , QuestionInFront,
    ::testing::Values(Question{"DeleteTheList", [](OutsideDocuments& t) { t.Send("choose Supprimer"); },
                               "|modal=QMessageBox:", [](OutsideDocuments& t) { t.Send("press Annuler"); }},
                      Question{"SaveTheChanges",
                               [](OutsideDocuments& t) {
                                 t.Send("minus");
                                 t.Send("closepunctuation");
                               },
                               "|modal=QDialog:", [](OutsideDocuments& t) { t.Send("press Annuler"); }}),
    [](const ::testing::TestParamInfo<Question>& info) { return std::string(info.param.name); });

// The menus opened from the keyboard of the standard form, in ask mode with a
// result shown, when another start hands over an archive.
struct MenuKeys {
  const char* name;
  const char* open;  // xdotool's keys
};

void PrintTo(const MenuKeys& k, std::ostream* os) { *os << k.name; }

class MenusFromTheKeyboard : public OutsideDocuments, public ::testing::WithParamInterface<MenuKeys> {
 public:
  void SetUp() override {
    platform_ = "xcb";
    OutsideDocuments::SetUp();
  }
};

void Keys(const std::string& keys) {
  QProcess::execute("xdotool", {"key", "--clearmodifiers", QString::fromStdString(keys)});
}

// Escape closes the menu, and a second Escape leaves the menu bar, which
// held the keyboard until then: the replace/add question about the document
// comes only then, and stays up for its answer; answered, the document opens.
TEST_P(MenusFromTheKeyboard, DocumentWaitsUntilTheMenuBarLetsTheKeyboardGo) {
  HandOver(Archive("first.vlk", 'z', 3));  // a result shown
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitForState("title= first|counting=0")) << State();
  Send("ask");
  Send("ids");
  std::string line;
  ASSERT_TRUE(Line("ids ", &line));
  WindowId standard = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "ids standard=%lu", &standard), 1);
  QProcess::execute("wmctrl", {"-i", "-a", QString::number(standard)});
  QDeadlineTimer active(10000);
  while (desktop::ActiveWindow() != standard && !active.hasExpired()) QThread::msleep(50);
  ASSERT_EQ(desktop::ActiveWindow(), standard);

  Keys(GetParam().open);
  ASSERT_TRUE(WaitForState("|popup=QMenu:Fichier", 10000)) << State();
  HandOver(Archive("other.vlk", 'q', 5));
  if (HasFatalFailure()) return;
  EXPECT_TRUE(WaitForState("modal=-|popup=QMenu:Fichier", 5000)) << State();

  Keys("Escape");  // closes the menu; the bar keeps the keyboard
  ASSERT_TRUE(WaitForState("|popup=-", 5000)) << State();
  Keys("Escape");  // leaves the menu bar
  EXPECT_TRUE(WaitForState("|modal=QDialog:", 10000)) << "the question about the document is not up: " << State();
  Send("remplacer");
  EXPECT_TRUE(WaitForState("title= other|counting=0|modal=-", 10000)) << State();
  EXPECT_EQ(State().find("focus=QMenuBar"), std::string::npos) << "the menu bar kept the keyboard";
}

INSTANTIATE_TEST_SUITE_P(, MenusFromTheKeyboard,
                         ::testing::Values(MenuKeys{"F10", "F10"}, MenuKeys{"AltLetter", "alt+f"}),
                         [](const ::testing::TestParamInfo<MenuKeys>& info) { return std::string(info.param.name); });

}  // namespace
