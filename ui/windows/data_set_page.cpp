// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/data_set_page.h"

#include <QAbstractItemDelegate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/widgets/dialog_units.h"
#include "ui/widgets/number_scan.h"
#include "ui/widgets/range_tip.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page_template.h"

namespace vantrel {

namespace {

namespace Field = DataSetOffset;
using DataSetPageTemplate::DelayLabels;
using DataSetPageTemplate::Kind;
using DataSetPageTemplate::RowLabels;
using DataSetPageTemplate::ServoNames;
using DataSetPageTemplate::Template;
using DataSetPageTemplate::TemplateControl;

constexpr int PositionMaximum = 255;
constexpr int MillisecondsPerTick = 20;  // a short delay byte counts 20 ms
constexpr int TowDelayMaximum = 255 * MillisecondsPerTick;
constexpr int DethermalizeDelayMaximum = 1200;  // twenty minutes
constexpr double StepDelayMaximum = 5.1;        // 255 ticks, in seconds
constexpr double TicksPerSecond = 50.0;

// Grid rows count the header row; step n is row n.
constexpr int GridRows = DataSetRecord::StepCount + 1;
enum GridColumn { StabilizerColumn = 1, WingColumn, RudderColumn, DelayColumn, WholeColumn };
constexpr int GridColumns = WholeColumn + 1;

constexpr const char* GridHeads[] = {"Stabilizer", "Wing", "Rudder", "Delay", "whole"};

std::size_t rowOf(std::size_t field) {
  return field / ServoCount;
}

StepColumn stepColumn(int gridColumn) {
  return static_cast<StepColumn>(gridColumn - StabilizerColumn);
}

QString secondsText(double seconds) {
  return QString::asprintf("%5.2f", seconds);
}

// The byte a step cell's text stands for, by the rules with which an edit
// of the cell ends, so that a store keeps exactly what the cell then shows:
// positions above 255 (or negative) become 255; delays are cut down to the
// 20 ms grid after adding 1 ms, at most 5.10 s, a negative one counting as
// no delay. Empty when the text holds no number.
std::optional<std::uint8_t> cellByte(int column, const QString& text) {
  if (column == DelayColumn) {
    const std::optional<float> typed = scanDecimal(text);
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

// A focus that comes back because the window is active again (after a
// message box, say) is no request from the user to move the servos.
bool focusGivenByUser(Qt::FocusReason reason) {
  return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
         reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace

DataSetPage::DataSetPage(QWidget* parent) : QWidget(parent) {
  setVisible(false);
  setFont(DialogUnits::dialogFont());
  const DialogUnits units(font());
  resize(units.x(DataSetPageTemplate::PageWidth), units.y(DataSetPageTemplate::PageHeight));
  // The page's first size change comes while it is being built, before the
  // grid exists: it only fits the page into its parent.
  placeInParent();
  handledSize_ = size();
  createControls(units);
  createGrid();
  createChart(units);
  exchangeTitle(false);
}

DataSetPage::~DataSetPage() {
  // The children go after this object: a focus they lose on the way must not
  // reach handlers of a page that is no more.
  for (const QObject* child : findChildren<QObject*>()) {
    disconnect(child, nullptr, this, nullptr);
  }
}

void DataSetPage::setTitle(const QString& title) {
  title_ = title;
  chart_->setDataSetName(title);
}

QString DataSetPage::title() const {
  return title_;
}

void DataSetPage::setRecord(DataSetRecord record) {
  record_ = record;
}

void DataSetPage::exchangeTitle(bool toMember) {
  if (toMember) {
    title_ = titleLabel_->text();
  } else {
    titleLabel_->setText(title_);
  }
}

void DataSetPage::transferDataSet(TransferDirection direction) {
  // A page that has not been given its record yet has nothing to move.
  if (!record_) {
    return;
  }
  if (direction == TransferDirection::ToControls) {
    fillControls();
  } else {
    storeControls();
  }
}

void DataSetPage::finishEdits() {
  // The servos have already followed the typing; the text the edit settles
  // on is no new request to move them.
  const QScopedValueRollback filling(fillingControls_, true);
  for (const auto& row : servoEdits_) {
    for (SpinEdit* edit : row) {
      edit->finishEdit();
    }
  }
  for (SpinEdit* edit : delayEdits_) {
    edit->finishEdit();
  }
  grid_->finishEdit();
}

QList<QWidget*> DataSetPage::tabChain() const {
  QList<QWidget*> chain;
  const auto row = [this, &chain](std::size_t field) {
    for (SpinEdit* edit : servoEdits_[rowOf(field)]) {
      chain << edit;
    }
  };
  const std::size_t besideDelays[] = {Field::delayedPosition, Field::circlePosition,
                                      Field::towDelay, Field::towPosition};
  for (std::size_t index = 0; index < delayEdits_.size(); ++index) {
    row(besideDelays[index]);
    chain << delayEdits_[index];
  }
  row(Field::acceleratePosition);
  chain << grid_ << chart_;
  row(Field::dethermPosition);
  return chain;
}

void DataSetPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Qt holds a hidden widget's size changes back until it is shown, so the
  // event may bring a size this page has already dealt with.
  if (event->size() == handledSize_) {
    return;
  }
  handledSize_ = event->size();
  placeInParent();
  if (grid_) {
    // The chart keeps its place beside the grid.
    grid_->setGeometry(0, 200, chart_->x(), height() - 200);
  }
}

void DataSetPage::createControls(const DialogUnits& units) {
  for (const TemplateControl& control : Template) {
    QWidget* widget = nullptr;
    switch (control.kind) {
      case Kind::ServoEdit:
        widget = createServoEdit(control.field, control.servo);
        break;
      case Kind::DelayEdit:
        widget = createDelayEdit(control.delay);
        break;
      case Kind::Label:
        widget = new QLabel(control.text, this);
        break;
      case Kind::GroupBox:
        widget = new QGroupBox(control.text, this);
        break;
      case Kind::TitleLabel:
        titleLabel_ = new QLabel(control.text, this);
        titleLabel_->hide();
        widget = titleLabel_;
        break;
    }
    widget->setGeometry(units.rect(control.x, control.y, control.width, control.height));
  }
}

SpinEdit* DataSetPage::createServoEdit(std::size_t field, Servo servo) {
  auto* edit = new SpinEdit(this, servo == Servo::Stabilizer ? SpinEdit::StyleA : SpinEdit::StyleH);
  const auto index = static_cast<std::size_t>(servo);
  edit->setName(QString("%1, %2").arg(RowLabels[rowOf(field)], ServoNames[index]));
  edit->setToolTip(field == Field::towDelay
                       ? rangeTip("Tow delay", "ms", 0, TowDelayMaximum, MillisecondsPerTick)
                       : rangeTip(edit->accessibleName(), {}, 0, PositionMaximum));
  servoEdits_[rowOf(field)][index] = edit;
  connect(edit, &SpinEdit::textChanged, this, &DataSetPage::reportUserEdit);
  if (field == Field::towDelay) {
    edit->setRange(0, TowDelayMaximum);
    // Kept in whole ticks, so that the edit shows what the store can keep.
    edit->setHoldable(
        [](int milliseconds) { return milliseconds / MillisecondsPerTick * MillisecondsPerTick; });
  } else {
    edit->setRange(0, PositionMaximum);
    connect(edit, &SpinEdit::focusIn, this, [this, field](Qt::FocusReason reason) {
      if (focusGivenByUser(reason)) {
        sendRowPositions(field);
      }
    });
    connect(edit, &SpinEdit::textChanged, this, [this, field] { sendRowPositions(field); });
  }
  return edit;
}

SpinEdit* DataSetPage::createDelayEdit(int index) {
  auto* edit = new SpinEdit(this, SpinEdit::StyleB);
  edit->setName(DelayLabels[index]);
  edit->setToolTip(
      rangeTip(QString("Dethermalize delay%1").arg(index), "s", 0, DethermalizeDelayMaximum));
  edit->setRange(0, DethermalizeDelayMaximum);
  delayEdits_[static_cast<std::size_t>(index)] = edit;
  connect(edit, &SpinEdit::textChanged, this, &DataSetPage::reportUserEdit);
  connect(edit, &SpinEdit::textChanged, this, [this, edit] { capDethermalizeDelay(edit); });
  return edit;
}

void DataSetPage::createGrid() {
  grid_ = new StepGrid(GridRows, GridColumns, this);
  // The chart's room at the right is not the grid's.
  const int chartRoom = DialogUnits(font()).x(DataSetPageTemplate::ChartRoom);
  grid_->setGeometry(30, 160, width() - chartRoom - 60, height() - 200);
  grid_->setAccessibleName("Hook Release:");
  grid_->setGridRowHeight(0, 30);
  grid_->setGridColumnWidth(0, 70);
  grid_->setGridColumnWidth(DelayColumn, 100);
  grid_->setGridColumnWidth(WholeColumn, 100);
  for (int step = 1; step < GridRows; ++step) {
    grid_->setItemText(step, 0, QString::asprintf("Step %d", step));
  }
  for (int column = StabilizerColumn; column < GridColumns; ++column) {
    grid_->setItemText(0, column, GridHeads[column - 1]);
  }
  for (int step = 1; step < GridRows; ++step) {
    for (int column = StabilizerColumn; column <= RudderColumn; ++column) {
      grid_->setNumeric(step, column);
      grid_->setCellToolTip(step, column, rangeTip(GridHeads[column - 1], {}, 0, PositionMaximum));
    }
    grid_->setCellToolTip(step, DelayColumn,
                          rangeTip("Delay", "s", "0.00", QString::number(StepDelayMaximum, 'f', 2),
                                   QString::number(1 / TicksPerSecond, 'f', 2)));
    grid_->setReadOnly(step, WholeColumn);
  }
  // The last step's delay only ends the script; it is not the user's to set.
  grid_->setReadOnly(GridRows - 1, DelayColumn);
  connect(grid_, &StepGrid::endLabelEdit, this, &DataSetPage::endCellEdit);
  connect(grid_, &StepGrid::editChange, this, &DataSetPage::sendStepPositions);
  connect(grid_, &StepGrid::editChange, this, &DataSetPage::reportUserEdit);
  connect(grid_, &StepGrid::endLabelEdit, this, &DataSetPage::reportUserEdit);
}

// The chart shows the script as the grid holds it, whatever changed a cell:
// the page filling it, an edit ending, a key in a cell's editor, the editor
// going away without its text. The grid's current row is the chart's
// selected step, and picking a step on the chart makes its row current.
void DataSetPage::createChart(const DialogUnits& units) {
  const DataSetPageTemplate::Place place = DataSetPageTemplate::ChartPlace;
  chart_ = new ScriptChart(this);
  chart_->setGeometry(units.rect(place.x, place.y, place.width, place.height));
  connect(grid_->model(), &QAbstractItemModel::dataChanged, this, [this] {
    if (!fillingControls_) {
      showScript();
    }
  });
  connect(grid_, &StepGrid::editChange, this, &DataSetPage::showScript);
  connect(grid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          &DataSetPage::showScript);
  connect(grid_, &QTableWidget::currentCellChanged, chart_,
          [this](int row) { chart_->setSelectedStep(row + 1); });
  connect(chart_, &ScriptChart::stepPicked, grid_, [this](int step) {
    grid_->setCurrentCell(step - 1, std::max(0, grid_->currentColumn()));
  });
}

void DataSetPage::placeInParent() {
  if (const QWidget* parent = parentWidget()) {
    const QRect client = parent->rect();
    setGeometry(client.left() + 2, client.top() + 2, client.width() - 6, client.height() - 30);
  }
}

void DataSetPage::fillControls() {
  // The texts the page writes are its own, not the user's: they must not
  // move the servos or reach the record.
  const QScopedValueRollback filling(fillingControls_, true);
  exchangeTitle(false);
  const auto fill = [this](std::size_t field) {
    for (const Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
      const int value = record_->servoValue(field, servo);
      servoEdit(field, servo)
          ->setPosition(field == Field::towDelay ? value * MillisecondsPerTick : value);
    }
  };
  for (std::size_t field = Field::delayedPosition; field < Field::dethermPosition;
       field += ServoCount) {
    fill(field);
  }
  for (int index = 0; index < DataSetRecord::DethermalizeDelayCount; ++index) {
    delayEdits_[static_cast<std::size_t>(index)]->setPosition(record_->dethermalizeDelay(index));
  }
  fill(Field::dethermPosition);

  for (int step = 1; step < grid_->gridRowCount(); ++step) {
    for (int column = StabilizerColumn; column <= RudderColumn; ++column) {
      grid_->setItemText(step, column,
                         QString::number(record_->stepValue(step, stepColumn(column))));
    }
    grid_->setItemText(step, DelayColumn,
                       secondsText(record_->stepValue(step, StepColumn::Delay) / TicksPerSecond));
  }
  updateWholeColumn();
  grid_->viewport()->update();
  showScript();
}

void DataSetPage::storeControls() {
  exchangeTitle(true);
  const auto store = [this](std::size_t field) {
    for (const Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
      const int position = servoEdit(field, servo)->position();
      record_->setServoValue(
          field, servo,
          static_cast<std::uint8_t>(field == Field::towDelay ? position / MillisecondsPerTick
                                                             : position));
    }
  };
  for (std::size_t field = Field::delayedPosition; field < Field::dethermPosition;
       field += ServoCount) {
    store(field);
  }
  for (int index = 0; index < DataSetRecord::DethermalizeDelayCount; ++index) {
    record_->setDethermalizeDelay(
        index,
        static_cast<std::uint16_t>(delayEdits_[static_cast<std::size_t>(index)]->position()));
  }
  store(Field::dethermPosition);

  // A cell without a number leaves its byte as it was. Every text the page
  // writes lands on the byte it was written from: the 1 ms added to a delay
  // outweighs the binary fraction.
  for (int step = 1; step < grid_->gridRowCount(); ++step) {
    for (int column = StabilizerColumn; column <= DelayColumn; ++column) {
      if (const std::optional<std::uint8_t> byte =
              cellByte(column, grid_->itemText(step, column))) {
        record_->setStepValue(step, stepColumn(column), *byte);
      }
    }
  }
}

// The running time at the end of each step, from the same script the chart
// draws; the steps after the last one with a delay are left blank, but
// step 1 always shows its time.
void DataSetPage::updateWholeColumn() {
  const StepScript script = scriptInGrid(false);
  for (int step = 1; step < grid_->gridRowCount(); ++step) {
    grid_->setItemText(step, WholeColumn,
                       step <= script.lastStep() ? secondsText(script.endTime(step)) : QString());
    grid_->redrawCell(step, WholeColumn);
  }
}

StepScript DataSetPage::scriptInGrid(bool editors) const {
  StepScript script;
  for (int step = 1; step < grid_->gridRowCount(); ++step) {
    for (int column = StabilizerColumn; column <= DelayColumn; ++column) {
      script.setValue(step, stepColumn(column), stepCellValue(step, column, editors));
    }
  }
  return script;
}

// What a cell keeps, or, while it is being edited, what it will keep when
// the edit ends: a text without a number keeps the cell's value.
std::uint8_t DataSetPage::stepCellValue(int step, int column, bool editors) const {
  const std::uint8_t kept = cellByte(column, grid_->itemText(step, column)).value_or(0);
  const auto* editor = editors ? qobject_cast<const QLineEdit*>(grid_->indexWidget(
                                     grid_->model()->index(step - 1, column - 1)))
                               : nullptr;
  return editor ? cellByte(column, editor->text()).value_or(kept) : kept;
}

void DataSetPage::showScript() {
  chart_->setScript(scriptInGrid(true));
}

void DataSetPage::reportUserEdit() {
  if (!fillingControls_) {
    emit userEdited();
  }
}

void DataSetPage::sendRowPositions(std::size_t field) {
  if (fillingControls_) {
    return;
  }
  std::array<int, ServoCount> values{};
  bool complete = true;
  for (std::size_t servo = 0; servo < values.size(); ++servo) {
    SpinEdit* edit = servoEdits_[rowOf(field)][servo];
    // Only the page on show speaks for the servos.
    const std::optional<int> value = edit->isVisible() ? scanInt(edit->text()) : std::nullopt;
    if (!value) {
      complete = false;
      continue;
    }
    values[servo] = *value;
    if (*value < 0 || *value > PositionMaximum) {
      // Raises this handler once more, with the corrected text, before we go on.
      edit->setText(QString::number(PositionMaximum));
      values[servo] = PositionMaximum;
    }
  }
  if (complete) {
    emit positionsToSend(values[0], values[1], values[2]);
  }
}

void DataSetPage::sendStepPositions(int step, int column, const QString& editorText) {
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

// A cell left without a number gets its previous text back: the store reads
// every cell as a number, and the cell must show what it keeps.
void DataSetPage::endCellEdit(int step, int column, const QString& previousText) {
  if (column < StabilizerColumn || column > DelayColumn) {
    return;
  }
  const std::optional<std::uint8_t> byte = cellByte(column, grid_->itemText(step, column));
  grid_->setItemText(step, column, byte ? cellText(column, *byte) : previousText);
  if (column == DelayColumn) {
    updateWholeColumn();
  }
  grid_->redrawCell(step, column);
}

void DataSetPage::capDethermalizeDelay(SpinEdit* edit) {
  if (!edit->isVisible()) {
    return;
  }
  exchangeTitle(true);
  // Re-raises this handler once, which then finds the cap.
  if (const std::optional<int> value = scanInt(edit->text());
      value && (*value < 0 || *value > DethermalizeDelayMaximum)) {
    edit->setText(QString::number(DethermalizeDelayMaximum));
  }
}

SpinEdit* DataSetPage::servoEdit(std::size_t field, Servo servo) const {
  return servoEdits_[rowOf(field)][static_cast<std::size_t>(servo)];
}

}  // namespace vantrel
