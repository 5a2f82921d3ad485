// SPDX-License-Identifier: GPL-3.0-or-later
// The field table says what the windows show: every field's control bears
// the table's caption, holds the table's range and shows a stored value as
// the table writes it. What the windows are built from may change; what
// they show may not.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSlider>

#include "config/image_field.h"
#include "config/image_in_range.h"
#include "main_window_fixture.h"
#include "tests/test_images.h"
#include "ui/widgets/number_text.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"
#include "ui/windows/limit_window.h"

using namespace vantrel;

namespace {

class FieldTableInWindowsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    start();
    image_ = ImageInRange(Patterned(45)).image();
    loadImage(*commands_, image_);
  }

  QString shown(const ImageField& field) const {
    return QString::fromStdString(
        field.shownText(field.value(image_), NumberText().decimalMark().toStdString()));
  }

  void expectShared(const ImageField& field) {
    const QString caption = field.caption();
    const int value = field.value(image_);
    switch (field.kind()) {
      case ImageField::Kind::Flag:
        ASSERT_NE(control<QCheckBox>(caption), nullptr);
        EXPECT_EQ(control<QCheckBox>(caption)->isChecked(), value == 1) << field.name();
        return;
      case ImageField::Kind::GoTo: {
        QComboBox* list = control<QComboBox>(caption);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), field.range().highest + 1);
        for (int entry = 0; entry < list->count(); ++entry) {
          EXPECT_EQ(list->itemText(entry).toStdString(), field.shownText(entry));
        }
        EXPECT_EQ(list->currentIndex(), value == GoToNothingSelected ? -1 : value);
        return;
      }
      default:
        expectSpin(field, spin(caption));
    }
  }

  void expectSpin(const ImageField& field, const SpinEdit* edit) const {
    ASSERT_NE(edit, nullptr) << field.name();
    EXPECT_EQ(edit->minimum(), field.shownLowest()) << field.name();
    EXPECT_EQ(edit->maximum(), field.shownHighest()) << field.name();
    // Power save off shows no timeout in its edit.
    if (field.kind() != ImageField::Kind::PowerOffTimeout || field.value(image_) != 0) {
      EXPECT_EQ(edit->position(), field.toShown(field.value(image_))) << field.name();
    }
  }

  void expectDataSetField(const ImageField& field) const {
    DataSetPage* page = window_->page(field.dataSet());
    if (field.step() == 0) {
      const QString servo = field.servoCaption();
      const QString name = servo.isEmpty() ? field.caption() : field.caption() + (", " + servo);
      expectSpin(field, findByName<SpinEdit>(page, name));
      return;
    }
    auto* grid = findByName<StepGrid>(page, "Hook Release:");
    ASSERT_NE(grid, nullptr);
    const int column = field.servo() ? static_cast<int>(*field.servo()) + 1 : ServoCount + 1;
    EXPECT_EQ(grid->itemText(0, column), field.caption()) << field.name();
    EXPECT_EQ(grid->itemText(field.step(), column).trimmed(), shown(field)) << field.name();
  }

  void expectLimit(const ImageField& field, LimitWindow& limits) const {
    const QString name = QString::fromStdString(field.shortLabel());
    auto* slider = findByName<QSlider>(&limits, name);
    ASSERT_NE(slider, nullptr) << field.name();
    const FieldRange range = field.range();
    EXPECT_EQ(slider->maximum(), (range.highest - range.lowest) / range.grid);
    EXPECT_EQ(slider->value(), (field.value(image_) - range.lowest) / range.grid);
    auto* text = findByName<QLineEdit>(&limits, name + ", " + field.shownUnit());
    ASSERT_NE(text, nullptr) << field.name();
    EXPECT_EQ(text->text().trimmed(), shown(field)) << field.name();
  }

  TimerImage image_;
};

TEST_F(FieldTableInWindowsTest, EveryFieldsControlBearsTheTablesCaptionRangeAndShownValue) {
  LimitWindow limits({commands_->model(), commands_->transfers(), commands_->live()},
                     window_.get());
  for (const ImageField& field : ImageField::All()) {
    switch (field.group()) {
      case ImageField::Group::Shared:
        expectShared(field);
        break;
      case ImageField::Group::DataSet:
        expectDataSetField(field);
        break;
      case ImageField::Group::Limits:
        expectLimit(field, limits);
        break;
    }
  }
}

}  // namespace
