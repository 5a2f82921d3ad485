// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <ostream>
#include <vector>

#include "config/stored_settings.h"
#include "file_commands_fixture.h"
#include "file_dialog_recorder.h"
#include "main_window_fixture.h"
#include "message_box_answerer.h"
#include "message_recorder.h"
#include "sim/simulated_timer.h"
#include "ui/widgets/spin_edit.h"
#include "ui/windows/main_window.h"

using namespace vantrel;

// ---------------------------------------------------------------------------
// The question before whatever would drop unsaved changes

namespace {

// Checks what becomes of a changed configuration when the user closes the window, opens another
// file or reads out the timer: Cancel keeps the change, No drops it, Yes saves it first. Tables of
// actions feed parameterized suites, and each test first loads a.vtl and types 99 into it. The
// first suites answer through the recorder in messages_; the last part runs the same actions
// against real message boxes. Answers must be in place before the action, which goes through its
// questions before it returns.
struct Closer {
  const char* name;
  std::function<void(FileCommandsTest&)> close;
  QDialog::DialogCode result;
};

void PrintTo(const Closer& c, std::ostream* os) {
  *os << c.name;
}

// A failed ASSERT returns only from this function. The calling test goes on and fails at its own
// checks.
void clickButton(QWidget* window, const QString& text) {
  QPushButton* button = findButton(window, text);
  ASSERT_NE(button, nullptr) << "no button " << text.toStdString();
  QTest::mouseClick(button, Qt::LeftButton);
}

// Only OK ends as Accepted; the other three end as Rejected, even when Yes has saved the file.
// Escape goes to the widget with the focus, as a user's key would, so that widget has to let it
// through to the window.
const Closer Closers[] = {
    {"Ok", [](FileCommandsTest& t) { t.pressOk(); }, QDialog::Accepted},
    {"Cancel", [](FileCommandsTest& t) { clickButton(t.window_.get(), "Cancel"); },
     QDialog::Rejected},
    {"Escape",
     [](FileCommandsTest&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
     QDialog::Rejected},
    {"CloseBox", [](FileCommandsTest& t) { t.window_->close(); }, QDialog::Rejected}};

// A loaded file, and a change to it in the window.
class ChangedFileTest : public FileCommandsTest {
 public:
  void startWithAChange() {
    writeFile(path("a.vtl"), original_);
    start(path("a.vtl"));
    // 99 must differ from what the pattern holds at this place, or typing it would be no change
    // and no question would come.
    typeInto(spin("Tow error timeout, S"), "99");
  }
  // The bytes first written to a.vtl, kept to show later that the file was not touched.
  const Bytes original_ = pattern(TimerImage::Size);
};

class CloserTest : public ChangedFileTest, public ::testing::WithParamInterface<Closer> {};

}  // namespace

TEST_P(CloserTest, CancelInTheQuestionKeepsTheWindowAndTheChange) {
  startWithAChange();
  messages_.answers = {MessageAnswer::Cancel};
  GetParam().close(*this);

  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_TRUE(askedToSave());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
  EXPECT_EQ(readFile(path("a.vtl")), original_);
  messages_.shown.clear();
  // A second try must ask again, since Cancel settles nothing. No lets the window close this time.
  messages_.answers = {MessageAnswer::No};
  GetParam().close(*this);
  EXPECT_TRUE(askedToSave());
}

TEST_P(CloserTest, NoDropsTheChangeAndCloses) {
  startWithAChange();
  messages_.answers = {MessageAnswer::No};
  GetParam().close(*this);

  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(window_->result(), GetParam().result);
  EXPECT_EQ(readFile(path("a.vtl")), original_);
}

TEST_P(CloserTest, YesSavesAndCloses) {
  startWithAChange();
  messages_.answers = {MessageAnswer::Yes};
  GetParam().close(*this);

  // The window holds a.vtl, so the save needs no chooser and reports no created file.
  EXPECT_EQ(messages_.texts(), (std::vector<QString>{"Save Changes", "File Saved"}));
  EXPECT_FALSE(window_->isVisible());
  // Saving does not alter how the window ends: the Cancel button still gives Rejected.
  EXPECT_EQ(window_->result(), GetParam().result);
  EXPECT_EQ(readFile(path("a.vtl"))[ImageOffset::towErrorTimeout], 99);
}

INSTANTIATE_TEST_SUITE_P(FileCommands, CloserTest, ::testing::ValuesIn(Closers),
                         [](const ::testing::TestParamInfo<Closer>& info) {
                           return info.param.name;
                         });

namespace {

struct Replacer {
  const char* name;
  // Runs the action that replaces the window's image.
  std::function<void(FileCommandsTest&)> run;
  // The value the window shows once the action went through.
  const char* replaced;
  // The boxes the action itself shows once it went through.
  std::vector<QString> reported;
};

void PrintTo(const Replacer& c, std::ostream* os) {
  *os << c.name;
}

// Opens a file whose tow error timeout is 7, or reads a timer whose
// timeout is 7.
class ReplacerTest : public ChangedFileTest, public ::testing::WithParamInterface<Replacer> {
 public:
  void SetUp() override {
    ASSERT_TRUE(timer_.started()) << timer_.failure();
    TimerImage eeprom = TimerImage::withLimitDefaults();
    eeprom.setByte(ImageOffset::towErrorTimeout, 7);
    eeprom.setWord(ImageOffset::alarmVoltage, 772);  // one the window shows as it is
    timer_.setEeprom(eeprom);
    stored_.setPort(timer_.devicePath());
    writeFile(path("other.vtl"), bytesOf(eeprom));
    dialogs_.answers = {path("other.vtl")};
  }

  SimulatedTimer timer_;
};

const Replacer Replacers[] = {
    {"Open", [](FileCommandsTest& t) { t.choose("Open..."); }, "7", {}},
    {"ReadOut", [](FileCommandsTest& t) { t.choose("Read out!"); }, "7", {"Readout compleeted"}}};

// Takes the first list by value, so it can be extended and returned. {"Save Changes", "File
// Saved"} joined with {"Readout compleeted"} gives the three boxes in the order they appear.
std::vector<QString> Joined(std::vector<QString> first, const std::vector<QString>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

}  // namespace

TEST_P(ReplacerTest, CancelInTheQuestionChangesNothing) {
  startWithAChange();
  messages_.answers = {MessageAnswer::Cancel};
  GetParam().run(*this);

  EXPECT_EQ(messages_.texts(), std::vector<QString>{"Save Changes"});
  // The question has to come before the action does anything: Open must not have shown its
  // chooser, and the read-out must not have sent the timer a byte.
  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_TRUE(timer_.receivedBytes().empty());
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
  EXPECT_EQ(readFile(path("a.vtl")), original_);
  pressOkAnswering(MessageAnswer::No);
  EXPECT_TRUE(askedToSave());
}

TEST_P(ReplacerTest, NoDropsTheChangeAndGoesOn) {
  startWithAChange();
  messages_.answers = {MessageAnswer::No};
  GetParam().run(*this);

  EXPECT_EQ(messages_.texts(), Joined({"Save Changes"}, GetParam().reported));
  EXPECT_EQ(spin("Tow error timeout, S")->text(), GetParam().replaced);
  EXPECT_EQ(readFile(path("a.vtl")), original_);
}

TEST_P(ReplacerTest, YesSavesFirstAndGoesOn) {
  startWithAChange();
  messages_.answers = {MessageAnswer::Yes};
  GetParam().run(*this);

  EXPECT_EQ(messages_.texts(), Joined({"Save Changes", "File Saved"}, GetParam().reported));
  // 99 in the old file proves the order. A save made after the replacement would have written the
  // new image, with its 7.
  EXPECT_EQ(readFile(path("a.vtl"))[ImageOffset::towErrorTimeout], 99);
  EXPECT_EQ(spin("Tow error timeout, S")->text(), GetParam().replaced);
}

INSTANTIATE_TEST_SUITE_P(FileCommands, ReplacerTest, ::testing::ValuesIn(Replacers),
                         [](const ::testing::TestParamInfo<Replacer>& info) {
                           return info.param.name;
                         });

// ---------------------------------------------------------------------------
// The same questions in the real message boxes, answered by a user's click

namespace {

// Keeps just the name and the function, so that closers and replacing actions fit into one list.
struct RealAction {
  const char* name;
  std::function<void(FileCommandsTest&)> run;
};

void PrintTo(const RealAction& c, std::ostream* os) {
  *os << c.name;
}

class RealQuestionTest : public ChangedFileTest,
                         public ::testing::WithParamInterface<RealAction> {};

// Gives six actions: the four closers, Open and the read-out.
std::vector<RealAction> realActions() {
  std::vector<RealAction> actions;
  for (const Closer& closer : Closers) {
    actions.push_back({closer.name, closer.close});
  }
  actions.push_back({"Open", [](FileCommandsTest& t) { t.choose("Open..."); }});
  // No timer is simulated here; Cancel ends the action before the port is needed.
  actions.push_back({"ReadOut", [](FileCommandsTest& t) { t.choose("Read out!"); }});
  return actions;
}

}  // namespace

TEST_P(RealQuestionTest, CancelGoesBackWithNothingChanged) {
  startWithAChange();
  // Must exist before the action starts, because a real message box holds the test in its own
  // event loop until someone clicks.
  MessageBoxAnswerer user({QMessageBox::Cancel});
  GetParam().run(*this);

  // Guards the seen[0] below against an empty list.
  ASSERT_EQ(user.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_EQ(user.seen[0].icon, QMessageBox::Question);
  EXPECT_EQ(user.seen[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(dialogs_.asked.empty());
  EXPECT_EQ(spin("Tow error timeout, S")->text(), "99");
  EXPECT_EQ(readFile(path("a.vtl")), original_);
}

INSTANTIATE_TEST_SUITE_P(FileCommands, RealQuestionTest, ::testing::ValuesIn(realActions()),
                         [](const ::testing::TestParamInfo<RealAction>& info) {
                           return info.param.name;
                         });

TEST_F(ChangedFileTest, RealBoxYesSavesAndNoCloses) {
  startWithAChange();
  // Yes answers the question, Ok closes the "File Saved" box after it.
  MessageBoxAnswerer user({QMessageBox::Yes, QMessageBox::Ok});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(user.texts(), (std::vector<QString>{"Save Changes", "File Saved"}));
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(readFile(path("a.vtl"))[ImageOffset::towErrorTimeout], 99);

  // Loads the file just saved with 99, so typing 55 is a new change.
  start(path("a.vtl"));
  typeInto(spin("Tow error timeout, S"), "55");
  // The same answerer serves both halves, so its record is emptied and its answers are set anew.
  user.seen.clear();
  user.answers = {QMessageBox::No};
  window_->close();
  EXPECT_EQ(user.texts(), std::vector<QString>{"Save Changes"});
  EXPECT_FALSE(window_->isVisible());
  // Still the 99 of the first half: No dropped the 55.
  EXPECT_EQ(readFile(path("a.vtl"))[ImageOffset::towErrorTimeout], 99);
}
