// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/data_set_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <cstdint>

#include "ui/widgets/dialog_units.h"
#include "ui/widgets/number_scan.h"
#include "ui/widgets/range_tip.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page_template.h"
#include "ui/windows/script_editor.h"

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
constexpr std::size_t FieldsInRows = Field::stepStabilizer;
constexpr int LabelGap = 2;  // dialog units between a label's text and its edit

std::size_t rowOf(std::size_t field) {
  return field / ServoCount;
}

// A focus that comes back because the window is active again (after a
// message box, say) is no request from the user to move the servos.
bool focusGivenByUser(Qt::FocusReason reason) {
  return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
         reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

bool overlaps(std::size_t from, std::size_t to, std::size_t offset, std::size_t length) {
  return offset < to && from < offset + length;
}

}  // namespace

DataSetPage::DataSetPage(ConfigurationModel& model, int dataSet, QWidget* parent)
    : QWidget(parent), model_(model), dataSet_(dataSet) {
  setVisible(false);
  setFont(DialogUnits::dialogFont());
  const DialogUnits units = layoutUnits(font());
  resize(units.rect(0, 0, DataSetPageTemplate::PageWidth, DataSetPageTemplate::PageHeight).size());
  // The page's first size change comes while it is being built, before the
  // grid exists: it only fits the page into its parent.
  placeInParent();
  handledSize_ = size();
  createControls(units);
  titleLabel_->setText(title());
  script_ = new ScriptEditor(model, dataSet, this);
  script_->chart()->setDataSetName(title());
  placeScript(units);
  connect(script_, &ScriptEditor::positionsToSend, this, &DataSetPage::positionsToSend);
  connect(&model_, &ConfigurationModel::changed, this, &DataSetPage::showChange);
  connect(&model_, &ConfigurationModel::replaced, this, &DataSetPage::showValues);
  showValues();
}

DataSetPage::~DataSetPage() {
  // The children go after this object: a focus they lose on the way must not
  // reach handlers of a page that is no more.
  for (const QObject* child : findChildren<QObject*>()) {
    disconnect(child, nullptr, this, nullptr);
  }
}

QString DataSetPage::title() const {
  return QString("Data Set %1").arg(dataSet_);
}

ScriptChart* DataSetPage::chart() const {
  return script_->chart();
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
  script_->finishEdit();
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
  chain << script_->grid() << script_->chart();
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
  if (script_) {
    // The chart keeps its place beside the grid, which keeps its height.
    StepGrid* grid = script_->grid();
    grid->setGeometry(0, height() - grid->height(), script_->chart()->x(), grid->height());
  }
}

int DataSetPage::extraWidth(const QFont& font) {
  return layoutUnits(font).widened(DataSetPageTemplate::TemplateWidth) -
         DataSetPageTemplate::TemplateWidth;
}

// Each column of labels is as wide as its longest text in `font`, and what
// stands right of it moves over: a row label pushes the edits of its row,
// a column head widens the edits below it.
DialogUnits DataSetPage::layoutUnits(const QFont& font) {
  DialogUnits units(font);
  for (const TemplateControl& label : Template) {
    if (label.kind != Kind::Label) {
      continue;
    }
    const int pixels = units.x(units.across(label.text));
    if (const TemplateControl* beside = besideOf(label)) {
      units.widenAt(beside->x, units.overrun(label.x, pixels, beside->x - LabelGap));
    } else if (const TemplateControl* below = belowOf(label)) {
      const int right = below->x + below->width;
      units.widenAt(right, units.overrun(label.x, pixels, right));
    }
  }
  return units;
}

// The nearest edit right of `label` on its row.
const TemplateControl* DataSetPage::besideOf(const TemplateControl& label) {
  const TemplateControl* nearest = nullptr;
  for (const TemplateControl& control : Template) {
    const bool edit = control.kind == Kind::ServoEdit || control.kind == Kind::DelayEdit;
    if (edit && control.x > label.x && control.y < label.y + label.height &&
        label.y < control.y + control.height && (nearest == nullptr || control.x < nearest->x)) {
      nearest = &control;
    }
  }
  return nearest;
}

// The nearest edit under `label`, whose column it heads.
const TemplateControl* DataSetPage::belowOf(const TemplateControl& label) {
  const TemplateControl* nearest = nullptr;
  for (const TemplateControl& control : Template) {
    if (control.kind == Kind::ServoEdit && control.y > label.y && control.x <= label.x &&
        label.x < control.x + control.width && (nearest == nullptr || control.y < nearest->y)) {
      nearest = &control;
    }
  }
  return nearest;
}

// The step grid in its frame and the chart beside the form, in dialog
// units; the grid's servo columns share what its other columns and its
// scroll bar leave, so that every column shows whole.
void DataSetPage::placeScript(const DialogUnits& units) {
  using DataSetPageTemplate::GridPlace;
  StepGrid* grid = script_->grid();
  grid->setGeometry(units.rect(GridPlace.x, GridPlace.y, GridPlace.width, GridPlace.height));
  grid->setGridRowHeight(0, units.y(DataSetPageTemplate::GridHeadHeight));
  const int stepColumn = units.x(DataSetPageTemplate::GridStepColumnWidth);
  const int timeColumn = units.x(DataSetPageTemplate::GridTimeColumnWidth);
  grid->setGridColumnWidth(0, stepColumn);
  grid->setGridColumnWidth(DataSetPageTemplate::GridDelayColumn, timeColumn);
  grid->setGridColumnWidth(DataSetPageTemplate::GridWholeColumn, timeColumn);
  const int servoColumns = grid->width() - 2 * grid->frameWidth() -
                           grid->verticalScrollBar()->sizeHint().width() - stepColumn -
                           2 * timeColumn;
  for (int column = 1; column < DataSetPageTemplate::GridDelayColumn; ++column) {
    grid->setGridColumnWidth(column, servoColumns / 3);
  }
  const DataSetPageTemplate::Place place = DataSetPageTemplate::ChartPlace;
  script_->chart()->setGeometry(units.rect(place.x, place.y, place.width, place.height));
}

void DataSetPage::createControls(const DialogUnits& units) {
  for (const TemplateControl& control : Template) {
    QWidget* widget = nullptr;
    QRect place = units.rect(control.x, control.y, control.width, control.height);
    switch (control.kind) {
      case Kind::ServoEdit:
        widget = createServoEdit(control.field, control.servo);
        break;
      case Kind::DelayEdit:
        widget = createDelayEdit(control.delay);
        break;
      case Kind::Label:
        widget = new QLabel(control.text, this);
        place.setWidth(std::max(place.width(), units.x(units.across(control.text))));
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
    widget->setGeometry(place);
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
  connect(edit, &SpinEdit::positionChosen, this,
          [this, field, servo](bool byArrow) { commitServo(field, servo, byArrow); });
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
  connect(edit, &SpinEdit::positionChosen, this,
          [this, index](bool byArrow) { commitDelay(index, byArrow); });
  connect(edit, &SpinEdit::textChanged, this, [this, edit] { capDethermalizeDelay(edit); });
  return edit;
}

void DataSetPage::placeInParent() {
  if (const QWidget* parent = parentWidget()) {
    const QRect client = parent->rect();
    setGeometry(client.left() + 2, client.top() + 2, client.width() - 6, client.height() - 30);
  }
}

void DataSetPage::showValues() {
  showFields(0, DataSetRecord::Size);
}

void DataSetPage::showChange(std::size_t offset, std::size_t length, ChangeOrigin origin) {
  const std::size_t start = TimerImage::dataSetOffset(dataSet_);
  if (!overlaps(start, start + DataSetRecord::Size, offset, length)) {
    return;
  }
  const std::size_t from = offset > start ? offset - start : 0;
  const std::size_t to = std::min(offset + length - start, DataSetRecord::Size);
  showFields(from, to);
  if (origin != ChangeOrigin::History) {
    return;
  }
  // The servos follow an undone or redone position as they follow an edit.
  if (to <= FieldsInRows && rowOf(from) == rowOf(to - 1) && rowOf(from) != rowOf(Field::towDelay)) {
    TimerImage image = model_.image();
    const DataSetRecord record = image.dataSet(dataSet_);
    const std::size_t field = rowOf(from) * ServoCount;
    emit positionsToSend(record.servoValue(field, Servo::Stabilizer),
                         record.servoValue(field, Servo::Wing),
                         record.servoValue(field, Servo::Rudder));
  }
  script_->followHistory(from, to);
}

// The texts the page writes are its own, not the user's: they must not
// move the servos or make steps.
void DataSetPage::showFields(std::size_t from, std::size_t to) {
  const QScopedValueRollback filling(fillingControls_, true);
  TimerImage image = model_.image();
  const DataSetRecord record = image.dataSet(dataSet_);
  for (std::size_t field = Field::delayedPosition; field <= Field::dethermPosition;
       field += ServoCount) {
    for (const Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
      if (overlaps(from, to, DataSetRecord::servoOffset(field, servo), 1)) {
        const int value = record.servoValue(field, servo);
        servoEdit(field, servo)
            ->setPosition(field == Field::towDelay ? value * MillisecondsPerTick : value);
      }
    }
  }
  for (int index = 0; index < DataSetRecord::DethermalizeDelayCount; ++index) {
    if (overlaps(from, to, DataSetRecord::dethermalizeDelayOffset(index), 2)) {
      delayEdits_[static_cast<std::size_t>(index)]->setPosition(record.dethermalizeDelay(index));
    }
  }
  script_->showSteps(from, to);
}

void DataSetPage::storeShown(TimerImage& image) const {
  DataSetRecord record = image.dataSet(dataSet_);
  for (std::size_t field = Field::delayedPosition; field <= Field::dethermPosition;
       field += ServoCount) {
    for (const Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
      const int position = servoEdit(field, servo)->position();
      record.setServoValue(
          field, servo,
          static_cast<std::uint8_t>(field == Field::towDelay ? position / MillisecondsPerTick
                                                             : position));
    }
  }
  for (int index = 0; index < DataSetRecord::DethermalizeDelayCount; ++index) {
    record.setDethermalizeDelay(
        index,
        static_cast<std::uint16_t>(delayEdits_[static_cast<std::size_t>(index)]->position()));
  }
  script_->storeShown(record);
}

void DataSetPage::commitServo(std::size_t field, Servo servo, bool byArrow) {
  const int position = servoEdit(field, servo)->position();
  TimerImage after = model_.image();
  after.dataSet(dataSet_).setServoValue(
      field, servo,
      static_cast<std::uint8_t>(field == Field::towDelay ? position / MillisecondsPerTick
                                                         : position));
  commit(servoEdit(field, servo)->accessibleName(), after, byArrow);
}

void DataSetPage::commitDelay(int index, bool byArrow) {
  SpinEdit* edit = delayEdits_[static_cast<std::size_t>(index)];
  TimerImage after = model_.image();
  after.dataSet(dataSet_).setDethermalizeDelay(index, static_cast<std::uint16_t>(edit->position()));
  commit(edit->accessibleName(), after, byArrow);
}

// Presses of one field's arrows in quick succession are one step.
void DataSetPage::commit(const QString& what, const TimerImage& after, bool byArrow) {
  const QString name = QString("%1, %2").arg(title(), what);
  model_.edit(name, after, byArrow ? StepMerge{name} : StepMerge{});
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

void DataSetPage::capDethermalizeDelay(SpinEdit* edit) {
  if (!edit->isVisible()) {
    return;
  }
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
