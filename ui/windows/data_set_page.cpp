// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/data_set_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cstdint>

#include "config/image_field.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/field_help.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/number_scan.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page_template.h"
#include "ui/windows/script_editor.h"
#include "ui/windows/spin_field_binder.h"

namespace vantrel {

namespace {

namespace Field = DataSetOffset;
using DataSetPageTemplate::Kind;
using DataSetPageTemplate::Template;
using DataSetPageTemplate::TemplateControl;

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
}

DataSetPage::~DataSetPage() {
  // The children go after this object: a focus they lose on the way must not
  // reach handlers of a page that is no more.
  for (const QObject* child : findChildren<QObject*>()) {
    disconnect(child, nullptr, this, nullptr);
  }
}

QString DataSetPage::title() const {
  return FieldNames::dataSet(dataSet_);
}

ScriptChart* DataSetPage::chart() const {
  return script_->chart();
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
    if (!isLabel(label.kind)) {
      continue;
    }
    const int pixels = units.x(units.across(labelText(label)));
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
      case Kind::RowLabel:
      case Kind::ServoLabel:
      case Kind::DelayLabel: {
        const QString text = labelText(control);
        widget = new QLabel(text, this);
        place.setWidth(std::max(place.width(), units.x(units.across(text))));
        break;
      }
      case Kind::GroupBox:
        widget = new QGroupBox(tr(control.text), this);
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

// A row's edits follow the typing and every arrow press with the servos;
// a tow delay moves none.
SpinEdit* DataSetPage::createServoEdit(std::size_t field, Servo servo) {
  auto* edit = new SpinEdit(this, servo == Servo::Stabilizer ? SpinEdit::StyleA : SpinEdit::StyleH);
  const ImageField& shown = fieldAt(field, servo);
  edit->setName(FieldNames::controlName(shown));
  new SpinFieldBinder(model_, shown, edit);
  servoEdits_[rowOf(field)][static_cast<std::size_t>(servo)] = edit;
  if (shown.kind() == ImageField::Kind::Position) {
    connect(edit, &SpinEdit::focusIn, this, [this, field](Qt::FocusReason reason) {
      if (focusGivenByUser(reason)) {
        sendRowPositions(field);
      }
    });
    connect(edit, &SpinEdit::edited, this, [this, field] { sendRowPositions(field); });
    connect(edit, &SpinEdit::positionChosen, this, [this, field](bool byArrow) {
      if (byArrow) {
        sendRowPositions(field);
      }
    });
  }
  return edit;
}

SpinEdit* DataSetPage::createDelayEdit(int index) {
  auto* edit = new SpinEdit(this, SpinEdit::StyleB);
  const ImageField& shown = delayField(index);
  edit->setName(FieldHelp::text(shown.caption()));
  new SpinFieldBinder(model_, shown, edit);
  delayEdits_[static_cast<std::size_t>(index)] = edit;
  connect(edit, &SpinEdit::textChanged, this, [edit] { capDethermalizeDelay(edit); });
  return edit;
}

const ImageField& DataSetPage::fieldAt(std::size_t field, Servo servo) const {
  return ImageField::At(TimerImage::dataSetOffset(dataSet_) +
                        DataSetRecord::servoOffset(field, servo));
}

const ImageField& DataSetPage::delayField(int index) const {
  return ImageField::At(TimerImage::dataSetOffset(dataSet_) +
                        DataSetRecord::dethermalizeDelayOffset(index));
}

bool DataSetPage::isLabel(Kind kind) {
  return kind == Kind::RowLabel || kind == Kind::ServoLabel || kind == Kind::DelayLabel;
}

// Every data set's labels are alike: the first data set's fields name them.
QString DataSetPage::labelText(const TemplateControl& label) {
  const std::size_t record = TimerImage::dataSetOffset(1);
  switch (label.kind) {
    case Kind::RowLabel:
      return FieldHelp::text(
          ImageField::At(record + DataSetRecord::servoOffset(label.field, Servo::Stabilizer))
              .caption());
    case Kind::ServoLabel:
      return FieldHelp::text(
          ImageField::At(record + DataSetRecord::servoOffset(Field::delayedPosition, label.servo))
              .servoCaption());
    case Kind::DelayLabel:
      return FieldHelp::text(
          ImageField::At(record + DataSetRecord::dethermalizeDelayOffset(label.delay)).caption());
    default:
      return QString(label.text);
  }
}

void DataSetPage::placeInParent() {
  if (const QWidget* parent = parentWidget()) {
    const QRect client = parent->rect();
    setGeometry(client.left() + 2, client.top() + 2, client.width() - 6, client.height() - 30);
  }
}

void DataSetPage::sendRowPositions(std::size_t field) {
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
    if (*value < 0 || *value > edit->maximum()) {
      // Raises this handler once more, with the corrected text, before we go on.
      edit->setText(QString::number(edit->maximum()));
      values[servo] = edit->maximum();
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
      value && (*value < 0 || *value > edit->maximum())) {
    edit->setText(QString::number(edit->maximum()));
  }
}

SpinEdit* DataSetPage::servoEdit(std::size_t field, Servo servo) const {
  return servoEdits_[rowOf(field)][static_cast<std::size_t>(servo)];
}

}  // namespace vantrel
