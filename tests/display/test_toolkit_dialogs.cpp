// The toolkit's own dialogs that the program opens (the print dialog, the
// open and save dialogs, the file chooser of the print dialog's "..."
// button), on a real display with a window manager, while other programs
// hold the clipboard and the text last selected and never answer: every
// widget of theirs that takes text, those the dialogs make later included
// (the print options, the page's properties, the file chooser, the new
// folder's name editor), and those of a dialog made at run time (an editable
// combo box, which none of the program's dialogs has yet), pastes without
// holding the program, inserts nothing while no text has come, and takes no
// drop.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/run/Application.h"
#include "framework/run/StallProbe.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "tests/app/AppFixture.h"
#include "tests/display/Desktop.h"
#include "tests/display/ToolkitDialogs.h"
#include "tests/support/ClipboardOwner.h"
#include "tests/support/TempDir.h"

namespace {

using toolkitdialogs::Describe;
using toolkitdialogs::Inside;
using toolkitdialogs::TextOf;

// An owner that hangs held the toolkit's paste 5 to 30 s (it asks up to three
// times, 5 s each). The bound is below that and far above what the program
// takes even on a loaded machine (a few milliseconds; a menu made for the
// occasion a few tens): it is never retried, and the time is printed.
constexpr double kAnswerMs = 4000;

double Milliseconds(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class ToolkitDialogs : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The save dialog and the print dialog's file chooser start in the home
    // folder, where the cases make new folders: a fresh one for each case,
    // so that none sees what the cases before it left.
    home_before_ = qgetenv("HOME");
    qputenv("HOME", home_.path().c_str());
    ASSERT_TRUE(desktop::WaitShown(FPR()));
    ASSERT_TRUE(clipboard_.Hang());
    ASSERT_TRUE(primary_.Hang());
    fw::testing::UseRealFileDialogs(true);
  }
  void TearDown() override {
    fw::testing::UseRealFileDialogs(false);
    AppTest::TearDown();
    qputenv("HOME", home_before_);
  }

  const TempDir home_;
  QByteArray home_before_;

  testsupport::ClipboardOwner clipboard_{"CLIPBOARD"};
  testsupport::ClipboardOwner primary_{"PRIMARY"};
};

// A way from the main window to a widget of a toolkit dialog: opens the
// dialogs and presses the buttons on the way, then runs `with` on the widget
// while it is shown; false when the way was not there. `paste` is what a
// person does there to paste.
void PressCtrlV(QWidget&) { desktop::PressKeys("ctrl+v"); }
void PressShiftInsert(QWidget&) { desktop::PressKeys("shift+Insert"); }
void ClickMiddle(QWidget& w) { desktop::ClickByUser(w, desktop::Button::Middle); }

struct Way {
  const char* name;
  std::function<bool(const std::function<void(QWidget&)>&)> reach;
  void (*paste)(QWidget&) = PressCtrlV;
};

void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

// `with` on the child of `d` named `name`, of class W; false when missing.
template <class W>
bool WithChild(QDialog& d, const char* name, const std::function<void(QWidget&)>& with) {
  W* w = d.findChild<W*>(QString::fromLatin1(name));
  if (!w || !w->isVisible()) return false;
  with(*w);
  return true;
}

void OpenDialogInTempFolder() {
  const TempDir folder;
  toolkitdialogs::OpenOpenDialog(fw::FolderItem(folder.path()));
}

// `with` on the new folder's name editor of the file dialog `open` shows.
bool ToNewFolderEditor(void (*open)(), const std::function<void(QWidget&)>& with) {
  return Inside(open, [&](QDialog& d) {
    QLineEdit* editor = toolkitdialogs::NewFolderEditor(d);
    if (editor) with(*editor);
    return editor != nullptr;
  });
}

const Way kCopies{"print_options_copies", [](const auto& with) {
                    return Inside(toolkitdialogs::OpenPrintDialog, [&](QDialog& d) {
                      return toolkitdialogs::ShowPrintOptions(d) && WithChild<QAbstractSpinBox>(d, "copies", with);
                    });
                  }};
const Way kMargin{"print_properties_margin", [](const auto& with) {
                    return Inside(toolkitdialogs::OpenPrintDialog, [&](QDialog& d) {
                      return Inside([&d] { toolkitdialogs::OpenPrintProperties(d); },
                                    [&](QDialog& p) { return WithChild<QAbstractSpinBox>(p, "topMargin", with); });
                    });
                  }};
const Way kPrintFileName{"print_file_chooser_name", [](const auto& with) {
                           return Inside(toolkitdialogs::OpenPrintDialog, [&](QDialog& d) {
                             return Inside([&d] { toolkitdialogs::OpenPrintFileChooser(d); },
                                           [&](QDialog& f) { return WithChild<QLineEdit>(f, "fileNameEdit", with); });
                           });
                         }};
const Way kOpenNewFolder{"open_dialog_new_folder",
                         [](const auto& with) { return ToNewFolderEditor(OpenDialogInTempFolder, with); }};
const Way kSaveNewFolder{"save_dialog_new_folder",
                         [](const auto& with) { return ToNewFolderEditor(toolkitdialogs::OpenSaveDialog, with); }};

// `with` on the widget named `name` of a dialog made at run time: what no
// dialog of the program has yet (an editable combo box, which hands its keys
// to its line edit by a direct call), beside a line edit and a spin box.
bool ToMadeLater(const char* name, const std::function<void(QWidget&)>& with) {
  return Inside(toolkitdialogs::OpenWidgetsMadeLater, [&](QDialog& d) { return WithChild<QWidget>(d, name, with); });
}

const Way kLaterCombo{"made_later_combo", [](const auto& with) { return ToMadeLater("combo", with); }};
const Way kLaterComboShiftInsert{"made_later_combo_shift_insert",
                                 [](const auto& with) { return ToMadeLater("combo", with); }, PressShiftInsert};
const Way kLaterComboMiddle{"made_later_combo_middle_click",
                            [](const auto& with) { return ToMadeLater("combo", with); }, ClickMiddle};
const Way kLaterLine{"made_later_line_edit", [](const auto& with) { return ToMadeLater("line", with); }};
const Way kLaterSpin{"made_later_spin_box", [](const auto& with) { return ToMadeLater("spin", with); }};

// Ctrl+V (or another way to paste) given on the X server, as a person gives
// it, in the widget: the event loop never stalls, the paste waits for the
// owner's text, and the widget's text is as it was (the toolkit's paste
// erased the selected name).
class DialogWidgetPaste : public ToolkitDialogs, public ::testing::WithParamInterface<Way> {};

TEST_P(DialogWidgetPaste, HungOwnerHoldsNoPaste) {
  bool pressed = false;
  const bool reached = GetParam().reach([&](QWidget& w) {
    // Held by guarded pointers: a widget the dialog takes away while events
    // run (a new folder's name editor is the view's) fails the case, not the
    // process.
    const std::string name = Describe(w);
    const QPointer<QWidget> widget(&w);
    const QPointer<QLineEdit> text = TextOf(w);
    ASSERT_NE(text, nullptr) << name << " holds no text";
    w.setFocus();
    fw::ProcessEventsUntil([&] { return !widget || widget->hasFocus(); }, toolkitdialogs::kSignMs);
    ASSERT_TRUE(widget) << name << " was taken away";
    ASSERT_TRUE(widget->hasFocus()) << name << " took no focus";
    const QString before = text->text();
    fw::StallProbe probe;
    probe.Start();
    GetParam().paste(*widget);
    pressed = true;
    // The paste taken: a paste waits, or the toolkit's paste changed the text
    // (after holding the program).
    fw::ProcessEventsUntil([&] { return !text || fw::testing::PastesWaiting() == 1 || text->text() != before; }, 30000);
    probe.Stop();
    std::printf("%s: longest stall %.1f ms\n", GetParam().name, probe.LongestGapMs());
    ASSERT_TRUE(text) << name << " was taken away";
    EXPECT_LT(probe.LongestGapMs(), kAnswerMs) << "the program was held";
    EXPECT_EQ(fw::testing::PastesWaiting(), 1) << "the paste did not wait for the owner's text";
    EXPECT_EQ(text->text().toStdString(), before.toStdString());
  });
  EXPECT_TRUE(reached) << "the widget was not reached";
  EXPECT_TRUE(pressed);
}

INSTANTIATE_TEST_SUITE_P(Widgets, DialogWidgetPaste,
                         ::testing::Values(kCopies, kMargin, kPrintFileName, kOpenNewFolder, kSaveNewFolder,
                                           kLaterCombo, kLaterComboShiftInsert, kLaterComboMiddle, kLaterLine,
                                           kLaterSpin),
                         [](const auto& info) { return std::string(info.param.name); });

// The guard of every dialog: each toolkit dialog the program opens, with
// the buttons that make more widgets pressed, then every widget of every
// dialog then shown that takes text or a drop checked by the events a person
// gives it: the paste keys, the context menu and the middle button answer at
// once and wait for the owner's text, and a drag is refused.
struct DialogCase {
  const char* name;
  // Opens the dialog, presses its buttons, then runs `check` with the
  // dialogs shown (the innermost last) while they are all up.
  std::function<bool(const std::function<void(const std::vector<QDialog*>&)>&)> open;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

// Runs `check` with `dialogs` and the file dialog `files` once its new
// folder's name editor is open.
bool CheckWithNewFolder(QDialog& files, std::vector<QDialog*> dialogs,
                        const std::function<void(const std::vector<QDialog*>&)>& check) {
  if (!toolkitdialogs::NewFolderEditor(files)) return false;
  dialogs.push_back(&files);
  check(dialogs);
  return true;
}

const DialogCase kPrint{"print", [](const auto& check) {
                          return Inside(toolkitdialogs::OpenPrintDialog, [&](QDialog& d) {
                            return toolkitdialogs::ShowPrintOptions(d) &&
                                   Inside([&d] { toolkitdialogs::OpenPrintProperties(d); },
                                          [&](QDialog& p) {
                                            check({&d, &p});
                                            return true;
                                          });
                          });
                        }};
const DialogCase kPrintFileChooser{"print_file_chooser", [](const auto& check) {
                                     return Inside(toolkitdialogs::OpenPrintDialog, [&](QDialog& d) {
                                       return Inside(
                                           [&d] { toolkitdialogs::OpenPrintFileChooser(d); },
                                           [&](QDialog& files) { return CheckWithNewFolder(files, {&d}, check); });
                                     });
                                   }};
const DialogCase kOpen{"open", [](const auto& check) {
                         return Inside(OpenDialogInTempFolder,
                                       [&](QDialog& d) { return CheckWithNewFolder(d, {}, check); });
                       }};
const DialogCase kSave{"save", [](const auto& check) {
                         return Inside(toolkitdialogs::OpenSaveDialog,
                                       [&](QDialog& d) { return CheckWithNewFolder(d, {}, check); });
                       }};

const DialogCase kMadeLater{"made_later", [](const auto& check) {
                              return Inside(toolkitdialogs::OpenWidgetsMadeLater, [&](QDialog& d) {
                                check({&d});
                                return true;
                              });
                            }};

// Runs `action` (an event sent to a widget) and fails when the program was
// held; while it runs and after it, a menu that opens is seen and closed
// (the toolkit's spin box runs its own menu's loop).
bool MenuSeenDuring(const std::function<void()>& action) {
  bool seen = false;
  QTimer closer;
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      seen = true;
      menu->close();
    }
  });
  closer.start();
  action();
  fw::ProcessEventsUntil([&] { return seen; }, toolkitdialogs::kSignMs);
  return seen;
}

void CheckTextWidget(QWidget& w) {
  SCOPED_TRACE(Describe(w));
  const QPointer<QWidget> widget(&w);
  const QPointer<QLineEdit> text = TextOf(w);
  const bool hasText = text;
  const bool pastes = text && !text->isReadOnly();
  const QString before = text ? text->text() : QString();
  // Ctrl+V leaves a paste waiting for the owner's text (counted around the
  // key alone: pastes of other widgets give up after 5 s of silence).
  const int waiting = fw::testing::PastesWaiting();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  EXPECT_LT(Milliseconds([&] { QApplication::sendEvent(&w, &key); }), kAnswerMs) << "Ctrl+V held the program";
  if (pastes) {
    EXPECT_EQ(fw::testing::PastesWaiting(), waiting + 1) << "the paste did not wait for the owner's text";
  }

  // The menu comes from the widget a person points at: a spin box's
  // own, an editable combo box's line edit's.
  QWidget* menuTarget = qobject_cast<QComboBox*>(&w) ? text : &w;
  if (menuTarget && menuTarget->contextMenuPolicy() == Qt::DefaultContextMenu) {
    const QPoint at = menuTarget->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, menuTarget->mapToGlobal(at));
    bool shown = false;
    EXPECT_LT(Milliseconds([&] { shown = MenuSeenDuring([&] { QApplication::sendEvent(menuTarget, &request); }); }),
              kAnswerMs)
        << "the context menu held the program";
    EXPECT_TRUE(shown) << "no context menu";
  }
  ASSERT_TRUE(widget && bool(text) == hasText) << "taken away during the checks";

  if (text) {
    const QPointF at = QPointF(text->rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, at, text->mapToGlobal(at), Qt::MiddleButton, Qt::MiddleButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, text->mapToGlobal(at), Qt::MiddleButton, Qt::NoButton,
                        Qt::NoModifier);
    EXPECT_LT(Milliseconds([&] {
                QApplication::sendEvent(text, &press);
                QApplication::sendEvent(text, &release);
              }),
              kAnswerMs)
        << "the middle button held the program";
    fw::ProcessEvents();
    ASSERT_TRUE(text) << "taken away during the checks";
    EXPECT_EQ(text->text().toStdString(), before.toStdString()) << "text inserted while no text had come";
  }
}

// A drag of a text and a file list over the widget, as the toolkit hands it
// over: refused.
void CheckRefusesDrops(QWidget& w) {
  QMimeData offered;
  offered.setText(QStringLiteral("xyz"));
  offered.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.vlk"))});
  const QPoint at = w.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &offered, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &enter);
  EXPECT_FALSE(enter.isAccepted()) << Describe(w) << " takes a drop";
}

bool TakesText(QWidget& w) {
  QWidget* owner = &w;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w.parentWidget()); area && area->viewport() == &w) owner = area;
  return TextOf(*owner) || qobject_cast<QTextEdit*>(owner) || qobject_cast<QPlainTextEdit*>(owner);
}

class DialogWidgetSeal : public ToolkitDialogs, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogWidgetSeal, NoWidgetEscapes) {
  int texts = 0, drops = 0;
  const bool reached = GetParam().open([&](const std::vector<QDialog*>& dialogs) {
    for (QDialog* d : dialogs) {
      // Held by guarded pointers: a widget the dialog takes away while the
      // checks run events fails the case, not the process.
      std::vector<std::pair<QPointer<QWidget>, std::string>> widgets;
      for (QWidget* w : d->findChildren<QWidget*>()) widgets.emplace_back(w, Describe(*w));
      for (const auto& [held, name] : widgets) {
        if (!held) {
          ADD_FAILURE() << name << " was taken away during the checks";
          continue;
        }
        QWidget* w = held.data();
        // Only what a person can reach: shown and enabled, in this dialog
        // (not in one it opened). A spin box's or a combo box's line edit
        // is checked with its owner.
        if (w->window() != d || !w->isVisible() || !w->isEnabled()) continue;
        if (w->acceptDrops()) {
          ++drops;
          CheckRefusesDrops(*w);
        }
        const bool inner =
            qobject_cast<QLineEdit*>(w) && w->parentWidget() &&
            (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()));
        if (!inner && TakesText(*w)) {
          ++texts;
          CheckTextWidget(*w);
        }
      }
    }
  });
  std::printf("%s: %d widgets that take text, %d that take drops, checked\n", GetParam().name, texts, drops);
  EXPECT_TRUE(reached) << "the dialogs were not reached";
  EXPECT_GT(texts, 0);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogWidgetSeal,
                         ::testing::Values(kPrint, kPrintFileChooser, kOpen, kSave, kMadeLater),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
