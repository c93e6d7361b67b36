// A list is its file: list files whose names read as the built-in list's, or
// differ from another's only in case, written on disk before the program
// starts, are shown, chosen, saved, remembered and deleted as themselves; both
// list popups are read by assistive tools under their own names.
#include <filesystem>

#include "ListsFixture.h"
#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/PrefsFolder.h"
#include "counting/ListFile.h"
#include "dialogs/fPreferences.h"
#include "framework/Testing.h"
#include "framework/controls/TextRoom.h"
#include "punctuation/Fenregistrer.h"
#include "punctuation/Fponctuation.h"
#include "punctuation/ListFiles.h"
#include "texts/Module1.h"

namespace {

using Codes = std::vector<std::int32_t>;
using Rows = std::vector<std::string>;

// A new run of the program on the files as they are: the preferences and the
// last-list file read again, the lists folder listed, the start-up list put
// in force.
void Restart(bool lastUsed, bool chosen) {
  App().fermerfponctuation();
  App().Lirepreferences();
  OuvrirLesListesPonctuation(lastUsed, chosen);
}

// The popup row showing a saved list of exactly that name (-1 when none).
int RowOf(const std::string& name) { return listnames::Find(name); }

struct LikeBuiltIn {
  const char* label;
  std::string name;
};

void PrintTo(const LikeBuiltIn& c, std::ostream* os) { *os << c.label; }

class ListNamedLikeTheBuiltIn : public ListsTest, public ::testing::WithParamInterface<LikeBuiltIn> {};

TEST_P(ListNamedLikeTheBuiltIn, IsTheUsersListInEveryCommand) {
  const std::string& name = GetParam().name;
  WriteList(name, {33});
  WriteList("Autre", {44});
  Restart(true, false);
  auto& w = Fponctuation();

  // No last-list file: the built-in list is in force.
  EXPECT_EQ(w.PopupMenu1->ListIndex(), 0);
  EXPECT_EQ(w.Listbox1->ListCount(), 69);

  // Two rows that a reader tells apart, the same in both popups.
  const Rows rows = ListRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], Module1::LFdefaut());
  const int row = RowOf(name);
  ASSERT_GT(row, 0);
  EXPECT_EQ(rows[std::size_t(row)], name + Module1::LFvotreliste());
  EXPECT_EQ(PrefsRows(), rows);

  // Chosen: its own rows, its own commands, its own name remembered.
  App().OuvrirFponctuation();
  Choose(row);
  EXPECT_EQ(w.CodesEnVigueur(), (Codes{33}));
  EXPECT_EQ(w.nomlisteencours, name);
  EXPECT_EQ(CommandRows(), (Rows{"Nouvelle liste", "Enregistrer", "Enregistrer sous", "Supprimer"}));
  EXPECT_EQ(ReadDer(), name);
  EXPECT_EQ(fw::testing::ReadAccessible(*w.PopupMenu1).value, rows[std::size_t(row)]);

  // Its save and delete commands are offered in the menu too.
  App().Event_EnableMenuItems();
  EXPECT_TRUE(enregistrerlaliste().Enabled());
  EXPECT_TRUE(supprimerlaliste().Enabled());

  // "Enregistrer" writes its file.
  TypeRow("?");
  fw::testing::TakeMessages();
  Choose(w.PopupMenu1->ListCount() - 3);
  EXPECT_EQ(ReadList(name), SerializeListFile({33, 63}));
  EXPECT_FALSE(w.changementsnonenregistres);
  EXPECT_TRUE(fw::testing::TakeMessages().empty());

  // A new run: "der" names it, so it is in force.
  Restart(true, false);
  EXPECT_EQ(w.PopupMenu1->ListIndex(), row);
  EXPECT_EQ(prefs->ListIndex(), row);
  EXPECT_EQ(w.CodesEnVigueur(), (Codes{33, 63}));

  // Chosen in the preferences, it is the name they keep.
  prefs->SetListIndex(row);
  EXPECT_EQ(fPreferences().Valeurs().nomliste, name);
  prefs->SetListIndex(0);
  EXPECT_EQ(fPreferences().Valeurs().nomliste, "");

  // The built-in list chosen: its own rows, remembered as the built-in list.
  App().OuvrirFponctuation();
  Choose(0);
  EXPECT_EQ(w.Listbox1->ListCount(), 69);
  EXPECT_EQ(ReadDer(), "");
  Restart(true, false);
  EXPECT_EQ(w.PopupMenu1->ListIndex(), 0);
  EXPECT_EQ(w.Listbox1->ListCount(), 69);

  // "Supprimer" deletes the list chosen, and only that one.
  App().OuvrirFponctuation();
  Choose(row);
  fw::testing::TakeMessages();
  fw::testing::QueueMessageDialogAnswer(true);
  Choose(w.PopupMenu1->ListCount() - 1);
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{Module1::LMsupprimerlalisteponctuation() + " \u00AB\u00A0" +
                                                                 name + Module1::LFvotreliste() + "\u00A0\u00BB ?"});
  EXPECT_FALSE(ReadList(name));
  EXPECT_EQ(ReadList("Autre"), SerializeListFile({44}));
  EXPECT_EQ(ListRows(), (Rows{Module1::LFdefaut(), "Autre"}));
  EXPECT_EQ(PrefsRows(), ListRows());
  EXPECT_EQ(w.Listbox1->ListCount(), 69);
  App().fermerfponctuation();
}

INSTANTIATE_TEST_SUITE_P(Names, ListNamedLikeTheBuiltIn,
                         ::testing::Values(LikeBuiltIn{"sameText",
                                                       "Liste par d\xC3\xA9"
                                                       "faut"},
                                           LikeBuiltIn{"otherCase",
                                                       "liste PAR D\xC3\x89"
                                                       "FAUT"}),
                         [](const auto& info) { return std::string(info.param.label); });

struct CaseTwin {
  const char* label;
  bool lastUsed, chosen;
  const char* der;
  const char* pref;
  const char* inForce;  // the list whose rows are in force after the start
};

void PrintTo(const CaseTwin& c, std::ostream* os) { *os << c.label; }

class ListsDifferingInCase : public ListsTest, public ::testing::WithParamInterface<CaseTwin> {};

// "abc" holds "!" and "Abc" holds ",": the name kept is the file in force,
// whichever comes first in the folder or in the popups.
TEST_P(ListsDifferingInCase, TheNameKeptIsTheListInForce) {
  const CaseTwin& c = GetParam();
  WriteList("abc", {33});
  WriteList("Abc", {44});
  ASSERT_EQ(listfiles::EcrireDer(c.der), "");
  App().Chargerlistedeslistes();
  auto& prefsWindow = fPreferences();
  prefs->SetListIndex(RowOf(c.pref));
  prefsWindow.RBchoisirlisteponct->SetValue(c.chosen);
  prefsWindow.RButiliseeendernier->SetValue(c.lastUsed);
  ASSERT_TRUE(prefsWindow.sauverpreferences());
  Restart(c.lastUsed, c.chosen);
  auto& w = Fponctuation();
  const Codes expected = std::string(c.inForce) == "abc" ? Codes{33} : Codes{44};
  EXPECT_EQ(w.CodesEnVigueur(), expected);
  EXPECT_EQ(w.PopupMenu1->Text(), c.inForce);
  EXPECT_EQ(prefs->Text(), c.inForce);
  EXPECT_EQ(w.nomlisteencours, c.inForce);
  App().OuvrirFponctuation();
  EXPECT_EQ(w.CodesEnVigueur(), expected);
  App().fermerfponctuation();
  prefsWindow.AppliquerBoutons(PreferencesParDefaut());
}

INSTANTIATE_TEST_SUITE_P(Names, ListsDifferingInCase,
                         ::testing::Values(CaseTwin{"derLower", true, false, "abc", "Abc", "abc"},
                                           CaseTwin{"derUpper", true, false, "Abc", "abc", "Abc"},
                                           CaseTwin{"prefLower", false, true, "Abc", "abc", "abc"},
                                           CaseTwin{"prefUpper", false, true, "abc", "Abc", "Abc"}),
                         [](const auto& info) { return std::string(info.param.label); });

// Assistive tools read each list popup under its own name; the list it shows
// is its value.
TEST_F(ListsTest, BothListPopupsAreReadUnderTheirOwnNames) {
  WriteList("Mes signes", {33});
  Reload();
  auto& w = Fponctuation();
  struct Popup {
    const char* what;
    fw::PopupMenu* popup;
    fw::String name;
  };
  const Popup popups[] = {{"punctuation window", w.PopupMenu1, Module1::LAlisteponctuation()},
                          {"preferences", prefs, Module1::LAlisteouverture()}};
  for (const int row : {0, RowOf("Mes signes")}) {
    Choose(row);
    prefs->SetListIndex(row);
    for (const Popup& p : popups) {
      const fw::testing::AccessibleReading read = fw::testing::ReadAccessible(*p.popup);
      EXPECT_EQ(read.name, p.name) << p.what << ", row " << row;
      EXPECT_EQ(read.value, p.popup->Text()) << p.what << ", row " << row;
    }
  }
}

}  // namespace

namespace {

// The row count under the list shows every digit, beside the code search
// field and inside the window, however long the list.
struct RowCount {
  int rows;
  const char* shown;  // grouped as every number the program writes
};
class RowCountShown : public ListsTest, public ::testing::WithParamInterface<RowCount> {};

TEST_P(RowCountShown, ShowsEveryDigitBesideTheSearchFields) {
  const int rows = GetParam().rows;
  Codes codes(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) codes[std::size_t(i)] = 0x10000 + i;  // no surrogate among them
  WriteList("Longue", codes);
  Reload();
  auto& w = Fponctuation();
  App().OuvrirFponctuation();
  Choose(RowOf("Longue"));
  ASSERT_EQ(w.Listbox1->ListCount(), rows);
  EXPECT_EQ(w.labeltotal->Text(), std::string("tot.\r") + GetParam().shown);
  const fw::TextRoom room = fw::TextRoomOf(*w.labeltotal);
  EXPECT_TRUE(room.Fits()) << "needs " << room.neededWidth << " x " << room.neededHeight << ", has " << room.roomWidth
                           << " x " << room.roomHeight;
  EXPECT_GE(w.labeltotal->Left(), w.TextField3->Left() + w.TextField3->Width());
  EXPECT_LE(w.labeltotal->Left() + w.labeltotal->Width(), w.Width());
  EXPECT_TRUE(fw::TextRoomOf(*w.TextField3).Fits());
  // Back to a short list: the layout the window was drawn with.
  Choose(0);
  EXPECT_EQ(w.labeltotal->Left(), 192);
  EXPECT_EQ(w.labeltotal->Width(), 18);
  EXPECT_EQ(w.TextField3->Width(), 90);
  App().fermerfponctuation();
}

INSTANTIATE_TEST_SUITE_P(Sizes, RowCountShown,
                         ::testing::Values(RowCount{9999, "9\u202F999"}, RowCount{10000, "10\u202F000"},
                                           RowCount{123456, "123\u202F456"}),
                         [](const auto& info) { return std::to_string(info.param.rows); });

}  // namespace

namespace {

struct LongName {
  const char* label;
  std::string name;
};

void PrintTo(const LongName& c, std::ostream* os) { *os << c.label; }

// Removes the zero-width spaces that let a long word wrap.
std::string Plain(std::string text) {
  for (std::size_t at; (at = text.find("\xE2\x80\x8B")) != std::string::npos;) text.erase(at, 3);
  return text;
}

class SheetWithALongName : public ListsTest, public ::testing::WithParamInterface<LongName> {};

// The save-changes question shows the whole name, wrapped, and its "?",
// above its buttons and inside the sheet.
TEST_P(SheetWithALongName, ShowsTheWholeQuestion) {
  const std::string& name = GetParam().name;
  WriteList(name, {33});
  Reload();
  auto& w = Fponctuation();
  App().OuvrirFponctuation();
  Choose(RowOf(name));
  ASSERT_EQ(w.nomlisteencours, name);
  TypeRow("?");
  int shown = 0;
  fw::testing::SetModalHandler([&](fw::Window& window) {
    auto& s = dynamic_cast<FenregistrerWindow&>(window);
    ++shown;
    EXPECT_EQ(Plain(s.Label1->Text()), Module1::LFvoulezvous() + "\u00AB\u00A0" + name + "\u00A0\u00BB ?");
    const fw::TextRoom room = fw::TextRoomOf(*s.Label1);
    EXPECT_TRUE(room.Fits()) << "needs " << room.neededWidth << " x " << room.neededHeight << ", has " << room.roomWidth
                             << " x " << room.roomHeight;
    EXPECT_LE(s.Label1->Left() + s.Label1->Width(), s.Width());
    for (const fw::PushButton* b : {s.PBnepasenregistrer, s.PBAnnuler, s.PBenregistrersous, s.PBenregistrer}) {
      EXPECT_GE(b->Top(), s.Label1->Top() + s.Label1->Height()) << b->Name();
      EXPECT_LE(b->Top() + b->Height(), s.Height()) << b->Name();
    }
    s.PBAnnuler->Push();
  });
  w.Creernouvelleliste();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(w.changementsnonenregistres);
  App().fermerfponctuation();
}

INSTANTIATE_TEST_SUITE_P(Names, SheetWithALongName,
                         ::testing::Values(LongName{"oneWord", std::string(200, 'n')},
                                           LongName{"words",
                                                    [] {
                                                      std::string s;
                                                      while (s.size() < 200) s += "mot ";
                                                      return s + "fin";
                                                    }()},
                                           LongName{"wideLetters", std::string(120, 'W')}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
