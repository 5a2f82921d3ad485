// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <set>
#include <string>
#include <vector>

#include "config/timer_image.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vantrel {

class ImageDifference;

// Lists the fields the timer holds otherwise than the window, each with a
// tick: the ticked fields are to be programmed, the others left as the
// timer holds them. It only asks; whoever opened it programs.
class ReviewChangesWindow : public QDialog {
  Q_OBJECT

 public:
  // `held` is what the timer holds, `wanted` the window's image.
  ReviewChangesWindow(const TimerImage& held, const TimerImage& wanted, QWidget* parent);

  QTableWidget* table() const { return table_; }
  // The timer's image with the ticked fields as the window has them.
  TimerImage chosen() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillTable(const ImageDifference& difference);
  QWidget* createButtons();
  std::set<std::string> ticked() const;
  void tickAll(bool ticked);
  void showChoice();
  void fitScreen();

  TimerImage held_;
  TimerImage wanted_;
  std::vector<std::string> names_;  // each row's field by its listing name
  QTableWidget* table_ = nullptr;
  QString counts_;  // how many fields differ and how many are the same
  QLabel* summary_ = nullptr;
  QLabel* unheld_ = nullptr;
  QPushButton* program_ = nullptr;
};

}  // namespace vantrel
