// Controls for keyboard and assistive use: every way of choosing a control
// (an assistive tool's action, the keyboard, a click, code) leaves the
// program's value and the control's look in agreement and raises Action as
// the layer promises; the roles, names and descriptions assistive tools read.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "framework/run/Application.h"
#include "framework/controls/Controls.h"
#include "framework/listbox/ListBox.h"
#include "framework/drawing/Picture.h"
#include "framework/controls/TextRoom.h"
#include "framework/windows/Window.h"
#include "framework/system/BoxText.h"

namespace {

QAccessibleInterface* Accessible(const fw::Control& c) { return QAccessible::queryAccessibleInterface(c.widget()); }

QAbstractButton* ButtonOf(const fw::Control& c) { return static_cast<QAbstractButton*>(c.widget()); }

// ---- choosing a control ----

enum class Kind { CheckBox, Radio, Push, Bevel };
enum class Way { AccessiblePress, AccessibleToggle, SpaceKey, ArrowKey, Click, Code };

struct ChoiceCase {
  const char* label;
  Kind kind;
  Way way;
  // The control's value after the first and the second choice (check boxes
  // and radio buttons), and the Action events raised after each.
  bool valueAfterFirst, valueAfterSecond;
  int actionsAfterFirst, actionsAfterSecond;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.label; }

class Choosing : public ::testing::TestWithParam<ChoiceCase> {
 protected:
  void SetUp() override {
    w.SetWidth(300);
    w.SetHeight(200);
  }
  void TearDown() override { w.Hide(); }

  // Shown and active, so that keys and focus behave as for the user.
  void ShowActive() {
    w.Show();
    QWidget* top = w.widget()->window();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  }

  fw::Window w{fw::WindowKind::Document};
};

TEST_P(Choosing, ValueLookAndActionAgree) {
  const ChoiceCase& c = GetParam();
  int actions = 0;
  bool valueInAction = false;
  fw::Control* target = nullptr;
  fw::RadioButton* sibling = nullptr;  // the radio button that was on
  std::function<bool()> value = [] { return false; };
  std::function<void()> byCode;

  switch (c.kind) {
    case Kind::CheckBox: {
      auto* cb = w.Add<fw::CheckBox>("cb", nullptr, {10, 10, 100, 20});
      cb->Action = [&, cb] {
        ++actions;
        valueInAction = cb->Value();
      };
      target = cb;
      value = [cb] { return cb->Value(); };
      byCode = [cb] { cb->SetValue(!cb->Value()); };
      break;
    }
    case Kind::Radio: {
      sibling = w.Add<fw::RadioButton>("before", nullptr, {10, 10, 100, 20});
      auto* rb = w.Add<fw::RadioButton>("rb", nullptr, {10, 40, 100, 20});
      sibling->SetValue(true);
      rb->Action = [&, rb] {
        ++actions;
        valueInAction = rb->Value();
      };
      target = rb;
      value = [rb] { return rb->Value(); };
      byCode = [rb] { rb->SetValue(true); };
      break;
    }
    case Kind::Push: {
      auto* pb = w.Add<fw::PushButton>("pb", nullptr, {10, 10, 100, 24});
      pb->SetCaption("Valider");
      pb->Action = [&] { ++actions; };
      target = pb;
      byCode = [pb] { pb->Push(); };
      break;
    }
    case Kind::Bevel: {
      auto* bb = w.Add<fw::BevelButton>("bb", nullptr, {10, 10, 24, 24});
      bb->SetCaption("P");
      bb->Action = [&] { ++actions; };
      target = bb;
      // A bevel button's value is its pressed look, set by the program only.
      value = [bb] { return bb->Value(); };
      byCode = [bb] { bb->Push(); };
      break;
    }
  }
  ShowActive();

  auto choose = [&] {
    const int before = actions;
    switch (c.way) {
      case Way::AccessiblePress:
      case Way::AccessibleToggle: {
        QAccessibleActionInterface* a = Accessible(*target)->actionInterface();
        ASSERT_NE(a, nullptr);
        a->doAction(c.way == Way::AccessiblePress ? QAccessibleActionInterface::pressAction()
                                                  : QAccessibleActionInterface::toggleAction());
        // A tool's press may be shown as a short animated click.
        fw::ProcessEventsUntil([&] { return actions > before; }, 600);
        break;
      }
      case Way::SpaceKey:
        target->SetFocus();
        QTest::keyClick(target->widget(), Qt::Key_Space);
        break;
      case Way::ArrowKey:
        // From the radio button above, which has the focus.
        if (actions == 0) sibling->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        break;
      case Way::Click:
        QTest::mouseClick(target->widget(), Qt::LeftButton, {}, QPoint(8, target->Height() / 2));
        break;
      case Way::Code:
        byCode();
        break;
    }
    fw::ProcessEvents();
  };

  choose();
  EXPECT_EQ(actions, c.actionsAfterFirst) << "first choice";
  if (c.kind == Kind::CheckBox || c.kind == Kind::Radio) {
    EXPECT_EQ(value(), c.valueAfterFirst) << "first choice";
    if (actions > 0) {
      EXPECT_EQ(valueInAction, c.valueAfterFirst) << "the value is set before Action runs";
    }
  }
  if (sibling) {
    EXPECT_FALSE(sibling->Value()) << "the other radio button of the group goes off";
    EXPECT_FALSE(ButtonOf(*sibling)->isChecked());
  }
  if (c.way != Way::ArrowKey) {
    choose();
    EXPECT_EQ(actions, c.actionsAfterSecond) << "second choice";
    if (c.kind == Kind::CheckBox || c.kind == Kind::Radio) {
      EXPECT_EQ(value(), c.valueAfterSecond) << "second choice";
    }
  }
  // What the control shows is what the program holds.
  if (c.kind != Kind::Push) {
    EXPECT_EQ(ButtonOf(*target)->isChecked(), value()) << "the look follows the value";
    EXPECT_EQ(Accessible(*target)->state().checked, value()) << "assistive tools read the value";
  }
}

// clang-format off
const ChoiceCase kChoices[] = {
  // label                        kind            way                      1st    2nd    n1 n2
  {"CheckBoxAccessiblePress",    Kind::CheckBox, Way::AccessiblePress,    true,  false, 1, 2},
  {"CheckBoxAccessibleToggle",   Kind::CheckBox, Way::AccessibleToggle,   true,  false, 1, 2},
  {"CheckBoxSpaceKey",           Kind::CheckBox, Way::SpaceKey,           true,  false, 1, 2},
  {"CheckBoxClick",              Kind::CheckBox, Way::Click,              true,  false, 1, 2},
  {"CheckBoxCode",               Kind::CheckBox, Way::Code,               true,  false, 1, 2},
  // A radio button that is on stays on when chosen again, with no event.
  {"RadioAccessiblePress",       Kind::Radio,    Way::AccessiblePress,    true,  true,  1, 1},
  {"RadioAccessibleToggle",      Kind::Radio,    Way::AccessibleToggle,   true,  true,  1, 1},
  {"RadioSpaceKey",              Kind::Radio,    Way::SpaceKey,           true,  true,  1, 1},
  {"RadioArrowKey",              Kind::Radio,    Way::ArrowKey,           true,  true,  1, 1},
  {"RadioClick",                 Kind::Radio,    Way::Click,              true,  true,  1, 1},
  // A value set by code raises no event on a radio button.
  {"RadioCode",                  Kind::Radio,    Way::Code,               true,  true,  0, 0},
  {"PushAccessiblePress",        Kind::Push,     Way::AccessiblePress,    false, false, 1, 2},
  {"PushSpaceKey",               Kind::Push,     Way::SpaceKey,           false, false, 1, 2},
  {"PushClick",                  Kind::Push,     Way::Click,              false, false, 1, 2},
  {"PushCode",                   Kind::Push,     Way::Code,               false, false, 1, 2},
  // A bevel button's pressed look stays as the program set it, whatever way
  // it is chosen.
  {"BevelAccessiblePress",       Kind::Bevel,    Way::AccessiblePress,    false, false, 1, 2},
  {"BevelAccessibleToggle",      Kind::Bevel,    Way::AccessibleToggle,   false, false, 1, 2},
  {"BevelSpaceKey",              Kind::Bevel,    Way::SpaceKey,           false, false, 1, 2},
  {"BevelClick",                 Kind::Bevel,    Way::Click,              false, false, 1, 2},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Controls, Choosing, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- roles ----

TEST(AccessibleRoles, EachControlIsAnnouncedAsWhatItIs) {
  fw::Window w{fw::WindowKind::Document};
  auto* a = w.Add<fw::RadioButton>("a", nullptr, {0, 0, 80, 20});
  auto* b = w.Add<fw::RadioButton>("b", nullptr, {0, 30, 80, 20});
  auto* cb = w.Add<fw::CheckBox>("cb", nullptr, {0, 60, 80, 20});
  auto* pb = w.Add<fw::PushButton>("pb", nullptr, {0, 90, 80, 20});
  struct Case {
    const char* name;
    fw::Control* control;
    QAccessible::Role role;
  };
  const Case cases[] = {
      {"radio", a, QAccessible::RadioButton},
      {"check box", cb, QAccessible::CheckBox},
      {"push button", pb, QAccessible::Button},
  };
  for (const Case& c : cases) EXPECT_EQ(Accessible(*c.control)->role(), c.role) << c.name;

  // A stored preference may hold two radio buttons on: both are shown and
  // announced so, and a value set off reads off.
  a->SetValueAlone(true);
  b->SetValueAlone(true);
  EXPECT_TRUE(Accessible(*a)->state().checked);
  EXPECT_TRUE(Accessible(*b)->state().checked);
  EXPECT_EQ(Accessible(*b)->role(), QAccessible::RadioButton);
  a->SetValue(false);
  EXPECT_FALSE(a->Value());
  EXPECT_FALSE(ButtonOf(*a)->isChecked());
  EXPECT_FALSE(Accessible(*a)->state().checked);
  EXPECT_TRUE(b->Value());
}

// ---- names ----

// A captionless check box or radio button is named by the label laid to its
// right on its row; a caption names the control itself.
struct NameCase {
  const char* label;
  bool radio;
  const char* caption;  // nullptr: none
  struct Placed {
    fw::Rect rect;
    const char* text;
    bool insideTheBox;  // the label is a child of the box
  };
  std::vector<Placed> labels;
  bool labelsFirst;  // the labels are created before the box
  const char* expected;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class AccessibleNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(AccessibleNames, CaptionOrTheLabelBeside) {
  const NameCase& c = GetParam();
  fw::Window w{fw::WindowKind::Document};
  w.SetWidth(370);
  w.SetHeight(200);
  const fw::Rect box{6, 3, 79, 22};
  fw::Control* control = nullptr;
  auto addBox = [&] {
    if (c.radio) {
      auto* r = w.Add<fw::RadioButton>("box", nullptr, box);
      if (c.caption) r->SetCaption(c.caption);
      control = r;
    } else {
      auto* b = w.Add<fw::CheckBox>("box", nullptr, box);
      if (c.caption) b->SetCaption(c.caption);
      control = b;
    }
  };
  auto addLabels = [&] {
    int n = 0;
    for (const auto& l : c.labels) {
      auto* label = w.Add<fw::Label>("label" + std::to_string(n++), l.insideTheBox ? control : nullptr, l.rect);
      label->SetText(l.text);
    }
  };
  if (c.labelsFirst) {
    addLabels();
    addBox();
  } else {
    addBox();
    addLabels();
  }
  EXPECT_EQ(Accessible(*control)->text(QAccessible::Name), QString::fromUtf8(c.expected));
}

// clang-format off
const NameCase kNames[] = {
  {"CaptionNamesTheBox", false, "Inclure", {{{26, 3, 52, 22}, "Ponctuation", false}}, false, "Inclure"},
  {"LabelOverTheBoxRight", false, nullptr, {{{26, 3, 52, 22}, "Ponctuation", false}}, false, "Ponctuation"},
  {"LabelInsideTheBox", false, nullptr, {{{26, 3, 52, 22}, "Caractères invisibles", true}}, false,
   "Caractères invisibles"},
  {"LabelCreatedFirst", false, nullptr, {{{26, 3, 52, 22}, "Ponct.", false}}, true, "Ponct."},
  {"LabelJustPastTheRightEdge", false, nullptr, {{{88, 5, 60, 20}, "Ne plus afficher", false}}, false,
   "Ne plus afficher"},
  {"NearestLabelOfTheRowWins", false, nullptr,
   {{{95, 4, 270, 19}, "En cours", false}, {{26, 3, 52, 22}, "Ponctuation", false}}, false, "Ponctuation"},
  {"LabelOnAnotherRowIsNotTheCaption", false, nullptr, {{{26, 30, 52, 22}, "Autre", false}}, false, ""},
  {"LabelFarToTheRightIsNotTheCaption", false, nullptr, {{{150, 3, 100, 22}, "Loin", false}}, false, ""},
  {"LabelToTheLeftIsNotTheCaption", false, nullptr, {{{0, 3, 5, 22}, "À gauche", false}}, false, ""},
  {"RadioNamedByItsLabel", true, nullptr, {{{26, 3, 52, 22}, "Gris", false}}, false, "Gris"},
  {"RadioCaption", true, "Noir", {}, false, "Noir"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Controls, AccessibleNames, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AccessibleNameChanges, TheNameFollowsTheLabelAndTheCaption) {
  fw::Window w{fw::WindowKind::Document};
  auto* box = w.Add<fw::CheckBox>("box", nullptr, {6, 3, 79, 22});
  auto* label = w.Add<fw::Label>("label", nullptr, {26, 3, 52, 22});
  struct Step {
    const char* what;
    std::function<void()> apply;
    const char* expected;
  };
  const Step steps[] = {
      {"text set", [&] { label->SetText("Ponctuation"); }, "Ponctuation"},
      {"text changed", [&] { label->SetText("Ponct.\r(M)"); }, "Ponct.\n(M)"},
      {"label moved to another row", [&] { label->SetTop(60); }, ""},
      {"label moved back", [&] { label->SetTop(3); }, "Ponct.\n(M)"},
      {"caption given", [&] { box->SetCaption("Inclure"); }, "Inclure"},
      {"caption removed", [&] { box->SetCaption(""); }, "Ponct.\n(M)"},
      {"name given", [&] { box->SetAccessibleName("Inclure la ponctuation"); }, "Inclure la ponctuation"},
      {"label changed while named", [&] { label->SetText("Ponct."); }, "Inclure la ponctuation"},
      {"given name taken back", [&] { box->SetAccessibleName(""); }, "Ponct."},
  };
  for (const Step& s : steps) {
    s.apply();
    EXPECT_EQ(Accessible(*box)->text(QAccessible::Name), QString::fromUtf8(s.expected)) << s.what;
  }
}

// A control without a caption (a field, a list, a popup, a button showing a
// sign) is named by the program.
TEST(AccessibleNameChanges, AControlWithoutCaptionTakesTheNameGiven) {
  fw::Window w{fw::WindowKind::Document};
  std::vector<fw::Control*> controls = {
      w.Add<fw::TextField>("tf", nullptr, {0, 0, 80, 20}), w.Add<fw::ListBox>("lb", nullptr, {0, 30, 120, 80}),
      w.Add<fw::PopupMenu>("pm", nullptr, {0, 120, 80, 20}), w.Add<fw::BevelButton>("bb", nullptr, {0, 150, 24, 24}),
      w.Add<fw::ProgressBar>("pb", nullptr, {0, 180, 80, 20})};
  for (fw::Control* c : controls) {
    c->SetAccessibleName("Rechercher un caract\xC3\xA8re");
    EXPECT_EQ(Accessible(*c)->text(QAccessible::Name), QString::fromUtf8("Rechercher un caract\xC3\xA8re"))
        << c->Name();
    EXPECT_EQ(c->AccessibleName(), "Rechercher un caract\xC3\xA8re") << c->Name();
  }
}

// A popup with rows: the row shown is its value, never its name; without a
// name given it reads as the toolkit reads it.
TEST(AccessibleNameChanges, APopupIsNamedByTheProgramAndValuedByItsRow) {
  fw::Window w{fw::WindowKind::Document};
  auto* pm = w.Add<fw::PopupMenu>("pm", nullptr, {0, 0, 120, 20});
  pm->AddRow(
      "Liste par d\xC3\xA9"
      "faut");
  pm->AddRow("Mes signes");
  pm->SetListIndex(0);
  EXPECT_EQ(Accessible(*pm)->text(QAccessible::Name).toStdString(),
            "Liste par d\xC3\xA9"
            "faut");
  pm->SetAccessibleName("Liste de ponctuation");
  for (int row : {0, 1}) {
    pm->SetListIndex(row);
    EXPECT_EQ(Accessible(*pm)->text(QAccessible::Name).toStdString(), "Liste de ponctuation") << row;
    EXPECT_EQ(Accessible(*pm)->text(QAccessible::Value).toStdString(), pm->Text()) << row;
    EXPECT_EQ(Accessible(*pm)->role(), QAccessible::ComboBox);
  }
}

// The row a popup shows is also its read-only text, whoever changed it,
// and its name stays what it is for. (The toolkit's bridge sends no value
// text: without this a screen reader could not read the list shown. What
// the bus carries is checked from another process by
// tests/display/list_popups_on_bus.py.)
TEST(AccessiblePopupText, TheShownRowIsItsText) {
  fw::Window w{fw::WindowKind::Document};
  auto* pm = w.Add<fw::PopupMenu>("pm", nullptr, {0, 0, 120, 20});
  pm->SetAccessibleName("Liste de ponctuation");
  const std::vector<fw::String> rows = {
      "Liste par d\xC3\xA9"
      "faut",
      "Alpha"};
  pm->AddRows(rows);
  pm->SetListIndex(0);
  QAccessibleTextInterface* text = Accessible(*pm)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, -1).toStdString(), rows[0]);
  pm->SetListIndex(1);  // by the program
  EXPECT_EQ(text->text(0, -1).toStdString(), "Alpha");
  EXPECT_EQ(text->characterCount(), 5);
  static_cast<QComboBox*>(pm->widget())->setCurrentIndex(0);  // by the user
  EXPECT_EQ(text->text(0, -1).toStdString(), rows[0]);
  EXPECT_EQ(Accessible(*pm)->text(QAccessible::Name).toStdString(), "Liste de ponctuation");
}

// A step of the user on a popup whose Change handler moves the selection
// again: the combo shows the row the handler settles on, and meanwhile stays
// where the user put it, since each move of its selection is announced to
// assistive tools (counted on a real bus by test_list_popups_on_bus). While
// the handler asks a question (its event loop runs), the combo shows the row
// the handler chose before asking.
struct StepCase {
  const char* name;
  std::function<void(fw::PopupMenu&)> handler;  // the program's Change, after the step to row 1
  int shownAsTheHandlerEnds;
  int shownAtEnd;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class PopupStep : public ::testing::TestWithParam<StepCase> {};

int ShownRow(const fw::PopupMenu& p) { return static_cast<QComboBox*>(p.widget())->currentIndex(); }

TEST_P(PopupStep, ShowsTheRowTheProgramSettlesOn) {
  fw::Window w{fw::WindowKind::Document};
  auto* pm = w.Add<fw::PopupMenu>("pm", nullptr, {0, 0, 120, 20});
  pm->AddRows(
      {"Liste par d\xC3\xA9"
       "faut",
       "Alpha", "Beta"});
  pm->SetListIndex(0);
  bool handling = false;
  int shownAsTheHandlerEnds = -1;
  pm->Change = [&] {
    if (handling) return;  // the handler's own changes
    handling = true;
    GetParam().handler(*pm);
    shownAsTheHandlerEnds = ShownRow(*pm);
    handling = false;
  };
  static_cast<QComboBox*>(pm->widget())->setCurrentIndex(1);  // the user's step
  EXPECT_EQ(shownAsTheHandlerEnds, GetParam().shownAsTheHandlerEnds);
  EXPECT_EQ(ShownRow(*pm), GetParam().shownAtEnd);
  EXPECT_EQ(pm->ListIndex(), GetParam().shownAtEnd);
  EXPECT_EQ(pm->Text(), pm->List(GetParam().shownAtEnd));
}

INSTANTIATE_TEST_SUITE_P(, PopupStep,
                         ::testing::Values(StepCase{"Taken", [](fw::PopupMenu&) {}, 1, 1},
                                           StepCase{"BackThenTaken",
                                                    [](fw::PopupMenu& p) {
                                                      p.SetListIndex(0);
                                                      p.SetListIndex(1);
                                                    },
                                                    1, 1},
                                           StepCase{"Refused", [](fw::PopupMenu& p) { p.SetListIndex(0); }, 1, 0},
                                           StepCase{"BackWhileAskedThenTaken",
                                                    [](fw::PopupMenu& p) {
                                                      p.SetListIndex(0);
                                                      fw::ProcessEvents();  // a question's event loop
                                                      EXPECT_EQ(ShownRow(p), 0) << "while asked";
                                                      p.SetListIndex(1);
                                                    },
                                                    0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- descriptions ----

TEST(AccessibleDescriptions, TheHelpTagIsTheDescriptionAndFollowsIt) {
  fw::Window w{fw::WindowKind::Document};
  std::vector<fw::Control*> controls = {
      w.Add<fw::CheckBox>("cb", nullptr, {0, 0, 80, 20}),    w.Add<fw::RadioButton>("rb", nullptr, {0, 30, 80, 20}),
      w.Add<fw::PushButton>("pb", nullptr, {0, 60, 80, 20}), w.Add<fw::BevelButton>("bb", nullptr, {0, 90, 24, 24}),
      w.Add<fw::TextField>("tf", nullptr, {0, 120, 80, 20}), w.Add<fw::Label>("l", nullptr, {100, 0, 80, 20}),
      w.Add<fw::ListBox>("lb", nullptr, {100, 30, 120, 80}), w.Add<fw::PopupMenu>("pm", nullptr, {100, 120, 80, 20}),
      w.Add<fw::Canvas>("cv", nullptr, {200, 0, 20, 20}),
  };
  struct Step {
    const char* tag;
    const char* expected;
  };
  const Step steps[] = {{"Inclure la ponctuation\rdans le compte", "Inclure la ponctuation\ndans le compte"},
                        {"Autre aide", "Autre aide"},
                        {"", ""}};  // help tags hidden
  for (const Step& s : steps) {
    for (fw::Control* c : controls) {
      c->SetHelpTag(s.tag);
      EXPECT_EQ(Accessible(*c)->text(QAccessible::Description), QString::fromUtf8(s.expected))
          << c->Name() << " after \"" << s.tag << "\"";
    }
  }
}

// ---- window icon ----

TEST(WindowIcon, TheIconGivenIsShownByTheWindowSystem) {
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QString path = QDir::temp().filePath(QStringLiteral("tessarune-icon-test.png"));
  ASSERT_TRUE(image.save(path));
  const fw::Picture icon = fw::Picture::FromFile(path.toStdString());
  QFile::remove(path);
  ASSERT_FALSE(icon.IsNull());

  for (const fw::WindowKind kind : {fw::WindowKind::Document, fw::WindowKind::Floating}) {
    fw::Window w{kind};
    QWidget* top = w.widget()->window();
    EXPECT_TRUE(top->windowIcon().pixmap(32, 32).toImage().pixelColor(16, 16) != QColor(Qt::red));
    w.SetIcon(icon);
    EXPECT_TRUE(w.Icon().SameAs(icon));
    EXPECT_EQ(top->windowIcon().pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
    w.SetIcon(fw::Picture());
    EXPECT_TRUE(top->windowIcon().isNull());
  }
}

// A window without an icon of its own (a dialog, a window without a parent)
// shows the program's icon.
TEST(WindowIcon, AWindowWithoutItsOwnIconShowsTheProgramsIcon) {
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(Qt::blue);
  const QString path = QDir::temp().filePath(QStringLiteral("tessarune-app-icon-test.png"));
  ASSERT_TRUE(image.save(path));
  const fw::Picture icon = fw::Picture::FromFile(path.toStdString());
  QFile::remove(path);
  ASSERT_FALSE(icon.IsNull());

  fw::Application app;
  app.SetIcon(icon);
  EXPECT_TRUE(app.Icon().SameAs(icon));
  for (const fw::WindowKind kind : {fw::WindowKind::Document, fw::WindowKind::Floating, fw::WindowKind::MovableModal}) {
    fw::Window w{kind};
    EXPECT_EQ(w.widget()->window()->windowIcon().pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::blue))
        << static_cast<int>(kind);
  }
  app.SetIcon(fw::Picture());
  EXPECT_TRUE(QApplication::windowIcon().isNull());
}

// ---- a long name: wrapped on screen, heard whole ----

// A name with no space, too wide for a message box: one character as a
// reader sees it (a grapheme), many times over.
struct LongName {
  const char* name;
  const char* grapheme;
  int times;
};

void PrintTo(const LongName& n, std::ostream* os) { *os << n.name; }

std::string Repeated(const LongName& n) {
  std::string text;
  for (int i = 0; i < n.times; ++i) text += n.grapheme;
  return text;
}

const QChar kBreak(0x200B);

// Every text an assistive tool can read in the box, its own and its parts'.
void Heard(QAccessibleInterface* a, std::vector<QString>& texts) {
  if (!a) return;
  for (const auto t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
    if (!a->text(t).isEmpty()) texts.push_back(a->text(t));
  if (QAccessibleTextInterface* text = a->textInterface()) texts.push_back(text->text(0, text->characterCount()));
  for (int i = 0; i < a->childCount(); ++i) Heard(a->child(i), texts);
}

class LongNameShown : public ::testing::TestWithParam<LongName> {};

// The breaks fall between the characters as a reader sees them: a letter
// keeps its combining accent, an emoji sequence and a flag stay whole.
TEST_P(LongNameShown, BreaksFallOnlyBetweenCharactersAsSeen) {
  const QString broken = QString::fromStdString(fw::BreakableAnywhere(Repeated(GetParam())));
  const QStringList pieces = broken.split(kBreak);
  ASSERT_EQ(pieces.size(), GetParam().times + 1);  // a break after the last one too
  for (qsizetype i = 0; i < pieces.size() - 1; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pieces[i].toStdString(), GetParam().grapheme);
  }
}

// A message box wraps the long name within the screen, and assistive tools
// read the box's text as it was given, without the breaks.
TEST_P(LongNameShown, AMessageBoxWrapsItAndTellsItAsGiven) {
  const std::string text = "La liste " + Repeated(GetParam()) + " existe d\xC3\xA9j\xC3\xA0.";
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tessarune"), QString(), QMessageBox::Ok);
  fw::detail::SetBoxText(box, text);
  box.show();
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(label, nullptr);
  const QString name = QString::fromStdString(Repeated(GetParam()));
  EXPECT_LT(label->width(), QFontMetrics(label->font()).horizontalAdvance(name)) << "the name does not wrap";

  std::vector<QString> texts;
  Heard(QAccessible::queryAccessibleInterface(&box), texts);
  bool told = false;
  for (const QString& t : texts) {
    EXPECT_FALSE(t.contains(kBreak)) << "heard: " << t.toStdString();
    told = told || t == QString::fromStdString(text);
  }
  EXPECT_TRUE(told) << "the box's text is not heard as given";
  box.hide();
}

// A label of the program's own (the save question names the list) the same.
TEST_P(LongNameShown, ALabelTellsItAsGiven) {
  fw::Window w{fw::WindowKind::Document};
  auto* label = w.Add<fw::Label>("question", nullptr, fw::Rect{10, 10, 200, 200});
  label->SetMultiLine(true);
  const std::string text = Repeated(GetParam());
  label->SetText(fw::BreakableAnywhere(text));
  EXPECT_EQ(label->AccessibleName(), text);
  label->SetText("Enregistrer ?");
  EXPECT_EQ(label->AccessibleName(), "Enregistrer ?");
}

INSTANTIATE_TEST_SUITE_P(Names, LongNameShown,
                         ::testing::Values(LongName{"Plain", "a", 200}, LongName{"DecomposedAccent", "e\xCC\x81", 120},
                                           LongName{"EmojiSequence",
                                                    "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9"
                                                    "\xE2\x80\x8D\xF0\x9F\x91\xA7",
                                                    60},
                                           LongName{"Flags", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 60}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
