// A small program run by the tests: it starts like the real one through
// RunApplication and reports on standard output what the layer raised.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

#include "framework/run/Application.h"
#include "framework/menus/MenuView.h"

namespace {

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

class Main : public QMainWindow {
 protected:
  void closeEvent(QCloseEvent* e) override {
    Say("close");
    e->accept();
  }
};

class HelperApp : public fw::Application {
 public:
  void Event_Open() override {
    Say("open " + QCoreApplication::applicationName().toStdString());
    // Qt's own dialogs are French from start-up.
    QDialogButtonBox box;
    Say("cancel " + box.addButton(QDialogButtonBox::Cancel)->text().toStdString());
    // Quitting asks the window to close once the event loop runs.
    Quit(7);
  }
  void Event_OpenDocument(const fw::FolderItem& document) override { Say("document " + document.Path()); }
};

// Outlives the toolkit, as the program's menu bar does.
fw::MenuBar g_bar;

}  // namespace

int main(int argc, char** argv) {
  auto menu = std::make_unique<fw::MenuItem>();
  menu->Name = "fileMenu";
  menu->SetText("Fichier");
  g_bar.Append(std::move(menu));
  const int code = fw::RunApplication(argc, argv, [] {
    auto* app = new HelperApp;
    app->SetMenuBar(&g_bar);
    auto* window = new Main;
    window->setAttribute(Qt::WA_DeleteOnClose);
    fw::detail::InstallMenuBar(window, &g_bar);
    window->show();
    Say("startup");
    return app;
  });
  Say("exit " + std::to_string(code));
  return code;
}
