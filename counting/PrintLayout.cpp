/*
 * Places the printed table's column blocks. Colonnes gives fixed column geometry, LargeurBloc sums
 * the ticked widths, and MiseEnPage fills blocks left to right, opening a new page when the next
 * block would pass kBordDroit. Elider shortens a text using a width measure the caller supplies.
 */
#include "counting/PrintLayout.h"

namespace {
constexpr int kGauche = 20;
constexpr int kHautSousEnTete = 65;  // page 1, left of kFinEnTete
constexpr int kHaut = 23;
constexpr int kCapaciteSousEnTete = 50;
constexpr int kCapacite = 53;
constexpr int kFinEnTete = 250;
constexpr int kEcart = 5;
}  // namespace

const std::array<Colonne, 6>& Colonnes() {
  static const std::array<Colonne, 6> colonnes{{
      {32, 2, -3, 9},  // rank
      {15, 2, 4, 10},  // character
      {35, 2, 2, 9},   // code
      {47, 2, -5, 9},  // occurrences
      {50, 1, 1, 9},   // percentage
      {50, 1, -1, 9},  // cumulative percentage
  }};
  return colonnes;
}

int LargeurBloc(const std::array<bool, 6>& cochees) {
  int largeur = 0;
  for (std::size_t i = 0; i < cochees.size(); ++i)
    if (cochees[i]) largeur += Colonnes()[i].largeur;
  return largeur;
}

std::vector<Bloc> MiseEnPage(std::int64_t lignes, int largeur) {
  std::vector<Bloc> blocs;
  // An empty table still gets one block, with 0 rows.
  if (lignes < 0) lignes = 0;
  int page = 1, x0 = kGauche, y0 = kHautSousEnTete;
  std::int64_t premiere = 0, capacite = kCapaciteSousEnTete;
  for (;;) {
    const std::int64_t reste = lignes - premiere;
    const bool dernier = reste <= capacite;
    const std::int64_t n = dernier ? reste : capacite;
    blocs.push_back({page, x0, y0, premiere, n});
    if (dernier) break;
    premiere += n;
    const int suivant = x0 + largeur + kEcart;
    // Width 100: blocks start at x 20, 125, 230, 335 and 440 (ending at 540); the next would end
    // at 645, so page 2 begins.
    if (suivant + largeur > kBordDroit) {
      ++page;
      x0 = kGauche;
      y0 = kHaut;
      capacite = kCapacite;
    } else {
      x0 = suivant;
      // With width 100, the blocks at 125 and 230 stay under the header (50 rows) and those at 335
      // and 440 take 53 rows.
      const bool sousEnTete = page == 1 && x0 < kFinEnTete;
      y0 = sousEnTete ? kHautSousEnTete : kHaut;
      capacite = sousEnTete ? kCapaciteSousEnTete : kCapacite;
    }
  }
  return blocs;
}

fw::String Elider(const fw::String& texte, double largeurMax, const std::function<double(const fw::String&)>& mesure) {
  if (mesure(texte) <= largeurMax) return texte;
  const fw::String points = "\xE2\x80\xA6";  // …
  // The longest beginning that fits with the ellipsis (widths grow with it).
  std::int64_t bas = 0, haut = fw::Len(texte) - 1;
  while (bas < haut) {
    const std::int64_t milieu = (bas + haut + 1) / 2;
    if (mesure(fw::Left(texte, milieu) + points) <= largeurMax)
      bas = milieu;
    else
      haut = milieu - 1;
  }
  return fw::Left(texte, bas) + points;
}
