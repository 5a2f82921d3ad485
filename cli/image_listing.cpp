#include "cli/image_listing.h"

#include <cstdio>
#include <string>

#include "config/voltage_code.h"

namespace vantrel {

namespace {

constexpr const char* ServoNames[ServoCount] = {"stabilizer", "wing", "rudder"};
constexpr double MillisecondsPerPulseUnit = 0.00025;
constexpr int TowDelayMillisecondsPerUnit = 20;
constexpr double StepDelayUnitsPerSecond = 50.0;
constexpr int LastStepOfList = 15;
constexpr int DethermalizeEntry = 16;

std::string TwoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.2f", value);
  return text;
}

std::string Flag(std::uint8_t value) {
  if (value <= 1) {
    return value == 1 ? "on" : "off";
  }
  return "byte " + std::to_string(value);
}

std::string GoTo(std::uint8_t value) {
  if (value <= LastStepOfList) {
    return "Step " + std::to_string(value + 1);
  }
  return value == DethermalizeEntry ? "dethermalize" : "none";
}

void Line(std::ostream& out, const std::string& name, const std::string& value) {
  out << name << " = " << value << '\n';
}

void WriteGlobalSettings(std::ostream& out, const TimerImage& image) {
  Line(out, "sound", Flag(image.byte(ImageOffset::soundFlag)));
  Line(out, "led", Flag(image.byte(ImageOffset::ledFlag)));
  Line(out, "rdt", Flag(image.byte(ImageOffset::rdtFlag)));
  Line(out, "tow_error_timeout", std::to_string(image.byte(ImageOffset::towErrorTimeout)) + " s");
  Line(out, "accelerate_error_timeout",
       std::to_string(image.byte(ImageOffset::accelerateErrorTimeout)) + " s");
  Line(out, "go_to", GoTo(image.byte(ImageOffset::goToTarget)));
  const std::uint16_t powerOff = image.word(ImageOffset::powerOffTimeout);
  Line(out, "power_off_timeout", powerOff == 0 ? "off" : std::to_string(powerOff) + " s");
  Line(out, "min_fly_voltage",
       std::to_string(MillivoltsFromCode(image.word(ImageOffset::minFlyVoltage))) + " mV");
  Line(out, "alarm_voltage",
       std::to_string(MillivoltsFromCode(image.word(ImageOffset::alarmVoltage))) + " mV");
}

void WriteServoFields(std::ostream& out, const std::string& prefix, const DataSetRecord& record) {
  struct Field {
    const char* name;
    std::size_t offset;
  };
  constexpr Field fields[] = {
      {"delayed_position", DataSetOffset::delayedPosition},
      {"tow_delay", DataSetOffset::towDelay},
      {"tow_position", DataSetOffset::towPosition},
      {"circle_position", DataSetOffset::circlePosition},
      {"accelerate_position", DataSetOffset::acceleratePosition},
      {"detherm_position", DataSetOffset::dethermPosition},
  };
  for (const Field& field : fields) {
    for (int servo = 0; servo < ServoCount; ++servo) {
      const int value = record.servoValue(field.offset, static_cast<Servo>(servo));
      const bool isDelay = field.offset == DataSetOffset::towDelay;
      Line(out, prefix + field.name + "." + ServoNames[servo],
           isDelay ? std::to_string(value * TowDelayMillisecondsPerUnit) + " ms"
                   : std::to_string(value));
    }
  }
}

void WriteSteps(std::ostream& out, const std::string& prefix, const DataSetRecord& record) {
  for (int step = 1; step <= DataSetRecord::StepCount; ++step) {
    char name[16];
    std::snprintf(name, sizeof(name), "step%02d.", step);
    for (int servo = 0; servo < ServoCount; ++servo) {
      Line(out, prefix + name + ServoNames[servo],
           std::to_string(record.stepValue(step, static_cast<StepColumn>(servo))));
    }
    const double seconds = record.stepValue(step, StepColumn::Delay) / StepDelayUnitsPerSecond;
    Line(out, prefix + name + "delay", TwoDecimals(seconds) + " s");
  }
}

void WriteDataSet(std::ostream& out, int n, const DataSetRecord& record) {
  const std::string prefix = "dataset" + std::to_string(n) + ".";
  WriteServoFields(out, prefix, record);
  WriteSteps(out, prefix, record);
  for (int index = 0; index < DataSetRecord::DethermalizeDelayCount; ++index) {
    Line(out, prefix + "dethermalize_delay" + std::to_string(index),
         std::to_string(record.dethermalizeDelay(index)) + " s");
  }
}

void WriteLimits(std::ostream& out, const TimerImage& image) {
  for (int servo = 0; servo < ServoCount; ++servo) {
    const int lower = image.word(TimerImage::lowerPulseLimitOffset(static_cast<Servo>(servo)));
    const int span = image.word(TimerImage::pulseSpanOffset(static_cast<Servo>(servo)));
    const std::string prefix = std::string("limits.") + ServoNames[servo];
    Line(out, prefix + ".lower", TwoDecimals(lower * MillisecondsPerPulseUnit) + " ms");
    Line(out, prefix + ".upper", TwoDecimals((lower + span) * MillisecondsPerPulseUnit) + " ms");
  }
}

}  // namespace

void WriteImageListing(std::ostream& out, const TimerImage& image) {
  WriteGlobalSettings(out, image);
  TimerImage copy = image;
  for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
    WriteDataSet(out, n, copy.dataSet(n));
  }
  WriteLimits(out, image);
}

}  // namespace vantrel
