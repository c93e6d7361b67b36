// Starts the program as a user does, drops a long text on the standard
// window and closes that window while the text is being counted; then tells
// what the run left behind. Its exit status is the program's.
#include <cstdio>
#include <string>

#include "core/App.h"
#include "core/Startup.h"
#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/transfer/DragItem.h"
#include "framework/Testing.h"
#include "framework/run/Thread.h"
#include "mainwindow/FPR.h"

namespace {

int g_windowsAtClose = -1;
bool g_closed = false;

// Plays the user's part from the event loop: the drop, then the close box
// once the count has begun to fill the progress bar.
class User : public fw::Thread {
 protected:
  void Event_Run() override {
    fw::DragItem item;
    item.TextAvailable = true;
    std::string text;
    while (text.size() < (std::size_t{96} << 20)) text += "Le cœur a ses raisons que la raison ne connaît point. ";
    item.Text = std::move(text);
    FPR().Canvas5->Drop(std::move(item));
    while (FPR().t1->Running() && FPR().ProgressBar1->Value() == 0) fw::Yield();
    g_windowsAtClose = fw::testing::WindowsMade();
    g_closed = FPR().t1->Running() && FPR().Close();
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int code = fw::RunApplication(argc, argv, []() -> fw::Application* {
    AppClass* app = Startup();
    static User* const user = new User;  // lives to the end of the process
    user->Run();
    return app;
  });
  std::printf("closed during the count: %s\n", g_closed ? "yes" : "no");
  std::printf("windows built after the close: %d\n", fw::testing::WindowsMade() - g_windowsAtClose);
  std::printf("automatic busy cursor: %s\n", fw::testing::AutomaticBusyCursorOn() ? "on" : "off");
  std::printf("busy cursor shown: %s\n", fw::testing::BusyCursorShown() ? "yes" : "no");
  return code;
}
