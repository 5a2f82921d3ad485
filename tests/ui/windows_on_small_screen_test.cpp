// SPDX-License-Identifier: GPL-3.0-or-later
// The windows the main window opens, each whole on the small laptop screen
// the main window stands on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>

#include "popup_menu_picker.h"
#include "ui/dialogs/copy_data_set_window.h"
#include "ui/dialogs/image_comparison_window.h"
#include "ui/dialogs/review_changes_window.h"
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

// A command that opens a window of its own over the main window.
struct Opener {
  const char* name;
  const char* button;
  const char* item;  // of the button's menu; none for a button that opens the window itself
  const char* title;
};

void PrintTo(const Opener& opener, std::ostream* out) {
  *out << opener.name;
}

const Opener Openers[] = {
    {"LimitWindow", "Limits", nullptr, "Limit Setup"},
    {"CopyWindow", "Do", "Copy data set...", CopyDataSetWindow::Title},
    {"ComparisonWindow", "Do", "Compare with timer...", ImageComparisonWindow::Title},
    {"ReviewWindow", "Do", "Review and program...", ReviewChangesWindow::Title},
    {"AboutBox", "Help", nullptr, "About VantrelProg"},
};

class WindowsOnSmallScreenTest : public WindowWithTimer,
                                 public ::testing::WithParamInterface<Opener> {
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
    TimerImage changed = imageOf(*window_);
    changed.setByte(ImageOffset::towErrorTimeout, changed.byte(ImageOffset::towErrorTimeout) + 1);
    loadImage(*window_, changed);
  }

  QScreen* laptop_ = nullptr;
};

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
    seen << modal->windowTitle();
    const QRect frame = modal->frameGeometry();
    EXPECT_EQ(modal->screen(), laptop_) << modal->windowTitle().toStdString();
    EXPECT_TRUE(laptop_->availableGeometry().contains(frame))
        << modal->windowTitle().toStdString() << ": " << frame.x() << "," << frame.y() << " "
        << frame.width() << "x" << frame.height();
    QTest::keyClick(modal, Qt::Key_Escape);
    standing = nullptr;
    return false;
  });
  const Opener& opener = GetParam();
  if (opener.item != nullptr) {
    pickFromPopupMenu(window_.get(), opener.button, opener.item);
  } else {
    QTest::mouseClick(findButton(window_.get(), opener.button), Qt::LeftButton);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen.contains(opener.title); }))
      << seen.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsOnSmallScreenTest, ::testing::ValuesIn(Openers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
