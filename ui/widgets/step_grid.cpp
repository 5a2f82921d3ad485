// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/step_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWhatsThis>

#include "ui/widgets/dialog_units.h"
#include "ui/widgets/step_grid_delegate.h"

namespace vantrel {

namespace {

constexpr int RowPadding = 2;  // pixels above and below a cell's text
constexpr int LineUnits = 8;   // a line of text: the font's height is 8 dialog units

}  // namespace

StepGrid::StepGrid(int rows, int columns, QWidget* parent)
    : QTableWidget(rows - 1, columns - 1, parent) {
  for (int row = 0; row < rowCount(); ++row) {
    setVerticalHeaderItem(row, new QTableWidgetItem);
    for (int column = 0; column < columnCount(); ++column) {
      setItem(row, column, new QTableWidgetItem);
    }
  }
  for (int column = 0; column < columnCount(); ++column) {
    setHorizontalHeaderItem(column, new QTableWidgetItem);
  }
  // Rows as high as a line of the font, so that most steps are in view at
  // once; the line as the layout measures it, which holds the text at every
  // scale.
  const int line = DialogUnits(font()).y(LineUnits);
  verticalHeader()->setMinimumSectionSize(line);
  verticalHeader()->setDefaultSectionSize(line + 2 * RowPadding);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setCornerButtonEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);

  auto* delegate = new StepGridDelegate(this);
  setItemDelegate(delegate);
  // Told once the editor's key handling is over: a receiver may show a
  // message box, and the focus going to the box ends the edit and destroys
  // the editor, which must not happen inside its own key handler.
  connect(delegate, &StepGridDelegate::editTextChanged, this,
          [this](const QModelIndex& index, const QString& text) {
            const int row = index.row() + 1;
            const int column = index.column() + 1;
            QMetaObject::invokeMethod(
                this, [this, row, column, text] { emit editChange(row, column, text); },
                Qt::QueuedConnection);
          });
  connect(delegate, &StepGridDelegate::textCommitted, this,
          [this](const QModelIndex& index, const QString& previousText) {
            emit endLabelEdit(index.row() + 1, index.column() + 1, previousText);
          });
}

void StepGrid::setGridRowHeight(int row, int pixels) {
  if (row == 0) {
    horizontalHeader()->setFixedHeight(pixels);
  } else {
    setRowHeight(row - 1, pixels);
  }
}

void StepGrid::setGridColumnWidth(int column, int pixels) {
  if (column == 0) {
    verticalHeader()->setFixedWidth(pixels);
  } else {
    setColumnWidth(column - 1, pixels);
  }
}

QString StepGrid::itemText(int row, int column) const {
  const QTableWidgetItem* item = cell(row, column);
  return item ? item->text() : QString();
}

void StepGrid::setItemText(int row, int column, const QString& text) {
  if (QTableWidgetItem* item = cell(row, column)) {
    item->setText(text);
  }
}

void StepGrid::setNumeric(int row, int column, int largest, int decimals) {
  if (QTableWidgetItem* item = cell(row, column)) {
    item->setData(StepGridDelegate::LargestRole, largest);
    item->setData(StepGridDelegate::DecimalsRole, decimals);
  }
}

void StepGrid::setReadOnly(int row, int column) {
  if (QTableWidgetItem* item = cell(row, column)) {
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  }
}

void StepGrid::redrawCell(int row, int column) {
  if (row > 0 && column > 0) {
    if (const QTableWidgetItem* item = cell(row, column)) {
      viewport()->update(visualItemRect(item));
    }
  }
}

void StepGrid::setCellHelp(int row, int column, const QString& toolTip, const QString& whatsThis) {
  if (QTableWidgetItem* item = cell(row, column)) {
    item->setToolTip(toolTip);
    item->setWhatsThis(whatsThis);
  }
}

// Shift+F1 tells of the cell that has the focus, as it does of a field.
bool StepGrid::showCellHelp() {
  const QTableWidgetItem* item = currentItem();
  if (item == nullptr || item->whatsThis().isEmpty()) {
    return false;
  }
  QWhatsThis::showText(viewport()->mapToGlobal(visualItemRect(item).center()), item->whatsThis(),
                       this);
  return true;
}

void StepGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::ShiftModifier && showCellHelp()) {
    return;
  }
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QTableWidget::keyPressEvent(event);
    return;
  }
  // In the editing state the key comes from the editor, which has already
  // ended the edit.
  if (state() != EditingState && currentIndex().isValid()) {
    edit(currentIndex());
  }
  event->accept();
}

// The editor's Tab (or Shift+Tab) asks for the next (or previous) cell's
// editor once the edit has ended; past the last cell (or before the first)
// the grid is left instead, as Tab on a cell leaves it.
void StepGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (hint == QAbstractItemDelegate::RevertModelCache) {
    const QModelIndex index = currentIndex();
    QTableWidget::closeEditor(editor, hint);
    emit editReverted(index.row() + 1, index.column() + 1);
    return;
  }
  if (hint != QAbstractItemDelegate::EditNextItem &&
      hint != QAbstractItemDelegate::EditPreviousItem) {
    QTableWidget::closeEditor(editor, hint);
    return;
  }
  const bool forward = hint == QAbstractItemDelegate::EditNextItem;
  const QModelIndex next = editableNeighbour(currentIndex(), forward);
  QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
  if (!next.isValid()) {
    focusNextPrevChild(forward);
    return;
  }
  setCurrentIndex(next);
  edit(next);
}

QModelIndex StepGrid::editableNeighbour(const QModelIndex& from, bool forward) {
  const QAbstractItemModel* cells = from.model();
  if (cells == nullptr) {
    return {};
  }
  const int columns = cells->columnCount();
  const int step = forward ? 1 : -1;
  for (int at = from.row() * columns + from.column() + step;
       at >= 0 && at < cells->rowCount() * columns; at += step) {
    const QModelIndex index = cells->index(at / columns, at % columns);
    if (index.flags() & Qt::ItemIsEditable) {
      return index;
    }
  }
  return {};
}

void StepGrid::finishEdit() {
  if (state() != EditingState) {
    return;
  }
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

bool StepGrid::editorChanged() const {
  const auto* editor = qobject_cast<const QLineEdit*>(indexWidget(currentIndex()));
  return editor && editor->text() != currentIndex().data(Qt::EditRole).toString();
}

// The item behind a cell: a header item for row 0 or column 0, none for the
// corner or outside the grid.
QTableWidgetItem* StepGrid::cell(int row, int column) const {
  if (row < 0 || row > rowCount() || column < 0 || column > columnCount() ||
      (row == 0 && column == 0)) {
    return nullptr;
  }
  if (row == 0) {
    return horizontalHeaderItem(column - 1);
  }
  if (column == 0) {
    return verticalHeaderItem(row - 1);
  }
  return item(row - 1, column - 1);
}

}  // namespace vantrel
