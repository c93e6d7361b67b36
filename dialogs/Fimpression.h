// The print sheet: which columns of the results table are printed, then
// Imprimer (the print dialog, then the pages) or Annuler. One sheet for the
// whole run: its boxes keep the user's last choice.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/controls/Controls.h"
#include "framework/system/Printing.h"
#include "framework/windows/Window.h"

// What a printout prints, taken when printing starts.
struct ResultatsAImprimer {
  fw::String infos;  // the totals' captions, one per line (carriage returns)
  std::int64_t nbbrut = 0, lgtxtm = 0, l = 0;
  std::vector<std::array<fw::String, 6>> lignes;
  int colonneDeTri = 0;  // the results table's heading index
  fw::String titre;
  std::array<bool, 6> colonnes{};
};

// Draws the pages of a printout.
void ImprimerResultats(fw::PrintJob& job, const ResultatsAImprimer& r);

class FimpressionWindow : public fw::Window {
 public:
  FimpressionWindow();

  fw::Label* StaticText1 = nullptr;
  fw::CheckBox* CheckBox1 = nullptr;
  fw::CheckBox* CheckBox2 = nullptr;
  fw::CheckBox* CheckBox3 = nullptr;
  fw::CheckBox* CheckBox4 = nullptr;
  fw::CheckBox* CheckBox5 = nullptr;
  fw::CheckBox* CheckBox6 = nullptr;
  fw::PushButton* PushButton1 = nullptr;  // Imprimer
  fw::PushButton* PushButton2 = nullptr;  // Annuler
  fw::Label* StaticText2 = nullptr;       // carries the boxes' help tag

  void PushButton1_Action();
  void PushButton2_Action();
  // Prints the results shown (refused while a count runs).
  void prepapages();

  std::array<bool, 6> ColonnesCochees() const;
  // The results shown, with the ticked columns.
  ResultatsAImprimer Instantane() const;

 private:
  void ActualiserImprimer();
};

FimpressionWindow& Fimpression();
