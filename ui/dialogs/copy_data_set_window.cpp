// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/copy_data_set_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <algorithm>

#include "config/timer_image.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/field_names.h"
#include "ui/widgets/title_room.h"

namespace vantrel {

namespace {

QString dataSetName(int n) {
  return FieldNames::dataSet(n);
}

}  // namespace

CopyDataSetWindow::CopyDataSetWindow(int source, QWidget* parent) : QDialog(parent) {
  setWindowTitle(Title);
  setFont(DialogUnits::dialogFont());
  auto* from = new QLabel(dataSetName(source), this);
  from->setAccessibleName("Copy");
  targets_ = new QComboBox(this);
  targets_->setAccessibleName("onto");
  for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
    if (n != source) {
      targets_->addItem(dataSetName(n), n);
    }
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QFormLayout(this);
  layout->addRow("Copy", from);
  layout->addRow("onto", targets_);
  layout->addRow(buttons);
  // Wide enough for the title bar to show the title whole.
  setFixedSize(std::max(sizeHint().width(), titleRoom(Title)), sizeHint().height());
}

int CopyDataSetWindow::target() const {
  return targets_->currentData().toInt();
}

void CopyDataSetWindow::setTarget(int target) {
  targets_->setCurrentIndex(targets_->findData(target));
}

}  // namespace vantrel
