// A control the program colours is drawn dimmed once disabled, in both
// colour schemes, as the toolkit draws a disabled control: its text or sign
// stands out less from its background than when enabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "framework/run/Application.h"
#include "framework/controls/Controls.h"
#include "mainwindow/FPR.h"
#include "punctuation/Fponctuation.h"
#include "../support/UserKeys.h"

namespace {

// The colours' distance: the three channels' differences added.
int Distance(unsigned a, unsigned b) {
  int distance = 0;
  for (int shift : {0, 8, 16}) distance += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
  return distance;
}

// What the inside of a control (within its border) shows: its background,
// the commonest colour there, and how far the farthest pixel lies from it,
// the contrast of the text or sign.
struct Look {
  unsigned background = 0;
  int contrast = 0;
};

Look LookOf(const fw::Control& c) {
  const std::vector<unsigned> pixels = userkeys::Looks(c);
  const int width = c.Width();
  const int height = int(pixels.size()) / std::max(width, 1);
  constexpr int kBorder = 3;  // a field's or a button's frame lies outside
  std::vector<unsigned> inner;
  for (int y = kBorder; y < height - kBorder; ++y)
    for (int x = kBorder; x < width - kBorder; ++x) inner.push_back(pixels[std::size_t(y * width + x)] & 0xFFFFFF);
  std::map<unsigned, int> counts;
  for (unsigned p : inner) ++counts[p];
  Look look;
  int most = 0;
  for (const auto& [colour, n] : counts)
    if (n > most) look.background = colour, most = n;
  for (unsigned p : inner) look.contrast = std::max(look.contrast, Distance(p, look.background));
  return look;
}

// How much farther from its window's background a disabled control's
// background may lie than its enabled one (a button's shade lightens a
// little).
constexpr int kSameLook = 60;

struct LookCase {
  const char* name;
  bool noir;
  std::function<fw::Control&()> control;
  const char* text;  // put in a field first, nullptr for none
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class DisabledLook : public ::testing::TestWithParam<LookCase> {
 protected:
  void SetUp() override { wasNoir_ = fenetrecouleurnoir().Checked(); }
  void TearDown() override {
    GetParam().control().SetEnabled(true);
    if (wasNoir_)
      App().Noir();
    else
      App().gris();
  }

 private:
  bool wasNoir_ = false;
};

TEST_P(DisabledLook, IsDimmed) {
  const LookCase& c = GetParam();
  if (c.noir)
    App().Noir();
  else
    App().gris();
  fw::Control& control = c.control();
  control.ParentWindow().Show();
  if (c.text) static_cast<fw::TextField&>(control).SetText(c.text);
  control.SetEnabled(true);
  fw::ProcessEvents();
  const Look enabled = LookOf(control);
  control.SetEnabled(false);
  fw::ProcessEvents();
  const Look disabled = LookOf(control);
  EXPECT_GT(enabled.contrast, 0) << "nothing drawn";
  EXPECT_LT(disabled.contrast, enabled.contrast) << "drawn as strongly disabled as enabled";
  // Dimmed in its scheme, toward the window it lies on, not turned into
  // another scheme: a dark field stays dark on the black window.
  const unsigned window = control.ParentWindow().BackColor().rgb & 0xFFFFFF;
  EXPECT_LE(Distance(disabled.background, window), Distance(enabled.background, window) + kSameLook)
      << std::hex << "background #" << enabled.background << " turned #" << disabled.background
      << " once disabled, on a window of #" << window;
}

fw::Control& Plus() { return *Fponctuation().BBPlus; }
fw::Control& Minus() { return *Fponctuation().BBMoins; }
fw::Control& CharacterSearch() { return *FPR().textfield2; }
fw::Control& ListTotal() { return *Fponctuation().labeltotal; }
fw::Control& CodeField() { return *Fponctuation().TextField2; }
fw::Control& CodeSearch() { return *FPR().TextField3; }

INSTANTIATE_TEST_SUITE_P(, DisabledLook,
                         ::testing::Values(LookCase{"PlusNoir", true, Plus, nullptr},
                                           LookCase{"PlusGris", false, Plus, nullptr},
                                           LookCase{"MinusNoir", true, Minus, nullptr},
                                           LookCase{"MinusGris", false, Minus, nullptr},
                                           LookCase{"SearchFieldNoir", true, CharacterSearch, "abc"},
                                           LookCase{"SearchFieldGris", false, CharacterSearch, "abc"},
                                           LookCase{"CodeSearchNoir", true, CodeSearch, "97"},
                                           LookCase{"CodeSearchGris", false, CodeSearch, "97"},
                                           LookCase{"ListTotalNoir", true, ListTotal, nullptr},
                                           LookCase{"ListTotalGris", false, ListTotal, nullptr},
                                           LookCase{"CodeFieldNoir", true, CodeField, "abc"},
                                           LookCase{"CodeFieldGris", false, CodeField, "abc"}),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

}  // namespace
