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

class ImageField;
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

 signals:
  // The user moved a position of a step; never raised by the grid being
  // filled.
  void positionsToSend(int stabilizer, int wing, int rudder);

 private:
  const ImageField& field(int step, int column) const;
  std::optional<std::uint8_t> cellByte(int step, int column, const QString& text) const;
  QString cellText(int step, int column, std::uint8_t byte) const;
  void createGrid();
  void showSteps();
  void showCell(int step, int column);
  void showChange(const ConfigurationChange& change);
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
};

}  // namespace vantrel
