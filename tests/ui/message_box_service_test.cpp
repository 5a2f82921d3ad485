// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/message_box_service.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <functional>

using namespace vantrel;

namespace {

// Runs one test per table row against the real message box: the row says what to ask for, how to
// close the box, and which icon, buttons and answer must come out. MessageBoxService::show() does
// not return while the box is up, so a timer started beforehand finds the box, notes what it shows
// and closes it. Only then does show() return the answer, and the notes are compared with the row.
struct RealBoxCase {
  const char* name;
  MessageIcon icon;
  MessageButtons buttons;
  // What the user (or the desktop) does to the box once it is up.
  std::function<void(QMessageBox&)> close;
  QMessageBox::Icon shownIcon;
  QMessageBox::StandardButtons shownButtons;
  MessageAnswer answer;
};

// GoogleTest finds this by the argument's type and prints the row's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const RealBoxCase& value, std::ostream* out) {
  *out << value.name;
}

class RealBoxTest : public ::testing::TestWithParam<RealBoxCase> {};

// The real box, as the program shows it without a test's stand-in: its icon
// and buttons, and the answer it gives however it is closed.
TEST_P(RealBoxTest, ShowsTheIconAndButtonsAndGivesTheAnswer) {
  const RealBoxCase& c = GetParam();
  MessageBoxService::setHandler({});
  QWidget parent;
  parent.show();
  // No row expects NoIcon, so a box that was never inspected fails the comparison below.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QString detail;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box can already be the active modal widget before it is visible; the timer then tries
    // again 10 ms later.
    if (box != nullptr && box->isVisible()) {
      // Stopped before the box is closed, so that a further tick cannot close it a second time.
      watch.stop();
      icon = box->icon();
      buttons = box->standardButtons();
      detail = box->informativeText();
      c.close(*box);
    }
  });
  // This has to come before show(): the box's own event loop is what delivers the ticks.
  watch.start(10);
  const MessageAnswer answer =
      MessageBoxService::show(&parent, {"Some text", c.icon, c.buttons, "some detail"});
  EXPECT_EQ(icon, c.shownIcon);
  EXPECT_EQ(buttons, c.shownButtons);
  EXPECT_EQ(detail, "some detail");
  EXPECT_EQ(answer, c.answer);
}

void press(QMessageBox& box, QMessageBox::StandardButton button) {
  QTest::mouseClick(box.button(button), Qt::LeftButton);
}

const QMessageBox::StandardButtons YesNoCancel =
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

// A box with only OK answers Ok even to Escape. A question closed without a choice gives Cancel if
// it has that button, otherwise No. The last argument turns each row's name into part of the test
// name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RealBoxTest,
    ::testing::Values(RealBoxCase{"InformationOk", MessageIcon::Information, MessageButtons::Ok,
                                  [](QMessageBox& box) { press(box, QMessageBox::Ok); },
                                  QMessageBox::Information, QMessageBox::Ok, MessageAnswer::Ok},
                      RealBoxCase{"ErrorEscape", MessageIcon::Error, MessageButtons::Ok,
                                  [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
                                  QMessageBox::Critical, QMessageBox::Ok, MessageAnswer::Ok},
                      RealBoxCase{"QuestionNo", MessageIcon::Question, MessageButtons::YesNoCancel,
                                  [](QMessageBox& box) { press(box, QMessageBox::No); },
                                  QMessageBox::Question, YesNoCancel, MessageAnswer::No},
                      // Closed without an answer, a question changes nothing.
                      RealBoxCase{"QuestionClosedWithoutAnAnswer", MessageIcon::Question,
                                  MessageButtons::YesNoCancel,
                                  [](QMessageBox& box) { box.reject(); }, QMessageBox::Question,
                                  YesNoCancel, MessageAnswer::Cancel},
                      RealBoxCase{"YesNoClosedWithoutAnAnswer", MessageIcon::Warning,
                                  MessageButtons::YesNo, [](QMessageBox& box) { box.reject(); },
                                  QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
                                  MessageAnswer::No}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A file or port name is the user's or the system's text, not markup: a name
// such as "<b>glider</b>.vtl" must stand in the box as it is spelled, and
// must not bold, hide or link anything.
TEST(RealBoxText, ShowsNamesThatLookLikeMarkupAsTheyAreSpelled) {
  MessageBoxService::setHandler({});
  QWidget parent;
  parent.show();
  QString shownText;
  QString shownDetail;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      return;
    }
    watch.stop();
    for (QLabel* label : box->findChildren<QLabel*>()) {
      // What a label shows, markup taken out where it reads its text as rich.
      const bool rich = label->textFormat() == Qt::RichText ||
                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
      QTextDocument shown;
      rich ? shown.setHtml(label->text()) : shown.setPlainText(label->text());
      if (label->objectName() == "qt_msgbox_label") {
        shownText = shown.toPlainText();
      } else if (label->objectName() == "qt_msgbox_informativelabel") {
        shownDetail = shown.toPlainText();
      }
    }
    box->reject();
  });
  watch.start(10);
  MessageBoxService::show(
      &parent, {"File Created: /tmp/<b>glider</b>.vtl", MessageIcon::Warning, MessageButtons::Ok,
                "<a href=\"x\">Port</a> &amp; <i>Com1</i>"});
  EXPECT_EQ(shownText.toStdString(), "File Created: /tmp/<b>glider</b>.vtl");
  EXPECT_EQ(shownDetail.toStdString(), "<a href=\"x\">Port</a> &amp; <i>Com1</i>");
}
