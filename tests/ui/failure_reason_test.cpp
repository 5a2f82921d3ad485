// SPDX-License-Identifier: GPL-3.0-or-later
// Every failure says why: the transfer's reason under "Read Error" and
// "Write Error", the system's reason for a file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "file_dialog_recorder.h"
#include "message_box_answerer.h"
#include "popup_menu_picker.h"
#include "tests/test_images.h"
#include "ui/commands/transfer_failure.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;

// Checks the wording of failures at three levels. Table cases compare transferFailureReason()
// alone with exact sentences; a window connected to a simulated timer then runs a command under a
// set fault and checks the error box it raises; last, saving to and opening impossible paths must
// show the system's own reason. The window tests read the boxes from messages_, which records them
// in the order shown.
struct ReasonCase {
  // In order: the result, the bytes transferred, the bytes wanted, the line's error text, what the
  // link found wrong if anything, and the port's name. With an empty port the reason has no
  // prefix.
  TransferFailure failure;
  const char* reason;
};

// What went wrong while another program had the port open as well.
LinkFailure Shared(LinkFailure failure) {
  failure.sharedWith = "cat (pid 4242)";
  return failure;
}

class TransferFailureReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(TransferFailureReason, SaysWhatTheTimerOrTheLineDid) {
  EXPECT_EQ(transferFailureReason(GetParam().failure), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, TransferFailureReason,
    ::testing::Values(
        ReasonCase{{TransferResult::EchoFailed, 0, 384, "timed out", {}, {}},
                   "The timer did not answer."},
        ReasonCase{{TransferResult::DataFailed, 100, 384, "timed out", {}, {}},
                   "The timer stopped after 100 of 384 bytes."},
        ReasonCase{{TransferResult::DataFailed, 0, 12, "timed out", {}, {}},
                   "The timer stopped after 0 of 12 bytes."},
        ReasonCase{{TransferResult::DataFailed, 7, 384, "the line was hung up", {}, {}},
                   "The line went away."},
        ReasonCase{{TransferResult::EchoFailed, 0, 384, "the line was hung up", {}, {}},
                   "The line went away."},
        ReasonCase{{TransferResult::DataFailed, 5, 384, "Input/output error", {}, {}},
                   "The timer stopped after 5 of 384 bytes. Input/output error."},
        // What the link found wrong comes first: a timer out of
        // step is no time-out.
        ReasonCase{{TransferResult::DataFailed,
                    384,
                    384,
                    "timed out",
                    LinkFailure(LinkFault::SentTooMuch, 384, 384),
                    {}},
                   "The timer sent more than was asked."},
        ReasonCase{{TransferResult::EchoFailed,
                    0,
                    384,
                    "timed out",
                    LinkFailure(LinkFault::WrongAnswer),
                    {}},
                   "The timer answered the command with another byte."},
        // Bytes another holder of the port took are no fault of the timer's.
        ReasonCase{{TransferResult::DataFailed,
                    370,
                    384,
                    "timed out",
                    Shared(LinkFailure(LinkFault::Stopped, 370, 384)),
                    {}},
                   "The timer stopped after 370 of 384 bytes while the port was shared with cat "
                   "(pid 4242)."},
        ReasonCase{{TransferResult::EchoFailed,
                    0,
                    384,
                    "timed out",
                    Shared(LinkFailure(LinkFault::NoAnswer, 0, 1)),
                    {}},
                   "The timer did not answer while the port was shared with cat (pid 4242)."}));

// The port comes first; a timer that did not answer is told what to look at.
TEST(TransferFailureOnAPort, NamesThePortAndForSilenceWhatToLookAt) {
  EXPECT_EQ(
      transferFailureReason({TransferResult::DataFailed, 100, 384, "timed out", {}, "ttyUSB0"}),
      "ttyUSB0: The timer stopped after 100 of 384 bytes.");
  const QString silent =
      transferFailureReason({TransferResult::EchoFailed, 0, 384, "timed out", {}, "ttyUSB0"});
  EXPECT_TRUE(
      silent.startsWith("ttyUSB0: The timer did not answer.\nIs the timer switched on, and "
                        "the cable seated in the timer? Is ttyUSB0 the timer's port? "))
      << silent.toStdString();
  EXPECT_EQ(transferFailureReason({TransferResult::Done, 0, 384, "", {}, "ttyUSB0"}), "");
  // The port of a first start goes by the device's name in the listing.
  const QString first =
      transferFailureReason({TransferResult::EchoFailed, 0, 384, "timed out", {}, "Com1"});
  EXPECT_TRUE(first.contains("Is Com1 the timer's port? Com1 is /dev/ttyS0, a built-in port. "))
      << first.toStdString();
}

// A fault for the simulated timer, the command that runs into it, and the two texts the error box
// must then show.
struct TimerFault {
  const char* name;
  SimulatedFaults faults;
  const char* command;
  const char* failure;
  const char* reason;
};

// GoogleTest finds this by argument type and prints the name for a failing case, instead of the
// raw bytes of the struct.
void PrintTo(const TimerFault& fault, std::ostream* os) {
  *os << fault.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class TimerFaultReason : public WindowWithTimer,
                         public ::testing::WithParamInterface<TimerFault> {};

TEST_P(TimerFaultReason, TheErrorBoxSaysWhy) {
  // Must be set before the command is chosen, as the command runs the transfer.
  timer_.setFaults(GetParam().faults);
  ASSERT_TRUE(chooseCommand(window_.get(), GetParam().command));
  // Asserted, not expected, because back() on an empty list is undefined.
  ASSERT_FALSE(messages_.shown.empty());
  EXPECT_EQ(messages_.shown.back().text, GetParam().failure);
  // The box names the port first; a silent timer's box tells what to look
  // at, and what the command adds comes last.
  const QString reason = GetParam().reason;
  const QString detail = messages_.shown.back().detail;
  const QString port = QString::fromStdString(timer_.devicePath());
  // The first line of the reason must follow the port directly, while any further lines must close
  // the text. Advice may stand between the two.
  EXPECT_TRUE(detail.startsWith(port + ": " + reason.section('\n', 0, 0))) << detail.toStdString();
  EXPECT_TRUE(detail.endsWith(reason.section('\n', 1))) << detail.toStdString();
  // The advice belongs to a silent timer alone: it must be there with noEcho and absent with the
  // other faults.
  EXPECT_EQ(detail.contains("Is the timer switched on"), GetParam().faults.noEcho);
}

// Both later faults strike after 100 bytes, yet only the timer that stops has them counted in its
// reason; a closed line is reported as gone. The last argument names the tests after the faults.
INSTANTIATE_TEST_SUITE_P(Faults, TimerFaultReason,
                         ::testing::Values(TimerFault{"NoEchoOnRead",
                                                      {.noEcho = true},
                                                      "Read out!",
                                                      "Read Error",
                                                      "The timer did not answer."},
                                           TimerFault{"StopsAfter100",
                                                      {.stopAfterDataBytes = 100},
                                                      "Read out!",
                                                      "Read Error",
                                                      "The timer stopped after 100 of 384 bytes."},
                                           TimerFault{"LineGoesDuringRead",
                                                      {.closeAfterDataBytes = 100},
                                                      "Read out!",
                                                      "Read Error",
                                                      "The line went away."}),
                         [](const auto& info) { return std::string(info.param.name); });

// A line that goes away while the timer's image comes in: the real box
// says so, and that the window kept its values, which it did.
class LineGoneDuringRead : public WindowWithTimer,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(LineGoneDuringRead, TheBoxSaysTheWindowsValuesAreUnchanged) {
  loadImage(*commands_, ShowableImage());
  const TimerImage before = imageOf(*commands_);
  const int steps = commands_->model().history().count();
  timer_.setFaults({.closeAfterDataBytes = 100});
  MessageBoxAnswerer boxes;
  pickFromPopupMenu(window_.get(), "Do", GetParam());
  ASSERT_EQ(boxes.texts(), std::vector<QString>{"Read Error"});
  EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes.seen[0].detail, QString::fromStdString(timer_.devicePath()) +
                                      ": The line went away.\nThe window's values are unchanged.");
  EXPECT_EQ(imageOf(*commands_), before);
  EXPECT_EQ(commands_->model().history().count(), steps);
}

INSTANTIATE_TEST_SUITE_P(Reads, LineGoneDuringRead,
                         ::testing::Values("Read out!", "Compare with timer..."));

class FileFailureReason : public MainWindowFixture {
 protected:
  QTemporaryDir dir_;
  FileDialogRecorder dialogs_;
};

TEST_F(FileFailureReason, ASaveThatCannotBeWrittenSaysWhyBeforeTheChooser) {
  start();
  control<QLineEdit>("File name")->setText(dir_.filePath("no-such-folder/wing.vtl"));
  std::size_t choosersAtTheBox = 99;
  messages_.whileShown = [&](const MessageRecorder::Shown&) {
    choosersAtTheBox = dialogs_.asked.size();
  };
  commands_->run([this] { return commands_->files().save(); });
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown[0].detail, "No such file or directory");
  EXPECT_EQ(choosersAtTheBox, 0u);
  EXPECT_EQ(dialogs_.asked, std::vector<FileDialogKind>{FileDialogKind::Save});
}

TEST_F(FileFailureReason, OpeningAFolderSaysWhy) {
  start();
  commands_->files().openFile(dir_.path());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(messages_.shown[0].detail, "Is a directory");
  EXPECT_EQ(commands_->model().heldFile(), "");
}
