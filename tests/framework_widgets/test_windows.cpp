// Windows: the implicit instance and its renewal after a close, the close
// protocol (also from the close box), modal shows with and without the test
// handler, and the Return and Escape keys of a sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "framework/run/Application.h"
#include "framework/controls/Controls.h"
#include "framework/menus/Menu.h"
#include "framework/Testing.h"
#include "framework/windows/Window.h"

namespace {

int g_alive = 0;

// A small window built from its layout, as the program's windows are.
class Sheet : public fw::Window {
 public:
  Sheet() : fw::Window(fw::WindowKind::Sheet) {
    ++g_alive;
    SetTitle("Question");
    SetWidth(300);
    SetHeight(120);
    SetVisible(false);
    text = Add<fw::TextField>("text", nullptr, {10, 10, 200, 22});
    cancel = Add<fw::PushButton>("cancel", nullptr, {10, 80, 80, 22});
    cancel->SetCancel(true);
    hide = Add<fw::PushButton>("hide", nullptr, {100, 80, 80, 22});
    close = Add<fw::PushButton>("close", nullptr, {190, 80, 80, 22});
    cancel->Action = [this] {
      answer = "cancel";
      Hide();
    };
    hide->Action = [this] {
      answer = "hide";
      Hide();
    };
    close->Action = [this] {
      answer = "close";
      Close();
    };
    Open = [this] { ++opened; };
  }
  ~Sheet() override { --g_alive; }

  fw::TextField* text;
  fw::PushButton* cancel;
  fw::PushButton* hide;
  fw::PushButton* close;
  std::string answer;
  int opened = 0;
};

Sheet& TheSheet() { return fw::ImplicitInstance<Sheet>(); }

class Windows : public ::testing::Test {
 protected:
  void TearDown() override {
    fw::testing::SetModalHandler(nullptr);
    if (auto* s = fw::ExistingInstance<Sheet>()) s->Close();
    parent.Hide();
    fw::ProcessEvents();
  }
  fw::Window parent{fw::WindowKind::Document};
};

TEST_F(Windows, TheAccessorMakesAFreshWindowAfterAClose) {
  Sheet& first = TheSheet();
  EXPECT_EQ(&TheSheet(), &first);
  EXPECT_EQ(first.opened, 1);
  first.text->SetText("typed");
  first.Hide();  // hidden only: the same window comes back
  EXPECT_EQ(&TheSheet(), &first);

  EXPECT_TRUE(first.Close());
  EXPECT_TRUE(first.Closed());
  EXPECT_EQ(fw::ExistingInstance<Sheet>(), nullptr);
  fw::ProcessEvents();  // the closed window goes once control is back in the loop
  EXPECT_EQ(g_alive, 0);

  Sheet& second = TheSheet();
  EXPECT_EQ(second.text->Text(), "");  // built again from its layout
  EXPECT_EQ(second.opened, 1);
  EXPECT_FALSE(second.Closed());
}

TEST_F(Windows, CancelCloseTrueKeepsTheWindowAndCloseEventRunsOtherwise) {
  Sheet& s = TheSheet();
  std::vector<std::string> log;
  bool refuse = true;
  s.CancelClose = [&](bool quitting) {
    log.push_back(quitting ? "cancelclose(quit)" : "cancelclose");
    return refuse;
  };
  s.CloseEvent = [&] { log.push_back("close"); };
  s.Show();
  EXPECT_FALSE(s.Close());
  EXPECT_TRUE(s.Visible());
  EXPECT_EQ(fw::ExistingInstance<Sheet>(), &s);
  refuse = false;
  s.widget()->close();  // the close box takes the same path
  EXPECT_EQ(log, (std::vector<std::string>{"cancelclose", "cancelclose", "close"}));
  EXPECT_FALSE(s.Visible());
  EXPECT_EQ(fw::ExistingInstance<Sheet>(), nullptr);
}

TEST_F(Windows, TheModalHandlerAnswersInPlaceOfTheUser) {
  parent.Show();
  std::vector<std::string> seen;
  fw::testing::SetModalHandler([&](fw::Window& w) {
    seen.push_back(w.Title() + (w.Visible() ? " shown" : " hidden"));
    EXPECT_EQ(w.widget()->windowModality(), Qt::WindowModal);  // blocks its parent only
    EXPECT_EQ(w.widget()->parentWidget(), parent.widget());
    static_cast<Sheet&>(w).hide->Push();
  });
  Sheet& s = TheSheet();
  s.ShowModalWithin(parent);
  EXPECT_EQ(seen, std::vector<std::string>{"Question shown"});
  EXPECT_EQ(s.answer, "hide");
  EXPECT_FALSE(s.Visible());
}

TEST_F(Windows, AWindowClosedDuringItsModalShowLivesUntilTheShowReturns) {
  parent.Show();
  fw::testing::SetModalHandler([](fw::Window& w) {
    static_cast<Sheet&>(w).close->Push();
    fw::ProcessEvents();  // deferred deletions run here, not this one
    EXPECT_EQ(g_alive, 1);
  });
  Sheet& s = TheSheet();
  s.ShowModalWithin(parent);
  EXPECT_EQ(s.answer, "close");
  EXPECT_EQ(fw::ExistingInstance<Sheet>(), nullptr);
  fw::ProcessEvents();
  EXPECT_EQ(g_alive, 0);
}

TEST_F(Windows, TheRealModalLoopEndsWhenTheWindowIsHiddenOrClosed) {
  parent.Show();
  const char* buttons[] = {"hide", "close"};
  for (const char* which : buttons) {
    Sheet& s = TheSheet();
    QTimer::singleShot(0, s.widget(), [&s, which] {
      EXPECT_TRUE(s.Visible());
      (std::string(which) == "hide" ? s.hide : s.close)->Push();
    });
    s.ShowModalWithin(parent);
    EXPECT_EQ(s.answer, which);
    EXPECT_FALSE(s.Visible());
  }
}

TEST_F(Windows, EscapePressesTheCancelButtonAndReturnWithoutDefaultDoesNothing) {
  Sheet& s = TheSheet();
  s.Show();
  struct KeyCase {
    int key;
    const char* expected;
  };
  const KeyCase cases[] = {{Qt::Key_Return, ""}, {Qt::Key_Escape, "cancel"}};
  for (const KeyCase& c : cases) {
    s.answer.clear();
    s.Show();
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
    QCoreApplication::sendEvent(s.widget(), &press);
    EXPECT_EQ(s.answer, c.expected) << c.key;
  }
  EXPECT_FALSE(s.Visible());

  s.hide->SetDefault(true);
  s.Show();
  QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(s.widget(), &ret);
  EXPECT_EQ(s.answer, "hide");
}

TEST_F(Windows, GeometryIsTheClientAreaAndTitlesShowOnOneLine) {
  fw::Window w(fw::WindowKind::Floating);
  w.SetResizeable(false);
  w.SetMinSize(53, 50);
  w.SetWidth(205);
  w.SetHeight(52);
  w.SetLeft(40);
  w.SetTop(60);
  w.SetTitle("Bonjour\rle monde");
  EXPECT_EQ(w.Title(), "Bonjour\rle monde");
  EXPECT_EQ(w.widget()->windowTitle(), QStringLiteral("Bonjour le monde"));
  w.Show();
  EXPECT_EQ(w.Width(), 205);
  EXPECT_EQ(w.Height(), 52);
  EXPECT_EQ(w.Left(), 40);
  EXPECT_EQ(w.Top(), 60);
  // A tool window of the program, not one above every program's windows.
  EXPECT_EQ(w.widget()->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_FALSE(w.widget()->windowFlags() & Qt::WindowStaysOnTopHint);
  w.Hide();
}

// Tab follows reading order, whatever control each field lies in and
// whatever tab index the layout gave: line by line from the top (fields a
// few pixels apart on one row make one line), each line from the left.
TEST_F(Windows, TabMovesThroughTheControlsInReadingOrderAndFocusEventsFollow) {
  fw::Window w(fw::WindowKind::Document);
  auto* group = w.Add<fw::GroupBox>("group", nullptr, {0, 0, 100, 100});
  auto* d = w.Add<fw::TextField>("d", group, {10, 60, 50, 20});
  auto* c = w.Add<fw::TextField>("c", nullptr, {160, 12, 50, 20});
  auto* a = w.Add<fw::TextField>("a", group, {10, 10, 50, 20});
  auto* b = w.Add<fw::TextField>("b", nullptr, {105, 14, 50, 20});
  auto* off = w.Add<fw::TextField>("off", nullptr, {105, 40, 50, 20});
  off->SetEnabled(false);  // skipped
  d->TabIndex = 0;
  c->TabIndex = 1;
  a->TabIndex = 2;
  b->TabIndex = 3;
  w.Show();
  w.widget()->activateWindow();
  ASSERT_TRUE(fw::ProcessEventsUntil([&] { return w.widget()->isActiveWindow(); }, 2000));
  d->SetFocus();
  std::vector<std::string> focusLog;
  a->GotFocus = [&] { focusLog.push_back("a got"); };
  d->LostFocus = [&] { focusLog.push_back("d lost"); };
  const fw::TextField* expected[] = {a, b, c, d, a};
  for (const fw::TextField* f : expected) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &tab);
    EXPECT_TRUE(f->HasFocus()) << f->Name();
  }
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
  QCoreApplication::sendEvent(QApplication::focusWidget(), &back);
  EXPECT_TRUE(d->HasFocus());
  EXPECT_EQ(focusLog, (std::vector<std::string>{"d lost", "a got", "d lost", "a got"}));
  w.Hide();
}

TEST_F(Windows, ADocumentWindowsMenuBarLiesAboveItsClientArea) {
  fw::MenuBar bar;
  for (const char* title : {"Fichier", "Edition", "Fen\xC3\xAAtre", "Aide"}) {
    auto menu = std::make_unique<fw::MenuItem>();
    menu->Name = title;
    menu->SetText(title);
    auto item = std::make_unique<fw::MenuItem>();
    item->SetText("Ouvrir");
    menu->Append(std::move(item));
    bar.Append(std::move(menu));
  }
  fw::Window w(fw::WindowKind::Document);
  w.SetWidth(370);
  w.SetHeight(300);
  auto* b = w.Add<fw::PushButton>("b", nullptr, {10, 270, 80, 22});
  b->SetLocks(true, false, false, true);
  w.SetMenuBar(&bar);
  w.SetLeft(100);
  w.SetTop(200);
  w.Show();
  fw::ProcessEvents();
  QWidget* area = b->widget()->parentWidget();
  EXPECT_EQ(area->size(), QSize(370, 300));
  EXPECT_GT(area->y(), 0);  // under the bar
  EXPECT_EQ(w.Width(), 370);
  EXPECT_EQ(w.Height(), 300);
  EXPECT_EQ(w.Top(), 200);
  EXPECT_EQ(area->mapToGlobal(QPoint(0, 0)), QPoint(100, 200));
  EXPECT_EQ(b->Top(), 270);
  w.Hide();
}

}  // namespace

namespace {

class NeverBuilt : public fw::Window {
 public:
  NeverBuilt() : fw::Window(fw::WindowKind::Floating) {}
};

// A window whose close asks for a window never built.
class AsksForAnotherOnClose : public fw::Window {
 public:
  AsksForAnotherOnClose() : fw::Window(fw::WindowKind::Document) {
    CloseEvent = [] { fw::ImplicitInstance<NeverBuilt>(); };
  }
};

// A visible window that refuses to close, so that a quit is cancelled.
class Refusing : public fw::Window {
 public:
  Refusing() : fw::Window(fw::WindowKind::Document) {
    CancelClose = [](bool) { return true; };
  }
};

// While the program quits, an accessor builds no window: a window closed
// meanwhile is still the one its accessor returns, and one never built is
// refused. A cancelled quit lets the closed window go.
TEST_F(Windows, NoWindowIsBuiltWhileTheProgramQuits) {
  for (const bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "quit cancelled" : "quit carried out");
    fw::testing::Reset();
    fw::ProcessEvents();
    fw::Application app;
    Refusing refusing;
    if (cancelled) refusing.Show();
    AsksForAnotherOnClose asking;  // does not hold the quit up
    asking.Show();
    Sheet& s = TheSheet();
    s.Show();
    const int made = fw::testing::WindowsMade();
    app.Quit(0);
    ASSERT_TRUE(fw::Quitting());
    EXPECT_TRUE(s.Close());
    EXPECT_EQ(&TheSheet(), &s);
    EXPECT_TRUE(s.Closed());
    EXPECT_THROW(fw::ImplicitInstance<NeverBuilt>(), fw::QuitInProgress);
    EXPECT_EQ(fw::testing::WindowsMade(), made);

    fw::ProcessEvents();  // the quit goes on from the event loop
    fw::ProcessEvents();
    EXPECT_EQ(fw::Quitting(), !cancelled);
    if (!cancelled) {
      EXPECT_FALSE(asking.Visible()) << "its close held the quit up";
    }
    if (cancelled) {
      EXPECT_EQ(fw::ExistingInstance<Sheet>(), nullptr);
      EXPECT_EQ(g_alive, 0);
      EXPECT_NE(&TheSheet(), nullptr);
      EXPECT_EQ(fw::testing::WindowsMade(), made + 1);
    } else {
      EXPECT_EQ(g_alive, 1) << "kept until the end of the run";
      EXPECT_EQ(&TheSheet(), &s);
      EXPECT_EQ(fw::testing::WindowsMade(), made);
    }
    refusing.CancelClose = nullptr;
  }
}

}  // namespace
