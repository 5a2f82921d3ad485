// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace vantrel {

// The user guide, shipped inside the program so that it opens at the field
// with no network: its contents beside it, its links followed in place, and
// a field that finds a word in it. Each heading answers to the name of its
// link ("first-start-and-the-port"), as the guide's own links write it.
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // The part of the guide under the heading of that name is shown at the
  // top when the window opens; an unknown or empty name shows the start.
  void openAt(const QString& section);
  // The text of the button, and of the item elsewhere, that opens the About
  // box.
  static QString aboutItemText();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLayout* createFindRow();
  QLayout* createButtonRow();
  void nameHeadings();
  void findNext();
  void showAboutBox();

  QTextBrowser* browser_ = nullptr;
  QListWidget* contents_ = nullptr;
  QLineEdit* findField_ = nullptr;
  QLabel* findResult_ = nullptr;
  QString section_;
};

}  // namespace vantrel
