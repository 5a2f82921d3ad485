// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/command_set.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "config/data_set_record.h"
#include "config/image_in_range.h"
#include "config/memory_settings_store.h"
#include "config/stored_settings.h"
#include "file_dialog_recorder.h"
#include "message_recorder.h"
#include "scoped_variable.h"
#include "sim/simulated_timer.h"
#include "tests/test_files.h"
#include "tests/test_images.h"

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

// The commands as the program wires them, with no window to show them:
// boxes and choosers go to the test's seams.
class CommandsWithoutWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // The configuration with one field changed, as a finished edit leaves it.
  void editTimeout(std::uint8_t value) {
    TimerImage after = commands_.model().image();
    after.setByte(ImageOffset::towErrorTimeout, value);
    commands_.model().edit("Tow error timeout, S", after);
  }
  QString path(const QString& name) const { return dir_.filePath(name); }
  std::vector<std::uint8_t> fileBytes(const QString& name) const {
    return ReadBytes(path(name).toStdString());
  }

  QTemporaryDir dir_;
  MemorySettingsStore store_;
  CommandSet commands_{store_};
  MessageRecorder messages_;
  FileDialogRecorder dialogs_;
};

TEST_F(CommandsWithoutWindow, OpenSaveAndSaveAsWorkOnTheConfiguration) {
  WriteBytes(path("a.vtl").toStdString(), BytesOf(ShowableImage()));
  dialogs_.answers = {path("a.vtl")};
  commands_.run([this] { commands_.files().open(); });
  EXPECT_EQ(commands_.model().image(), ShowableImage());
  EXPECT_EQ(commands_.session().fileName(), path("a.vtl"));
  EXPECT_FALSE(commands_.model().modified());

  editTimeout(99);
  EXPECT_TRUE(commands_.run([this] { return commands_.files().save(); }));
  EXPECT_EQ(fileBytes("a.vtl"), BytesOf(commands_.model().image()));
  EXPECT_EQ(fileBytes("a.vtl")[ImageOffset::towErrorTimeout], 99);
  EXPECT_FALSE(commands_.model().modified());

  dialogs_.answers = {path("b.vtl")};
  commands_.run([this] { commands_.files().saveAs(); });
  EXPECT_EQ(fileBytes("b.vtl"), fileBytes("a.vtl"));
  EXPECT_EQ(commands_.session().fileName(), path("b.vtl"));
  EXPECT_EQ(messages_.texts(),
            (std::vector<QString>{"File Saved", "File Created: " + path("b.vtl")}));
  EXPECT_EQ(dialogs_.asked,
            (std::vector<FileDialogKind>{FileDialogKind::Open, FileDialogKind::Save}));
}

// A first start holds the construction values as the windows show them, and
// that is where the history starts: nothing to undo, nothing to save.
TEST_F(CommandsWithoutWindow, StartsWithTheConstructionValuesInRange) {
  EXPECT_EQ(commands_.model().image(), ImageInRange(TimerImage::withLimitDefaults()).image());
  EXPECT_FALSE(commands_.model().history().canUndo());
  EXPECT_FALSE(commands_.model().modified());
}

// Cancel to the question leaves the changes and asks for no file.
TEST_F(CommandsWithoutWindow, OpenAsksBeforeItDropsChanges) {
  editTimeout(42);
  const TimerImage edited = commands_.model().image();
  messages_.answers = {MessageAnswer::Cancel};
  commands_.run([this] { commands_.files().open(); });
  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_EQ(commands_.model().image(), edited);
  EXPECT_TRUE(commands_.model().modified());
}

// Read out! and Program! on a simulated timer: the timer's image becomes a
// step of the configuration, and a change made to it reaches the timer.
TEST(TransfersWithoutWindow, ReadOutTakesTheTimersImageAndProgramWritesAChange) {
  const QTemporaryDir dataHome;
  const ScopedVariable backups("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  SimulatedTimer timer;
  ASSERT_TRUE(timer.started()) << timer.failure();
  timer.setEeprom(ShowableImage());
  MemorySettingsStore store;
  StoredSettings(store).setPort(timer.devicePath());
  CommandSet commands(store);
  MessageRecorder messages;

  commands.run([&] { commands.transfers().readOut(); });
  EXPECT_EQ(messages.texts(), std::vector<QString>{"Readout compleeted"});
  EXPECT_EQ(commands.model().image(), ShowableImage());
  EXPECT_TRUE(commands.model().history().canUndo());

  TimerImage changed = commands.model().image();
  changed.setByte(ImageOffset::towErrorTimeout, 77);
  commands.model().edit("Tow error timeout, S", changed);
  messages.shown.clear();
  commands.run([&] { commands.transfers().program(); });
  EXPECT_EQ(messages.texts(), std::vector<QString>{"Programming compleeted"});
  ASSERT_TRUE(timer.waitUntilIdle(5s));
  EXPECT_EQ(timer.eeprom(), changed);
}

// Manual Config from tick to untick, with no window: what each way of
// switching leaves ticked, and what reaches the timer. Every exchange runs
// on this thread, so once the timer is idle it has heard all of them.
struct SwitchCase {
  const char* name;
  bool portThere;
  std::string steps;  // t: tick, u: untick, e: the program ends
  int state;
  std::string heard;
  std::vector<QString> boxes;
};

void PrintTo(const SwitchCase& each, std::ostream* out) {
  *out << each.name;
}

const SwitchCase SwitchCases[] = {
    {"TickingSendsNothing", true, "t", 1, "", {}},
    {"UntickingSendsZ", true, "tu", 0, "Z", {}},
    {"EndingTickedSendsZ", true, "te", 0, "Z", {}},
    {"EndingUntickedSendsNothing", true, "e", 0, "", {}},
    {"TickingWithoutAPortLeavesItUnticked", false, "t", 0, "", {"Port busy or not exist!"}},
};

class ManualConfigWithoutWindow : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(ManualConfigWithoutWindow, FollowsTheSwitch) {
  const SwitchCase& each = GetParam();
  SimulatedTimer timer;
  ASSERT_TRUE(timer.started()) << timer.failure();
  MemorySettingsStore store;
  StoredSettings(store).setPort(each.portThere ? timer.devicePath() : "/dev/vantrel-no-such-port");
  CommandSet commands(store);
  MessageRecorder messages;
  for (const char step : each.steps) {
    if (step == 'e') {
      commands.live().endManualConfig();
    } else {
      commands.live().switchManualConfig(step == 't');
    }
  }
  ASSERT_TRUE(timer.waitUntilIdle(5s));
  EXPECT_EQ(commands.session().manualConfig(), each.state);
  EXPECT_EQ(timer.commands(), each.heard);
  EXPECT_EQ(messages.texts(), each.boxes);
}

INSTANTIATE_TEST_SUITE_P(Switch, ManualConfigWithoutWindow, ::testing::ValuesIn(SwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A step undone, with no window: the servos go where the configuration now
// puts the row or the step it changed, and only while Manual Config is on.
struct UndoCase {
  const char* name;
  std::size_t offset;  // the byte the undone edit changed, in data set 2
  bool manualConfig;
  std::vector<std::array<std::uint8_t, 3>> heard;
};

void PrintTo(const UndoCase& each, std::ostream* out) {
  *out << each.name;
}

const UndoCase UndoCases[] = {
    {"ARowEditSendsTheRow",
     DataSetRecord::servoOffset(DataSetOffset::towPosition, Servo::Wing),
     true,
     {{10, 20, 30}}},
    {"AStepCellSendsTheStep",
     DataSetRecord::stepOffset(3, StepColumn::Rudder),
     true,
     {{40, 50, 60}}},
    {"ATowDelaySendsNothing",
     DataSetRecord::servoOffset(DataSetOffset::towDelay, Servo::Wing),
     true,
     {}},
    {"ManualConfigOffSendsNothing",
     DataSetRecord::servoOffset(DataSetOffset::towPosition, Servo::Wing),
     false,
     {}},
};

class UndoWithoutWindow : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoWithoutWindow, MovesTheServosAsTheEditDid) {
  const UndoCase& each = GetParam();
  SimulatedTimer timer;
  ASSERT_TRUE(timer.started()) << timer.failure();
  MemorySettingsStore store;
  StoredSettings(store).setPort(timer.devicePath());
  CommandSet commands(store);
  MessageRecorder messages;
  TimerImage image = commands.model().image();
  DataSetRecord record = image.dataSet(2);
  for (const Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
    record.setServoValue(DataSetOffset::towPosition, servo,
                         static_cast<std::uint8_t>(10 * (static_cast<int>(servo) + 1)));
    record.setStepValue(3, static_cast<StepColumn>(servo),
                        static_cast<std::uint8_t>(10 * (static_cast<int>(servo) + 4)));
  }
  commands.model().load(image, {});
  commands.live().switchManualConfig(each.manualConfig);
  record.setByte(each.offset, 77);
  commands.model().edit("An edit", image);

  commands.model().history().undo();
  ASSERT_TRUE(timer.waitUntilIdle(5s));
  EXPECT_EQ(timer.positionFrames(), each.heard);
  EXPECT_TRUE(messages.texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Undo, UndoWithoutWindow, ::testing::ValuesIn(UndoCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
