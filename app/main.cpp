// Tessarune: counts the characters of a text and ranks them by frequency.
#include "core/App.h"
#include "core/Startup.h"
#include "framework/Application.h"
#include "framework/SingleInstance.h"

int main(int argc, char** argv) {
  fw::RunAsSingleInstance("tessarune");
  return fw::RunApplication(argc, argv, []() -> fw::Application* { return Startup(); });
}
