// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QTableWidget;

namespace vantrel {

class ImageDifference;

// Lists the fields in which the main window's values and the timer's image
// differ: the field as the windows label it, its value in the window and
// its value in the timer. It only shows; closing it changes nothing.
class ImageComparisonWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* Title = "Compare with timer";
  static constexpr const char* SameText = "The timer holds the same values as this window.";

  // `difference` compares the window's values (first) with the timer's.
  ImageComparisonWindow(const ImageDifference& difference, QWidget* parent);

  QTableWidget* table() const { return table_; }

 private:
  void fitTableWidth();

  QTableWidget* table_ = nullptr;
};

}  // namespace vantrel
