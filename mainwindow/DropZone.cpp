#include "mainwindow/DropZone.h"

#include "core/App.h"
#include "core/CountDisplay.h"
#include "framework/Dialogs.h"
#include "framework/System.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "texts/Module1.h"

namespace dropzone {

namespace {
constexpr int kActivateScript = 168;

void ShowReceiving(std::uint64_t received, std::uint64_t expected) {
  countdisplay::ShowReceiving(FPR(), countdisplay::TextSource::Drop, received, expected);
  countdisplay::ShowReceiving(fnano(), received, expected);
}

// The dropped text is in, or given up: bar and status at rest again (a
// count shows its own).
void ShowNothingReceived() {
  countdisplay::ShowNothingReceived(FPR());
  countdisplay::ShowNothingReceived(fnano());
}
}  // namespace

void Configure(fw::Canvas& zone) {
  zone.AcceptTextDrop();
  zone.AcceptFileDrop("archive");
  zone.DropsRefused = [] { return !App().PeutRecevoir(); };
  zone.DropArriving = ShowReceiving;
}

void Receive(fw::DragItem& item) {
  // One input at a time: nothing reaches the counters or the text of a count
  // under way (an item that offers a text and a file as well only gets its
  // file read when the text started no count).
  if (!App().PeutRecevoir()) return;
  if (item.TextAvailable) {
    ShowNothingReceived();
    // A text offered but not taken whole leaves the results as they are.
    if (item.TextLoss == fw::DragTextLoss::GivenUp) return;
    if (item.TextLoss == fw::DragTextLoss::SourceStopped) {
      fw::MsgBox(Module1::LFdepotinterrompu());
      return;
    }
    if (item.TextLoss == fw::DragTextLoss::TooLarge) {
      fw::MsgBox(Module1::LFdepottropgrand());
      return;
    }
    // An empty text would only clear the results shown: it is refused with a
    // word, as an empty clipboard is.
    if (item.Text.empty()) {
      fw::MsgBox(Module1::LFledepotnecontient());
      return;
    }
    FPR().t1->tt = std::move(item.Text);  // a long text is not copied
    App().arriveetexte();
  }
  if (item.FolderItemAvailable && item.FileLoss != fw::DragTextLoss::None) {
    // A file list that did not come: nothing is opened.
    if (item.FileLoss == fw::DragTextLoss::SourceStopped) fw::MsgBox(Module1::LFdepotfichiersinterrompu());
    if (item.FileLoss == fw::DragTextLoss::TooLarge) fw::MsgBox(Module1::LFdepotfichierstroplong());
    return;
  }
  if (item.FolderItemAvailable && App().PeutRecevoir()) App().Arriveearchive(item.File);
}

bool DragOver(fw::Canvas& zone) {
  zone.SetFocus();
  return false;
}

bool MouseDown() {
  fw::ScriptExecute(kActivateScript);
  return false;
}

}  // namespace dropzone
