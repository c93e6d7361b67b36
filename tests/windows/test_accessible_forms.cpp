// The main forms for assistive tools: each include box is named by the
// caption label laid beside it, and the forms carry the program's icon.
#include <gtest/gtest.h>

#include "core/Pictures.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"

namespace {

// Box and caption are reached through functions, so the windows are asked for only when a test
// runs, not when the array is built.
struct NamedBox {
  const char* name;
  fw::CheckBox* (*box)();
  fw::Label* (*caption)();
};

// Lets gtest print a parameter by its name alone.
void PrintTo(const NamedBox& b, std::ostream* os) { *os << b.name; }

const NamedBox kBoxes[] = {
    {"FPR_CBponctuation", [] { return FPR().CBponctuation; }, [] { return FPR().STCBponctuation; }},
    {"FPR_CBinvisibles", [] { return FPR().CBinvisibles; }, [] { return FPR().STCBinvisibles; }},
    {"FPR_CBneplus", [] { return FPR().CBneplus; }, [] { return FPR().LAneplus; }},
    {"fnano_CBponctuation", [] { return fnano().CBponctuation; }, [] { return fnano().STCBponctuation; }},
    {"fnano_CBinvisibles", [] { return fnano().CBinvisibles; }, [] { return fnano().STCBinvisibles; }},
};

class IncludeBoxNames : public ::testing::TestWithParam<NamedBox> {};

TEST_P(IncludeBoxNames, TheBoxIsNamedByItsCaptionLabel) {
  const NamedBox& b = GetParam();
  const fw::String text = b.caption()->Text();
  // An empty caption fails here, so an empty accessible name cannot pass by matching it.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(b.box()->AccessibleName(), text);
}

// Each case is named by its name field, so names must be unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(Forms, IncludeBoxNames, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormIcons, BothMainFormsCarryTheProgramsIcon) {
  const fw::Picture icon = icone64();
  ASSERT_FALSE(icon.IsNull());
  struct Form {
    const char* name;
    const fw::Window& window;
  };
  // The forms are held by reference; FPR() and fnano() return the windows themselves.
  const Form forms[] = {{"FPR", FPR()}, {"fnano", fnano()}};
  for (const Form& f : forms) EXPECT_TRUE(f.window.Icon().SameAs(icon)) << f.name;
}

}  // namespace
