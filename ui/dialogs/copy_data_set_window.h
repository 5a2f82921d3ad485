// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;

namespace vantrel {

// Asks onto which other data set the shown one is to be copied. It only
// asks; the copy is made by whoever opened it.
class CopyDataSetWindow : public QDialog {
  Q_OBJECT

 public:
  // `source` is the data set shown, 1..4; the others are offered.
  CopyDataSetWindow(int source, QWidget* parent);

  // The data set chosen, 1..4.
  int target() const;
  void setTarget(int target);

 private:
  QComboBox* targets_ = nullptr;
};

}  // namespace vantrel
