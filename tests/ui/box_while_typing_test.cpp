// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

#include "config/stored_settings.h"
#include "message_box_answerer.h"
#include "step_grid_driver.h"
#include "ui/services/message_box_service.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/limit_window.h"
#include "window_with_timer.h"

using namespace vantrel;

namespace {

class BoxWhileTypingTest;

// Why the servos cannot follow the typing: the box that says so comes up
// after the first key.
struct Trouble {
  const char* name;
  std::function<void(BoxWhileTypingTest&)> cause;
  const char* box;
};

// A field the servos follow as it is typed in: how it gets the focus, all
// its text selected, and the configuration's byte behind it.
struct TypedField {
  const char* name;
  std::function<void(BoxWhileTypingTest&)> enter;
  std::size_t offset;
};

struct Typing {
  Trouble trouble;
  TypedField field;
};

void PrintTo(const Typing& typing, std::ostream* out) {
  *out << typing.field.name << typing.trouble.name;
}

class BoxWhileTypingTest : public WindowWithTimer, public ::testing::WithParamInterface<Typing> {
 public:
  void silenceTimer() { timer_.setFaults({.noEcho = true}); }
  void unplug() { StoredSettings(store_).setPort("/dev/vantrel-unplugged"); }
  StepGrid* grid() const { return window_->page(1)->findChild<StepGrid*>(); }
  SpinEdit* circleStabilizer() const {
    return findByName<SpinEdit>(window_->page(1), "Circle position, Stabilizer");
  }

 protected:
  void SetUp() override {
    WindowWithTimer::SetUp();
    switchManualConfigOn();
    activeAgain();
  }
  // A window or box that closed hands the activation back from the event
  // loop.
  void activeAgain() {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  std::uint8_t byteAt(std::size_t offset) { return imageOf(*commands_).byte(offset); }
};

const Trouble Troubles[] = {
    {"SilentTimer", [](BoxWhileTypingTest& t) { t.silenceTimer(); }, "Connection Error"},
    {"PortGone", [](BoxWhileTypingTest& t) { t.unplug(); }, "Port busy or not exist!"},
};

const TypedField TypedFields[] = {
    {"StepCell",
     [](BoxWhileTypingTest& t) { StepGridDriver(*t.grid()).goTo("Step 3", "Stabilizer"); },
     TimerImage::dataSetOffset(1) + DataSetRecord::stepOffset(3, StepColumn::Stabilizer)},
    {"PositionField",
     [](BoxWhileTypingTest& t) {
       QLineEdit* edit = t.circleStabilizer()->edit();
       edit->setFocus(Qt::TabFocusReason);
       edit->selectAll();
     },
     TimerImage::dataSetOffset(1) +
         DataSetRecord::servoOffset(DataSetOffset::circlePosition, Servo::Stabilizer)},
};

std::vector<Typing> typings() {
  std::vector<Typing> all;
  for (const TypedField& field : TypedFields) {
    for (const Trouble& trouble : Troubles) {
      all.push_back({trouble, field});
    }
  }
  return all;
}

}  // namespace

// The servos followed the field as it took the focus; then the first key
// tries to move them and the box says why it cannot, and the next key,
// typed at a normal pace, goes to the box. Once the box is answered, the
// typing is still open where it was: nothing of it is kept, and the keys
// that follow go on with it.
TEST_P(BoxWhileTypingTest, TheTypingStaysOpenAndNothingIsKept) {
  const TypedField& field = GetParam().field;
  const std::uint8_t before = byteAt(field.offset);
  const int steps = commands_->model().history().count();
  MessageBoxAnswerer boxes({QMessageBox::Ok});
  boxes.whileShown = [](const MessageBoxAnswerer::Seen&) {
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_0);
  };
  field.enter(*this);
  GetParam().trouble.cause(*this);
  // A cell's editor opens with the key; a field is its own editor, and its
  // box comes before the key is over.
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
  editor = editor ? editor : qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty(); }));
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(boxes.texts(), std::vector<QString>{GetParam().trouble.box});
  activeAgain();

  EXPECT_EQ(byteAt(field.offset), before);
  EXPECT_EQ(commands_->model().history().count(), steps);
  ASSERT_EQ(QApplication::focusWidget(), editor);
  EXPECT_EQ(editor->text(), "5");

  QTest::keyClick(editor, Qt::Key_0);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return byteAt(field.offset) == 50; }));
  EXPECT_EQ(boxes.seen.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Fields, BoxWhileTypingTest, ::testing::ValuesIn(typings()),
                         [](const auto& info) {
                           return std::string(info.param.field.name) + info.param.trouble.name;
                         });

namespace {

class BoxOverTypingTest;

// A field being typed in when a box comes, for whatever reason: how it is
// entered and the value it keeps behind its text.
struct FieldUnderBox {
  const char* name;
  std::function<QLineEdit*(BoxOverTypingTest&)> enter;
  std::function<int(BoxOverTypingTest&)> kept;
};

void PrintTo(const FieldUnderBox& field, std::ostream* out) {
  *out << field.name;
}

class BoxOverTypingTest : public MainWindowFixture,
                          public ::testing::WithParamInterface<FieldUnderBox> {
 public:
  QLineEdit* enterTimeout() { return entered(spin("Accelerate error timeout, S")->edit()); }
  QLineEdit* enterLimit() {
    limits_ = std::make_unique<LimitWindow>(
        LimitWindow::Parts{commands_->model(), commands_->transfers(), commands_->live()},
        window_.get());
    limits_->show();
    limits_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(limits_.get()));
    return entered(findByName<QLineEdit>(limits_.get(), "Stabilizer upper limit in ms"));
  }
  static QLineEdit* entered(QLineEdit* edit) {
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    return edit;
  }
  int upperSlider() const {
    return findByName<QSlider>(limits_.get(), "Stabilizer upper limit")->value();
  }

 protected:
  void SetUp() override { start(); }

  std::unique_ptr<LimitWindow> limits_;
};

const FieldUnderBox FieldsUnderBox[] = {
    {"TimeoutField", [](BoxOverTypingTest& t) { return t.enterTimeout(); },
     [](BoxOverTypingTest& t) {
       return static_cast<int>(imageOf(*t.commands_).byte(ImageOffset::accelerateErrorTimeout));
     }},
    {"LimitEdit", [](BoxOverTypingTest& t) { return t.enterLimit(); },
     [](BoxOverTypingTest& t) { return t.upperSlider(); }},
};

}  // namespace

// A box that comes up over typing, whatever raised it, leaves the typing
// open: the field keeps its value until the typing ends.
TEST_P(BoxOverTypingTest, LeavesTheTypingOpen) {
  QLineEdit* editor = GetParam().enter(*this);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }));
  QWidget* window = editor->window();
  const int before = GetParam().kept(*this);
  QTest::keyClick(editor, Qt::Key_1);
  MessageBoxAnswerer boxes({QMessageBox::Ok});
  QTimer::singleShot(0, window, [window] {
    MessageBoxService::show(window, {"Connection Error", MessageIcon::Error});
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty(); }));
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr; }));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(GetParam().kept(*this), before);
  EXPECT_EQ(QApplication::focusWidget(), editor);
  EXPECT_EQ(editor->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Fields, BoxOverTypingTest, ::testing::ValuesIn(FieldsUnderBox),
                         [](const auto& info) { return std::string(info.param.name); });
