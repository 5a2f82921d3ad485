// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "config/data_set_record.h"
#include "config/step_script.h"
#include "ui/model/configuration_model.h"

class QWidget;

namespace vantrel {

class ScriptChart;
class StepGrid;

// The sixteen steps of one data set: the step grid with its running total,
// and the chart beside it, both on the data set's page. The grid shows the
// configuration's steps; a cell whose edit ends makes a step of the
// configuration. The chart shows the script as the grid holds it, a cell
// being typed in included.
class ScriptEditor : public QObject {
  Q_OBJECT

 public:
  ScriptEditor(ConfigurationModel& model, int dataSet, QWidget* page);

  StepGrid* grid() const { return grid_; }
  ScriptChart* chart() const { return chart_; }

  // The cells of the record bytes from `from` up to `to` (record offsets).
  void showSteps(std::size_t from = 0, std::size_t to = DataSetRecord::Size);
  // After a step undone or redone that changed bytes `from`..`to`: the
  // servos follow a step whose positions changed.
  void followHistory(std::size_t from, std::size_t to);
  // A cell being edited keeps its text.
  void finishEdit();
  // What each cell shows, into `record`.
  void storeShown(DataSetRecord& record) const;

 signals:
  // The user moved a position of a step; never raised by the grid being
  // filled.
  void positionsToSend(int stabilizer, int wing, int rudder);

 private:
  void createGrid();
  void connectChart();
  void updateWholeColumn();
  // The script as the grid's cells hold it; with `editors`, a cell being
  // edited counts with what its editor's text will become when the edit ends.
  StepScript scriptInGrid(bool editors) const;
  std::uint8_t stepCellValue(int step, int column, bool editors) const;
  void showScript();
  void sendStepPositions(int step, int column, const QString& editorText);
  void sendStoredStep(int step);
  void endCellEdit(int step, int column, const QString& previousText);

  ConfigurationModel& model_;
  int dataSet_;
  QWidget* page_;
  StepGrid* grid_ = nullptr;
  ScriptChart* chart_ = nullptr;
  bool fillingCells_ = false;
};

}  // namespace vantrel
