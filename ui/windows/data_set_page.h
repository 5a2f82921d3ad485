// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>

#include "config/data_set_record.h"
#include "ui/model/configuration_model.h"
#include "ui/widgets/dialog_units.h"
#include "ui/windows/data_set_page_template.h"

class QLabel;

namespace vantrel {

class ImageField;
class ScriptChart;
class ScriptEditor;
class SpinEdit;
class StepGrid;

// The editor of one data set of the configuration: the per-servo positions
// and tow delays in up-down edits, the sixteen steps in the step grid with
// their running total and chart, and the four dethermalize delays. The
// controls show the configuration; an edit that ends makes a step of it.
class DataSetPage : public QWidget {
  Q_OBJECT

 public:
  // Builds every control, shows the data set `dataSet` (1..4) of `model`,
  // and is hidden.
  DataSetPage(ConfigurationModel& model, int dataSet, QWidget* parent);
  ~DataSetPage() override;

  int dataSet() const { return dataSet_; }
  QString title() const;

  // The page's controls in the order Tab visits them: the rows of edits top
  // to bottom, each left to right, the step grid, then the row below it.
  QList<QWidget*> tabChain() const;
  ScriptChart* chart() const;
  // The dialog units a page is wider than its template in `font`, where
  // its labels need more room than the template gives them.
  static int extraWidth(const QFont& font);

 signals:
  // The user moved a position of a row or a step (stabilizer, wing,
  // rudder); never raised by the page filling its own controls.
  void positionsToSend(int stabilizer, int wing, int rudder);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  static constexpr int RowFields = 6;

  static DialogUnits layoutUnits(const QFont& font);
  static const DataSetPageTemplate::TemplateControl* besideOf(
      const DataSetPageTemplate::TemplateControl& label);
  static const DataSetPageTemplate::TemplateControl* belowOf(
      const DataSetPageTemplate::TemplateControl& label);
  static bool isLabel(DataSetPageTemplate::Kind kind);
  // A label's text in the user's language, from the field table.
  static QString labelText(const DataSetPageTemplate::TemplateControl& label);
  void placeScript(const DialogUnits& units);
  void createControls(const DialogUnits& units);
  SpinEdit* createServoEdit(std::size_t field, Servo servo);
  SpinEdit* createDelayEdit(int index);
  void placeInParent();

  // The field of the row `field` (a record offset) and `servo`; the
  // dethermalize delay `index`.
  const ImageField& fieldAt(std::size_t field, Servo servo) const;
  const ImageField& delayField(int index) const;

  // A row as its edits show it, typing included.
  void sendRowPositions(std::size_t field);
  static void capDethermalizeDelay(SpinEdit* edit);

  SpinEdit* servoEdit(std::size_t field, Servo servo) const;

  ConfigurationModel& model_;
  int dataSet_;
  std::array<std::array<SpinEdit*, ServoCount>, RowFields> servoEdits_{};
  std::array<SpinEdit*, DataSetRecord::DethermalizeDelayCount> delayEdits_{};
  QLabel* titleLabel_ = nullptr;
  ScriptEditor* script_ = nullptr;
  QSize handledSize_;
};

}  // namespace vantrel
