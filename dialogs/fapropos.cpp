/*
 * Builds the About window, hidden, as a floating window with a white background, showing the icon
 * on a canvas and centred labels for the credits, name, version and the two contact addresses. The
 * addresses come from build-time macros, with defaults when these are not defined. The two address
 * labels act as links: entering one colours it kLien and underlines it, leaving restores
 * App().couleurtexte, and a click opens the address through fw::ShowURL. AppliquerCouleurs
 * recolours the background and all five labels for a colour scheme, at construction when a scheme
 * menu item is checked and whenever a scheme is applied.
 */
#include "dialogs/fapropos.h"

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "framework/system/System.h"
#include "framework/windows/Placement.h"
#include "texts/Module1.h"

using fw::placement::LabelStyle;
using fw::placement::Put;
using fw::placement::PutLabel;

#ifndef TESSARUNE_CONTACT_EMAIL
// Used only when the build does not define the address macros.
#define TESSARUNE_CONTACT_EMAIL "contact@tessarune.example.org"
#endif
#ifndef TESSARUNE_CONTACT_URL
#define TESSARUNE_CONTACT_URL "https://tessarune.example.org/"
#endif

faproposWindow& fapropos() { return fw::ImplicitInstance<faproposWindow>(); }

namespace {
constexpr fw::Color kLien{0x8AC1FA};
}

fw::String faproposWindow::AdresseMail() { return TESSARUNE_CONTACT_EMAIL; }
fw::String faproposWindow::AdresseWeb() { return TESSARUNE_CONTACT_URL; }

faproposWindow::faproposWindow() : fw::Window(fw::WindowKind::Floating) {
  // Unlike the dialogs, no size limits are set and the title is empty.
  Apply({.title = "", .width = 228, .height = 284, .backColor = fw::Color(0xFFFFFF)});

  const LabelStyle centre12{12, false, fw::Color(0x000000), fw::Align::Center};
  Canvas1 = Put<fw::Canvas>(*this, "Canvas1", nullptr, {82, 22, 64, 64}, "LT", 0);
  Canvas1->SetAcceptFocus(false);
  Canvas1->SetBackdrop(icone64());
  StaticText1 = PutLabel(*this, "StaticText1", nullptr, {0, 149, 228, 74}, "LT", 1, Module1::Gratuiciel(),
                         LabelStyle{12, true, fw::Color(0x000000), fw::Align::Center});
  StaticText2 = PutLabel(*this, "StaticText2", nullptr, {0, 92, 228, 20}, "LT", 2, "Tessarune",
                         LabelStyle{18, false, fw::Color(0x000000), fw::Align::Center});
  StaticText3 = PutLabel(*this, "StaticText3", nullptr, {0, 113, 228, 17}, "LT", 3,
                         Module1::LFversion() + TESSARUNE_VERSION, centre12);
  StaticText4 = PutLabel(*this, "StaticText4", nullptr, {0, 245, 228, 16}, "LT", 4, AdresseMail(),
                         LabelStyle{12, true, fw::Color(0x000000), fw::Align::Center});
  StaticText5 = PutLabel(*this, "StaticText5", nullptr, {0, 261, 228, 16}, "LT", 5, AdresseWeb(), centre12);

  StaticText4->MouseEnter = [this] { StaticText4_MouseEnter(); };
  StaticText4->MouseDown = [this](int x, int y) { return StaticText4_MouseDown(x, y); };
  StaticText4->MouseExit = [this] { StaticText4_MouseExit(); };
  StaticText5->MouseDown = [this](int x, int y) { return StaticText5_MouseDown(x, y); };
  StaticText5->MouseEnter = [this] { StaticText5_MouseEnter(); };
  StaticText5->MouseExit = [this] { StaticText5_MouseExit(); };

  // A window made again after its close box takes the scheme in force.
  if (fenetrecouleurnoir().Checked() || fenetrecouleurgris().Checked())
    AppliquerCouleurs(App().couleurfond, App().couleurtexte);
  SetVisible(false);
}

// Only the background and the five labels change; the icon canvas is left as it is.
void faproposWindow::AppliquerCouleurs(fw::Color fond, fw::Color texte) {
  SetBackColor(fond);
  for (auto* l : {StaticText1, StaticText2, StaticText3, StaticText4, StaticText5}) l->SetTextColor(texte);
}

namespace {

void Survol(fw::Label& l) {
  l.SetTextColor(kLien);
  l.SetUnderline(true);
}

void Sortie(fw::Label& l) {
  // The colour put back is App().couleurtexte, the same colour the constructor passes to
  // AppliquerCouleurs, not a colour kept by the label.
  l.SetTextColor(App().couleurtexte);
  l.SetUnderline(false);
}

}  // namespace

void faproposWindow::StaticText4_MouseEnter() { Survol(*StaticText4); }
void faproposWindow::StaticText4_MouseExit() { Sortie(*StaticText4); }
void faproposWindow::StaticText5_MouseEnter() { Survol(*StaticText5); }
void faproposWindow::StaticText5_MouseExit() { Sortie(*StaticText5); }

bool faproposWindow::StaticText4_MouseDown(int, int) {
  // The "mailto:" prefix makes the address open as an e-mail, while the web address is opened as
  // it stands.
  fw::ShowURL("mailto:" + AdresseMail());
  return false;
}

bool faproposWindow::StaticText5_MouseDown(int, int) {
  fw::ShowURL(AdresseWeb());
  return false;
}
