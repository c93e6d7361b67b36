// The standard form of the main window: its settings, its controls in
// creation order, the bindings of their events, and its accessors.
#include "mainwindow/FPR.h"

#include <stdexcept>

#include "core/CodeSearch.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "framework/windows/Placement.h"
#include "framework/ScopedValue.h"
#include "texts/Module1.h"

using fw::placement::LabelStyle;
using fw::placement::Put;
using fw::placement::PutLabel;

namespace {

// The text colour of both one-letter bevel buttons, also used as a label colour.
constexpr fw::Color kBlack{0x000000};
// The text colour of both welcome panels and of the label beside the check box on the second
// panel.
constexpr fw::Color kWelcomeText{0xF80550};

// Both lists share everything but their column-4 heading.
void SetUpResultsList(fw::ListBox& list, double textSize, const fw::String& column4Heading) {
  list.SetTextSize(textSize);
  list.SetColumnCount(6);
  // Five widths are given for the six columns.
  list.SetColumnWidths("50,25,50,80,70");
  list.SetHasHeading(true);
  // The heading row holds six tab-separated titles, and column4Heading is the fifth of them. So
  // the two lists differ only there: "%     " in ListBox1 against "%      " in LBcaracteres, one
  // space longer.
  list.SetInitialValue(Module1::Rangp() + "\t" + Module1::LTcolonneC() + "\t" + Module1::LTcolonneASCII() + "\t" +
                       Module1::LTcolonneOccurrences() + "\t" + column4Heading + "\t" + Module1::cumulé());
  list.SetDefaultRowHeight(20);
  list.SetGridLinesHorizontal(2);
  list.SetGridLinesVertical(2);
}

// The dark search fields at the foot of the window.
void SetUpSearchField(fw::TextField& field, double textSize, fw::Align align) {
  // kCharacterFieldLength caps the typed text. The grey background with white text gives the dark
  // look.
  field.SetMaxLength(kCharacterFieldLength);
  field.SetTextSize(textSize);
  field.SetBackColor(fw::Color(0x666666));
  field.SetTextColor(fw::Color(0xFFFFFF));
  field.SetAlignment(align);
}

}  // namespace

// The accessor the rest of the program uses for the standard form. It goes through
// fw::ImplicitInstance instead of constructing a window itself.
FPRWindow& FPR() { return fw::ImplicitInstance<FPRWindow>(); }

// The order matters. Layout sets the menu bar and size first. BindEvents dereferences every
// control pointer that CreateControls sets. The window is shown only after every handler is bound.
FPRWindow::FPRWindow() : fw::Window(fw::WindowKind::Document) {
  Layout();
  CreateControls();
  BindEvents();
  SetVisible(true);
}

FPRWindow::~FPRWindow() = default;

// The width is pinned because min and max are both 370. With resizeable true, FitTopLevel clamps
// any width to 370..370, while the height may range from 233 upward.
void FPRWindow::Layout() {
  SetIcon(icone64());
  SetMenuBar(&MenuBar1());
  Apply({.title = Module1::Sanstitre(),
         .width = 370,
         .height = 613,
         .minWidth = 370,
         .minHeight = 233,
         .maxWidth = 370,
         .resizeable = true,
         .minimizeButton = true,
         .maximizeButton = true,
         .backColor = fw::Color(0xE8E8E8)});
}

void FPRWindow::CreateControls() {
  // t1 is created here and given its Priority and StackSize before any bound event can reach it.
  t1 = std::make_unique<t>();
  t1->Priority = 5;
  t1->StackSize = 0;

  // The braces hold left, top, width and height in window coordinates, even for a control whose
  // parent is another control. A null parent puts the control on the window itself.
  ProgressBar1 = Put<fw::ProgressBar>(*this, "ProgressBar1", nullptr, {95, 25, 236, 21}, "TR", 1);
  ProgressBar1->SetMaximum(100);
  ProgressBar1->SetValue(0);
  // The bar starts hidden, at 0 of 100.
  ProgressBar1->SetVisible(false);
  ProgressBar1->SetAccessibleName(Module1::LAprogression());

  // Every button a mouse can press is reachable by Tab as well.
  BevelButton1 = Put<fw::BevelButton>(*this, "BevelButton1", nullptr, {341, 22, 24, 24}, "LT", 19);
  BevelButton1->SetCaption("-");
  BevelButton1->SetTextColor(kBlack);
  BevelButton1->SetAccessibleName(Module1::Nano());

  // The drop zone lies under every other control, the two above included.
  Canvas5 = Put<fw::Canvas>(*this, "Canvas5", nullptr, {1, 1, 368, 611}, "LTRB", 18);
  // SendToBack keeps the zone under ProgressBar1 and BevelButton1. Those two were placed before it
  // and are parented to the window, not to the zone. Canvas5 spans 1..369 by 1..612 of the 370 by
  // 613 window.
  Canvas5->AcceptTabs = true;
  Canvas5->SendToBack();

  // Same bounds as LBcaracteres, placed later. ListBox1 starts disabled, and the only event bound
  // to it is its background painter.
  ListBox1 = Put<fw::ListBox>(*this, "ListBox1", Canvas5, {5, 53, 360, 518}, "LTRB", 13);
  SetUpResultsList(*ListBox1, 14, "%     ");
  ListBox1->SetEnabled(false);
  ListBox1->SetAccessibleName(Module1::LAresultats());

  textfield2 = Put<fw::TextField>(*this, "textfield2", Canvas5, {54, 580, 25, 23}, "LB", 45);
  SetUpSearchField(*textfield2, 16, fw::Align::Right);
  textfield2->SetAccessibleName(Module1::LArecherchecaractere());

  // Parented to textfield2. Its span of 58..73 by 584..600 lies inside the field's 54..79 by
  // 580..603, so the magnifier picture shows within the field.
  Canvas3 = Put<fw::Canvas>(*this, "Canvas3", textfield2, {58, 584, 15, 16}, "LRB", 0);
  Canvas3->SetBackdrop(Loupegris());

  TextField3 = Put<fw::TextField>(*this, "TextField3", Canvas5, {82, 580, 49, 23}, "RB", 41);
  SetUpSearchField(*TextField3, 14, fw::Align::Center);
  TextField3->SetAccessibleName(Module1::LArecherchecode());

  // Lies inside TextField3 (86..101 within 82..131). No backdrop is set for it here.
  Canvas4 = Put<fw::Canvas>(*this, "Canvas4", TextField3, {86, 584, 15, 16}, "LT", 0);

  CBinvisibles = Put<fw::CheckBox>(*this, "CBinvisibles", Canvas5, {6, 26, 79, 22}, "LT", 3);
  CBinvisibles->SetTextSize(9);
  CBinvisibles->SetValue(true);

  // Parented to its check box. Its span of 26..78 lies within the box's 6..85.
  STCBinvisibles = PutLabel(*this, "STCBinvisibles", CBinvisibles, {26, 26, 52, 22}, "LT", 0,
                            Module1::Caractèresinvisibles(), LabelStyle{9, true});

  CBponctuation = Put<fw::CheckBox>(*this, "CBponctuation", Canvas5, {6, 3, 79, 22}, "TR", 4);
  CBponctuation->SetTextSize(9);
  CBponctuation->SetValue(true);

  // Starts empty. Its text is set outside this constructor.
  STencours = PutLabel(*this, "STencours", Canvas5, {95, 4, 270, 19}, "TR", 10, "", LabelStyle{12, false});

  BBeffacer = Put<fw::BevelButton>(*this, "BBeffacer", Canvas5, {134, 580, 7, 23}, "LRB", 11);
  BBeffacer->SetAccessibleName(Module1::LAeffacerrecherches());

  // Inside the drop zone, in the window's bottom right corner.
  Canvas6 = Put<fw::Canvas>(*this, "Canvas6", Canvas5, {358, 601, 11, 11}, "RB", 46);

  STintrouvable = PutLabel(*this, "STintrouvable", Canvas5, {150, 580, 125, 23}, "RB", 47, "", LabelStyle{12, false});

  STinfosr = PutLabel(*this, "STinfosr", Canvas5, {144, 3, 190, 56}, "TR", 50, "",
                      LabelStyle{12, true, kBlack, fw::Align::Right});

  Canvas7 = Put<fw::Canvas>(*this, "Canvas7", Canvas5, {44, 588, 6, 6}, "LB", 48);

  STCBponctuation = PutLabel(*this, "STCBponctuation", Canvas5, {26, 3, 52, 22}, "LT", 49, Module1::LPonctuationM(),
                             LabelStyle{9, true});

  // Covers exactly the area of ListBox1, with a text size of 13 against 14. It receives the
  // change, click, header and paint bindings. It is enabled, while ListBox1 is not.
  LBcaracteres = Put<fw::ListBox>(*this, "LBcaracteres", Canvas5, {5, 53, 360, 518}, "LTRB", 12);
  SetUpResultsList(*LBcaracteres, 13, "%      ");
  LBcaracteres->SetAccessibleName(Module1::LAresultats());

  STinfos = PutLabel(*this, "STinfos", Canvas5, {92, 3, 200, 56}, "TR", 51, Module1::LFNombrebrutdecaracteres(),
                     LabelStyle{12, true});

  // The first welcome panel lies inside the drop zone. Its label, at 180..316, falls within the
  // panel's 152..338.
  Canvasaccueil1 = Put<fw::Canvas>(*this, "Canvasaccueil1", Canvas5, {152, 4, 186, 132}, "LTR", 54);
  Canvasaccueil1->SetBackdrop(bleu1());

  LAaccueil1 = PutLabel(*this, "LAaccueil1", Canvasaccueil1, {180, 25, 136, 81}, "LT", 0, Module1::LFcliquer(),
                        LabelStyle{0, true, kWelcomeText});

  LABfenetreponct = PutLabel(*this, "LABfenetreponct", Canvas5, {280, 578, 70, 34}, "LB", 53, Module1::LFfenetreponct(),
                             LabelStyle{10, true, fw::Color(0x858585)});

  BevelButton2 = Put<fw::BevelButton>(*this, "BevelButton2", Canvas5, {341, 576, 24, 24}, "LB", 55);
  BevelButton2->SetCaption("P");
  BevelButton2->SetTextColor(kBlack);
  // Only this button is given SetAcceptFocus(true) in this file.
  BevelButton2->SetAcceptFocus(true);
  BevelButton2->SetAccessibleName(Module1::LMfenetreponctuation());

  // The second welcome panel lies on the window itself, over the drop zone,
  // centred: its picture is as wide as the drop zone's lists.
  CanvasAccueil2 = Put<fw::Canvas>(*this, "CanvasAccueil2", nullptr, {5, 270, 360, 226}, "LTR", 20);
  // The second panel spans 5..365, the same as both lists. It holds the label, the check box and
  // that box's label.
  CanvasAccueil2->SetBackdrop(bleu2());

  LAaccueil2 = PutLabel(*this, "LAaccueil2", CanvasAccueil2, {33, 295, 262, 126}, "LT", 0, Module1::LFselectionner(),
                        LabelStyle{0, true, kWelcomeText});

  // Its Action is bound to CBneplus_Action in BindEvents.
  CBneplus = Put<fw::CheckBox>(*this, "CBneplus", CanvasAccueil2, {33, 402, 45, 20}, "LT", 1);

  LAneplus = PutLabel(*this, "LAneplus", CanvasAccueil2, {54, 404, 100, 20}, "LT", 2, Module1::LFneplusafficher(),
                      LabelStyle{9, false, kWelcomeText});
}

void FPRWindow::BindEvents() {
  // Each binding captures this and forwards the event's arguments unchanged to a member handler
  // named after the control and the event. A handler that returns a value passes it back to the
  // control.
  Canvas5->DropObject = [this](fw::DragItem& item, int action) { Canvas5_DropObject(item, action); };
  Canvas5->MouseDown = [this](int x, int y) { return Canvas5_MouseDown(x, y); };
  Canvas5->DragOver = [this](int x, int y, const fw::DragItem& item, int action) {
    return Canvas5_DragOver(x, y, item, action);
  };
  LBcaracteres->Change = [this] { LBcaracteres_Change(); };
  ListBox1->CellBackgroundPaint = [this](fw::Graphics& g, int row, int column) {
    return ListBox1_CellBackgroundPaint(g, row, column);
  };
  LBcaracteres->CellBackgroundPaint = [this](fw::Graphics& g, int row, int column) {
    return LBcaracteres_CellBackgroundPaint(g, row, column);
  };
  LBcaracteres->CellTextPaint = [this](fw::Graphics& g, int row, int column, int x, int y) {
    return LBcaracteres_CellTextPaint(g, row, column, x, y);
  };
  LBcaracteres->HeaderPressed = [this](int column) { return LBcaracteres_HeaderPressed(column); };
  LBcaracteres->CellClick = [this](int row, int column, int x, int y) {
    return LBcaracteres_CellClick(row, column, x, y);
  };
  textfield2->TextChange = [this] { textfield2_TextChange(); };
  TextField3->TextChange = [this] { TextField3_TextChange(); };
  textfield2->MouseDown = [this](int x, int y) { return textfield2_MouseDown(x, y); };
  TextField3->MouseDown = [this](int x, int y) { return TextField3_MouseDown(x, y); };
  textfield2->GotFocus = [this] { textfield2_GotFocus(); };
  TextField3->GotFocus = [this] { TextField3_GotFocus(); };
  textfield2->LostFocus = [this] { textfield2_LostFocus(); };
  TextField3->LostFocus = [this] { TextField3_LostFocus(); };
  BBeffacer->Action = [this] { BBeffacer_Action(); };
  Canvas7->MouseEnter = [this] { Canvas7_MouseEnter(); };
  Canvas7->MouseExit = [this] { Canvas7_MouseExit(); };
  Canvas7->MouseDown = [this](int x, int y) { return Canvas7_MouseDown(x, y); };
  Canvas7->MouseDrag = [this](int x, int y) { Canvas7_MouseDrag(x, y); };
  CBinvisibles->Action = [this] { CBinvisibles_Action(); };
  CBponctuation->Action = [this] { CBponctuation_Action(); };
  BevelButton1->Action = [this] { BevelButton1_Action(); };
  BevelButton2->Action = [this] { BevelButton2_Action(); };
  CBneplus->Action = [this] { CBneplus_Action(); };

  // Window events are bound in the same way. CancelClose passes on whether the application is
  // quitting and returns the handler's answer.
  Open = [this] { Event_Open(); };
  CancelClose = [this](bool appQuitting) { return Event_CancelClose(appQuitting); };
  CloseEvent = [this] { Event_Close(); };
  Activate = [this] { Event_Activate(); };
  Deactivate = [this] { Event_Deactivate(); };
  Resizing = [this] { Event_Resizing(); };
}

namespace {

// Throws std::logic_error, and never returns null, when the window has no menu bar or the bar
// holds no item of that name.
fw::MenuItem& ItemOfBar(const fw::Window& w, const char* name) {
  fw::MenuBar* bar = w.Menu();
  if (!bar) throw std::logic_error("window without a menu bar");
  fw::MenuItem* item = bar->Lookup(name);
  if (!item) throw std::logic_error(std::string("no menu item ") + name);
  return *item;
}

}  // namespace

// Each call looks the item up again by name. Nothing is cached.
fw::MenuItem& FPRWindow::fenetrecouleurnoir() { return ItemOfBar(*this, "fenetrecouleurnoir"); }
fw::MenuItem& FPRWindow::fenetreponctuation() { return ItemOfBar(*this, "fenetreponctuation"); }
fw::MenuItem& FPRWindow::FenetreNano() { return ItemOfBar(*this, "FenetreNano"); }

void FPRWindow::Effacerrecherches() {
  // textchangebloque stays true only while the two fields are cleared and is restored when the
  // guard goes out of scope. The TextChange handlers see it set during these SetText calls.
  const fw::ScopedValue guard(textchangebloque, true);
  textfield2->SetText("");
  TextField3->SetText("");
}

void FPRWindow::Accueilinvisible() {
  // The casts give the initializer list one element type. All six welcome controls are hidden, on
  // both panels.
  for (fw::Control* c : {static_cast<fw::Control*>(Canvasaccueil1), static_cast<fw::Control*>(LAaccueil1),
                         static_cast<fw::Control*>(CanvasAccueil2), static_cast<fw::Control*>(LAaccueil2),
                         static_cast<fw::Control*>(CBneplus), static_cast<fw::Control*>(LAneplus)})
    c->SetVisible(false);
}
