#include "mainwindow/DropZone.h"

#include "core/App.h"
#include "core/CountDisplay.h"
#include "core/Messages.h"
#include "framework/system/Dialogs.h"
#include "framework/system/System.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "texts/Module1.h"

namespace dropzone {

namespace {
constexpr int kActivateScript = 168;

void ShowReceiving(fw::DropContent content, std::uint64_t received, std::uint64_t expected) {
  countdisplay::ShowReceiving(
      FPR(), content == fw::DropContent::Text ? countdisplay::TextSource::Drop : countdisplay::TextSource::DroppedFiles,
      received, expected);
  countdisplay::ShowReceiving(fnano(), received, expected);
}

// The drop has ended, whatever it brought and however: bar and status at
// rest again, before anything it opens or asks (a count shows its own).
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
  zone.DropArrived = ShowNothingReceived;
}

void Receive(fw::DragItem& item) {
  // One input at a time: nothing reaches the counters or the text of a count
  // under way (an item that offers a text and a file as well only gets its
  // file read when the text started no count).
  if (!App().PeutRecevoir()) return;
  if (item.TextAvailable) {
    // A text not taken whole, or empty, leaves the results as they are.
    if (!App().Textedunautreprogramme(item.TextOutcome, std::move(item.Text), true)) return;
  }
  if (item.FolderItemAvailable && item.FileOutcome != fw::TransferOutcome::Taken) {
    // A file list that did not come: nothing is opened.
    const fw::String message = Messages::ListeNonPrise(item.FileOutcome);
    if (!message.empty()) fw::MsgBox(message);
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
