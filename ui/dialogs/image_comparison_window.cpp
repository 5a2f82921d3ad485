// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/image_comparison_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "config/image_difference.h"
#include "ui/dialogs/field_words.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/table_room.h"
#include "ui/widgets/window_placement.h"

namespace vantrel {

namespace {

enum Column { Part, Field, InTheTimer, InTheWindow, ColumnCount };

QTableWidgetItem* readOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

ImageComparisonWindow::ImageComparisonWindow(const ImageDifference& difference, QWidget* parent)
    : QDialog(parent) {
  //: Title of the window that lists the fields the timer holds otherwise than the window.
  setWindowTitle(tr("Compare with timer"));
  setFont(DialogUnits::dialogFont());
  const DialogUnits units(font());
  resize(units.x(300), units.y(200));

  const auto& fields = difference.fields();
  table_ = new QTableWidget(static_cast<int>(fields.size()), ColumnCount, this);
  table_->setAccessibleName(tr("Differing fields"));
  table_->setHorizontalHeaderLabels(columnNames());
  table_->verticalHeader()->hide();
  // One field a line, never wrapped, on alternating shades so that a row
  // reads across at a glance.
  table_->setWordWrap(false);
  table_->setAlternatingRowColors(true);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  for (int row = 0; row < table_->rowCount(); ++row) {
    const FieldDifference& field = fields[static_cast<std::size_t>(row)];
    const FieldWords words(*field.field);
    table_->setItem(row, Part, readOnlyItem(words.part()));
    table_->setItem(row, Field, readOnlyItem(words.field()));
    table_->setItem(row, InTheTimer, readOnlyItem(FieldWords::value(field, 0)));
    table_->setItem(row, InTheWindow, readOnlyItem(FieldWords::value(field, 1)));
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  fitTableWidth();
}

QString ImageComparisonWindow::sameText() {
  return tr("The timer holds the same values as this window.");
}

QStringList ImageComparisonWindow::columnNames() {
  return {tr("Data set"), tr("Field"), tr("In the timer"), tr("In the window")};
}

// Wide enough for every column in full, as far as the screen allows with
// the window's frame round it.
void ImageComparisonWindow::fitTableWidth() {
  const int width = tableRoom(*table_, *this);
  const int most = WindowPlacement(*this).room().width();
  resize(std::min(std::max(this->width(), width), most), height());
}

}  // namespace vantrel
