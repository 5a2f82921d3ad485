// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <vector>

#include "config/data_set_record.h"
#include "config/timer_image.h"
#include "ui/windows/servo_limit_row.h"

class QPushButton;
class QSlider;

namespace vantrel {

class ConfigurationModel;
class DialogUnits;
class ImageTransfers;
class LivePositioning;

// The shortest and the longest pulse each servo may be given, one trackbar
// per limit. It edits a copy of the configuration's limits: toward the
// trackbars on opening and after a Read, back into the configuration as one
// step on OK and before Program, and a Read is a step of its own. Limits
// stored off the trackbars' grid are named when the window opens, since OK
// would store them as the trackbars show them. While Manual Config is on,
// every trackbar notification moves the servo to the limit being set.
class LimitWindow : public QDialog {
  Q_OBJECT

 public:
  struct Parts {
    ConfigurationModel& model;
    ImageTransfers& transfers;
    LivePositioning& live;
  };
  LimitWindow(const Parts& parts, QWidget* parent);

  void exchangeLimits(bool toImage);
  // Shows the values that depend on `slider` and previews its limit; any
  // slider but the six limit trackbars is passed over.
  void applyLimitSlider(QSlider* slider);

 protected:
  void accept() override;

 private:
  void createControls(const DialogUnits& units);
  void connectRow(const ServoLimitRow& row);
  QPushButton* createButton(const QString& text, QRect rect);
  void createLabelsAndFrames(const DialogUnits& units);
  void setUpWindow();
  void followSlider(QSlider* slider);
  void followValue(QSlider* slider);
  void takeTyped(const ServoLimitRow& row, QSlider* slider, double milliseconds);
  void finishTyping();
  void readLimitsFromTimer();
  void programLimitsIntoTimer();

  void showLimits();
  void storeLimits();
  void commit(const QString& step);
  void tellBroughtIntoRange();

  Parts parts_;
  TimerImage image_;                 // the copy being edited
  std::vector<ServoLimitRow> rows_;  // stabilizer, wing, rudder
};

}  // namespace vantrel
