// The controls of the layer. Each is created by its window:
//   auto* l = window.Add<fw::Label>("STencours", parentOrNull, {95, 4, 270, 19});
// Setting a value from code raises the same change event as the user's change
// (TextChange, Action of a check box, Change of a popup), at once, unless the
// value stays the same. The user's change is any way of making it: the mouse,
// the keyboard or an assistive tool's action.
//
// Accessible names: a control is named by its caption; a check box or radio
// button without one is named by its caption label, the label laid to its
// right on its row (framework/controls/AccessibleNames.h gives the exact rule),
// and follows that label's text. The help tag is the accessible description.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/controls/Control.h"
#include "framework/transfer/DragItem.h"
#include "framework/drawing/Graphics.h"
#include "framework/drawing/Picture.h"

namespace fw {

class Label : public Control {
 public:
  Label(Window& w, Control* parent, String name, Rect r);
  const String& Text() const { return text_; }
  void SetText(const String& t);  // carriage returns are line breaks
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color c);
  Align TextAlign() const { return align_; }
  void SetTextAlign(Align a);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v);
  bool Underline() const { return underline_; }
  void SetUnderline(bool v);
  bool Bold() const { return bold_; }
  void SetBold(bool v);

 private:
  String text_;
  Color textColor_{0};
  Align align_ = Align::Left;
  bool multiLine_ = false;
  bool underline_ = false;
  bool bold_ = false;
};

class TextField : public Control {
 public:
  TextField(Window& w, Control* parent, String name, Rect r);
  String Text() const;
  void SetText(const String& t);  // raises TextChange before it returns
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color c);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  Align Alignment() const { return align_; }
  void SetAlignment(Align a);
  bool ReadOnly() const;
  void SetReadOnly(bool v);
  // The most characters the field holds: typing past them is refused, and a
  // longer text (pasted, or set by the program) is cut to them. A field the
  // program gives no maximum holds the toolkit's default for one line.
  int MaxLength() const;
  void SetMaxLength(int characters);
  // Selection, in characters.
  int SelStart() const;
  int SelLength() const;
  void SetSelection(int start, int length);
  // The user's edits can be undone one by one; a text set by the program
  // starts the history afresh.
  bool CanUndo() const;
  void Undo();

  std::function<void()> TextChange;

 private:
  Color textColor_{0};
  Color backColor_{0xFFFFFF};
  Align align_ = Align::Default;
};

// The text being edited where the keyboard focus is (a text field or a list
// cell): whether its last edit can be undone, and undoing it. Nothing when
// the focus is on no text.
bool FocusedTextCanUndo();
void UndoFocusedText();

class PushButton : public Control {
 public:
  PushButton(Window& w, Control* parent, String name, Rect r);
  const String& Caption() const { return caption_; }
  void SetCaption(const String& c);
  bool Default() const { return default_; }
  void SetDefault(bool v);  // answers the Return key
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v);  // answers the Escape key
  // Presses the button as a click does (runs Action when enabled).
  void Push();

  std::function<void()> Action;

 private:
  String caption_;
  bool default_ = false;
  bool cancel_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Window& w, Control* parent, String name, Rect r);
  bool Value() const { return value_; }
  void SetValue(bool v);  // raises Action when the value changes
  const String& Caption() const { return caption_; }
  void SetCaption(const String& c);

  std::function<void()> Action;

 private:
  bool value_ = false;
  String caption_;
};

class RadioButton : public Control {
 public:
  RadioButton(Window& w, Control* parent, String name, Rect r);
  // Radio buttons of the same parent form a group: setting one True clears
  // the others. SetValueAlone sets this button only (a stored preference may
  // hold two True values of one group). Action answers the user's turning
  // the button on (a click, the space bar, an arrow key from the button of
  // the group that is on, an assistive tool's press or toggle); values set
  // by code raise no event.
  bool Value() const { return value_; }
  void SetValue(bool v);
  void SetValueAlone(bool v);
  const String& Caption() const { return caption_; }
  void SetCaption(const String& c);

  std::function<void()> Action;

 private:
  void Apply();
  bool value_ = false;
  String caption_;
};

class GroupBox : public Control {
 public:
  GroupBox(Window& w, Control* parent, String name, Rect r);
  const String& Caption() const { return caption_; }
  void SetCaption(const String& c);

 private:
  String caption_;
};

// The rows after the first separator are the popup's commands: chosen from
// the opened popup (a click, or Return there) they change the selected row
// like any other; the keys and the wheel on the closed popup step only among
// the rows before that separator, and stop at its first and last row.
class PopupMenu : public Control {
 public:
  PopupMenu(Window& w, Control* parent, String name, Rect r);
  void AddRow(const String& text);
  // Rows added at the end in one pass (thousands cost no wait).
  void AddRows(const std::vector<String>& texts);
  void InsertRow(int index, const String& text);
  void RemoveRow(int index);
  void AddSeparator();
  void DeleteAllRows();
  int ListCount() const { return int(rows_.size()); }
  const String& List(int index) const;
  bool IsSeparator(int index) const;
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);  // raises Change when it changes
  // The text of the selected row ("" when none).
  String Text() const;

  std::function<void()> Change;

 private:
  struct Row {
    String text;
    bool separator = false;
  };
  void ShowSelection();
  void ShowSelectionNow();
  void RaiseChange();
  std::vector<Row> rows_;
  int listIndex_ = -1;
  bool changing_ = false;    // the program's Change handler runs
  bool showQueued_ = false;  // the combo is to show listIndex_ from the event loop
};

class ProgressBar : public Control {
 public:
  ProgressBar(Window& w, Control* parent, String name, Rect r);
  // A Maximum of -1 (or 0) shows a bar with no known end.
  std::int64_t Maximum() const { return maximum_; }
  void SetMaximum(std::int64_t m);
  std::int64_t Value() const { return value_; }
  void SetValue(std::int64_t v);

 private:
  void Apply();
  std::int64_t maximum_ = 100;
  std::int64_t value_ = 0;
};

// What a drop from another program brings while it arrives.
enum class DropContent { Text, FileList };

class Canvas : public Control {
 public:
  Canvas(Window& w, Control* parent, String name, Rect r);
  const Picture& Backdrop() const { return backdrop_; }
  void SetBackdrop(const Picture& p);  // a null picture: none
  bool AcceptTabs = false;

  // Drops: text, and files of a registered file type (by its name).
  void AcceptTextDrop();
  void AcceptFileDrop(const String& fileTypeName);
  bool AcceptsText() const { return acceptText_; }
  const std::vector<String>& AcceptedFileTypes() const { return fileTypes_; }
  // Hands a dragged item to DropObject as a real drop does (a real drop on
  // the canvas, on a control over it or elsewhere on its window comes here).
  // A file of an accepted type is handed alone, without text; a file of
  // another type, or text where none is accepted, is refused. False when
  // refused. Drops are taken as copies, never moves.
  bool Drop(DragItem item);
  // Whether a drag that carries this item is accepted here.
  bool WouldAccept(const DragItem& item) const;
  // Set by the program to refuse every drop for a while (a count running).
  std::function<bool()> DropsRefused;

  // The item is the handler's: it may move the text out of it.
  std::function<void(DragItem& item, int action)> DropObject;
  // A drop still arriving from the program it was dragged from: a text
  // (bytes received so far and bytes announced, 0 when not said), shown
  // from the start; or a file list (0, 0), told only once it has been
  // awaited long enough to be seen.
  std::function<void(DropContent content, std::uint64_t received, std::uint64_t expected)> DropArriving;
  // The drop's reception is over, however it ended (taken, refused, given
  // up): called before the item reaches DropObject, and when none does.
  std::function<void()> DropArrived;
  // False leaves the drop allowed. The item tells what the drag offers; its
  // text itself is read only at the drop.
  std::function<bool(int x, int y, const DragItem& item, int action)> DragOver;
  std::function<void(Graphics& g)> Paint;

 private:
  Picture backdrop_;
  bool acceptText_ = false;
  std::vector<String> fileTypes_;
};

// Whether the text (or the file list) of a drop is still arriving from the
// program it was dragged from (the drop zone gets it once whole).
bool DroppedTextArriving();
// Gives up the drop arriving: the drop zone gets nothing.
void GiveUpDroppedText();

class BevelButton : public Control {
 public:
  BevelButton(Window& w, Control* parent, String name, Rect r);
  const String& Caption() const { return caption_; }
  void SetCaption(const String& c);
  // Shown pressed; set by the program only: a click, a key or an assistive
  // tool's press or toggle runs Action and leaves it.
  bool Value() const { return value_; }
  void SetValue(bool v);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color c);
  void Push();  // as a click: runs Action

  std::function<void()> Action;

 private:
  String caption_;
  bool value_ = false;
  Color textColor_{0};
};

class Separator : public Control {
 public:
  Separator(Window& w, Control* parent, String name, Rect r);
};

}  // namespace fw
