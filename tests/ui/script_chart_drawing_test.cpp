// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <cstdint>
#include <set>

#include "tests/ui/page_on_model.h"
#include "ui/widgets/colour_contrast.h"
#include "ui/widgets/script_chart.h"
#include "ui/widgets/script_picture.h"
#include "ui/widgets/step_grid.h"
#include "ui/windows/data_set_page.h"

using namespace vantrel;

namespace {

// Tests how a script chart is drawn, by putting steps into a data set's record, loading them into
// a page on show and reading back the pixels of the grabbed chart. The chart's own geometry calls
// (pointIn, stepArea, numberRects) say where to look, and its palette and servoColor say which
// colour should be there. Steps must be loaded before a picture is grabbed, since the picture is a
// copy that later changes don't reach. The later tests hold the chart's texts against the grid,
// and the PNG and SVG exports against the chart on show.
struct Step {
  std::uint8_t stabilizer, wing, rudder, delay;
};

constexpr std::array<Servo, 3> Servos = {Servo::Stabilizer, Servo::Wing, Servo::Rudder};

// setColor without a colour group sets active, inactive and disabled alike, so the colours read
// back don't depend on whether the window has the focus.
QPalette darkPalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
  palette.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
  palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  palette.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
  palette.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
  palette.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
  return palette;
}

// Only two colours, as in a high-contrast theme. Mid takes the text colour as well, so grid lines
// drawn in Mid are as strong as the text, and the servo lines must still be told apart from them.
QPalette plainPalette(QColor base, QColor text) {
  QPalette palette;
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Window, base);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Mid, text);
  return palette;
}

// A page on show whose steps the test sets.
class ScriptChartDrawingTest : public ::testing::Test, public PageOnModel<2> {
 protected:
  // The tests work with chart.size() and real pixels, so the page has to be laid out and exposed
  // first. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  }

  // Replaces the whole script: the steps given go to 1, 2 and so on, and the rest are left at
  // zero.
  void setSteps(std::initializer_list<Step> steps) {
    // Some tests call this several times on one record, so a shorter script must not keep the tail
    // of the one before it.
    for (int n = 1; n <= DataSetRecord::StepCount; ++n) {
      for (const StepColumn column :
           {StepColumn::Stabilizer, StepColumn::Wing, StepColumn::Rudder, StepColumn::Delay}) {
        record.setStepValue(n, column, 0);
      }
    }
    int n = 1;
    for (const Step& step : steps) {
      record.setStepValue(n, StepColumn::Stabilizer, step.stabilizer);
      record.setStepValue(n, StepColumn::Wing, step.wing);
      record.setStepValue(n, StepColumn::Rudder, step.rudder);
      record.setStepValue(n, StepColumn::Delay, step.delay);
      ++n;
    }
    load();
  }

  // The servos whose colour is drawn within a line's width of where a
  // position crosses the middle of a step.
  std::set<Servo> servosAround(const QImage& picture, int step, int position) const {
    // Takes the picture's size, not the chart's, so that the point is in the coordinates pixel()
    // reads.
    const QPoint middle = chart.pointIn(picture.size(), step, position);
    std::set<Servo> found;
    for (int y = middle.y() - 4; y <= middle.y() + 4; ++y) {
      for (const Servo servo : Servos) {
        // Only an exact match counts. Blended pixels at the edge of a smoothed line are passed
        // over, and one full-coloured pixel among the nine rows is enough.
        if (picture.pixel(middle.x(), y) == chart.servoColor(servo).rgb()) {
          found.insert(servo);
        }
      }
    }
    return found;
  }

  // Bound once, when the fixture is built. That works because the page belongs to a base class and
  // so exists before these members do.
  StepGrid& grid = *page.findChild<StepGrid*>();
  ScriptChart& chart = *page.findChild<ScriptChart*>();
};

}  // namespace

// The timer still walks a step without delay after the last delay: it is
// drawn with room of its own, numbered, and told when pointed at.
TEST_F(ScriptChartDrawingTest, StepsAfterTheLastDelayAreDrawnAndCanBePointedAt) {
  // Delays of 25 and 50 add up to 75, shown as 1.50 s, so one unit is 0.02 s. Steps 3 and 4 add
  // nothing to that and both start and end at 1.50 s.
  setSteps({{30, 128, 220, 25}, {200, 60, 10, 50}, {90, 250, 160, 0}, {0, 40, 0, 0}});
  ASSERT_EQ(chart.drawnSteps(), 4);
  const QImage picture = chart.grab().toImage();
  for (const int step : {3, 4}) {
    SCOPED_TRACE(step);
    const QRect area = chart.stepArea(chart.size(), step);
    EXPECT_GE(area.width(), chart.fontMetrics().horizontalAdvance("16") / 2);
    EXPECT_EQ(chart.stepAt(area.center()), step);
    EXPECT_FALSE(chart.numberRects(chart.size())[static_cast<std::size_t>(step - 1)].isEmpty());
  }
  EXPECT_EQ(servosAround(picture, 3, 90), std::set<Servo>{Servo::Stabilizer});
  EXPECT_EQ(servosAround(picture, 4, 40), std::set<Servo>{Servo::Wing});
  EXPECT_EQ(chart.stepText(3), "Step 3, 1.50 s to 1.50 s: stabilizer 90, wing 250, rudder 160");
  EXPECT_EQ(chart.stepText(4), "Step 4, 1.50 s to 1.50 s: stabilizer 0, wing 40, rudder 0");
}

// Lines on one position show as three bands; at 0 and 255 none goes under
// the frame.
TEST_F(ScriptChartDrawingTest, EqualPositionsStayThreeLinesAndTheEndsClearTheFrame) {
  for (const int position : {0, 128, 255}) {
    SCOPED_TRACE(position);
    // Converted ahead of the braces below, where an int that isn't a constant would be a narrowing
    // error.
    const auto p = static_cast<std::uint8_t>(position);
    setSteps({{p, p, p, 50}});
    const QImage picture = chart.grab().toImage();
    EXPECT_EQ(servosAround(picture, 1, position),
              (std::set<Servo>{Servo::Stabilizer, Servo::Wing, Servo::Rudder}));
    const QRect area = chart.stepArea(chart.size(), 1);
    const int y = chart.pointIn(chart.size(), 1, position).y();
    const int halfWidest = ScriptChart::lineWidth(Servo::Stabilizer) / 2;
    EXPECT_GT(y - halfWidest, area.top());
    EXPECT_LT(y + halfWidest, area.bottom());
  }
}

// Whatever the delays and the chart's width, no two numbers share a pixel;
// at the window's size every one of sixteen steps has its number.
TEST_F(ScriptChartDrawingTest, StepNumbersNeverPrintOverEachOther) {
  // A fixed seed gives the same scripts on each run, so a failing round can be repeated. The
  // unsigned product wraps by definition.
  unsigned seed = 11;
  for (int round = 0; round < 40; ++round) {
    Step steps[16];
    for (Step& step : steps) {
      seed = seed * 1103515245u + 12345u;
      // The low bits of such a generator repeat after short cycles, so the upper ones are used.
      const unsigned draw = seed >> 16;
      // Mixes no delay, the shortest and the longest, which crowds some steps together beside very
      // wide ones. The first draw from seed 11 is 54149, neither a multiple of three nor even, so
      // step 1 gets a delay of 1.
      step = {1, 1, 1, static_cast<std::uint8_t>(draw % 3 == 0 ? 0 : draw % 2 ? 1 : 255)};
    }
    // An initializer_list can't be made from an array, hence the sixteen elements written out.
    setSteps({steps[0], steps[1], steps[2], steps[3], steps[4], steps[5], steps[6], steps[7],
              steps[8], steps[9], steps[10], steps[11], steps[12], steps[13], steps[14],
              steps[15]});
    // numberRects lays out for the size it is given, so narrow and wide charts are tried without
    // resizing the widget.
    for (const QSize size : {chart.size(), QSize(120, 100), QSize(60, 80), chart.size() * 2}) {
      const std::vector<QRect> numbers = chart.numberRects(size);
      ASSERT_EQ(numbers.size(), 16u);
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
          EXPECT_FALSE(numbers[i].intersects(numbers[j]))
              << "round " << round << ", " << size.width() << " wide, steps " << i + 1 << " and "
              << j + 1;
        }
        // A narrower chart may leave numbers out, which shows as empty rectangles; from the
        // window's width up none may be missing.
        if (size.width() >= chart.width()) {
          EXPECT_FALSE(numbers[i].isEmpty()) << "round " << round << ", step " << i + 1;
        }
      }
    }
  }
}

// A dotted line in the grid's colour at every few positions from 0, and
// none between them.
TEST_F(ScriptChartDrawingTest, ThePositionAxisHasGridLinesAtReadableSteps) {
  // All three servos stand at 255, out of the way of the positions 0 to 250 searched below.
  setSteps({{255, 255, 255, 50}});
  const QImage picture = chart.grab().toImage();
  const QRgb gridColour = chart.palette().color(QPalette::Mid).rgb();
  const QRect plot = chart.stepArea(chart.size(), 1);
  std::vector<int> lines;
  for (int position = 0; position <= 250; ++position) {
    const int y = chart.pointIn(chart.size(), 1, position).y();
    int dots = 0;
    for (int x = plot.left() + 1; x < plot.right(); ++x) {
      dots += picture.pixel(x, y) == gridColour ? 1 : 0;
    }
    // A dotted line fills only part of its row, so a fifth of the width is enough. Neighbouring
    // positions can fall on the same pixel row: a line found at 50 isn't counted again at 51 or
    // 52.
    if (dots > plot.width() / 5 && (lines.empty() || position - lines.back() > 2)) {
      lines.push_back(position);
    }
  }
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), 0);
  const int step = lines[1];
  EXPECT_TRUE(step == 5 || step == 10 || step == 25 || step == 50 || step == 100) << step;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], static_cast<int>(i) * step);
  }
  // Integer division gives the last multiple within the search: 200 for a step of 100, 250 for a
  // step of 25.
  EXPECT_EQ(lines.back(), 250 / step * step);
}

// Pointing at a step tells where it starts and ends, and the end is the
// grid's "whole" column to the last digit.
TEST_F(ScriptChartDrawingTest, EachStepEndsWhereTheWholeColumnSays) {
  unsigned seed = 5;
  for (int round = 0; round < 20; ++round) {
    for (int step = 1; step <= DataSetRecord::StepCount; ++step) {
      seed = seed * 1103515245u + 12345u;
      const unsigned draw = seed >> 16;
      // The cut-off moves with the round: round 0 has delays only up to step 6, round 10 up to
      // step 16, and round 11 starts over at 6. Draws divisible by four put steps without delay
      // among the others as well.
      record.setStepValue(
          step, StepColumn::Delay,
          static_cast<std::uint8_t>(draw % 4 == 0 || step > 6 + round % 11 ? 0 : draw));
    }
    load();
    for (int step = 1; step <= chart.script().lastStep(); ++step) {
      // A step starts where the row before it ends. With 0.50 and 1.50 in the first two rows, step
      // 2 must begin "Step 2, 0.50 s to 1.50 s:". The colon makes sure that no further digits
      // follow.
      const QString end = grid.itemText(step, 5).trimmed() + " s:";
      const QString start = step == 1 ? "0.00 s" : grid.itemText(step - 1, 5).trimmed() + " s";
      EXPECT_TRUE(
          chart.stepText(step).startsWith(QString("Step %1, %2 to %3").arg(step).arg(start, end)))
          << chart.stepText(step).toStdString() << " round " << round;
    }
  }
}

// On a dark or a high-contrast background each line stands out from the
// background and the three differ in hue; what is drawn is that colour.
TEST_F(ScriptChartDrawingTest, SeriesStayDistinguishableOnDarkAndHighContrastPalettes) {
  struct Case {
    const char* name;
    QPalette palette;
  };
  const Case cases[] = {
      {"dark", darkPalette()},
      {"white on black", plainPalette(Qt::black, Qt::white)},
      {"black on white", plainPalette(Qt::white, Qt::black)},
      {"mid grey", plainPalette(QColor(0x80, 0x80, 0x80), Qt::black)},
  };
  setSteps({{30, 128, 220, 25}, {200, 60, 10, 50}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart.setPalette(c.palette);
    const QColor base = c.palette.color(QPalette::Base);
    const QImage picture = chart.grab().toImage();
    // Position 90 lies between the stabilizer at 30 and the wing at 128, so the bare background
    // shows there.
    EXPECT_EQ(picture.pixel(chart.pointIn(chart.size(), 1, 90)), base.rgb());
    for (const Servo servo : Servos) {
      const QColor colour = chart.servoColor(servo);
      EXPECT_GE(contrastRatio(colour, base), 3.0) << colour.name().toStdString();
      for (const Servo other : Servos) {
        if (other != servo) {
          const int apart = std::abs(colour.hslHue() - chart.servoColor(other).hslHue());
          // Hue is a circle: 350 and 10 are 340 apart by subtraction but really only 20, so the
          // shorter way round counts.
          EXPECT_GE(std::min(apart, 360 - apart), 60);
        }
      }
    }
    EXPECT_EQ(servosAround(picture, 1, 30), std::set<Servo>{Servo::Stabilizer});
    EXPECT_EQ(servosAround(picture, 1, 128), std::set<Servo>{Servo::Wing});
    EXPECT_EQ(servosAround(picture, 2, 10), std::set<Servo>{Servo::Rudder});
  }
}

// The picture is drawn at twice the screen's pixels, under a title that
// names the file and the data set, and without the window's selection.
TEST_F(ScriptChartDrawingTest, ThePngIsTwiceAsSharpTitledAndWithoutTheSelection) {
  setSteps({{30, 128, 220, 25}, {200, 60, 10, 50}, {90, 250, 160, 25}});
  page.setWindowFilePath("/somewhere/glider.vtl");
  chart.setSelectedStep(3);
  // The lines of step 3 are at 90, 160 and 250, so position 20 shows only what lies behind them.
  const QPoint inStep3 = chart.pointIn(chart.size(), 3, 20);
  const QRgb base = chart.palette().color(QPalette::Base).rgb();
  // Makes sure the selection does change this pixel in the window; otherwise finding the plain
  // background in the PNG would prove nothing.
  ASSERT_NE(chart.grab().toImage().pixel(inStep3), base);

  QString reason;
  const QImage picture =
      QImage::fromData(ScriptPicture::bytes(chart, PictureFormat::Png, reason), "png");
  ASSERT_FALSE(picture.isNull()) << reason.toStdString();
  const int title = ScriptPicture::titleHeight(chart);
  EXPECT_EQ(picture.size(), QSize(chart.width(), chart.height() + title) * 2);
  EXPECT_EQ(picture.text("Title"), "glider.vtl, Data Set 2");
  // At 96 dpi this is 96 / 0.0254 * 2, about 7559.06. The image stores whole dots per metre, hence
  // the tolerance of one.
  EXPECT_NEAR(picture.dotsPerMeterX(), chart.logicalDpiX() / 0.0254 * 2, 1.0);
  // From chart to picture: move down by the title, then double. With a title 20 high, (100, 50)
  // becomes (200, 140).
  EXPECT_EQ(picture.pixel((inStep3 + QPoint(0, title)) * 2), base);
  EXPECT_EQ(picture.pixel((chart.pointIn(chart.size(), 2, 10) + QPoint(0, title)) * 2),
            chart.servoColor(Servo::Rudder).rgb());
  // The title is written in the band above the chart.
  const QRgb text = chart.palette().color(QPalette::Text).rgb();
  int textPixels = 0;
  for (int y = 0; y < title * 2; ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      textPixels += picture.pixel(x, y) == text ? 1 : 0;
    }
  }
  EXPECT_GT(textPixels, 20);
}

// With no file path set on the page, the title is the data set's name alone. Each font-family
// value is looked up whole among the installed families, so a list of fallbacks would not pass.
TEST_F(ScriptChartDrawingTest, TheSvgNamesFontFamiliesThatExistAndItsTitle) {
  setSteps({{30, 128, 220, 25}});
  QString reason;
  const QString svg = QString::fromUtf8(ScriptPicture::bytes(chart, PictureFormat::Svg, reason));
  ASSERT_FALSE(svg.isEmpty()) << reason.toStdString();
  EXPECT_TRUE(svg.contains("<title>Data Set 2</title>")) << svg.left(400).toStdString();
  const QStringList families = QFontDatabase::families();
  const QRegularExpression named("font-family=\"([^\"]*)\"");
  int count = 0;
  for (auto match = named.globalMatch(svg); match.hasNext(); ++count) {
    const QString family = match.next().captured(1);
    EXPECT_TRUE(families.contains(family)) << family.toStdString();
  }
  // Without a match the loop would check nothing and still pass.
  EXPECT_GT(count, 0);
}
