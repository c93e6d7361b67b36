// The application object of the layer: the event loop, the menu handlers,
// the enabling pass, documents given on the command line, quitting.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/files/FolderItem.h"
#include "framework/menus/Menu.h"
#include "framework/drawing/Picture.h"
#include "framework/text/Text.h"
#include "framework/transfer/TransferOutcome.h"

namespace fw {

struct FileType {
  String Name;
  String Extensions;  // ".vlk"; "" for none
  String MacType;
  String MacCreator;
  // True when the file is of this type: its extension (the content check
  // belongs to the reader).
  bool Matches(const FolderItem& f) const;
};

class Application {
 public:
  Application();
  virtual ~Application();

  // Events.
  virtual void Event_Open() {}
  virtual void Event_EnableMenuItems() {}
  // A document handed over from outside (the command line, a later start of
  // the program). Raised only when the program can take it: no dialog, sheet
  // or message box up, the event loop at its top level and CanOpenDocuments
  // true; until then documents wait in arrival order. Quitting drops them.
  virtual void Event_OpenDocument(const FolderItem& document) {}
  // Whether the program can take a document now (not busy with other input).
  virtual bool CanOpenDocuments() const { return true; }
  // A request to end the program from outside the program's windows: the
  // Quit item, the session ending, a termination signal. By default Quit(0);
  // a program whose main window decides whether it may close sends the
  // request there.
  virtual void Event_QuitRequested() { Quit(0); }
  // Another start of the program has handed over its documents (opened
  // through Event_OpenDocument just before, or waiting for the program to be
  // free): the program comes to the front.
  virtual void Event_ActivateRequested() {}
  // A paste into a text field of another program's text ended without the
  // text (`outcome` is not Taken; Cancelled when the user gave it up): the
  // field is as it was, and the program says why.
  virtual void Event_PasteNotTaken(TransferOutcome outcome) {}

  // The program's icon: every window that has none of its own carries it
  // (the dialogs and the windows without a parent included).
  void SetIcon(const Picture& icon);
  const Picture& Icon() const { return icon_; }

  MenuBar* Menu() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }

  // The platform's own Quit command: a last item with this caption and the
  // shortcut Cmd+Q at the foot of the first menu, after a separator, apart
  // from the program's own items; choosing it raises Event_QuitRequested.
  void AddQuitItem(const String& caption);
  static constexpr const char* kQuitItemName = "fwApplicationQuit";

  // Menu handlers, bound by item name without regard to case.
  void AddMenuHandler(const String& name, std::function<bool()> handler);
  bool HasMenuHandler(const String& name) const;

  // The enabling pass: every item disabled, the AutoEnable items enabled,
  // then Event_EnableMenuItems.
  void EnablingPass();
  // Chooses an item as the user does: the enabling pass, then its handler
  // when it is enabled. Returns false when it was disabled or has no handler
  // (edit items without a handler, "EditCut", "EditCopy" and "EditPaste",
  // then act on the focused text field).
  bool ChooseMenuItem(MenuItem& item);
  // Matches a shortcut ("Cmd+S") after the enabling pass and chooses the item.
  // Key presses in every window go the same way (an application-wide key
  // filter; not while a modal dialog or a pop-up menu is up).
  bool TriggerShortcut(const String& shortcut);

  // File types (the layer's list, shared with the free functions below).
  void RegisterFileType(const FileType& type);
  const FileType* FileTypeNamed(const String& name) const;

  // Whether the program has begun to quit (fw::Quitting()).
  bool Quitting() const;

  // Ends the run with this exit code: the open windows are asked to close
  // first (later, from the event loop), and a window that refuses cancels the
  // quit.
  void Quit(int code = 0);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  friend class ShortcutFilter;
  const std::function<bool()>* HandlerFor(const String& name) const;
  // Runs the item's handler when the item can be chosen (after a pass).
  bool RunHandler(MenuItem& item, bool standardEditFallback);
  // The enabling pass, then the first choosable item of matches; false leaves
  // the key to the focused control (or, with standardEditFallback, runs the
  // standard edit action of an item without a handler).
  bool ChooseByShortcut(const std::vector<MenuItem*>& matches, bool standardEditFallback = false);

  std::unique_ptr<Impl> impl_;
  Picture icon_;
  MenuBar* menuBar_ = nullptr;
  std::vector<std::pair<String, std::function<bool()>>> handlers_;
};

// File types can be registered before the application object exists (the
// start-up defines them first). A type registered again under its name
// replaces the old one; names are compared without regard to case.
void RegisterFileType(const FileType& type);
const FileType* FileTypeNamed(const String& name);

// The application object registered with the layer (nullptr before): each
// Application registers itself when made and unregisters when destroyed; the
// newest one alive is the registered one.
Application* TheApplication();

// Whether the program has begun to quit: true from a call to Quit on, unless a
// window refuses to close and so cancels the quit; once the windows have all
// closed, true for the rest of the process. Meanwhile no thread is resumed (a
// suspended run waits, and is unwound, never resumed, once the quit is carried
// out) and no window accessor builds a window (see QuitInProgress).
bool Quitting();

// What the command line answers with; the application gives the texts.
struct CommandLineTexts {
  String usage;    // printed on standard output by --help (-h)
  String version;  // printed on standard output by --version (-v)
  // The refusal of an unknown option, printed on standard error; given the
  // option as it was typed.
  std::function<String(const String& option)> unknownOption;
  // The refusal of an option given without the value it takes ("--display"
  // last), or with a value it does not take ("--reverse=1"); given the option
  // as it was typed.
  std::function<String(const String& option)> valueMissing;
  std::function<String(const String& option)> valueUnexpected;
  // Printed on standard error when the running instance took no documents
  // in time: they were not handed over, and it will not open them later.
  String instanceSilent;
  // Printed on standard error when the start-up made no application object.
  String noApplication;
};

// Runs the program. --help and --version print their text and end (status 0)
// before the toolkit starts; an unknown option is refused (status 2) before
// any window or contact with a running instance. Otherwise: initialises the
// toolkit, calls startup (which creates the application object and the first
// windows), raises Event_Open, opens the documents of the command line (every
// other argument), then runs the event loop. Returns the exit status.
int RunApplication(int argc, char** argv, const std::function<Application*()>& startup,
                   const CommandLineTexts& texts = {});

// Processes pending events (tests, and loops that wait for a thread).
void ProcessEvents();
// Processes events until pred() holds or timeoutMs passes; returns pred().
bool ProcessEventsUntil(const std::function<bool()>& pred, int timeoutMs = 10000);

}  // namespace fw
