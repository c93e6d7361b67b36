// PopupMenu: rows and separators; Change whenever the selected row changes,
// by the user or by code.
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QMetaObject>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStringList>
#include <QWheelEvent>

#include "framework/controls/Controls.h"
#include "framework/controls/ControlImpl.h"
#include "framework/controls/PopupAccessible.h"
#include "framework/ScopedValue.h"
#include "framework/toolkit/QtText.h"

namespace fw {

namespace {

// The rows after the first separator are commands, chosen from the opened
// popup alone: the keys and the wheel on the closed popup step through the
// rows before it, so that a user going from list to list never runs a
// command on the way. The toolkit's steps (arrows, Home, End, the pages, a
// typed letter, the wheel) skip disabled rows: the commands are disabled
// while a step is taken on the closed popup, and enabled when it opens.
// The toolkit's steps reach every enabled row, checked with Qt 6.4.2;
// guarded by ClosedPopupSteps.StayAmongTheListsAndRunNoCommand
// (tests/display/test_punctuation_on_display.cpp).
class LayerCombo final : public QComboBox {
 public:
  void showPopup() override {
    EnableCommands(true);
    QComboBox::showPopup();
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (!view()->isVisible()) EnableCommands(false);
    QComboBox::keyPressEvent(e);
  }
  void wheelEvent(QWheelEvent* e) override {
    if (!view()->isVisible()) EnableCommands(false);
    QComboBox::wheelEvent(e);
  }

 private:
  void EnableCommands(bool on) {
    auto* rows = qobject_cast<QStandardItemModel*>(model());
    if (!rows) return;
    bool afterSeparator = false;
    for (int row = 0; row < rows->rowCount(); ++row) {
      QStandardItem* item = rows->item(row);
      if (!item) continue;
      // The toolkit marks the separators it inserts so.
      if (item->data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")) {
        afterSeparator = true;
      } else if (afterSeparator && item->isEnabled() != on) {
        item->setEnabled(on);
      }
    }
  }
};

QComboBox* ComboOf(const Control& c) { return static_cast<QComboBox*>(c.widget()); }
const String kNoRow;

}  // namespace

PopupMenu::PopupMenu(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, new LayerCombo) {
  QComboBox* combo = ComboOf(*this);
  combo->setEditable(false);
  combo->setAcceptDrops(false);
  detail::MarkLayerPopup(combo);
  QObject::connect(combo, &QComboBox::currentIndexChanged, geometry().events.get(), [this](int index) {
    // Changes made by the layer itself come with the combo's signals blocked.
    if (index == listIndex_) return ShowSelection();
    listIndex_ = index;
    RaiseChange();  // then shows the row the program settled on
  });
}

// Each change reaches the combo as that change alone, never as a refill:
// a popup of thousands of rows is filled in one pass.

// Every move of a combo's selection is announced to assistive tools (on
// AT-SPI a name change and a selection change), also a move made with its
// signals blocked: a Change handler that puts the popup back on the list in
// force and then on the row asked for made one step of the user three
// announcements. While Change runs the combo stays where it is, and shows
// the row the program settled on once the handler is done, or from the
// event loop when the handler waits on a dialog meanwhile. Checked with
// Qt 6.4.2; guarded by test_list_popups_on_bus
// (tests/display/list_popups_on_bus.py).
void PopupMenu::RaiseChange() {
  {
    const ScopedValue during(changing_, true);
    if (Change) Change();
  }
  if (!changing_) ShowSelection();
}

void PopupMenu::ShowSelection() {
  if (!changing_) return ShowSelectionNow();
  if (showQueued_) return;
  showQueued_ = true;
  QMetaObject::invokeMethod(
      ComboOf(*this),
      [this] {
        showQueued_ = false;
        ShowSelectionNow();
      },
      Qt::QueuedConnection);
}

// The combo's own selection follows listIndex_ (the toolkit selects the
// first row put into an empty combo, and moves its selection off a removed
// row), and assistive tools are told the row it shows.
void PopupMenu::ShowSelectionNow() {
  QComboBox* combo = ComboOf(*this);
  if (combo->currentIndex() != listIndex_) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(listIndex_);
  }
  detail::TellShownRow(combo);
}

void PopupMenu::AddRow(const String& text) { InsertRow(ListCount(), text); }

void PopupMenu::AddRows(const std::vector<String>& texts) {
  QStringList shown;
  shown.reserve(qsizetype(texts.size()));
  rows_.reserve(rows_.size() + texts.size());
  for (const String& text : texts) {
    rows_.push_back(Row{text, false});
    shown.append(detail::OneLineText(text));
  }
  {
    QComboBox* combo = ComboOf(*this);
    const QSignalBlocker block(combo);
    combo->addItems(shown);
  }
  ShowSelection();
}

void PopupMenu::InsertRow(int index, const String& text) {
  index = std::clamp(index, 0, ListCount());
  rows_.insert(rows_.begin() + index, Row{text, false});
  if (listIndex_ >= index) ++listIndex_;  // the same row stays selected
  {
    QComboBox* combo = ComboOf(*this);
    const QSignalBlocker block(combo);
    combo->insertItem(index, detail::OneLineText(text));
  }
  ShowSelection();
}

void PopupMenu::RemoveRow(int index) {
  if (index < 0 || index >= ListCount()) return;  // a row it does not have
  rows_.erase(rows_.begin() + index);
  const bool lostSelection = index == listIndex_;
  if (lostSelection)
    listIndex_ = -1;
  else if (index < listIndex_)
    --listIndex_;
  {
    QComboBox* combo = ComboOf(*this);
    const QSignalBlocker block(combo);
    combo->removeItem(index);
  }
  ShowSelection();
  if (lostSelection) RaiseChange();
}

void PopupMenu::AddSeparator() {
  rows_.push_back(Row{String(), true});
  {
    QComboBox* combo = ComboOf(*this);
    const QSignalBlocker block(combo);
    combo->insertSeparator(combo->count());
  }
  ShowSelection();
}

void PopupMenu::DeleteAllRows() {
  const bool hadSelection = listIndex_ >= 0;
  rows_.clear();
  listIndex_ = -1;
  {
    QComboBox* combo = ComboOf(*this);
    const QSignalBlocker block(combo);
    combo->clear();
  }
  ShowSelection();
  if (hadSelection) RaiseChange();
}

const String& PopupMenu::List(int index) const {
  if (index < 0 || index >= ListCount()) return kNoRow;
  return rows_[std::size_t(index)].text;
}

bool PopupMenu::IsSeparator(int index) const {
  return index >= 0 && index < ListCount() && rows_[std::size_t(index)].separator;
}

void PopupMenu::SetListIndex(int index) {
  // A row it does not have, or a separator, changes nothing.
  if (index < -1 || index >= ListCount() || IsSeparator(index)) return;
  if (index == listIndex_) return;
  listIndex_ = index;
  ShowSelection();
  RaiseChange();
}

String PopupMenu::Text() const { return listIndex_ >= 0 ? List(listIndex_) : String(); }

}  // namespace fw
