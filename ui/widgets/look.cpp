// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <array>
#include <optional>

#include "ui/widgets/chart_lines.h"

namespace vantrel {

namespace {

struct Names {
  Look::Kind kind;
  const char* stored;
  const char* title;
};

constexpr std::array<Names, 4> LookNames = {{
    {Look::Kind::System, "System", QT_TRANSLATE_NOOP("vantrel::Look", "System")},
    {Look::Kind::Light, "Light", QT_TRANSLATE_NOOP("vantrel::Look", "Light")},
    {Look::Kind::Dark, "Dark", QT_TRANSLATE_NOOP("vantrel::Look", "Dark")},
    {Look::Kind::HighContrast, "HighContrast",
     QT_TRANSLATE_NOOP("vantrel::Look", "High contrast (sunlight)")},
}};

const Names& namesOf(Look::Kind kind) {
  for (const Names& names : LookNames) {
    if (names.kind == kind) {
      return names;
    }
  }
  return LookNames[0];
}

// The colours of one of our looks. Texts keep 4.5:1 against what they
// stand on, greyed texts included, and 7:1 in High contrast.
struct Colours {
  QColor window, text, base, alternate, button, highlight, highlightedText, disabled, mid, dark,
      light, link;
};

QPalette paletteOf(const Colours& c) {
  QPalette palette(c.button, c.window);
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    const QColor text = disabled ? c.disabled : c.text;
    palette.setColor(group, QPalette::Window, c.window);
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Base, c.base);
    palette.setColor(group, QPalette::AlternateBase, c.alternate);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::Button, c.button);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, QPalette::BrightText, c.text);
    palette.setColor(group, QPalette::Highlight, c.highlight);
    palette.setColor(group, QPalette::HighlightedText, c.highlightedText);
    palette.setColor(group, QPalette::PlaceholderText, c.disabled);
    palette.setColor(group, QPalette::ToolTipBase, c.base);
    palette.setColor(group, QPalette::ToolTipText, c.text);
    palette.setColor(group, QPalette::Mid, c.mid);
    palette.setColor(group, QPalette::Dark, c.dark);
    palette.setColor(group, QPalette::Light, c.light);
    palette.setColor(group, QPalette::Midlight, c.light);
    palette.setColor(group, QPalette::Shadow, c.dark);
    palette.setColor(group, QPalette::Link, c.link);
    palette.setColor(group, QPalette::LinkVisited, c.link);
  }
  return palette;
}

QPalette lightPalette() {
  return paletteOf({QColor(0xf0, 0xf0, 0xf0), Qt::black, Qt::white, QColor(0xf5, 0xf5, 0xf5),
                    QColor(0xe3, 0xe3, 0xe3), QColor(0x0b, 0x57, 0xd0), Qt::white,
                    QColor(0x5e, 0x5e, 0x5e), QColor(0x8a, 0x8a, 0x8a), QColor(0x6e, 0x6e, 0x6e),
                    Qt::white, QColor(0x0b, 0x57, 0xd0)});
}

QPalette darkPalette() {
  return paletteOf({QColor(0x20, 0x21, 0x24), QColor(0xe8, 0xe8, 0xe8), QColor(0x17, 0x17, 0x17),
                    QColor(0x26, 0x26, 0x26), QColor(0x30, 0x31, 0x34), QColor(0x8a, 0xb4, 0xf8),
                    Qt::black, QColor(0xa0, 0xa0, 0xa0), QColor(0x80, 0x80, 0x80),
                    QColor(0x10, 0x10, 0x10), QColor(0x4a, 0x4a, 0x4a), QColor(0x8a, 0xb4, 0xf8)});
}

QPalette highContrastPalette() {
  return paletteOf({Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::black, Qt::white,
                    QColor(0x40, 0x40, 0x40), Qt::black, Qt::black, Qt::white,
                    QColor(0x00, 0x00, 0xb0)});
}

// Borders two pixels wide around everything that takes input, and a thick
// blue frame around whatever has the focus, to be found at a glance.
constexpr const char* HighContrastSheet = R"(
QLineEdit, QComboBox, QAbstractSpinBox, QPushButton, QTableView, QTabWidget::pane, QTextBrowser {
  border: 2px solid black;
}
QPushButton { background: white; padding: 2px 6px; }
QPushButton:pressed, QPushButton:checked { background: #d0d0d0; }
QLineEdit:focus, QComboBox:focus, QAbstractSpinBox:focus, QPushButton:focus, QTableView:focus,
QTextBrowser:focus {
  border: 3px solid #0030c0;
}
QCheckBox::indicator, QRadioButton::indicator {
  width: 13px; height: 13px; border: 2px solid black; background: white;
}
QCheckBox::indicator:checked { background: black; }
QCheckBox:focus, QRadioButton:focus { border: 2px solid #0030c0; }
QTabBar::tab { border: 2px solid black; padding: 3px 8px; background: white; }
QTabBar::tab:selected { background: black; color: white; }
QTabBar::tab:focus { border: 3px solid #0030c0; }
)";

// The desktop's style and colours, kept the first time one of ours
// replaces them, so that System can bring them back.
struct Desktop {
  QString style;
  QPalette palette;
};

std::optional<Desktop>& desktop() {
  static std::optional<Desktop> kept;
  return kept;
}

void useDesktop() {
  if (!desktop()) {
    return;
  }
  qApp->setStyleSheet({});
  QApplication::setStyle(QStyleFactory::create(desktop()->style));
  QApplication::setPalette(desktop()->palette);
}

// Fusion draws with the palette on every platform; the desktop's own
// styles, Windows' among them, keep some colours of their own.
void useOurs(const QPalette& palette, const QString& sheet) {
  if (!desktop()) {
    desktop() = Desktop{QApplication::style()->name(), QApplication::palette()};
  }
  if (QApplication::style()->name().compare("fusion", Qt::CaseInsensitive) != 0) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
  }
  qApp->setStyleSheet(sheet);
  QApplication::setPalette(palette);
}

}  // namespace

const std::vector<Look::Kind>& Look::all() {
  static const std::vector<Kind> kinds = {Kind::System, Kind::Light, Kind::Dark,
                                          Kind::HighContrast};
  return kinds;
}

QString Look::title(Kind kind) {
  return tr(namesOf(kind).title);
}

std::string Look::stored(Kind kind) {
  return namesOf(kind).stored;
}

Look::Kind Look::fromStored(const std::string& value) {
  for (const Names& names : LookNames) {
    if (value == names.stored) {
      return names.kind;
    }
  }
  return Kind::System;
}

// The chart lines first: the palette's change is what redraws the charts.
void Look::apply(Kind kind) {
  ChartLines::use(kind == Kind::HighContrast ? ChartLines::sunlight() : ChartLines::standard());
  switch (kind) {
    case Kind::System:
      useDesktop();
      break;
    case Kind::Light:
      useOurs(lightPalette(), {});
      break;
    case Kind::Dark:
      useOurs(darkPalette(), {});
      break;
    case Kind::HighContrast:
      useOurs(highContrastPalette(), HighContrastSheet);
      break;
  }
}

}  // namespace vantrel
