// The About window: icon, name, version, credits and two links (the
// project's e-mail and web addresses). It takes the colour scheme in force
// when it is created and whenever a scheme is applied.
#pragma once

#include "framework/drawing/Color.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"

class faproposWindow : public fw::Window {
 public:
  faproposWindow();

  fw::Canvas* Canvas1 = nullptr;
  fw::Label* StaticText1 = nullptr;  // credits
  fw::Label* StaticText2 = nullptr;  // product name
  fw::Label* StaticText3 = nullptr;  // version
  fw::Label* StaticText4 = nullptr;  // e-mail address
  fw::Label* StaticText5 = nullptr;  // web address

  void StaticText4_MouseEnter();
  bool StaticText4_MouseDown(int x, int y);
  void StaticText4_MouseExit();
  bool StaticText5_MouseDown(int x, int y);
  void StaticText5_MouseEnter();
  void StaticText5_MouseExit();

  // Background and label colours of a colour scheme.
  void AppliquerCouleurs(fw::Color fond, fw::Color texte);

  // The addresses set at build time.
  static fw::String AdresseMail();
  static fw::String AdresseWeb();
};

faproposWindow& fapropos();
