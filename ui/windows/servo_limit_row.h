// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "config/data_set_record.h"
#include "config/timer_image.h"

class QLineEdit;
class QRect;
class QSlider;
class QWidget;

namespace vantrel {

class DecimalEdit;
class DialogUnits;
class ImageField;

// One servo's row of the limit window: the trackbar of its lower and of its
// upper limit, the edit beside each in which a limit is typed, and the
// read-only text below each that shows it in milliseconds. Each trackbar
// steps over its field's range, on its field's grid; the row shows and
// stores the servo's limits in an image, and the window sends what a
// movement asks the servo to show.
class ServoLimitRow {
  Q_DECLARE_TR_FUNCTIONS(vantrel::ServoLimitRow)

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
  // The trackbar position nearest to a limit typed in milliseconds on
  // `slider`; it may lie past either end of the trackbar.
  double nearestPosition(const QSlider* slider, double typed) const;
  // The limit at a position of `slider`, as its text shows it.
  QString shownAt(const QSlider* slider, int position) const;
  // The limits of `stored` the trackbars cannot show as they are, as the
  // notice names them.
  QStringList broughtIntoRange(const TimerImage& stored) const;
  void finishTyping();

 private:
  QSlider* createSlider(const ImageField& field, QRect rect);
  DecimalEdit* createEdit(const ImageField& field, QRect rect);
  QLineEdit* createText(const ImageField& field, QRect rect);
  const ImageField& fieldOf(const QSlider* slider) const;
  int limitAt(const ImageField& field, int position) const;
  int positionOf(const ImageField& field, int limit) const;
  QString millisecondsText(const ImageField& field, int limit) const;

  Servo servo_;
  QWidget* window_;
  const ImageField& lowerField_;
  const ImageField& upperField_;
  QSlider* lower_ = nullptr;
  DecimalEdit* lowerEdit_ = nullptr;
  QLineEdit* lowerText_ = nullptr;
  QSlider* upper_ = nullptr;
  DecimalEdit* upperEdit_ = nullptr;
  QLineEdit* upperText_ = nullptr;
};

}  // namespace vantrel
