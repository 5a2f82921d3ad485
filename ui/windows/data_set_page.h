// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "config/data_set_record.h"
#include "config/step_script.h"
#include "ui/windows/transfer_direction.h"

class QLabel;

namespace vantrel {

class DialogUnits;
class ScriptChart;
class SpinEdit;
class StepGrid;

// The editor of one data set record: the per-servo positions and tow delays
// in up-down edits, the sixteen steps in the step grid with their running
// total, and the four dethermalize delays. Values move between the record and
// the controls only through transferDataSet; in between, the controls hold
// the user's edits.
class DataSetPage : public QWidget {
  Q_OBJECT

 public:
  // Builds every control and is hidden; the record comes later.
  explicit DataSetPage(QWidget* parent);
  ~DataSetPage() override;

  void setTitle(const QString& title);
  QString title() const;
  void setRecord(DataSetRecord record);

  // Moves only the title between its member and the hidden title label.
  void exchangeTitle(bool toMember);
  void transferDataSet(TransferDirection direction);
  // Every edit still being typed in shows the value it keeps.
  void finishEdits();
  // The page's controls in the order Tab visits them: the rows of edits top
  // to bottom, each left to right, the step grid, then the row below it.
  QList<QWidget*> tabChain() const;

 signals:
  // The user moved a position of a row (stabilizer, wing, rudder); never
  // raised by the page filling its own controls.
  void positionsToSend(int stabilizer, int wing, int rudder);
  // The user changed an edit or a step cell; never raised by the page
  // filling its own controls.
  void userEdited();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  static constexpr int RowFields = 6;

  void createControls(const DialogUnits& units);
  SpinEdit* createServoEdit(std::size_t field, Servo servo);
  SpinEdit* createDelayEdit(int index);
  void createGrid();
  void createChart(const DialogUnits& units);
  void placeInParent();

  void fillControls();
  void storeControls();
  void updateWholeColumn();
  // The script as the grid's cells hold it; with `editors`, a cell being
  // edited counts with what its editor's text will become when the edit ends.
  StepScript scriptInGrid(bool editors) const;
  std::uint8_t stepCellValue(int step, int column, bool editors) const;
  void showScript();

  void reportUserEdit();
  void sendRowPositions(std::size_t field);
  void sendStepPositions(int step, int column, const QString& editorText);
  void endCellEdit(int step, int column, const QString& previousText);
  void capDethermalizeDelay(SpinEdit* edit);

  SpinEdit* servoEdit(std::size_t field, Servo servo) const;

  std::array<std::array<SpinEdit*, ServoCount>, RowFields> servoEdits_{};
  std::array<SpinEdit*, DataSetRecord::DethermalizeDelayCount> delayEdits_{};
  QLabel* titleLabel_ = nullptr;
  StepGrid* grid_ = nullptr;
  ScriptChart* chart_ = nullptr;
  QString title_;
  std::optional<DataSetRecord> record_;
  bool fillingControls_ = false;
  QSize handledSize_;
};

}  // namespace vantrel
