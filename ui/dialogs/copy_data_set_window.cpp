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

CopyDataSetWindow::CopyDataSetWindow(int source, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Copy data set"));
  setFont(DialogUnits::dialogFont());
  //: Reads with the next row: "Copy Data Set 1 onto Data Set 3".
  const QString copy = tr("Copy");
  //: Reads with the row above: "Copy Data Set 1 onto Data Set 3".
  const QString onto = tr("onto");
  auto* from = new QLabel(FieldNames::dataSet(source), this);
  from->setAccessibleName(copy);
  targets_ = new QComboBox(this);
  targets_->setAccessibleName(onto);
  for (int n = 1; n <= TimerImage::DataSetCount; ++n) {
    if (n != source) {
      targets_->addItem(FieldNames::dataSet(n), n);
    }
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QFormLayout(this);
  layout->addRow(copy, from);
  layout->addRow(onto, targets_);
  layout->addRow(buttons);
  // Wide enough for the title bar to show the title whole.
  setFixedSize(std::max(sizeHint().width(), titleRoom(windowTitle())), sizeHint().height());
}

int CopyDataSetWindow::target() const {
  return targets_->currentData().toInt();
}

// A number not in the list, such as the source, makes findData() give -1, which clears the
// selection; target() then gives 0.
void CopyDataSetWindow::setTarget(int target) {
  targets_->setCurrentIndex(targets_->findData(target));
}

}  // namespace vantrel
