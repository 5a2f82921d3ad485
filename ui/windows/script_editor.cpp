// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/script_editor.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cmath>

#include "config/image_field.h"
#include "ui/widgets/field_help.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/number_scan.h"
#include "ui/widgets/number_text.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/step_grid.h"

namespace vantrel {

namespace {

// Grid rows count the header row; step n is row n.
constexpr int GridRows = DataSetRecord::StepCount + 1;
enum GridColumn { StabilizerColumn = 1, WingColumn, RudderColumn, DelayColumn, WholeColumn };
constexpr int GridColumns = WholeColumn + 1;

StepColumn stepColumn(int gridColumn) {
  return static_cast<StepColumn>(gridColumn - StabilizerColumn);
}

int gridColumn(StepColumn column) {
  return static_cast<int>(column) + StabilizerColumn;
}

// Five characters wide, as the timer's tools have always written a delay,
// with the locale's decimal mark.
QString secondsText(double seconds, int decimals) {
  return NumberText().decimal(seconds, decimals, 5);
}

}  // namespace

ScriptEditor::ScriptEditor(ConfigurationModel& model, int dataSet, QWidget* page)
    : QObject(page), model_(model), dataSet_(dataSet), page_(page) {
  createGrid();
  chart_ = new ScriptChart(page);
  connectChart();
  connect(&model_, &ConfigurationModel::changed, this, &ScriptEditor::showChange);
  connect(&model_, &ConfigurationModel::pendingEditsWanted, grid_, &StepGrid::finishEdit);
  showSteps();
}

const ImageField& ScriptEditor::field(int step, int column) const {
  return ImageField::At(TimerImage::dataSetOffset(dataSet_) +
                        DataSetRecord::stepOffset(step, stepColumn(column)));
}

// The byte a step cell's text stands for, by the rules with which an edit
// of the cell ends, so that a store keeps exactly what the cell then shows:
// positions above the range (or negative) become its top; delays are cut
// down to the 20 ms grid, at most their top, a negative one counting as no
// delay. Empty when the text holds no number. The cells' editors take no
// number past the range; the bounds here keep the byte right whatever text
// a cell is given.
std::optional<std::uint8_t> ScriptEditor::cellByte(int step, int column,
                                                   const QString& text) const {
  const ImageField& cellField = field(step, column);
  if (cellField.decimals() > 0) {
    const std::optional<float> typed = scanDecimal(NumberText().pointed(text));
    if (!typed) {
      return std::nullopt;
    }
    const double seconds =
        std::clamp(static_cast<double>(*typed), cellField.shownLowest(), cellField.shownHighest());
    return static_cast<std::uint8_t>(cellField.fromShown(seconds));
  }
  const std::optional<int> value = scanInt(text);
  if (!value) {
    return std::nullopt;
  }
  const int highest = cellField.range().highest;
  return static_cast<std::uint8_t>(*value < 0 || *value > highest ? highest : *value);
}

QString ScriptEditor::cellText(int step, int column, std::uint8_t byte) const {
  const ImageField& cellField = field(step, column);
  return cellField.decimals() > 0 ? secondsText(cellField.toShown(byte), cellField.decimals())
                                  : QString::number(byte);
}

void ScriptEditor::createGrid() {
  grid_ = new StepGrid(GridRows, GridColumns, page_);
  // Named after the frame the page puts it in.
  grid_->setAccessibleName(QCoreApplication::translate("vantrel::DataSetPage", "Hook Release:"));
  for (int step = 1; step < GridRows; ++step) {
    grid_->setItemText(step, 0, FieldNames::step(step));
  }
  for (int column = StabilizerColumn; column <= DelayColumn; ++column) {
    grid_->setItemText(0, column, FieldHelp::text(field(1, column).caption()));
  }
  //: the head of the step grid's column of the time from the script's start to each step's end
  grid_->setItemText(0, WholeColumn, tr("whole"));
  for (int step = 1; step < GridRows; ++step) {
    for (int column = StabilizerColumn; column <= DelayColumn; ++column) {
      const ImageField& cellField = field(step, column);
      const int decimals = cellField.decimals();
      grid_->setNumeric(
          step, column,
          static_cast<int>(std::lround(cellField.shownHighest() * std::pow(10, decimals))),
          decimals);
      grid_->setCellHelp(step, column, FieldHelp::tip(cellField),
                         FieldHelp::text(cellField.purpose()));
    }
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
    if (column < StabilizerColumn || column > DelayColumn) {
      return;
    }
    TimerImage image = model_.image();
    const QString kept =
        cellText(step, column, image.dataSet(dataSet_).stepValue(step, stepColumn(column)));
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
  connect(grid_->model(), &QAbstractItemModel::dataChanged, this, &ScriptEditor::showScript);
  connect(grid_, &StepGrid::editChange, this, &ScriptEditor::showScript);
  connect(grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          &ScriptEditor::showScript);
  connect(grid_, &QTableWidget::currentCellChanged, chart_,
          [this](int row) { chart_->setSelectedStep(row + 1); });
  connect(chart_, &ScriptChart::stepPicked, grid_, [this](int step) {
    grid_->setCurrentCell(step - 1, std::max(0, grid_->currentColumn()));
  });
}

void ScriptEditor::showSteps() {
  for (int step = 1; step < GridRows; ++step) {
    for (int column = StabilizerColumn; column <= DelayColumn; ++column) {
      showCell(step, column);
    }
  }
  updateWholeColumn();
  showScript();
}

// A cell written as it keeps its value is no edit of the user's: the
// grid's notice of it finds the text the configuration holds.
void ScriptEditor::showCell(int step, int column) {
  TimerImage image = model_.image();
  const std::uint8_t byte = image.dataSet(dataSet_).stepValue(step, stepColumn(column));
  grid_->setItemText(step, column, cellText(step, column, byte));
  grid_->redrawCell(step, column);
}

void ScriptEditor::showChange(const ConfigurationChange& change) {
  bool shown = false;
  for (const ImageField* changed : change.fields()) {
    if (changed->dataSet() == dataSet_ && changed->step() != 0) {
      const int column =
          changed->servo() ? gridColumn(static_cast<StepColumn>(*changed->servo())) : DelayColumn;
      showCell(changed->step(), column);
      shown = true;
    }
  }
  if (shown) {
    updateWholeColumn();
    showScript();
  }
}

// The running time at the end of each step, from the same script the chart
// draws; the steps after the last one with a delay are left blank, but
// step 1 always shows its time.
void ScriptEditor::updateWholeColumn() {
  const StepScript script = scriptInGrid(false);
  for (int step = 1; step < GridRows; ++step) {
    grid_->setItemText(step, WholeColumn,
                       step <= script.lastStep()
                           ? secondsText(script.endTime(step), field(step, DelayColumn).decimals())
                           : QString());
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
  const std::uint8_t kept = cellByte(step, column, grid_->itemText(step, column)).value_or(0);
  const auto* editor = editors ? qobject_cast<const QLineEdit*>(grid_->indexWidget(
                                     grid_->model()->index(step - 1, column - 1)))
                               : nullptr;
  return editor ? cellByte(step, column, editor->text()).value_or(kept) : kept;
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
        cellByte(step, each, each == column ? editorText : grid_->itemText(step, each));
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
  const std::optional<std::uint8_t> byte = cellByte(step, column, grid_->itemText(step, column));
  grid_->setItemText(step, column, byte ? cellText(step, column, *byte) : previousText);
  grid_->redrawCell(step, column);
  if (!byte) {
    return;
  }
  TimerImage after = model_.image();
  after.dataSet(dataSet_).setStepValue(step, stepColumn(column), *byte);
  model_.edit(FieldNames::stepName(field(step, column)), after);
}

}  // namespace vantrel
