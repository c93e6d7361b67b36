// The page layout of the printed results table, in fixed units (points of a
// page 560 x 790, scaled into the printable area): framed column blocks of at
// most 50 rows below the page header of page 1, 53 elsewhere, placed from
// left to right and continued on further pages. Pure functions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/text/Text.h"

inline constexpr int kLargeurPage = 560;
inline constexpr int kHauteurPage = 790;
inline constexpr int kBordDroit = 550;  // a block may end exactly here
inline constexpr int kPas = 14;         // row pitch
inline constexpr int kPiedY = 780;      // baseline of the page footer
inline constexpr int kPageX = 500;      // "Page n"
inline constexpr int kTitreX = 20;      // the results' title

// The six printable columns, in the order a block draws them.
struct Colonne {
  int largeur;
  int titreX;     // heading's x from the column's left edge
  int celluleX;   // cells' x from the column's left edge (may be negative)
  double taille;  // text size of the cells
};
const std::array<Colonne, 6>& Colonnes();

// Sum of the widths of the ticked columns.
int LargeurBloc(const std::array<bool, 6>& cochees);

struct Bloc {
  int page;               // from 1
  int x0;                 // left edge
  int y0;                 // heading baseline
  std::int64_t premiere;  // first row of the table
  std::int64_t lignes;    // rows in the block (0 for an empty table)
  friend bool operator==(const Bloc&, const Bloc&) = default;
};

// Every block of a table of `lignes` rows printed with blocks `largeur` wide.
std::vector<Bloc> MiseEnPage(std::int64_t lignes, int largeur);

// The text shortened with "…" until it measures at most `largeurMax`.
fw::String Elider(const fw::String& texte, double largeurMax, const std::function<double(const fw::String&)>& mesure);
