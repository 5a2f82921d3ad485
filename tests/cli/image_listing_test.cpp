// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/image_listing.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

using namespace vantrel;

namespace {

// Checks the text listing of a timer image: which fields it names, how often, and in what units.
// The helper writes the listing to a string, splits each line at its first " = " and returns a map
// from field name to shown value, with the line count on request. The tests set raw bytes and
// words in an image and look up the resulting text by name.
std::map<std::string, std::string> Listing(const TimerImage& image, int* lineCount = nullptr) {
  std::ostringstream out;
  WriteImageListing(out, image);
  std::istringstream in(out.str());
  std::map<std::string, std::string> fields;
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    const auto separator = line.find(" = ");
    EXPECT_NE(separator, std::string::npos) << line;
    fields[line.substr(0, separator)] = line.substr(separator + 3);
  }
  if (lineCount != nullptr) {
    *lineCount = lines;
  }
  return fields;
}

TEST(ImageListingTest, NamesEveryFieldOnceInTheWindowsUnits) {
  TimerImage image;
  image.applyLimitDefaults();
  // Flags show as on for 1 and off for 0; another value such as 7 is shown raw, as "byte 7".
  image.setByte(ImageOffset::soundFlag, 1);
  image.setByte(ImageOffset::ledFlag, 7);
  image.setByte(ImageOffset::towErrorTimeout, 255);
  image.setWord(ImageOffset::powerOffTimeout, 120);
  image.setWord(ImageOffset::alarmVoltage, 965);
  // The record writes through to the image it came from, so setting values on it is enough. Data
  // sets and steps count from 1, dethermalize delays from 0.
  DataSetRecord second = image.dataSet(2);
  second.setServoValue(DataSetOffset::towDelay, Servo::Wing, 255);
  second.setServoValue(DataSetOffset::dethermPosition, Servo::Rudder, 200);
  DataSetRecord third = image.dataSet(3);
  // Step delays are in units of 20 ms: 25 gives 0.50 s and 211 gives 4.22 s.
  third.setStepValue(3, StepColumn::Delay, 25);
  third.setStepValue(16, StepColumn::Rudder, 99);
  third.setStepValue(16, StepColumn::Delay, 211);
  image.dataSet(4).setDethermalizeDelay(3, 1200);
  // Pulse limits count 4000 to the millisecond, and the upper one is lower plus span: 2839 gives
  // 0.71 ms, and 2839 + 5400 = 8239 gives 2.06 ms.
  image.setWord(TimerImage::lowerPulseLimitOffset(Servo::Rudder), 2839);
  image.setWord(TimerImage::pulseSpanOffset(Servo::Rudder), 5400);

  int lines = 0;
  const auto fields = Listing(image, &lines);
  // 9 global settings, 86 fields for each data set, 6 limits.
  EXPECT_EQ(lines, 9 + 4 * (18 + 16 * 4 + 4) + 6);
  // The map folds repeated names into one entry, so equal counts prove that no name occurs twice.
  EXPECT_EQ(fields.size(), static_cast<std::size_t>(lines));
  const std::map<std::string, std::string> expected{
      {"sound", "on"},
      {"led", "byte 7"},
      {"rdt", "off"},
      {"tow_error_timeout", "255 s"},
      {"accelerate_error_timeout", "0 s"},
      {"go_to", "Step 1"},
      {"power_off_timeout", "120 s"},
      {"min_fly_voltage", "4031 mV"},
      {"alarm_voltage", "5000 mV"},
      {"dataset1.delayed_position.stabilizer", "0"},
      {"dataset1.tow_delay.rudder", "0 ms"},
      {"dataset2.tow_delay.wing", "5100 ms"},
      {"dataset2.detherm_position.rudder", "200"},
      {"dataset3.step01.delay", "0.00 s"},
      {"dataset3.step03.delay", "0.50 s"},
      {"dataset3.step16.rudder", "99"},
      {"dataset3.step16.delay", "4.22 s"},
      {"dataset4.dethermalize_delay0", "0 s"},
      {"dataset4.dethermalize_delay3", "1200 s"},
      {"limits.stabilizer.lower", "0.70 ms"},
      {"limits.stabilizer.upper", "2.30 ms"},
      {"limits.rudder.lower", "0.71 ms"},
      {"limits.rudder.upper", "2.06 ms"},
  };
  for (const auto& [name, value] : expected) {
    const auto found = fields.find(name);
    ASSERT_NE(found, fields.end()) << name;
    EXPECT_EQ(found->second, value) << name;
  }
}

TEST(ImageListingTest, NamesTheGoToTargetAsTheListDoes) {
  // Bytes 0 to 15 are steps, shown one higher; 16 is dethermalize, and the values tried above it
  // show as none.
  const std::pair<std::uint8_t, const char*> cases[] = {
      {0, "Step 1"}, {15, "Step 16"}, {16, "dethermalize"}, {17, "none"}, {255, "none"}};
  for (const auto& [byte, shown] : cases) {
    TimerImage image;
    image.setByte(ImageOffset::goToTarget, byte);
    EXPECT_EQ(Listing(image)["go_to"], shown) << int(byte);
  }
}

TEST(ImageListingTest, ShowsPowerSaveOffForAZeroTimeout) {
  TimerImage image;
  EXPECT_EQ(Listing(image)["power_off_timeout"], "off");
  image.setWord(ImageOffset::powerOffTimeout, 300);
  EXPECT_EQ(Listing(image)["power_off_timeout"], "300 s");
}

}  // namespace
