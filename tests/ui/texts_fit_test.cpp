// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the main window and of the windows it opens shows whole in
// the dialog font the system gives: with the fonts of Linux here, and with
// Tahoma where this runs under wine. A picture of each is kept beside the
// test program.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "config/image_difference.h"
#include "config/memory_settings_store.h"
#include "cut_texts.h"
#include "ui/commands/command_set.h"
#include "ui/dialogs/copy_data_set_window.h"
#include "ui/dialogs/image_comparison_window.h"
#include "ui/dialogs/progress_window.h"
#include "ui/dialogs/review_changes_window.h"
#include "ui/windows/about_box.h"
#include "ui/windows/limit_window.h"
#include "ui/windows/main_window.h"

using namespace vantrel;

namespace {

TimerImage changedImage() {
  TimerImage image = TimerImage::withLimitDefaults();
  image.setByte(ImageOffset::towErrorTimeout, 9);
  image.dataSet(2).setServoValue(DataSetOffset::towPosition, Servo::Wing, 140);
  return image;
}

struct WindowOverMain {
  const char* name;
  // Builds the window over the main window; the progress window is shown
  // by the object that owns it, which the holder keeps.
  std::function<QWidget*(MainWindow&, CommandSet&, std::shared_ptr<void>&)> make;
};

void PrintTo(const WindowOverMain& window, std::ostream* out) {
  *out << window.name;
}

const WindowOverMain Windows[] = {
    {"MainWindow",
     [](MainWindow& main, CommandSet&, std::shared_ptr<void>&) -> QWidget* { return &main; }},
    {"LimitWindow",
     [](MainWindow& main, CommandSet& commands, std::shared_ptr<void>&) -> QWidget* {
       return new LimitWindow({commands.model(), commands.transfers(), commands.live()}, &main);
     }},
    {"AboutBox",
     [](MainWindow& main, CommandSet&, std::shared_ptr<void>&) -> QWidget* {
       return new AboutBox(&main);
     }},
    {"CopyWindow",
     [](MainWindow& main, CommandSet&, std::shared_ptr<void>&) -> QWidget* {
       return new CopyDataSetWindow(1, &main);
     }},
    {"ComparisonWindow",
     [](MainWindow& main, CommandSet&, std::shared_ptr<void>&) -> QWidget* {
       return new ImageComparisonWindow(ImageDifference(TimerImage(), changedImage()), &main);
     }},
    {"ReviewWindow",
     [](MainWindow& main, CommandSet&, std::shared_ptr<void>&) -> QWidget* {
       return new ReviewChangesWindow(TimerImage(), changedImage(), &main);
     }},
    {"ProgressWindow",
     [](MainWindow& main, CommandSet&, std::shared_ptr<void>& holder) -> QWidget* {
       auto progress = std::make_shared<ProgressWindow>(ProgressWindow::Programming);
       holder = progress;
       return progress->open(&main) ? progress->window() : nullptr;
     }},
};

class TextsFitTest : public ::testing::TestWithParam<WindowOverMain> {};

}  // namespace

TEST_P(TextsFitTest, EveryTextShowsWhole) {
  MemorySettingsStore store;
  CommandSet commands(store);
  MainWindow main(commands);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  std::shared_ptr<void> holder;
  QWidget* window = GetParam().make(main, commands, holder);
  ASSERT_NE(window, nullptr);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(cutTexts(*window).join("\n").toStdString(), "");
  // Kept beside the test program, for a look at the font and the layout.
  const QString picture = QDir(QCoreApplication::applicationDirPath())
                              .filePath(QString("texts-%1.png").arg(GetParam().name));
  EXPECT_TRUE(window->grab().save(picture)) << picture.toStdString();
  if (window != &main) {
    window->close();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, TextsFitTest, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.name); });
