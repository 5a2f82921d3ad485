// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/step_grid_delegate.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <optional>

#include "ui/widgets/focus_lent.h"
#include "ui/widgets/step_cell_edit.h"
#include "ui/widgets/step_cell_validator.h"
#include "ui/widgets/step_grid.h"

namespace vantrel {

namespace {

// The Tab key that an arrow past the text's end (or start) stands for.
std::optional<Qt::Key> tabForArrow(const StepCellEdit& editor, const QKeyEvent& key) {
  // Arrows from the number pad carry KeypadModifier, so it is masked out. With Shift or Ctrl held,
  // or with text selected, the arrow keeps its usual work inside the text.
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || editor.hasSelectedText()) {
    return std::nullopt;
  }
  // In an empty text the cursor is at both ends, so Right and Left both leave at once. Without a
  // neighbour the arrow stays in the editor, since a Tab there would leave the grid.
  if (key.key() == Qt::Key_Right && editor.cursorPosition() == editor.text().size() &&
      StepGrid::editableNeighbour(editor.cell(), true).isValid()) {
    return Qt::Key_Tab;
  }
  if (key.key() == Qt::Key_Left && editor.cursorPosition() == 0 &&
      StepGrid::editableNeighbour(editor.cell(), false).isValid()) {
    return Qt::Key_Backtab;
  }
  return std::nullopt;
}

}  // namespace

StepGridDelegate::StepGridDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* StepGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
  auto* editor = new StepCellEdit(index, parent);
  editor->setFrame(false);
  // A cell without LargestRole gets no validator and takes any text. An unset DecimalsRole reads
  // as 0, which means whole numbers.
  if (const QVariant largest = index.data(LargestRole); largest.isValid()) {
    editor->setValidator(
        new StepCellValidator(largest.toInt(), index.data(DecimalsRole).toInt(), editor));
  }
  connect(editor, &StepCellEdit::keptTextChanged, this,
          [this, editor](const QString& text) { emit editTextChanged(editor->cell(), text); });
  return editor;
}

void StepGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // This also sets the text the editor falls back to when a later one is refused.
  static_cast<StepCellEdit*>(editor)->showCellText(index.data(Qt::EditRole).toString());
}

void StepGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  const QString text = static_cast<StepCellEdit*>(editor)->text();
  // Read before setData, because afterwards the index would give the new text.
  const QString previous = index.data(Qt::EditRole).toString();
  if (text == previous) {
    return;
  }
  model->setData(index, text, Qt::EditRole);
  emit textCommitted(index, previous);
}

// The arrow is handed on as the Tab key it stands for, so that the edit ends
// exactly as Tab ends it. A focus only lent to a box (one the typing itself
// raised, say) or a menu leaves the edit open, where the item view would
// end it and keep the half-typed text.
bool StepGridDelegate::eventFilter(QObject* object, QEvent* event) {
  const auto* editor = qobject_cast<StepCellEdit*>(object);
  if (editor && event->type() == QEvent::FocusOut &&
      focusOnlyLent(static_cast<QFocusEvent*>(event)->reason())) {
    return false;
  }
  if (editor && event->type() == QEvent::KeyPress) {
    if (const std::optional<Qt::Key> tab = tabForArrow(*editor, *static_cast<QKeyEvent*>(event))) {
      QKeyEvent asTab(QEvent::KeyPress, *tab,
                      *tab == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      return QStyledItemDelegate::eventFilter(object, &asTab);
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace vantrel
