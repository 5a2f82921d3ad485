// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "message_box_closer.h"
#include "ui/dialogs/copy_data_set_window.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/title_room.h"

using namespace vantrel;

// The title bar shows the program's name whole over a box whose own text is
// short, as a real box shows it.
TEST(WindowTitles, AShortBoxIsWideEnoughForItsTitle) {
  const QString texts[] = {"Verify Error", "Read Error", "OK?"};
  for (const QString& text : texts) {
    MessageBoxCloser boxes;
    int width = 0;
    QString title;
    boxes.whileShown = [&](QMessageBox& box) {
      width = box.width();
      title = box.windowTitle();
    };
    MessageBoxService::show(nullptr, {text, MessageIcon::Error});
    ASSERT_EQ(boxes.texts, std::vector<QString>{text});
    EXPECT_EQ(title, QApplication::applicationName());
    EXPECT_GE(width, titleRoom(title)) << text.toStdString();
  }
}

TEST(WindowTitles, TheCopyDataSetWindowIsWideEnoughForItsTitle) {
  CopyDataSetWindow window(1, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), "Copy data set");
  EXPECT_GE(window.width(), titleRoom(window.windowTitle()));
}

// The room counts the title in bold, and the icon and buttons beside it.
TEST(WindowTitles, TheRoomHoldsTheBoldTitleAndTheButtons) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  for (const QString title : {"V", "VantrelProg", "Copy data set"}) {
    EXPECT_GE(titleRoom(title), metrics.horizontalAdvance(title) + 6 * metrics.height());
  }
}
