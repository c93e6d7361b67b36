// Editing of a cell: the editor the delegate opens, and the typing written
// into the list's row as it comes.
#include <QLineEdit>
#include <QWindow>

#include "framework/listbox/ListBoxView.h"
#include "framework/toolkit/QtText.h"
#include "framework/controls/ControlImpl.h"
#include "framework/controls/TextFieldLimit.h"

namespace fw::detail {

// ---- delegate ----

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  auto* e = new QLineEdit(parent);
  e->setFrame(false);
  LimitLength(e, d ? d->lb.CellMaxLength() : kDefaultMaxLength);
  if (d) d->EditorCreated(e, index);
  return e;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* e = static_cast<QLineEdit*>(editor);
  if (!d) return;
  const QString t = FirstCharacters(ToQ(d->lb.Cell(index.row(), index.column())), LengthLimit(e));
  if (e->text() != t) e->setText(t);
}

void CellDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
  // Nothing to do: every keystroke was written into the row as it was typed.
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const {
  editor->setGeometry(option.rect);
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (d) d->EditorDestroyed(editor, index);
  QStyledItemDelegate::destroyEditor(editor, index);
}

void ListView::EndEdit() {
  if (!d || !d->editor) return;
  QWidget* e = d->editor;
  commitData(e);
  closeEditor(e, QAbstractItemDelegate::NoHint);
}

}  // namespace fw::detail

namespace fw {

void ListBox::Impl::EditorCreated(QLineEdit* e, const QModelIndex& index) {
  e->setAlignment(detail::HorizontalAlignment(lb.ColumnAlignment(index.column())) | Qt::AlignVCenter);
  editor = e;
  editIndex = index;
  // textEdited: only the user's typing, never a program write (setText).
  QObject::connect(e, &QLineEdit::textEdited, guard.get(), [this](const QString& t) { Edited(t); });
  // Clearing the focus of an inactive window sends the editor no focus-out;
  // the window's focus object still changes, and that ends the editing too.
  if (QWindow* top = view->window()->windowHandle()) {
    editorFocusLink = QObject::connect(top, &QWindow::focusObjectChanged, e, [this, e](QObject* now) {
      if (e->isActiveWindow()) return;  // the editor's focus-out does it
      for (QObject* o = now; o; o = o->parent())
        if (o == e) return;
      if (editor == e) EndEdit();
    });
  }
}

void ListBox::Impl::EditorDestroyed(QWidget* e, const QModelIndex& index) {
  if (editor != e) return;
  QObject::disconnect(editorFocusLink);
  editor = nullptr;
  editIndex = QPersistentModelIndex();
  if (index.isValid()) UpdateCell(index.row(), index.column());
}

void ListBox::Impl::Edited(const QString& text) {
  if (!editIndex.isValid()) return;
  const int row = editIndex.row(), column = editIndex.column();
  if (std::size_t(row) >= lb.rows_.size()) return;
  auto& cells = lb.rows_[std::size_t(row)];
  if (cells.size() <= std::size_t(column)) cells.resize(std::size_t(column) + 1);
  // Written as typed, so the handler reads the cell's new text.
  cells[std::size_t(column)] = detail::FromQ(text);
  if (lb.CellTextChange) lb.CellTextChange(row, column);
}

void ListBox::Impl::EndEdit() { view->EndEdit(); }

}  // namespace fw
