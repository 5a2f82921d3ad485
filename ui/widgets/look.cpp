// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <array>
#include <optional>

#include "ui/widgets/chart_lines.h"
#include "ui/widgets/high_contrast_style.h"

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
  return paletteOf({QColor(0x2a, 0x2b, 0x2e), QColor(0xe8, 0xe8, 0xe8), QColor(0x12, 0x12, 0x12),
                    QColor(0x26, 0x26, 0x26), QColor(0x30, 0x31, 0x34), QColor(0x8a, 0xb4, 0xf8),
                    Qt::black, QColor(0xa0, 0xa0, 0xa0), QColor(0x80, 0x80, 0x80),
                    QColor(0x10, 0x10, 0x10), QColor(0x4a, 0x4a, 0x4a), QColor(0x8a, 0xb4, 0xf8)});
}

QPalette highContrastPalette() {
  return paletteOf({Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::black, Qt::white,
                    QColor(0x40, 0x40, 0x40), Qt::black, Qt::black, Qt::white,
                    QColor(0x00, 0x00, 0xb0)});
}

// The desktop's style, kept the first time one of ours replaces it, so that
// System can bring it back.
std::optional<QString>& desktopStyle() {
  static std::optional<QString> kept;
  return kept;
}

// A palette with no colour of its own is the desktop's, and follows the
// desktop when it changes.
void useDesktop() {
  if (!desktopStyle()) {
    return;
  }
  QApplication::setStyle(QStyleFactory::create(*desktopStyle()));
  QApplication::setPalette(QPalette());
}

// Fusion draws with the palette on every platform; the desktop's own
// styles, Windows' among them, keep some colours of their own.
void useOurs(const QPalette& palette, QStyle* style) {
  if (!desktopStyle()) {
    desktopStyle() = QApplication::style()->name();
  }
  QApplication::setStyle(style);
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
      useOurs(lightPalette(), QStyleFactory::create("Fusion"));
      break;
    case Kind::Dark:
      useOurs(darkPalette(), QStyleFactory::create("Fusion"));
      break;
    case Kind::HighContrast:
      useOurs(highContrastPalette(), new HighContrastStyle);
      break;
  }
}

}  // namespace vantrel
