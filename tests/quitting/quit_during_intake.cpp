// Starts the program as a user does and has it take the clipboard's text
// from a slow owner; prints "intake" once the program is in its intake, and
// "ended" when its event loop has returned. A second start of this program
// hands its documents to the first and ends, as the program's does. Its exit
// status is the program's.
#include <cstdio>

#include "core/App.h"
#include "core/Startup.h"
#include "framework/run/Application.h"
#include "framework/run/SingleInstance.h"
#include "framework/run/Thread.h"

namespace {

// Plays the user's part from the event loop: the menu item, then word that
// the text is arriving.
class User : public fw::Thread {
 protected:
  void Event_Run() override {
    App()._fichierCompterlecontenudup_Action();
    if (!App().PeutRecevoir()) {
      std::printf("intake\n");
      std::fflush(stdout);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  fw::RunAsSingleInstance("tessarune");
  const int code = fw::RunApplication(argc, argv, []() -> fw::Application* {
    AppClass* app = Startup();
    static User* const user = new User;  // lives to the end of the process
    user->Run();
    return app;
  });
  std::printf("ended\n");
  std::fflush(stdout);
  return code;
}
