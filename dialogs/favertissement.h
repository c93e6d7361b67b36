// The replace/add question: asked when new results arrive while results are
// shown and the mode is "ask each time". The buttons carry out the answer.
#pragma once

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"

class favertissementWindow : public fw::Window {
 public:
  favertissementWindow();

  fw::Label* StaticText1 = nullptr;
  fw::PushButton* PushButton1 = nullptr;  // Annuler
  fw::PushButton* pbremplacer = nullptr;
  fw::PushButton* pbajouter = nullptr;

  void PushButton1_Action();
  void pbremplacer_Action();
  void pbajouter_Action();
};

favertissementWindow& favertissement();
