// The save-changes sheet: asks what to do with the unsaved changes of the
// list shown before the punctuation window leaves it. Each button writes its
// answer into Fponctuation().retourfenregistrer (1 do not save, 2 cancel,
// 3 save as, 4 save) and closes the sheet.
#pragma once

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"

class FenregistrerWindow : public fw::Window {
 public:
  FenregistrerWindow();

  fw::Label* Label1 = nullptr;
  fw::PushButton* PBenregistrer = nullptr;
  fw::PushButton* PBenregistrersous = nullptr;
  fw::PushButton* PBnepasenregistrer = nullptr;
  fw::PushButton* PBAnnuler = nullptr;

  void Event_Open();

 private:
  void Repondre(int answer);
};

FenregistrerWindow& Fenregistrer();
