// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPersistentModelIndex>

namespace vantrel {

// The in-place editor of one step grid cell. It never holds a text its
// validator refuses, whatever brings it: a key, a paste or a drop is refused
// by the validator itself, and a text set past the validator (the program's
// own setText, an assistive tool) is taken back at once, so that the text
// the edit had stays. No one hears of a refused text.
class StepCellEdit : public QLineEdit {
  Q_OBJECT

 public:
  StepCellEdit(const QModelIndex& cell, QWidget* parent);

  QModelIndex cell() const { return cell_; }
  // The cell's own text coming in: no change of the user's, told to no one.
  void showCellText(const QString& text);

 signals:
  // Every change of the text that the edit keeps.
  void keptTextChanged(const QString& text);

 private:
  void keepOrRefuse(const QString& text);

  QPersistentModelIndex cell_;
  QString kept_;
};

}  // namespace vantrel
