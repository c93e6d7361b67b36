// A small program run by the tests: it runs once per session like the real
// one and reports on standard output what the layer raised; a termination
// signal or a quit request ends it with code 0.
#include <cstdio>
#include <string>

#include "framework/run/Application.h"
#include "framework/run/SingleInstance.h"

namespace {

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

class HelperApp : public fw::Application {
 public:
  void Event_Open() override { Say("ready"); }
  void Event_OpenDocument(const fw::FolderItem& document) override { Say("document " + document.Path()); }
  void Event_ActivateRequested() override { Say("activate"); }
  void Event_QuitRequested() override {
    Say("quit requested");
    Quit(0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  fw::RunAsSingleInstance("tessarune-helper");
  const int code = fw::RunApplication(argc, argv, [] { return new HelperApp; });
  Say("exit " + std::to_string(code));
  return code;
}
