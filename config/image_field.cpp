// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_field.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "config/voltage_code.h"

namespace vantrel {

namespace {

using Kind = ImageField::Kind;

// Builds the table of fields once and turns each field's bytes into one number, that number into
// text, and a number back into bytes. A field is little more than a kind and an offset: the kind
// picks the width in value and setValue, the scaling in shownValue and the unit in unit. Those
// switches must agree with each other; a kind missing from them falls to the defaults, which treat
// it as a single byte shown as a plain number without a unit.
constexpr const char* ServoNames[ServoCount] = {"stabilizer", "wing", "rudder"};
constexpr const char* ServoLabels[ServoCount] = {"Stabilizer", "Wing", "Rudder"};
// A quarter of a microsecond per unit, so a stored 4000 is 1.00 ms.
constexpr double MillisecondsPerPulseUnit = 0.00025;
constexpr int TowDelayMillisecondsPerUnit = 20;
// One unit is 20 ms, so a stored 25 shows as 0.50 s and the largest byte, 255, as 5.10 s.
constexpr double StepDelayUnitsPerSecond = 50.0;
// Stored targets count from 0 but steps are shown from 1, so 15 stands for "Step 16".
constexpr int LastStepOfList = 15;
constexpr int DethermalizeEntry = 16;

struct ServoRow {
  // Where the field starts within a record; the servo's number is added to it.
  std::size_t field;
  const char* name;
  const char* label;
  Kind kind;
};

// The per-servo rows of a data set page, in record order.
constexpr ServoRow ServoRows[] = {
    {DataSetOffset::delayedPosition, "delayed_position", "Delayed position", Kind::Position},
    {DataSetOffset::towDelay, "tow_delay", "Tow delay, mS", Kind::TowDelay},
    {DataSetOffset::towPosition, "tow_position", "Tow position", Kind::Position},
    {DataSetOffset::circlePosition, "circle_position", "Circle position", Kind::Position},
    {DataSetOffset::acceleratePosition, "accelerate_position", "Accelerate position",
     Kind::Position},
    {DataSetOffset::dethermPosition, "detherm_position", "Detherm. position", Kind::Position},
};

// Never the C library's locale: a program with windows takes the user's
// locale into it, and a file or listing written there must read as anywhere.
std::string TwoDecimals(double value, std::string_view decimalMark) {
  // The largest value passed in is an upper limit of 0xFFFF + 0xFFFF units, 131070 * 0.00025 =
  // 32.77 ms, so the text fits and the error code of to_chars is not looked at.
  std::array<char, 32> text{};
  const auto end =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 2).ptr;
  std::string written(text.data(), end);
  // to_chars writes "." whatever the locale; replacing it as a string lets the mark be of any
  // length.
  if (const std::size_t point = written.find('.'); point != std::string::npos) {
    written.replace(point, 1, decimalMark);
  }
  return written;
}

// Maps 0 to 15 to "Step 1" to "Step 16" and 16 to "dethermalize". Every higher value gives "none",
// so 17 and 200 look alike here although they are stored differently.
std::string GoToEntry(int value) {
  if (value <= LastStepOfList) {
    return "Step " + std::to_string(value + 1);
  }
  return value == DethermalizeEntry ? "dethermalize" : "none";
}

// The order of these calls is the order in which the listing and a comparison give the fields.
void AddGlobalSettings(std::vector<ImageField>& fields) {
  fields.emplace_back(Kind::Flag, ImageOffset::soundFlag, "sound", "Sound");
  fields.emplace_back(Kind::Flag, ImageOffset::ledFlag, "led", "LED");
  fields.emplace_back(Kind::Flag, ImageOffset::rdtFlag, "rdt", "RDT");
  fields.emplace_back(Kind::Seconds, ImageOffset::towErrorTimeout, "tow_error_timeout",
                      "Tow error timeout, S");
  fields.emplace_back(Kind::Seconds, ImageOffset::accelerateErrorTimeout,
                      "accelerate_error_timeout", "Accelerate error timeout, S");
  fields.emplace_back(Kind::GoTo, ImageOffset::goToTarget, "go_to", "go to");
  fields.emplace_back(Kind::PowerOffTimeout, ImageOffset::powerOffTimeout, "power_off_timeout",
                      "Power off timeout, S");
  fields.emplace_back(Kind::Voltage, ImageOffset::minFlyVoltage, "min_fly_voltage",
                      "Min. fly voltage, mV");
  fields.emplace_back(Kind::Voltage, ImageOffset::alarmVoltage, "alarm_voltage",
                      "Alarm Voltage, mV");
}

// Adds the fields of data set `n`, counted from 1, each at the set's base plus its offset within
// the record. They cover the record fully: 18 per-servo bytes, 16 * 4 step bytes and 4 * 2 delay
// bytes make 90.
void AddDataSet(std::vector<ImageField>& fields, int n) {
  const std::size_t base = TimerImage::dataSetOffset(n);
  const std::string name = "dataset" + std::to_string(n) + ".";
  const std::string label = "Data Set " + std::to_string(n) + ", ";
  for (const ServoRow& row : ServoRows) {
    for (int servo = 0; servo < ServoCount; ++servo) {
      fields.emplace_back(
          row.kind, base + DataSetRecord::servoOffset(row.field, static_cast<Servo>(servo)),
          name + row.name + "." + ServoNames[servo], label + row.label + ", " + ServoLabels[servo]);
    }
  }
  // Goes step by step although the record keeps the script column by column, so the four fields of
  // a step lie sixteen bytes apart.
  for (int step = 1; step <= DataSetRecord::StepCount; ++step) {
    char stepName[16];
    // Two digits keep the names equally long and in order when sorted, "step02" before "step10";
    // the label has the plain number.
    std::snprintf(stepName, sizeof(stepName), "step%02d.", step);
    const std::string stepLabel = label + "Step " + std::to_string(step) + ", ";
    for (int servo = 0; servo < ServoCount; ++servo) {
      fields.emplace_back(Kind::Position,
                          base + DataSetRecord::stepOffset(step, static_cast<StepColumn>(servo)),
                          name + stepName + ServoNames[servo], stepLabel + ServoLabels[servo]);
    }
    fields.emplace_back(Kind::StepDelay, base + DataSetRecord::stepOffset(step, StepColumn::Delay),
                        name + stepName + "delay", stepLabel + "Delay");
  }
  for (int index = 0; index < DataSetRecord::DethermalizeDelayCount; ++index) {
    const std::string number = std::to_string(index);
    fields.emplace_back(
        Kind::DethermalizeDelay, base + DataSetRecord::dethermalizeDelayOffset(index),
        name + "dethermalize_delay" + number, label + "Dethermalize delay" + number + ", S");
  }
}

void AddLimits(std::vector<ImageField>& fields) {
  for (int servo = 0; servo < ServoCount; ++servo) {
    // Both limits get the lower one's offset, because the upper limit is not stored as such: value
    // and setValue work it out from the lower limit and the span in the word after it.
    const std::size_t lower = TimerImage::lowerPulseLimitOffset(static_cast<Servo>(servo));
    const std::string name = std::string("limits.") + ServoNames[servo];
    const std::string label = std::string("Limit Setup, ") + ServoLabels[servo];
    fields.emplace_back(Kind::LowerPulseLimit, lower, name + ".lower", label + " lower limit, ms");
    fields.emplace_back(Kind::UpperPulseLimit, lower, name + ".upper", label + " upper limit, ms");
  }
}

std::vector<ImageField> MakeAll() {
  std::vector<ImageField> fields;
  AddGlobalSettings(fields);
  for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
    AddDataSet(fields, n);
  }
  AddLimits(fields);
  return fields;
}

}  // namespace

ImageField::ImageField(Kind kind, std::size_t offset, std::string name, std::string label)
    : kind_(kind), offset_(offset), name_(std::move(name)), label_(std::move(label)) {}

const std::vector<ImageField>& ImageField::All() {
  // Built on the first call, and only once even if threads call together; later calls return the
  // same vector.
  static const std::vector<ImageField> fields = MakeAll();
  return fields;
}

int ImageField::value(const TimerImage& image) const {
  switch (kind_) {
    case Kind::PowerOffTimeout:
    case Kind::Voltage:
    case Kind::DethermalizeDelay:
    case Kind::LowerPulseLimit:
      return image.word(offset_);
    case Kind::UpperPulseLimit:
      // With a lower limit of 4000 and a span of 4000 this gives 8000, shown as "2.00".
      return image.word(offset_) + image.word(offset_ + 2);
    default:
      return image.byte(offset_);
  }
}

// Checks the range before each cast, which would otherwise cut a number that is too large down to
// its low bits. Setting a lower limit leaves the span alone, so the upper limit moves with it; to
// set both, set the lower one first.
bool ImageField::setValue(TimerImage& image, int stored) const {
  constexpr int MostInWord = 0xFFFF;
  constexpr int MostInByte = 0xFF;
  switch (kind_) {
    case Kind::PowerOffTimeout:
    case Kind::Voltage:
    case Kind::DethermalizeDelay:
    case Kind::LowerPulseLimit:
      if (stored < 0 || stored > MostInWord) {
        return false;
      }
      image.setWord(offset_, static_cast<std::uint16_t>(stored));
      return true;
    case Kind::UpperPulseLimit: {
      // With a lower limit of 4000, 3999 is refused, 4000 gives a span of 0, and 4000 + 65535 =
      // 69535 is the most that fits.
      const int span = stored - image.word(offset_);
      if (span < 0 || span > MostInWord) {
        return false;
      }
      image.setWord(offset_ + 2, static_cast<std::uint16_t>(span));
      return true;
    }
    default:
      if (stored < 0 || stored > MostInByte) {
        return false;
      }
      image.setByte(offset_, static_cast<std::uint8_t>(stored));
      return true;
  }
}

std::string ImageField::shownValue(const TimerImage& image, std::string_view decimalMark) const {
  const int stored = value(image);
  switch (kind_) {
    case Kind::Flag:
      // A flag byte above 1 is shown by its number, as in "byte 7", so that it is not mistaken for
      // "on".
      return stored <= 1 ? (stored == 1 ? "on" : "off") : "byte " + std::to_string(stored);
    case Kind::GoTo:
      return GoToEntry(stored);
    case Kind::PowerOffTimeout:
      return stored == 0 ? "off" : std::to_string(stored);
    case Kind::Voltage:
      return std::to_string(MillivoltsFromCode(static_cast<std::uint16_t>(stored)));
    case Kind::TowDelay:
      return std::to_string(stored * TowDelayMillisecondsPerUnit);
    case Kind::StepDelay:
      return TwoDecimals(stored / StepDelayUnitsPerSecond, decimalMark);
    case Kind::LowerPulseLimit:
    case Kind::UpperPulseLimit:
      return TwoDecimals(stored * MillisecondsPerPulseUnit, decimalMark);
    default:
      return std::to_string(stored);
  }
}

std::string ImageField::listedValue(const TimerImage& image) const {
  const std::string shownUnit = listedUnit(image);
  // The space goes in only with a unit, so that "off" or "Step 3" has none trailing.
  return shownValue(image) + (shownUnit.empty() ? "" : " " + shownUnit);
}

std::string ImageField::listedUnit(const TimerImage& image) const {
  // A power-off timeout of 0 is shown as "off", which takes no "s" after it.
  const bool powerSaveOff = kind_ == Kind::PowerOffTimeout && value(image) == 0;
  return powerSaveOff ? "" : unit();
}

std::string ImageField::unit() const {
  switch (kind_) {
    case Kind::Seconds:
    case Kind::PowerOffTimeout:
    case Kind::StepDelay:
    case Kind::DethermalizeDelay:
      return "s";
    case Kind::Voltage:
      return "mV";
    case Kind::TowDelay:
    case Kind::LowerPulseLimit:
    case Kind::UpperPulseLimit:
      return "ms";
    default:
      return "";
  }
}

}  // namespace vantrel
