// SPDX-License-Identifier: GPL-3.0-or-later
// Each change of the configuration names the fields whose values it changed
// and where it came from, whatever made it.

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <string>
#include <vector>

#include "config/image_field.h"
#include "config/timer_image.h"
#include "ui/model/configuration_model.h"

using namespace vantrel;

namespace {

struct Told {
  ChangeOrigin origin;
  std::vector<std::string> fields;
  bool operator==(const Told&) const = default;
};

void PrintTo(const Told& told, std::ostream* out) {
  *out << "origin " << static_cast<int>(told.origin) << ":";
  for (const std::string& field : told.fields) {
    *out << " " << field;
  }
}

const std::size_t TowPositionWing2 =
    TimerImage::dataSetOffset(2) +
    DataSetRecord::servoOffset(DataSetOffset::towPosition, Servo::Wing);

TimerImage with(std::size_t offset, std::uint8_t byte) {
  TimerImage image = TimerImage::withLimitDefaults();
  image.setByte(offset, byte);
  return image;
}

struct Case {
  const char* name;
  std::function<void(ConfigurationModel&)> act;
  Told told;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

const Case Cases[] = {
    {"AnEdit",
     [](ConfigurationModel& model) { model.edit("Tow", with(TowPositionWing2, 40)); },
     {ChangeOrigin::User, {"dataset2.tow_position.wing"}}},
    {"AnEditUndone",
     [](ConfigurationModel& model) {
       model.edit("Tow", with(TowPositionWing2, 40));
       model.history().undo();
     },
     {ChangeOrigin::History, {"dataset2.tow_position.wing"}}},
    {"AnEditRedone",
     [](ConfigurationModel& model) {
       model.edit("Tow", with(TowPositionWing2, 40));
       model.history().undo();
       model.history().redo();
     },
     {ChangeOrigin::History, {"dataset2.tow_position.wing"}}},
    {"ALowerLimitMovesTheUpperOneWithIt",
     [](ConfigurationModel& model) {
       TimerImage image = TimerImage::withLimitDefaults();
       image.setWord(TimerImage::lowerPulseLimitOffset(Servo::Rudder), 2840);
       model.edit("Limits", image);
     },
     {ChangeOrigin::User, {"limits.rudder.lower", "limits.rudder.upper"}}},
    {"AReadOut",
     [](ConfigurationModel& model) {
       TimerImage read = with(ImageOffset::soundFlag, 1);
       read.setWord(ImageOffset::alarmVoltage, 700);
       model.takeFromTimer(read, QDateTime::currentDateTime());
     },
     {ChangeOrigin::Timer, {"sound", "alarm_voltage"}}},
    {"AFileChangedElsewhere",
     [](ConfigurationModel& model) {
       model.reloadHeldFile("Reload", with(ImageOffset::goToTarget, 3), true, std::nullopt);
     },
     {ChangeOrigin::File, {"go_to"}}},
};

class ConfigurationChangeTest : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(ConfigurationChangeTest, NamesTheFieldsItChangedAndWhereItCameFrom) {
  ConfigurationModel model;
  model.load(TimerImage::withLimitDefaults(), {});
  std::vector<Told> told;
  QObject::connect(&model, &ConfigurationModel::changed,
                   [&told](const ConfigurationChange& change) {
                     told.push_back({change.origin(), {}});
                     for (const ImageField* field : change.fields()) {
                       told.back().fields.push_back(field->name());
                     }
                   });
  GetParam().act(model);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(Changes, ConfigurationChangeTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole new image names every field, so that every view shows it; a step
// that changes nothing is no change at all.
TEST(ConfigurationChange, ALoadNamesEveryFieldAndAnEditOfNothingNone) {
  ConfigurationModel model;
  std::vector<ConfigurationChange> told;
  QObject::connect(&model, &ConfigurationModel::changed,
                   [&told](const ConfigurationChange& change) { told.push_back(change); });
  model.load(TimerImage::withLimitDefaults(), "a.vtl");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].origin(), ChangeOrigin::File);
  EXPECT_EQ(told[0].fields().size(), ImageField::All().size());
  for (const ImageField& field : ImageField::All()) {
    EXPECT_TRUE(told[0].touches(field)) << field.name();
  }
  model.edit("Nothing", model.image());
  EXPECT_EQ(told.size(), 1u);
}
