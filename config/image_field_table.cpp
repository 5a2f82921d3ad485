// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the image in the order of the listing, with their names and
// texts: every text a user reads of a field is written here.
#include <array>
#include <cstdio>
#include <utility>

#include "config/field_text.h"
#include "config/image_field.h"

namespace vantrel {

namespace {

using Kind = ImageField::Kind;
using Group = ImageField::Group;
using Texts = ImageField::Texts;

constexpr const char* ServoNames[ServoCount] = {"stabilizer", "wing", "rudder"};
constexpr const char* ServoCaptions[ServoCount] = {
    VANTREL_FIELD_TEXT("Stabilizer"), VANTREL_FIELD_TEXT("Wing"), VANTREL_FIELD_TEXT("Rudder")};
constexpr const char* DataSetText = VANTREL_FIELD_TEXT("Data Set");
constexpr const char* StepText = VANTREL_FIELD_TEXT("Step");
constexpr const char* SharedText = VANTREL_FIELD_TEXT("Shared");
constexpr const char* LimitsText = VANTREL_FIELD_TEXT("Limits");

struct ServoRow {
  std::size_t field;
  const char* name;
  Texts texts;
  Kind kind;
};

// The per-servo rows of a data set page, in record order.
constexpr ServoRow ServoRows[] = {
    {DataSetOffset::delayedPosition,
     "delayed_position",
     {VANTREL_FIELD_TEXT("Delayed position"), VANTREL_FIELD_TEXT("Delayed position"),
      VANTREL_FIELD_TEXT("Where this servo stands at launch, before the tow delay has run out.")},
     Kind::Position},
    {DataSetOffset::towDelay,
     "tow_delay",
     {VANTREL_FIELD_TEXT("Tow delay, mS"), VANTREL_FIELD_TEXT("Tow delay"),
      VANTREL_FIELD_TEXT("How long after launch this servo waits before it goes to its tow "
                         "position.")},
     Kind::TowDelay},
    {DataSetOffset::towPosition,
     "tow_position",
     {VANTREL_FIELD_TEXT("Tow position"), VANTREL_FIELD_TEXT("Tow position"),
      VANTREL_FIELD_TEXT("Where this servo stands while the model climbs straight on the "
                         "towline.")},
     Kind::Position},
    {DataSetOffset::circlePosition,
     "circle_position",
     {VANTREL_FIELD_TEXT("Circle position"), VANTREL_FIELD_TEXT("Circle position"),
      VANTREL_FIELD_TEXT("Where this servo stands while the model circles on the towline.")},
     Kind::Position},
    {DataSetOffset::acceleratePosition,
     "accelerate_position",
     {VANTREL_FIELD_TEXT("Accelerate position"), VANTREL_FIELD_TEXT("Accelerate position"),
      VANTREL_FIELD_TEXT("Where this servo stands while you run the model up to speed before "
                         "the hook releases.")},
     Kind::Position},
    {DataSetOffset::dethermPosition,
     "detherm_position",
     {VANTREL_FIELD_TEXT("Detherm. position"), VANTREL_FIELD_TEXT("Detherm. position"),
      VANTREL_FIELD_TEXT("Where this servo goes when the dethermalizer brings the model down.")},
     Kind::Position},
};

constexpr Texts StepTexts[] = {
    {VANTREL_FIELD_TEXT("Stabilizer"), VANTREL_FIELD_TEXT("Stabilizer"),
     VANTREL_FIELD_TEXT("Where the stabilizer stands during this step of the launch after the "
                        "hook releases (the bunt).")},
    {VANTREL_FIELD_TEXT("Wing"), VANTREL_FIELD_TEXT("Wing"),
     VANTREL_FIELD_TEXT("Where the wing servo stands during this step of the launch after the "
                        "hook releases (the bunt).")},
    {VANTREL_FIELD_TEXT("Rudder"), VANTREL_FIELD_TEXT("Rudder"),
     VANTREL_FIELD_TEXT("Where the rudder stands during this step of the launch after the hook "
                        "releases (the bunt).")},
    {VANTREL_FIELD_TEXT("Delay"), VANTREL_FIELD_TEXT("Delay"),
     VANTREL_FIELD_TEXT("How long the servos hold this step before the next one begins.")},
};

constexpr Texts DethermalizeDelayTexts[] = {
    {VANTREL_FIELD_TEXT("Dethermalize delay0, S"), VANTREL_FIELD_TEXT("Dethermalize delay0"),
     VANTREL_FIELD_TEXT("The first of four flight times, in seconds, after which the "
                        "dethermalizer brings the model down.")},
    {VANTREL_FIELD_TEXT("Dethermalize delay1, S"), VANTREL_FIELD_TEXT("Dethermalize delay1"),
     VANTREL_FIELD_TEXT("The second of four flight times, in seconds, after which the "
                        "dethermalizer brings the model down.")},
    {VANTREL_FIELD_TEXT("Dethermalize delay2, S"), VANTREL_FIELD_TEXT("Dethermalize delay2"),
     VANTREL_FIELD_TEXT("The third of four flight times, in seconds, after which the "
                        "dethermalizer brings the model down.")},
    {VANTREL_FIELD_TEXT("Dethermalize delay3, S"), VANTREL_FIELD_TEXT("Dethermalize delay3"),
     VANTREL_FIELD_TEXT("The fourth of four flight times, in seconds, after which the "
                        "dethermalizer brings the model down.")},
};

constexpr Texts LowerLimitTexts = {
    VANTREL_FIELD_TEXT("lower limit, ms"), VANTREL_FIELD_TEXT("lower limit"),
    VANTREL_FIELD_TEXT("The shortest pulse the timer gives this servo: how far it may travel "
                       "to one side.")};
constexpr Texts UpperLimitTexts = {
    VANTREL_FIELD_TEXT("upper limit, ms"), VANTREL_FIELD_TEXT("upper limit"),
    VANTREL_FIELD_TEXT("The longest pulse the timer gives this servo: how far it may travel to "
                       "the other side.")};

struct SharedRow {
  Kind kind;
  std::size_t offset;
  const char* name;
  Texts texts;
};

constexpr SharedRow SharedRows[] = {
    {Kind::Flag,
     ImageOffset::soundFlag,
     "sound",
     {VANTREL_FIELD_TEXT("Sound"), VANTREL_FIELD_TEXT("Sound"),
      VANTREL_FIELD_TEXT("Lets the timer beep to tell you what it is doing.")}},
    {Kind::Flag,
     ImageOffset::ledFlag,
     "led",
     {VANTREL_FIELD_TEXT("LED"), VANTREL_FIELD_TEXT("LED"),
      VANTREL_FIELD_TEXT("Lets the timer's light blink to tell you what it is doing.")}},
    {Kind::Flag,
     ImageOffset::rdtFlag,
     "rdt",
     {VANTREL_FIELD_TEXT("RDT"), VANTREL_FIELD_TEXT("RDT"),
      VANTREL_FIELD_TEXT("Lets you fire the dethermalizer from the ground by radio.")}},
    {Kind::Seconds,
     ImageOffset::towErrorTimeout,
     "tow_error_timeout",
     {VANTREL_FIELD_TEXT("Tow error timeout, S"), VANTREL_FIELD_TEXT("Tow error timeout"),
      VANTREL_FIELD_TEXT("How long the model may stay on tow before the timer takes it as a "
                         "fault.")}},
    {Kind::Seconds,
     ImageOffset::accelerateErrorTimeout,
     "accelerate_error_timeout",
     {VANTREL_FIELD_TEXT("Accelerate error timeout, S"),
      VANTREL_FIELD_TEXT("Accelerate error timeout"),
      VANTREL_FIELD_TEXT("How long the run up to speed may last before the timer takes it as a "
                         "fault.")}},
    {Kind::GoTo,
     ImageOffset::goToTarget,
     "go_to",
     {VANTREL_FIELD_TEXT("go to:"), VANTREL_FIELD_TEXT("Go to"),
      VANTREL_FIELD_TEXT("Where the timer goes on when the script's steps are done: back to a "
                         "step, or to dethermalize.")}},
    {Kind::PowerOffTimeout,
     ImageOffset::powerOffTimeout,
     "power_off_timeout",
     {VANTREL_FIELD_TEXT("Power off timeout, S"), VANTREL_FIELD_TEXT("Power off timeout"),
      VANTREL_FIELD_TEXT("With power save on, how long the timer waits before it switches "
                         "itself off to spare the battery.")}},
    {Kind::Voltage,
     ImageOffset::minFlyVoltage,
     "min_fly_voltage",
     {VANTREL_FIELD_TEXT("Min. fly voltage, mV"), VANTREL_FIELD_TEXT("Min. fly voltage"),
      VANTREL_FIELD_TEXT("Below this battery voltage the timer will not let the model fly.")}},
    {Kind::Voltage,
     ImageOffset::alarmVoltage,
     "alarm_voltage",
     {VANTREL_FIELD_TEXT("Alarm Voltage, mV"), VANTREL_FIELD_TEXT("Alarm voltage"),
      VANTREL_FIELD_TEXT("Below this battery voltage the timer warns you that the battery is "
                         "low.")}},
};

std::string DataSetLabel(int n) {
  return std::string(DataSetText) + " " + std::to_string(n);
}

void AddGlobalSettings(std::vector<ImageField>& fields) {
  for (const SharedRow& row : SharedRows) {
    fields.emplace_back(row.kind, row.offset, row.name, row.texts, ImageField::Place{});
  }
}

void AddDataSet(std::vector<ImageField>& fields, int n) {
  const std::size_t base = TimerImage::dataSetOffset(n);
  const std::string name = "dataset" + std::to_string(n) + ".";
  for (const ServoRow& row : ServoRows) {
    for (int servo = 0; servo < ServoCount; ++servo) {
      fields.emplace_back(row.kind,
                          base + DataSetRecord::servoOffset(row.field, static_cast<Servo>(servo)),
                          name + row.name + "." + ServoNames[servo], row.texts,
                          ImageField::Place{Group::DataSet, n, 0, static_cast<Servo>(servo)});
    }
  }
  for (int step = 1; step <= DataSetRecord::StepCount; ++step) {
    char stepName[16];
    std::snprintf(stepName, sizeof(stepName), "step%02d.", step);
    for (int column = 0; column < 4; ++column) {
      const auto stepColumn = static_cast<StepColumn>(column);
      const bool delay = stepColumn == StepColumn::Delay;
      fields.emplace_back(
          delay ? Kind::StepDelay : Kind::Position,
          base + DataSetRecord::stepOffset(step, stepColumn),
          name + stepName + (delay ? std::string("delay") : ServoNames[column]), StepTexts[column],
          ImageField::Place{Group::DataSet, n, step,
                            delay ? std::nullopt : std::optional(static_cast<Servo>(column))});
    }
  }
  for (int index = 0; index < DataSetRecord::DethermalizeDelayCount; ++index) {
    fields.emplace_back(
        Kind::DethermalizeDelay, base + DataSetRecord::dethermalizeDelayOffset(index),
        name + "dethermalize_delay" + std::to_string(index), DethermalizeDelayTexts[index],
        ImageField::Place{Group::DataSet, n, 0, std::nullopt});
  }
}

void AddLimits(std::vector<ImageField>& fields) {
  for (int servo = 0; servo < ServoCount; ++servo) {
    const std::size_t lower = TimerImage::lowerPulseLimitOffset(static_cast<Servo>(servo));
    const std::string name = std::string("limits.") + ServoNames[servo];
    const ImageField::Place place{Group::Limits, 0, 0, static_cast<Servo>(servo)};
    fields.emplace_back(Kind::LowerPulseLimit, lower, name + ".lower", LowerLimitTexts, place);
    fields.emplace_back(Kind::UpperPulseLimit, lower, name + ".upper", UpperLimitTexts, place);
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

ImageField::ImageField(Kind kind, std::size_t offset, std::string name, const Texts& texts,
                       const Place& place)
    : kind_(kind),
      offset_(offset),
      name_(std::move(name)),
      texts_(texts),
      place_(place),
      label_(groupName() + ", " + shortLabel()) {}

const std::vector<ImageField>& ImageField::All() {
  static const std::vector<ImageField> fields = MakeAll();
  return fields;
}

const ImageField* ImageField::Named(std::string_view name) {
  for (const ImageField& field : All()) {
    if (field.name() == name) {
      return &field;
    }
  }
  return nullptr;
}

// Fields are taken in listing order, each claiming the bytes no field
// before it has: so an upper limit gets its span, the lower limit's bytes
// being taken already.
const ImageField& ImageField::At(std::size_t offset) {
  static const std::array<const ImageField*, TimerImage::Size> owners = [] {
    std::array<const ImageField*, TimerImage::Size> fields{};
    for (const ImageField& field : All()) {
      for (std::size_t at = field.offset(); at < field.offset() + field.width(); ++at) {
        if (fields[at] == nullptr) {
          fields[at] = &field;
        }
      }
    }
    return fields;
  }();
  return *owners.at(offset);
}

std::string ImageField::groupName() const {
  return place_.group == Group::DataSet ? DataSetLabel(place_.dataSet) : groupCaption();
}

const char* ImageField::groupCaption() const {
  switch (place_.group) {
    case Group::DataSet:
      return DataSetText;
    case Group::Limits:
      return LimitsText;
    case Group::Shared:
      break;
  }
  return SharedText;
}

const char* ImageField::dataSetCaption() {
  return DataSetText;
}

const char* ImageField::stepCaption() {
  return StepText;
}

const char* ImageField::servoCaption() const {
  if (!place_.servo || place_.step != 0) {
    return nullptr;
  }
  return ServoCaptions[static_cast<std::size_t>(*place_.servo)];
}

std::string ImageField::shortLabel() const {
  if (place_.step != 0) {
    return std::string(StepText) + " " + std::to_string(place_.step) + ", " + texts_.shortCaption;
  }
  const char* servo = servoCaption();
  if (servo == nullptr) {
    return texts_.shortCaption;
  }
  if (place_.group == Group::Limits) {
    return std::string(servo) + " " + texts_.shortCaption;
  }
  return std::string(texts_.shortCaption) + ", " + servo;
}

}  // namespace vantrel
