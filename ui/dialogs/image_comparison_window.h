// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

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
  // What the comparison says instead when no field differs.
  static QString sameText();
  // The columns of every list of differing fields: the part, the field, its
  // value in the timer and in the window.
  static QStringList columnNames();

  // `difference` compares the timer's image (first) with the window's values.
  ImageComparisonWindow(const ImageDifference& difference, QWidget* parent);

  QTableWidget* table() const { return table_; }

 private:
  void fitTableWidth();

  QTableWidget* table_ = nullptr;
};

}  // namespace vantrel
