// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/widgets/app_icon.h"
#include "ui/widgets/button_fit.h"
#include "ui/widgets/dialog_units.h"

namespace vantrel {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About VantrelProg"));
  setFont(DialogUnits::dialogFont());
  const DialogUnits units(font());
  setFixedSize(units.x(235), units.y(55));

  auto* icon = new QLabel(this);
  icon->setGeometry(units.rect(11, 17, 20, 20));
  icon->setPixmap(AppIcon::make().pixmap(32, 32));
  icon->setAccessibleName(tr("VantrelProg icon"));

  // The version --version prints.
  auto* text = new QLabel(tr("VantrelProg Version %1").arg(VANTREL_VERSION), this);
  text->setTextFormat(Qt::PlainText);
  text->setGeometry(units.rect(40, 10, 119, 8));

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setGeometry(units.rect(178, 7, 50, 16));
  ok->setDefault(true);
  fitRowToText({ok}, true);
  // A version line the language writes longer takes the room up to the
  // button, and beyond it the box grows.
  const int lacking = std::max(0, text->sizeHint().width() - (ok->x() - units.x(4) - text->x()));
  setFixedSize(width() + lacking, height());
  ok->move(ok->x() + lacking, ok->y());
  text->resize(std::max(text->width(), text->sizeHint().width()), text->height());
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace vantrel
