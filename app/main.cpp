// Tessarune: counts the characters of a text and ranks them by frequency.
#include "core/App.h"
#include "core/Startup.h"
#include "framework/run/Application.h"
#include "framework/run/SingleInstance.h"
#include "texts/Module1.h"

int main(int argc, char** argv) {
  fw::CommandLineTexts texts;
  texts.usage = Module1::LFutilisation();
  texts.version = fw::String("Tessarune ") + TESSARUNE_VERSION;
  // Each of the three option messages puts the option's name between its own opening text and the
  // closing text the three share.
  texts.unknownOption = [](const fw::String& option) {
    return Module1::LFoptioninconnue() + option + Module1::LFoptioninconnuefin();
  };
  texts.valueMissing = [](const fw::String& option) {
    return Module1::LFoptionsansvaleur() + option + Module1::LFoptioninconnuefin();
  };
  texts.valueUnexpected = [](const fw::String& option) {
    return Module1::LFoptionvaleurinattendue() + option + Module1::LFoptioninconnuefin();
  };
  texts.instanceSilent = Module1::LFinstancemuette();
  texts.noApplication = Module1::LFdemarrageimpossible();
  fw::RunAsSingleInstance("tessarune");
  // Startup is handed over inside a lambda instead of being called here; what RunApplication
  // returns becomes the process's exit status.
  return fw::RunApplication(
      argc, argv, []() -> fw::Application* { return Startup(); }, texts);
}
