// The About window: shown by its menu item in the colour scheme in force,
// its links opened through ShowURL.
#include "core/App.h"
#include "core/MenuBar1.h"
#include "dialogs/fapropos.h"
#include "framework/run/Application.h"
#include "framework/Testing.h"
#include "tests/prefs/PrefsAppFixture.h"
#include "texts/Module1.h"

namespace {

struct SchemeCase {
  const char* what;
  bool noir;
  fw::Color fond, texte;
};

class AboutInScheme : public PrefsAppTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(AboutInScheme, ShownInTheSchemeInForceEvenWhenMadeAgain) {
  const SchemeCase& c = GetParam();
  // First shown in the other scheme, closed, then the scheme changes while
  // no About window exists.
  c.noir ? App().gris() : App().Noir();
  fw::TheApplication()->ChooseMenuItem(menuapropos());
  ASSERT_TRUE(fapropos().Visible());
  fapropos().Close();
  fw::ProcessEvents();
  ASSERT_EQ(fw::ExistingInstance<faproposWindow>(), nullptr);
  c.noir ? App().Noir() : App().gris();

  fw::TheApplication()->ChooseMenuItem(menuapropos());
  auto& a = fapropos();
  EXPECT_TRUE(a.Visible());
  EXPECT_EQ(a.BackColor(), c.fond);
  for (auto* l : {a.StaticText1, a.StaticText2, a.StaticText3, a.StaticText4, a.StaticText5})
    EXPECT_EQ(l->TextColor(), c.texte) << l->Name();

  // A scheme applied while it is open restyles it.
  c.noir ? App().gris() : App().Noir();
  EXPECT_NE(a.BackColor(), c.fond);
}

INSTANTIATE_TEST_SUITE_P(Schemes, AboutInScheme,
                         ::testing::Values(SchemeCase{"black", true, fw::Color(0x666666), fw::Color(0xFFFFFF)},
                                           SchemeCase{"grey", false, fw::Color(0xFFFFFF), fw::Color(0x000000)}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PrefsAppTest, AboutShowsTheCreditsAndItsLinksOpenTheAddresses) {
  auto& a = fapropos();
  EXPECT_EQ(a.Kind(), fw::WindowKind::Floating);
  EXPECT_EQ(a.StaticText1->Text(), Module1::Gratuiciel());
  EXPECT_EQ(a.StaticText2->Text(), "Tessarune");
  // The one version number of the build, the one --version prints.
  EXPECT_EQ(a.StaticText3->Text(), "Version " TESSARUNE_VERSION);
  EXPECT_EQ(a.StaticText4->Text(), faproposWindow::AdresseMail());
  EXPECT_EQ(a.StaticText5->Text(), faproposWindow::AdresseWeb());
  EXPECT_NE(faproposWindow::AdresseMail().find('@'), fw::String::npos);

  EXPECT_FALSE(a.StaticText4->MouseDown(3, 3));
  EXPECT_FALSE(a.StaticText5->MouseDown(3, 3));
  const auto opened = fw::testing::TakeOpenedDocuments();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "mailto:" + faproposWindow::AdresseMail());
  EXPECT_EQ(opened[1], faproposWindow::AdresseWeb());
}

TEST_F(PrefsAppTest, AboutLinksLightUpUnderTheMouseAndTakeTheSchemeAfter) {
  App().Noir();
  auto& a = fapropos();
  for (auto* link : {a.StaticText4, a.StaticText5}) {
    link->MouseEnter();
    EXPECT_EQ(link->TextColor(), fw::Color(0x8AC1FA));
    EXPECT_TRUE(link->Underline());
    link->MouseExit();
    EXPECT_EQ(link->TextColor(), fw::Color(0xFFFFFF));
    EXPECT_FALSE(link->Underline());
  }
}

}  // namespace
