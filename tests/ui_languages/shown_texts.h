// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QTableView>

// A text a window shows its user, found under a key that names the same
// control in every language: the chain of its class names and places among
// its siblings, and what the text is to the control.
struct ShownText {
  QString kind;     // "label", "tooltip", "menu item" ...
  QString control;  // the control's class
  QString text;
};

// Every text of a window, by key.
using ShownTexts = QMap<QString, ShownText>;

inline QString placeOf(const QObject& object, const QObject& window) {
  QString place;
  for (const QObject* at = &object; at != &window && at != nullptr; at = at->parent()) {
    int index = 0;
    if (at->parent() != nullptr) {
      for (const QObject* sibling : at->parent()->children()) {
        if (sibling == at) {
          break;
        }
        index += sibling->metaObject() == at->metaObject() ? 1 : 0;
      }
    }
    place = QString("%1#%2/").arg(at->metaObject()->className()).arg(index) + place;
  }
  return place;
}

class ShownTextCollector {
 public:
  explicit ShownTextCollector(const QWidget& window) : window_(window) {}

  ShownTexts collect() {
    add(window_, "window title", window_.windowTitle());
    addWidget(window_);
    for (const QWidget* widget : window_.findChildren<QWidget*>()) {
      addWidget(*widget);
    }
    return texts_;
  }

 private:
  void add(const QObject& object, const QString& kind, const QString& text) {
    if (text.trimmed().isEmpty()) {
      return;
    }
    texts_.insert(placeOf(object, window_) + kind, {kind, object.metaObject()->className(), text});
  }
  void addWidget(const QWidget& widget) {
    add(widget, "tooltip", widget.toolTip());
    add(widget, "What's This", widget.whatsThis());
    add(widget, "status tip", widget.statusTip());
    add(widget, "accessible name", widget.accessibleName());
    add(widget, "accessible description", widget.accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
      add(widget, "label", label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
      add(widget, "caption", button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
      add(widget, "frame title", group->title());
    } else if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
      add(widget, "placeholder", line->placeholderText());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
      addEntries(*combo);
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
      addTabs(*tabs);
    } else if (const auto* menu = qobject_cast<const QMenu*>(&widget)) {
      add(widget, "menu title", menu->title());
      addActions(widget);
    } else if (qobject_cast<const QMenuBar*>(&widget) != nullptr) {
      addActions(widget);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget);
               view != nullptr && qobject_cast<const QHeaderView*>(view) == nullptr) {
      // A table's heads, once: its header views show the same.
      addHeads(*view);
    }
  }
  // An editable list's entries are what the system has (the ports), the
  // same in every language, and so is its tip, which shows the one chosen.
  void addEntries(const QComboBox& combo) {
    if (combo.isEditable()) {
      texts_.remove(placeOf(combo, window_) + "tooltip");
      return;
    }
    for (int i = 0; i < combo.count(); ++i) {
      add(combo, QString("entry %1").arg(i), combo.itemText(i));
    }
  }
  void addTabs(const QTabBar& tabs) {
    for (int i = 0; i < tabs.count(); ++i) {
      add(tabs, QString("tab %1").arg(i), tabs.tabText(i));
      add(tabs, QString("tab %1 tooltip").arg(i), tabs.tabToolTip(i));
      add(tabs, QString("tab %1 What's This").arg(i), tabs.tabWhatsThis(i));
    }
  }
  // A menu item's tooltip is its text, without its letter and its dots,
  // unless one was given.
  void addActions(const QWidget& menu) {
    int i = 0;
    for (const QAction* action : menu.actions()) {
      const QString item = QString("item %1").arg(i++);
      add(menu, item, action->text());
      QString plain = QString(action->text()).remove('&');
      if (plain.endsWith("...")) {
        plain.chop(3);
      }
      if (action->toolTip() != plain) {
        add(menu, item + " tooltip", action->toolTip());
      }
      add(menu, item + " status tip", action->statusTip());
      add(menu, item + " What's This", action->whatsThis());
    }
  }
  void addHeads(const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
      return;
    }
    for (int column = 0; column < model->columnCount(); ++column) {
      for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
        add(view, QString("column %1 head, role %2").arg(column).arg(role),
            model->headerData(column, Qt::Horizontal, role).toString());
      }
    }
    const auto* table = qobject_cast<const QTableView*>(&view);
    if (table == nullptr || table->verticalHeader()->isHidden()) {
      return;
    }
    for (int row = 0; row < model->rowCount(); ++row) {
      add(view, QString("row %1 head").arg(row),
          model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString());
    }
  }

  const QWidget& window_;
  ShownTexts texts_;
};

inline ShownTexts shownTexts(const QWidget& window) {
  return ShownTextCollector(window).collect();
}
