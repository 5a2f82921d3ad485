// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include "ui/widgets/window_placement.h"
#include "ui/windows/about_box.h"

namespace vantrel {

namespace {

const char* const GuideSource = "qrc:/guide/user-guide.md";

// The name a link gives a heading, as the guide's links and the pages that
// render it elsewhere write it: lower case, words joined by "-", no
// punctuation.
QString sectionName(const QString& heading) {
  QString name;
  for (const QChar c : heading.toLower()) {
    if (c.isLetterOrNumber() || c == '-' || c == '_') {
      name += c;
    } else if (c == ' ') {
      name += '-';
    }
  }
  return name;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("VantrelProg User Guide"));
  browser_ = new QTextBrowser(this);
  browser_->setAccessibleName(tr("User guide"));
  // Its links lead only to its own headings, which a reload would unname.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& link) { browser_->scrollToAnchor(link.fragment()); });
  browser_->setSource(QUrl(GuideSource), QTextDocument::MarkdownResource);
  contents_ = new QListWidget(this);
  contents_->setAccessibleName(tr("Contents"));
  nameHeadings();
  const auto showPart = [this](const QListWidgetItem* item) {
    browser_->scrollToAnchor(item->data(Qt::UserRole).toString());
  };
  connect(contents_, &QListWidget::itemActivated, this, showPart);
  connect(contents_, &QListWidget::itemClicked, this, showPart);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(contents_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({220, 640});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(createFindRow());
  layout->addWidget(splitter, 1);
  layout->addLayout(createButtonRow());
  // As large as a page of the guide wants, as far as the screen allows.
  resize(QSize(900, 640).boundedTo(WindowPlacement(*this).room()));
}

QLayout* HelpWindow::createFindRow() {
  findField_ = new QLineEdit(this);
  findField_->setPlaceholderText(tr("Find in the guide"));
  findField_->setAccessibleName(tr("Find"));
  findField_->setClearButtonEnabled(true);
  connect(findField_, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
  auto* findButton = new QPushButton(tr("Find &next"), this);
  findButton->setAutoDefault(false);
  connect(findButton, &QPushButton::clicked, this, &HelpWindow::findNext);
  findResult_ = new QLabel(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(tr("Find:"), this));
  row->addWidget(findField_, 1);
  row->addWidget(findButton);
  row->addWidget(findResult_);
  return row;
}

QLayout* HelpWindow::createButtonRow() {
  auto* about = new QPushButton(aboutItemText(), this);
  about->setAutoDefault(false);
  connect(about, &QPushButton::clicked, this, &HelpWindow::showAboutBox);
  auto* close = new QPushButton(tr("&Close"), this);
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addWidget(about);
  row->addStretch(1);
  row->addWidget(close);
  return row;
}

QString HelpWindow::aboutItemText() {
  return tr("&About VantrelProg...");
}

void HelpWindow::openAt(const QString& section) {
  section_ = section;
}

// Only a window that has its size can bring a heading to its top.
void HelpWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!section_.isEmpty()) {
    browser_->scrollToAnchor(section_);
    for (int row = 0; row < contents_->count(); ++row) {
      if (contents_->item(row)->data(Qt::UserRole).toString() == section_) {
        contents_->setCurrentRow(row);
      }
    }
  }
}

// Markdown gives its headings no names to link to: each gets the one the
// guide's links use, and a line in the contents.
void HelpWindow::nameHeadings() {
  QTextDocument* guide = browser_->document();
  for (QTextBlock block = guide->begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level < 2) {
      continue;
    }
    const QString name = sectionName(block.text());
    QTextCursor heading(block);
    heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorNames({name});
    heading.mergeCharFormat(anchor);
    auto* item = new QListWidgetItem(QString(4 * (level - 2), ' ') + block.text(), contents_);
    item->setData(Qt::UserRole, name);
  }
}

// From where the last find ended, round to the start again.
void HelpWindow::findNext() {
  const QString words = findField_->text();
  if (words.isEmpty()) {
    return;
  }
  bool found = browser_->find(words);
  if (!found) {
    browser_->moveCursor(QTextCursor::Start);
    found = browser_->find(words);
  }
  findResult_->setText(found ? QString() : tr("Not found"));
}

void HelpWindow::showAboutBox() {
  AboutBox about(this);
  about.exec();
}

}  // namespace vantrel
