// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "config/data_set_record.h"
#include "config/timer_image.h"

class QLineEdit;
class QPushButton;
class QSlider;

namespace vantrel {

class MainWindow;
class DialogUnits;

// The shortest and the longest pulse each servo may be given, one trackbar
// per limit. It works on the limits block of the main window's image in
// place: toward the trackbars on opening and after a Read, toward the image
// on OK and before Program; limits that change the image there, and a Read,
// leave the main window a change to save. While Manual Config is on, every trackbar
// notification moves the servo to the limit being set.
class LimitWindow : public QDialog {
  Q_OBJECT

 public:
  // `image` is the main window's own, which must outlive this window.
  LimitWindow(MainWindow* parent, TimerImage* image);

  void exchangeLimits(bool toImage);
  // Shows the values that depend on `slider` and previews its limit; any
  // slider but the six limit trackbars is passed over.
  void applyLimitSlider(QSlider* slider);

 protected:
  void accept() override;

 private:
  struct ServoControls {
    QSlider* lower = nullptr;
    QLineEdit* lowerText = nullptr;
    QSlider* upper = nullptr;
    QLineEdit* upperText = nullptr;
  };

  void createControls(const DialogUnits& units);
  void createServoControls(const DialogUnits& units, Servo servo, int sliderTop, int textTop);
  QSlider* createSlider(const QString& name, QRect rect);
  QLineEdit* createText(const QString& name, QRect rect);
  QPushButton* createButton(const QString& text, QRect rect);
  void createLabelsAndFrames(const DialogUnits& units);
  void setUpWindow();
  void followSlider(QSlider* slider);
  void readLimitsFromTimer();
  void programLimitsIntoTimer();

  void showLimits();
  void storeLimits();
  ServoControls& controls(Servo servo);

  MainWindow& window_;
  TimerImage* image_;
  std::array<ServoControls, ServoCount> servos_{};
};

}  // namespace vantrel
