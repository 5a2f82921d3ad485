// SPDX-License-Identifier: GPL-3.0-or-later
// The windows the main window opens, each whole on the small laptop screen
// the main window stands on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <ostream>

#include "config/timer_image.h"
#include "popup_menu_picker.h"
#include "ui/dialogs/progress_window.h"
#include "ui/services/file_dialog_service.h"
#include "ui/services/message_box_service.h"
#include "widget_finder.h"
#include "window_with_timer.h"

using namespace vantrel;

namespace {

QScreen* laptopScreen() {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == "Laptop") {
      return screen;
    }
  }
  return nullptr;
}

class WindowsOnSmallScreenTest;

// A command that opens a window of its own over the main window, and the
// kind of window it opens.
struct Opener {
  const char* name;
  std::function<void(WindowsOnSmallScreenTest&)> open;
  const char* kind;
};

void PrintTo(const Opener& opener, std::ostream* out) {
  *out << opener.name;
}

class WindowsOnSmallScreenTest : public WindowWithTimer,
                                 public ::testing::WithParamInterface<Opener> {
 public:
  void click(const char* button) {
    QTest::mouseClick(findButton(window_.get(), button), Qt::LeftButton);
  }
  void pick(const char* item) { pickFromPopupMenu(window_.get(), "Do", item); }
  void chooseVersion() {
    const QTemporaryDir versions;
    FileDialogService::getOpenVersionName(window_.get(), versions.path(), imageOf(*commands_));
  }

 protected:
  void SetUp() override {
    WindowWithTimer::SetUp();
    MessageBoxService::setHandler({});
    laptop_ = laptopScreen();
    ASSERT_NE(laptop_, nullptr);
    window_->windowHandle()->setScreen(laptop_);
    window_->move(laptop_->availableGeometry().topLeft());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return laptop_->availableGeometry().contains(window_->frameGeometry()); }));
    // The window differs from the timer, so that there is something to
    // compare and to review.
    TimerImage changed = imageOf(*commands_);
    changed.setByte(ImageOffset::towErrorTimeout, changed.byte(ImageOffset::towErrorTimeout) + 1);
    loadImage(*commands_, changed);
  }

  QScreen* laptop_ = nullptr;
};

const Opener Openers[] = {
    {"LimitWindow", [](WindowsOnSmallScreenTest& t) { t.click("Limits"); }, "vantrel::LimitWindow"},
    {"CopyWindow", [](WindowsOnSmallScreenTest& t) { t.pick("Copy data set..."); },
     "vantrel::CopyDataSetWindow"},
    {"ComparisonWindow", [](WindowsOnSmallScreenTest& t) { t.pick("Compare with timer..."); },
     "vantrel::ImageComparisonWindow"},
    {"ReviewWindow", [](WindowsOnSmallScreenTest& t) { t.pick("Review and program..."); },
     "vantrel::ReviewChangesWindow"},
    {"HelpWindow", [](WindowsOnSmallScreenTest& t) { t.click("Help"); }, "vantrel::HelpWindow"},
    {"VersionChooser", [](WindowsOnSmallScreenTest& t) { t.chooseVersion(); },
     "vantrel::EarlierVersionWindow"},
};

}  // namespace

// Each window that comes over the main window, boxes included, opens on
// the main window's screen and lies whole in its free area; it is then
// closed with Escape once it has stood there for a pass of the event loop.
TEST_P(WindowsOnSmallScreenTest, OpensWholeOnTheScreenOfTheMainWindow) {
  QStringList seen;
  QWidget* standing = nullptr;
  EventLoopWatcher closer([&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == window_.get() || QApplication::activePopupWidget()) {
      return false;
    }
    if (modal != standing) {
      standing = modal;
      return false;
    }
    seen << modal->metaObject()->className();
    const QRect frame = modal->frameGeometry();
    EXPECT_EQ(modal->screen(), laptop_) << seen.last().toStdString();
    EXPECT_TRUE(laptop_->availableGeometry().contains(frame))
        << seen.last().toStdString() << ": " << frame.x() << "," << frame.y() << " "
        << frame.width() << "x" << frame.height();
    QTest::keyClick(modal, Qt::Key_Escape);
    standing = nullptr;
    return false;
  });
  GetParam().open(*this);
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen.contains(GetParam().kind); }))
      << seen.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsOnSmallScreenTest, ::testing::ValuesIn(Openers),
                         [](const auto& info) { return std::string(info.param.name); });

// The progress window of a transfer started there, too.
TEST_F(WindowsOnSmallScreenTest, TheProgressWindowOpensWholeOnTheScreenOfTheMainWindow) {
  ProgressWindow progress(ProgressWindow::Reading);
  ASSERT_TRUE(progress.open(window_.get()));
  progress.show();
  QDialog* shown = progress.window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
  EXPECT_EQ(shown->screen(), laptop_);
  EXPECT_TRUE(laptop_->availableGeometry().contains(shown->frameGeometry()));
  progress.close();
}
