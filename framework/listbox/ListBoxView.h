// Layer internals: the Qt side of ListBox. A table view over a model that
// reads the list's own rows (no widget item per cell), a delegate that runs
// the cell paint events, and a header that shows the sort column pressed.
#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <memory>
#include <vector>

#include "framework/listbox/ListBox.h"

class QFontMetrics;
class QLineEdit;

namespace fw::detail {

class ListModel;
class ListView;
class ListHeader;
class CellDelegate;

// Creates the widget of a new list (before its control exists).
ListView* CreateListView();

}  // namespace fw::detail

struct fw::ListBox::Impl {
  Impl(ListBox& owner, detail::ListView* v);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  ListBox& lb;
  detail::ListView* view;    // the control's widget
  detail::ListModel* model;  // children of the view
  detail::CellDelegate* delegate;
  detail::ListHeader* header;
  // Context of queued calls: they are dropped with this Impl.
  std::unique_ptr<QObject> guard;

  // Rows the view knows. Rows appended since (rows_ is longer) are announced
  // in one notification by Flush, so a large fill costs one insertion.
  int modelRows = 0;
  bool flushPosted = false;
  int autoRowHeight = 18;
  std::vector<int> widths;  // the columns' present widths
  // The selected row as the program last heard of it (through Change, or
  // moved with its row), to tell a change of the view's selection made
  // elsewhere (an assistive tool) from the layer's own.
  int reportedRow = -1;
  bool selectionCheckPosted = false;

  // The cell being edited.
  QPointer<QLineEdit> editor;
  QPersistentModelIndex editIndex;
  QMetaObject::Connection editorFocusLink;

  void Flush();
  // The view's selection.
  int SelectedRow() const;
  void SelectRow(int row);  // -1: none; silent
  // Raises Change when the selected row is no longer the one reported.
  void SelectionChanged();
  void PostSelectionCheck();
  void RowsAppended();
  bool Shown() const;
  // The view's rows are about to change otherwise than by appending.
  void UpdateCell(int row, int column);
  void UpdateAll();

  int ViewportWidth() const;
  int ViewportHeight() const;
  int VisibleRows() const;
  void ApplyColumnWidths();
  void ApplyRowHeight();
  void ApplyHeader();
  void FontChanged();

  // A cell's text as it is drawn in a column `width` pixels wide: the
  // horizontal scale it is drawn at, and the width it takes there.
  struct FittedText {
    QString text;
    qreal scale = 1;
    int width = 0;
  };
  FittedText FitCellText(const QFontMetrics& fm, int row, int column, int width) const;
  // Painting: `real` is false for the empty positions below the last row.
  void PaintCell(QPainter& p, const QRect& cell, int row, int column, bool real, bool selected);
  void PaintEmptyRows(const QRect& dirty);

  // What the user does.
  void UserClick(int row, int column, int x, int y);
  void MousePress(const QPoint& viewportPos);
  void HeaderClicked(int column);
  void KeyMove(int key);
  void EditorCreated(QLineEdit* e, const QModelIndex& index);
  void EditorDestroyed(QWidget* e, const QModelIndex& index);
  void Edited(const QString& text);
  void EndEdit();
};

namespace fw::detail {

class ListModel : public QAbstractTableModel {
 public:
  explicit ListModel(QObject* parent) : QAbstractTableModel(parent) {}
  ListBox::Impl* d = nullptr;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The notifications, for the list.
  void BeginInsert(int first, int last) { beginInsertRows({}, first, last); }
  void EndInsert() { endInsertRows(); }
  void BeginRemove(int first, int last) { beginRemoveRows({}, first, last); }
  void EndRemove() { endRemoveRows(); }
  void BeginReset() { beginResetModel(); }
  void EndReset() { endResetModel(); }
  // Rows moved by a sort: newRowOf[oldRow].
  void Reorder(const std::vector<int>& newRowOf, const std::function<void()>& apply);
  void CellChanged(int row, int column);
  void HeadingsChanged(int columns);
};

class ListHeader : public QHeaderView {
 public:
  explicit ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
  int pressed = -1;  // the sort column

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
  ListBox::Impl* d = nullptr;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
};

class ListView : public QTableView {
 public:
  ListView();
  ListBox::Impl* d = nullptr;
  using QAbstractItemView::executeDelayedItemsLayout;
  using QTableView::updateGeometries;
  // Ends the cell editing, keeping the text typed.
  void EndEdit();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
};

}  // namespace fw::detail
