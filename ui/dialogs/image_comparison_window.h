// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QTableWidget;

namespace vantrel {

class ImageDifference;

// Lists the fields in which the timer's image and the main window's values
// differ, as the review before programming lists them: the part of the
// configuration, the field, its value in the timer and its value in the
// window, with units. It only shows; closing it changes nothing.
class ImageComparisonWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* Title = "Compare with timer";
  static constexpr const char* SameText = "The timer holds the same values as this window.";

  // `difference` compares the timer's image (first) with the window's values.
  ImageComparisonWindow(const ImageDifference& difference, QWidget* parent);

  QTableWidget* table() const { return table_; }

 private:
  void fitTableWidth();

  QTableWidget* table_ = nullptr;
};

}  // namespace vantrel
