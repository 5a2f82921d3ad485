// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/timer_image.h"

#include <cassert>

#include "config/little_endian.h"

namespace vantrel {

// Holds only with records of 90 bytes: 8 + 4 * 90 = 368.
static_assert(ImageOffset::firstDataSet + TimerImage::DataSetCount * DataSetRecord::Size ==
                  ImageOffset::minFlyVoltage,
              "the data sets end where the voltages begin");
static_assert(ImageOffset::limitsBlock + ImageOffset::limitsBlockLength == TimerImage::Size);

TimerImage::TimerImage() {
  // The array starts zeroed, so this is the one field to set; 778 is 0x030A, stored as 0A 03.
  setWord(ImageOffset::minFlyVoltage, InitialMinFlyVoltageCode);
}

TimerImage TimerImage::withLimitDefaults() {
  TimerImage image;
  image.applyLimitDefaults();
  return image;
}

void TimerImage::applyLimitDefaults() {
  for (Servo servo : {Servo::Stabilizer, Servo::Wing, Servo::Rudder}) {
    setWord(lowerPulseLimitOffset(servo), DefaultLowerPulseLimit);
    // The span is counted from the lower limit, so the upper limit is 2800 + 6400 = 9200.
    setWord(pulseSpanOffset(servo), DefaultPulseSpan);
  }
}

std::size_t TimerImage::dataSetOffset(int n) {
  assert(n >= 1 && n <= DataSetCount);
  // Sets count from 1, so set 1 starts at 8 and set 2 at 98.
  return ImageOffset::firstDataSet + DataSetRecord::Size * static_cast<std::size_t>(n - 1);
}

std::size_t TimerImage::lowerPulseLimitOffset(Servo servo) {
  // Each servo has a pair of 16-bit words, 4 bytes, so the numeric values of Servo must follow the
  // order of the pairs: value 1 gives 376.
  return ImageOffset::limitsBlock + 4 * static_cast<std::size_t>(servo);
}

std::size_t TimerImage::pulseSpanOffset(Servo servo) {
  return lowerPulseLimitOffset(servo) + 2;
}

DataSetRecord TimerImage::dataSet(int n) {
  return DataSetRecord(bytes().subspan(dataSetOffset(n)).first<DataSetRecord::Size>());
}

std::uint16_t TimerImage::word(std::size_t offset) const {
  return readLittleEndian16(bytes_, offset);
}

void TimerImage::setWord(std::size_t offset, std::uint16_t value) {
  writeLittleEndian16(bytes_, offset, value);
}

std::span<std::uint8_t, ImageOffset::limitsBlockLength> TimerImage::limitsBlock() {
  // A view of the image's own bytes: writing through it changes the image, and it must not outlive
  // it.
  return bytes().subspan<ImageOffset::limitsBlock, ImageOffset::limitsBlockLength>();
}

}  // namespace vantrel
