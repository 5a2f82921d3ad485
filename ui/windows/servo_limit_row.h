// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "config/data_set_record.h"
#include "config/timer_image.h"

class QLineEdit;
class QSlider;
class QWidget;

namespace vantrel {

class DecimalEdit;
class DialogUnits;

// One servo's row of the limit window: the trackbar of its lower and of its
// upper limit, the edit beside each in which a limit is typed, and the
// read-only text below each that shows it in milliseconds. The row shows
// and stores the servo's limits in an image; the window sends what a
// movement asks the servo to show.
class ServoLimitRow {
 public:
  struct Place {
    int sliderTop;
    int textTop;
  };
  ServoLimitRow(Servo servo, QWidget* window, const DialogUnits& units, Place place);

  Servo servo() const { return servo_; }
  QSlider* lower() const { return lower_; }
  QSlider* upper() const { return upper_; }
  DecimalEdit* lowerEdit() const { return lowerEdit_; }
  DecimalEdit* upperEdit() const { return upperEdit_; }
  static constexpr int LastPosition = 50;

  // The lowest limit a lower or an upper trackbar stands for, and the limit
  // of a trackbar position above it.
  static int lowestLimit(bool lower);
  static int limitAt(int position, int lowestLimit);
  // The trackbar position nearest to a limit typed in milliseconds; it may
  // lie past either end of the trackbar.
  static double nearestPosition(double typed, int lowestLimit);
  static QString millisecondsText(int limit);

  void setUpRanges();
  // The trackbars from the limits of `image`, without showing them.
  void moveLower(const TimerImage& image);
  void moveUpper(const TimerImage& image);
  // The limits the trackbars stand at, into `image`.
  void store(TimerImage& image) const;
  // Shows the values that depend on `slider`; the pulse it asks the servo
  // to show, none for a slider of another row.
  std::optional<std::uint16_t> show(const QSlider* slider);
  // A value set past the trackbar's actions: true when it is not shown yet.
  bool unshown(const QSlider* slider) const;
  // The limits of `stored` the trackbars show otherwise, as the notice
  // names them; `shown` holds them as shown.
  QStringList broughtIntoRange(const TimerImage& stored, const TimerImage& shown) const;
  void finishTyping();

 private:
  QSlider* createSlider(const QString& name, QRect rect);
  DecimalEdit* createEdit(const QString& name, QRect rect, QSlider* slider, int lowestLimit);
  QLineEdit* createText(const QString& name, QRect rect);

  Servo servo_;
  QWidget* window_;
  QSlider* lower_ = nullptr;
  DecimalEdit* lowerEdit_ = nullptr;
  QLineEdit* lowerText_ = nullptr;
  QSlider* upper_ = nullptr;
  DecimalEdit* upperEdit_ = nullptr;
  QLineEdit* upperText_ = nullptr;
};

}  // namespace vantrel
