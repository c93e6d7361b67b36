// New input reaches the results: a text to count or an archive to load. Both
// go through the replace/add policy first.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/App.h"
#include "core/ArchiveIO.h"
#include "core/CountDisplay.h"
#include "core/MenuBar1.h"
#include "core/Messages.h"
#include "core/t.h"
#include "dialogs/favertissement.h"
#include "framework/transfer/Clipboard.h"
#include "framework/system/Dialogs.h"
#include "framework/ScopedValue.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "texts/Module1.h"

// The three tests of the policy, each reading the check marks and the result
// flag afresh. Returns false when the user answered Annuler.
bool AppClass::AppliquerPolitique(bool texte) {
  auto& t1 = *FPR().t1;
  if (remplacerajouterremplacer().Checked() || !t1.result) pourremplacer();
  if (t1.result && remplacerajouterajouter().Checked()) pourajouter();
  if (t1.result && remplacerajouterdonerlechoix().Checked()) {
    // Only Remplacer and Ajouter answer the question: a sheet closed by the
    // window system (close button, Alt+F4, Escape) is Annuler.
    annuler = true;
    // The sheet is kept between questions: its title names what arrives now.
    favertissement().SetTitle(texte ? Module1::Comptageduntexte() : Module1::Ouverturedarchive());
    if (FenetreStandard().Checked()) favertissement().ShowModalWithin(FPR());
    if (FenetreNano().Checked()) {
      favertissement().ShowModalWithin(fnano());
      if (texte) {
        fnano().SetVisible(false);
        Nano();
      }
    }
    if (annuler) return false;
  }
  return true;
}

void AppClass::arriveetexte() {
  if (!PeutRecevoir()) return;
  {
    const fw::ScopedValue intake(intakeEnCours_, true);
    if (!AppliquerPolitique(true)) {
      FPR().t1->tt.clear();  // not counted: a long text is not kept
      return;
    }
  }
  FPR().t1->Run();
}

void AppClass::Arriveearchive(const fw::FolderItem& file) {
  if (!PeutRecevoir()) return;
  // The whole file is read and checked before anything is cleared.
  ArchiveData archive;
  if (!LireArchive(file, archive)) return;
  const fw::ScopedValue intake(intakeEnCours_, true);
  if (!AppliquerPolitique(false)) return;
  ChargerArchiveLue(file, archive);
}

void AppClass::pourremplacer() {
  auto& f = FPR();
  f.t1->ClearCounters();
  f.SetTitle(" ");
  fnano().SetTitle(f.Title());
  f.t1->nbbrut = 0;
}

void AppClass::pourajouter() {
  auto& f = FPR();
  f.SetTitle(f.Title() + " + ");
  fnano().SetTitle(f.Title());
}

bool AppClass::_fichierCompterlecontenudup_Action() {
  if (!PeutRecevoir()) return false;
  // The text of another program arrives while the event loop runs: the
  // program is in its intake until the text is taken or given up, and
  // nothing else changes the results meanwhile.
  intakeEnCours_ = true;
  transfert_ = fw::Clipboard().FetchText(
      [](std::uint64_t recu, std::uint64_t annonce) {
        countdisplay::ShowReceiving(FPR(), countdisplay::TextSource::Clipboard, recu, annonce);
        countdisplay::ShowReceiving(fnano(), recu, annonce);
      },
      [this](fw::ClipboardText texte) { TexteDuPressePapiers(std::move(texte)); });
  if (!transfert_) intakeEnCours_ = false;
  return false;
}

void AppClass::TexteDuPressePapiers(fw::ClipboardText texte) {
  transfert_.reset();
  intakeEnCours_ = false;
  if (fw::Quitting()) return;
  // The bar and status at rest: the count shows its own, and a question of
  // the policy answered Annuler leaves the results as they were.
  countdisplay::ShowNothingReceived(FPR());
  countdisplay::ShowNothingReceived(fnano());
  Textedunautreprogramme(texte.outcome, std::move(texte.text), false);
  annuler = false;
}

bool AppClass::Textedunautreprogramme(fw::TransferOutcome issue, fw::TextBuffer texte, bool depot) {
  const auto provenance = depot ? Messages::Provenance::Depot : Messages::Provenance::PressePapiers;
  const fw::String message = Messages::TexteNonPris(issue, texte.empty(), provenance);
  if (!message.empty()) fw::MsgBox(message);
  if (issue != fw::TransferOutcome::Taken || texte.empty()) return false;
  FPR().t1->tt = std::move(texte);  // a long text is not copied
  arriveetexte();
  return true;
}

void AppClass::Event_PasteNotTaken(fw::TransferOutcome issue) {
  if (fw::Quitting()) return;
  const fw::String message = Messages::TexteNonPris(issue, false, Messages::Provenance::Collage);
  if (!message.empty()) fw::MsgBox(message);
}

bool AppClass::_fichierOuvrirunearchive_Action() {
  if (!PeutRecevoir()) return false;
  annuler = false;
  for (;;) {
    fw::OpenDialogOptions options;
    options.InitialDirectory = fw::SpecialFolder::Documents();
    options.Title = Module1::selectiondelarchiveaouvrir();
    options.ActionButtonCaption = Module1::Ouvrir();
    options.Filter = "";
    fw::FolderItem choisi = fw::ShowOpenDialog(options);
    if (choisi.IsNull()) return false;
    // Linux has no creator codes: an archive is known by its extension and by
    // its content. A file that is refused is told why, and the dialog offered
    // again.
    const fw::String refus = RefusArchive(choisi);
    if (refus.empty()) {
      Arriveearchive(choisi);
      return false;
    }
    fw::MsgBox(refus);
  }
}
