// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/script_editor.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/widgets/number_scan.h"
#include "ui/widgets/number_text.h"
#include "ui/widgets/range_tip.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/step_grid.h"

namespace vantrel {

namespace {

constexpr int PositionMaximum = 255;
constexpr double StepDelayMaximum = 5.1;  // 255 ticks, in seconds
constexpr int StepDelayHundredthsMaximum = 510;
constexpr double TicksPerSecond = 50.0;

// Grid rows count the header row; step n is row n.
constexpr int GridRows = DataSetRecord::StepCount + 1;
enum GridColumn { StabilizerColumn = 1, WingColumn, RudderColumn, DelayColumn, WholeColumn };
constexpr int GridColumns = WholeColumn + 1;

constexpr const char* GridHeads[] = {"Stabilizer", "Wing", "Rudder", "Delay", "whole"};

StepColumn stepColumn(int gridColumn) {
  return static_cast<StepColumn>(gridColumn - StabilizerColumn);
}

// Five characters wide, as the timer's tools have always written a delay,
// with the locale's decimal mark.
QString secondsText(double seconds) {
  return NumberText().decimal(seconds, 2, 5);
}

// The byte a step cell's text stands for, by the rules with which an edit
// of the cell ends, so that a store keeps exactly what the cell then shows:
// positions above 255 (or negative) become 255; delays are cut down to the
// 20 ms grid after adding 1 ms, at most 5.10 s, a negative one counting as
// no delay. Empty when the text holds no number. The cells' editors take
// no number past the range; the bounds here keep the byte right whatever
// text a cell is given.
std::optional<std::uint8_t> cellByte(int column, const QString& text) {
  if (column == DelayColumn) {
    const std::optional<float> typed = scanDecimal(NumberText().pointed(text));
    if (!typed) {
      return std::nullopt;
    }
    const double seconds = std::clamp(static_cast<double>(*typed), 0.0,
                                      static_cast<double>(static_cast<float>(StepDelayMaximum)));
    return static_cast<std::uint8_t>(std::trunc((seconds + 0.001) * TicksPerSecond));
  }
  const std::optional<int> value = scanInt(text);
  if (!value) {
    return std::nullopt;
  }
  return static_cast<std::uint8_t>(*value < 0 || *value > PositionMaximum ? PositionMaximum
                                                                          : *value);
}

QString cellText(int column, std::uint8_t byte) {
  return column == DelayColumn ? secondsText(byte / TicksPerSecond) : QString::number(byte);
}

// The grid cell of a record offset inside the steps; column 0 for none.
std::pair<int, int> cellAt(std::size_t offset) {
  if (offset < DataSetOffset::stepStabilizer || offset >= DataSetOffset::dethermalizeDelay) {
    return {0, 0};
  }
  const auto inSteps = static_cast<int>(offset - DataSetOffset::stepStabilizer);
  return {inSteps % DataSetRecord::StepCount + 1,
          inSteps / DataSetRecord::StepCount + StabilizerColumn};
}

}  // namespace

ScriptEditor::ScriptEditor(ConfigurationModel& model, int dataSet, QWidget* page)
    : QObject(page), model_(model), dataSet_(dataSet), page_(page) {
  createGrid();
  chart_ = new ScriptChart(page);
  connectChart();
}

void ScriptEditor::createGrid() {
  grid_ = new StepGrid(GridRows, GridColumns, page_);
  grid_->setAccessibleName("Hook Release:");
  for (int step = 1; step < GridRows; ++step) {
    grid_->setItemText(step, 0, QString::asprintf("Step %d", step));
  }
  for (int column = StabilizerColumn; column < GridColumns; ++column) {
    grid_->setItemText(0, column, GridHeads[column - 1]);
  }
  const NumberText numbers;
  for (int step = 1; step < GridRows; ++step) {
    for (int column = StabilizerColumn; column <= RudderColumn; ++column) {
      grid_->setNumeric(step, column, PositionMaximum);
      grid_->setCellToolTip(step, column, rangeTip(GridHeads[column - 1], {}, 0, PositionMaximum));
    }
    grid_->setNumeric(step, DelayColumn, StepDelayHundredthsMaximum, 2);
    grid_->setCellToolTip(
        step, DelayColumn,
        rangeTip("Delay", "s", numbers.decimal(0, 2), numbers.decimal(StepDelayMaximum, 2),
                 numbers.decimal(1 / TicksPerSecond, 2)));
    grid_->setReadOnly(step, WholeColumn);
  }
  // The last step's delay only ends the script; it is not the user's to set.
  grid_->setReadOnly(GridRows - 1, DelayColumn);
  connect(grid_, &StepGrid::endLabelEdit, this, &ScriptEditor::endCellEdit);
  // An assistive tool may set a cell's text through the table, past any
  // editor: that ends an edit of the cell as well.
  connect(grid_, &QTableWidget::itemChanged, this, [this](const QTableWidgetItem* item) {
    const int step = item->row() + 1;
    const int column = item->column() + 1;
    if (fillingCells_ || column < StabilizerColumn || column > DelayColumn) {
      return;
    }
    TimerImage image = model_.image();
    const QString kept =
        cellText(column, image.dataSet(dataSet_).stepValue(step, stepColumn(column)));
    if (item->text() != kept) {
      endCellEdit(step, column, kept);
    }
  });
  connect(grid_, &StepGrid::editChange, this, &ScriptEditor::sendStepPositions);
  // Escape takes a cell back to what it keeps, and the servos with it.
  connect(grid_, &StepGrid::editReverted, this, [this](int step, int column) {
    if (column >= StabilizerColumn && column <= RudderColumn) {
      sendStoredStep(step);
    }
  });
}

// The chart shows the script as the grid holds it, whatever changed a cell:
// the grid being filled, an edit ending, a key in a cell's editor, the
// editor going away without its text. The grid's current row is the
// chart's selected step, and picking a step on the chart makes its row
// current.
void ScriptEditor::connectChart() {
  connect(grid_->model(), &QAbstractItemModel::dataChanged, this, [this] {
    if (!fillingCells_) {
      showScript();
    }
  });
  connect(grid_, &StepGrid::editChange, this, &ScriptEditor::showScript);
  connect(grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          &ScriptEditor::showScript);
  connect(grid_, &QTableWidget::currentCellChanged, chart_,
          [this](int row) { chart_->setSelectedStep(row + 1); });
  connect(chart_, &ScriptChart::stepPicked, grid_, [this](int step) {
    grid_->setCurrentCell(step - 1, std::max(0, grid_->currentColumn()));
  });
}

void ScriptEditor::showSteps(std::size_t from, std::size_t to) {
  const QScopedValueRollback filling(fillingCells_, true);
  TimerImage image = model_.image();
  const DataSetRecord record = image.dataSet(dataSet_);
  for (std::size_t offset = std::max(from, DataSetOffset::stepStabilizer);
       offset < std::min(to, DataSetOffset::dethermalizeDelay); ++offset) {
    const auto [step, column] = cellAt(offset);
    grid_->setItemText(step, column, cellText(column, record.byte(offset)));
    grid_->redrawCell(step, column);
  }
  updateWholeColumn();
  showScript();
}

void ScriptEditor::followHistory(std::size_t from, std::size_t to) {
  const auto [step, column] = cellAt(from);
  if (to - from == 1 && column >= StabilizerColumn && column <= RudderColumn) {
    sendStoredStep(step);
  }
}

void ScriptEditor::finishEdit() {
  grid_->finishEdit();
}

// A cell without a number leaves its byte as it was. Every text the grid
// shows lands on the byte it was written from: the 1 ms added to a delay
// outweighs the binary fraction.
void ScriptEditor::storeShown(DataSetRecord& record) const {
  for (int step = 1; step < GridRows; ++step) {
    for (int column = StabilizerColumn; column <= DelayColumn; ++column) {
      if (const std::optional<std::uint8_t> byte =
              cellByte(column, grid_->itemText(step, column))) {
        record.setStepValue(step, stepColumn(column), *byte);
      }
    }
  }
}

// The running time at the end of each step, from the same script the chart
// draws; the steps after the last one with a delay are left blank, but
// step 1 always shows its time.
void ScriptEditor::updateWholeColumn() {
  const StepScript script = scriptInGrid(false);
  for (int step = 1; step < GridRows; ++step) {
    grid_->setItemText(step, WholeColumn,
                       step <= script.lastStep() ? secondsText(script.endTime(step)) : QString());
    grid_->redrawCell(step, WholeColumn);
  }
}

StepScript ScriptEditor::scriptInGrid(bool editors) const {
  StepScript script;
  for (int step = 1; step < GridRows; ++step) {
    for (int column = StabilizerColumn; column <= DelayColumn; ++column) {
      script.setValue(step, stepColumn(column), stepCellValue(step, column, editors));
    }
  }
  return script;
}

// What a cell keeps, or, while it is being edited, what it will keep when
// the edit ends: a text without a number keeps the cell's value.
std::uint8_t ScriptEditor::stepCellValue(int step, int column, bool editors) const {
  const std::uint8_t kept = cellByte(column, grid_->itemText(step, column)).value_or(0);
  const auto* editor = editors ? qobject_cast<const QLineEdit*>(grid_->indexWidget(
                                     grid_->model()->index(step - 1, column - 1)))
                               : nullptr;
  return editor ? cellByte(column, editor->text()).value_or(kept) : kept;
}

void ScriptEditor::showScript() {
  chart_->setScript(scriptInGrid(true));
}

void ScriptEditor::sendStepPositions(int step, int column, const QString& editorText) {
  if (column < StabilizerColumn || column > RudderColumn) {
    return;
  }
  // A cell without a number is being retyped: nothing goes to the servos
  // until it holds one, rather than driving a servo to its end stop.
  std::array<int, ServoCount> values{};
  for (int each = StabilizerColumn; each <= RudderColumn; ++each) {
    const std::optional<std::uint8_t> value =
        cellByte(each, each == column ? editorText : grid_->itemText(step, each));
    if (!value) {
      return;
    }
    values[static_cast<std::size_t>(each - StabilizerColumn)] = *value;
  }
  emit positionsToSend(values[0], values[1], values[2]);
}

void ScriptEditor::sendStoredStep(int step) {
  TimerImage image = model_.image();
  const DataSetRecord record = image.dataSet(dataSet_);
  emit positionsToSend(record.stepValue(step, StepColumn::Stabilizer),
                       record.stepValue(step, StepColumn::Wing),
                       record.stepValue(step, StepColumn::Rudder));
}

// A cell left without a number gets its previous text back: the cell must
// show what it keeps. What it keeps is one step of the configuration.
void ScriptEditor::endCellEdit(int step, int column, const QString& previousText) {
  if (column < StabilizerColumn || column > DelayColumn) {
    return;
  }
  const std::optional<std::uint8_t> byte = cellByte(column, grid_->itemText(step, column));
  grid_->setItemText(step, column, byte ? cellText(column, *byte) : previousText);
  grid_->redrawCell(step, column);
  if (!byte) {
    return;
  }
  TimerImage after = model_.image();
  after.dataSet(dataSet_).setStepValue(step, stepColumn(column), *byte);
  model_.edit(
      QString("Data Set %1, Step %2, %3").arg(dataSet_).arg(step).arg(GridHeads[column - 1]),
      after);
}

}  // namespace vantrel
