// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/timer_image.h"

namespace vantrel {

// The values a field may hold, in stored units: every `grid`-th value from
// `lowest` to `highest`.
struct FieldRange {
  int lowest;
  int highest;
  int grid = 1;
};

// One field of the timer image: what it holds, how the windows show it and
// what they let it hold, and how it is named.
//
// How to use it: every byte of the image belongs to exactly one field of
// All(), in the order of the listing; Named() finds one by its listing name,
// At() by a byte it covers. value()/setValue() read and write the stored
// number; toShown()/fromShown() convert it to and from what the windows
// show, in shownUnit() with decimals() decimals; canShow() tells whether
// the windows can show a stored number as it is, and broughtIntoRange()
// gives the number they show (and so write back) for one they cannot. The
// texts (caption(), shortLabel(), groupName(), purpose()) are in English,
// marked for translation where they are written, in image_field_table.cpp.
// A difference between two images names a field by label() (see
// image_difference.h); ImageInRange brings a whole image into range.
class ImageField {
 public:
  enum class Kind {
    Flag,
    Seconds,
    GoTo,
    PowerOffTimeout,
    Voltage,
    Position,
    TowDelay,
    StepDelay,
    DethermalizeDelay,
    LowerPulseLimit,
    UpperPulseLimit,  // at the offset of its servo's lower limit, followed by the span
  };

  // Which part of the configuration a field belongs to: the shared
  // settings of the main window, one data set, or the limit window's limits.
  enum class Group { Shared, DataSet, Limits };

  // The texts of a field, as literals of the table.
  struct Texts {
    const char* caption;       // the window's own text for the control or its row
    const char* shortCaption;  // the same without its unit, as a flyer says it
    const char* purpose;       // one sentence: what the field does for the flight
  };

  // Where a field sits among the others: its data set and step, 0 for none,
  // and its servo, if it is one servo's.
  struct Place {
    Group group = Group::Shared;
    int dataSet = 0;
    int step = 0;
    std::optional<Servo> servo;
  };

  ImageField(Kind kind, std::size_t offset, std::string name, const Texts& texts,
             const Place& place);

  // Every field in the order of the listing. Together they take in every
  // byte of the image, so two images differ exactly when a field does.
  static const std::vector<ImageField>& All();
  // The field of a listing name, or none.
  static const ImageField* Named(std::string_view name);
  // The field that holds the byte at `offset` (the span of a servo's
  // limits belongs to its upper limit).
  static const ImageField& At(std::size_t offset);

  Kind kind() const { return kind_; }
  std::size_t offset() const { return offset_; }
  // The bytes the field takes in the image, from offset().
  std::size_t width() const;
  // The listing's name: "dataset2.tow_position.wing".
  const std::string& name() const { return name_; }
  // The field among all others, as a difference names it: its group and
  // its short label, "Data Set 2, Tow position, Wing", "Shared, Sound",
  // "Limits, Wing lower limit".
  const std::string& label() const { return label_; }

  Group group() const { return place_.group; }
  int dataSet() const { return place_.dataSet; }
  int step() const { return place_.step; }
  std::optional<Servo> servo() const { return place_.servo; }
  // "Data Set 2", "Shared" or "Limits".
  std::string groupName() const;
  // The same without the data set's number: "Data Set", "Shared", "Limits".
  const char* groupCaption() const;
  // The words a data set and a step are named by, the number after them:
  // "Data Set" 2, "Step" 3.
  static const char* dataSetCaption();
  static const char* stepCaption();

  // The window's text for the control or its row, unit and all: "Tow delay,
  // mS", "Sound", "go to:", "Dethermalize delay0, S"; a step cell's is its
  // column's head ("Wing", "Delay"), a limit's "lower limit" or "upper
  // limit".
  const char* caption() const { return texts_.caption; }
  // The same without its unit, as a flyer says it: "Tow delay", "Go to",
  // "Dethermalize delay0", "lower limit".
  const char* shortCaption() const { return texts_.shortCaption; }
  // The servo's name ("Wing") for a per-servo row of a data set page or a
  // limit; nullptr for the others (a step cell's servo is its caption).
  const char* servoCaption() const;
  // The field within its group, without unit: "Tow position, Wing",
  // "Step 3, Delay", "Sound", "Go to", "Wing lower limit".
  std::string shortLabel() const;
  // What the field does for the flight, in one plain sentence.
  const char* purpose() const { return texts_.purpose; }

  // The field's stored value as one number; two images hold the field alike
  // exactly when these are equal.
  int value(const TimerImage& image) const;
  // Makes value(image) `stored`, leaving every byte outside the field as it
  // was; false, with the image unchanged, when the field cannot hold it. An
  // upper pulse limit is kept as its span above the lower limit, so it can
  // hold no value below that limit.
  bool setValue(TimerImage& image, int stored) const;

  // The unit the windows show the value in, "" for none: "ms", "s", "mV".
  const char* shownUnit() const;
  int decimals() const;
  // What the windows let the field hold, in stored units, and the same in
  // shown units. A go-to target may also be 255, nothing selected; a
  // power-off timeout of 0 is power save off, which its edit never shows.
  FieldRange range() const;
  double shownLowest() const;
  double shownHighest() const;
  // How far one press of an arrow moves the value, in stored and in shown
  // units; 0 where the windows have no arrows for the field.
  int arrowStep() const;
  double shownArrowStep() const;

  // A stored number in shown units: milliseconds for a tow delay (x 20),
  // seconds for a step delay (/ 50), millivolts for a voltage code,
  // milliseconds for a pulse limit (units of 0.25 us); the others as stored.
  double toShown(int stored) const;
  // The stored number a shown value stands for, as the windows take it in:
  // a tow delay cut down to the 20 ms grid, a step delay to the whole 20 ms
  // units its text stands for, a voltage to the code of its converter step,
  // a pulse limit to the nearest whole unit.
  int fromShown(double shown) const;

  // Whether the windows show the stored number as it is, so that what they
  // write back is the same number, bit for bit.
  bool canShow(int stored) const;
  // The number the windows show for `stored`, and so write back: itself when
  // they can show it; otherwise the nearest value in range, a flag off, a
  // go-to target nothing selected, a pulse limit its grid point toward the
  // lowest limit.
  int broughtIntoRange(int stored) const;

  // A word that stands for a stored value, with the number that follows it
  // where one does: "on", "off", "none", "dethermalize", "Step" 3, "byte" 5.
  struct Word {
    const char* text;
    std::optional<int> number;
  };
  // The word the windows write for `stored` where they write no number:
  // a flag, a go-to target, a power-off timeout of 0 (see shownText()).
  std::optional<Word> shownWord(int stored) const;
  // The word the listing and every list of differences write for `stored`
  // (see shownValue()): as shownWord(), but a go-to target past the list is
  // "none", as the go-to list shows it.
  std::optional<Word> listedWord(int stored) const;

  // A stored number as the windows write it, without unit: "40", "0.50",
  // "Step 3", "on"; a pulse limit off the grid with the decimals it needs
  // ("0.7075"); a flag or go-to target they cannot show as "byte 5".
  std::string shownText(int stored, std::string_view decimalMark = ".") const;
  // As the windows show it, without its unit: "40", "0.50", "Step 3", "on";
  // decimals with the decimal mark given.
  std::string shownValue(const TimerImage& image, std::string_view decimalMark = ".") const;
  // As the listing shows it, with its unit: "5100 ms", "0.50 s", "4031 mV".
  std::string listedValue(const TimerImage& image) const;
  // The unit the listing puts after the value, "" for none: "ms", "s", "mV".
  std::string listedUnit(const TimerImage& image) const;

 private:
  double shownPerStored() const;

  Kind kind_;
  std::size_t offset_;
  std::string name_;
  Texts texts_;
  Place place_;
  std::string label_;
};

}  // namespace vantrel
