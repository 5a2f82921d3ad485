// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "ui/windows/application.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  vantrel::Application app;
  return app.run(QApplication::arguments());
}
