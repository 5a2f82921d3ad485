// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/app_icon.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

using vantrel::AppIcon;

// The drawing comes from a resource: when it is not linked in, the icon is
// silently blank, in the window and in the installed files alike.
TEST(AppIcon, DrawsTheDialOnATransparentGroundAtEverySize) {
  for (int size : {16, 48, 256}) {
    const QImage image = AppIcon::render(size);
    ASSERT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
  }
}
