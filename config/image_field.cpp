// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/image_field.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "config/field_text.h"
#include "config/voltage_code.h"

namespace vantrel {

namespace {

using Kind = ImageField::Kind;

constexpr double MillisecondsPerPulseUnit = 0.00025;
constexpr int PulseUnitsPerMillisecond = 4000;
constexpr int TowDelayMillisecondsPerUnit = 20;
constexpr double StepDelayUnitsPerSecond = 50.0;
constexpr double StepDelayRoundUp = 0.001;  // outweighs the binary fraction of a typed delay
constexpr int LastStepOfList = 15;
constexpr int DethermalizeEntry = 16;
constexpr int MostDecimalsOfALimit = 5;  // a unit is 0.00025 ms

// What the windows let each kind of field hold, and how they show it.
struct KindSpec {
  FieldRange range;
  int decimals;
  int arrowStep;
  const char* unit;
};

//: unit: seconds
constexpr const char* SecondsUnit = VANTREL_FIELD_TEXT("s");
//: unit: milliseconds
constexpr const char* MillisecondsUnit = VANTREL_FIELD_TEXT("ms");
//: unit: millivolts
constexpr const char* MillivoltsUnit = VANTREL_FIELD_TEXT("mV");

//: a flag's value
constexpr const char* OnWord = VANTREL_FIELD_TEXT("on");
//: a flag's value, or a power-off timeout of 0 (power save off)
constexpr const char* OffWord = VANTREL_FIELD_TEXT("off");
//: an entry of the go-to list: the timer goes on to dethermalize the model
constexpr const char* DethermalizeWord = VANTREL_FIELD_TEXT("dethermalize");
//: an entry of the go-to list: no target chosen
constexpr const char* NoneWord = VANTREL_FIELD_TEXT("none");
//: a stored byte the windows cannot show otherwise, its number after it: "byte 5"
constexpr const char* ByteWord = VANTREL_FIELD_TEXT("byte");

constexpr KindSpec Specs[] = {
    {{0, 1}, 0, 0, ""},                                     // Flag
    {{0, 255}, 0, 1, SecondsUnit},                          // Seconds
    {{0, DethermalizeEntry}, 0, 0, ""},                     // GoTo
    {{0, 255}, 0, 1, SecondsUnit},                          // PowerOffTimeout
    {{579, 965}, 0, 1, MillivoltsUnit},                     // Voltage: 3000..5000 mV
    {{0, 255}, 0, 1, ""},                                   // Position
    {{0, 255}, 0, 1, MillisecondsUnit},                     // TowDelay
    {{0, 255}, 2, 0, SecondsUnit},                          // StepDelay
    {{0, 1200}, 0, 1, SecondsUnit},                         // DethermalizeDelay: twenty minutes
    {{2800, 2800 + 40 * 50, 40}, 2, 40, MillisecondsUnit},  // LowerPulseLimit: 0.70..1.20 ms
    {{7200, 7200 + 40 * 50, 40}, 2, 40, MillisecondsUnit},  // UpperPulseLimit: 1.80..2.30 ms
};

const KindSpec& SpecOf(Kind kind) {
  return Specs[static_cast<std::size_t>(kind)];
}

// Never the C library's locale: a program with windows takes the user's
// locale into it, and a file or listing written there must read as anywhere.
std::string Fixed(double value, int decimals, std::string_view decimalMark) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::fixed, decimals)
                       .ptr;
  std::string written(text.data(), end);
  if (const std::size_t point = written.find('.'); point != std::string::npos) {
    written.replace(point, 1, decimalMark);
  }
  return written;
}

// Two decimals, or as many more as a limit off the grid needs to be told
// exactly.
std::string LimitText(int stored, std::string_view decimalMark) {
  int decimals = 2;
  long long scaled = stored * 100LL;
  while (decimals < MostDecimalsOfALimit && scaled % PulseUnitsPerMillisecond != 0) {
    ++decimals;
    scaled *= 10;
  }
  return Fixed(static_cast<double>(stored) / PulseUnitsPerMillisecond, decimals, decimalMark);
}

ImageField::Word GoToWord(int value) {
  if (value <= LastStepOfList) {
    return {ImageField::stepCaption(), value + 1};
  }
  return {value == DethermalizeEntry ? DethermalizeWord : NoneWord, std::nullopt};
}

std::string Written(const ImageField::Word& word) {
  return word.number ? std::string(word.text) + " " + std::to_string(*word.number) : word.text;
}

}  // namespace

std::size_t ImageField::width() const {
  switch (kind_) {
    case Kind::PowerOffTimeout:
    case Kind::Voltage:
    case Kind::DethermalizeDelay:
    case Kind::LowerPulseLimit:
      return 2;
    case Kind::UpperPulseLimit:
      return 4;
    default:
      return 1;
  }
}

int ImageField::value(const TimerImage& image) const {
  switch (kind_) {
    case Kind::PowerOffTimeout:
    case Kind::Voltage:
    case Kind::DethermalizeDelay:
    case Kind::LowerPulseLimit:
      return image.word(offset_);
    case Kind::UpperPulseLimit:
      // With a lower limit of 4000 and a span of 4000 this gives 8000, shown as "2.00".
      return image.word(offset_) + image.word(offset_ + 2);
    default:
      return image.byte(offset_);
  }
}

// Checks the range before each cast, which would otherwise cut a number that is too large down to
// its low bits. Setting a lower limit leaves the span alone, so the upper limit moves with it; to
// set both, set the lower one first.
bool ImageField::setValue(TimerImage& image, int stored) const {
  constexpr int MostInWord = 0xFFFF;
  constexpr int MostInByte = 0xFF;
  switch (kind_) {
    case Kind::PowerOffTimeout:
    case Kind::Voltage:
    case Kind::DethermalizeDelay:
    case Kind::LowerPulseLimit:
      if (stored < 0 || stored > MostInWord) {
        return false;
      }
      image.setWord(offset_, static_cast<std::uint16_t>(stored));
      return true;
    case Kind::UpperPulseLimit: {
      // With a lower limit of 4000, 3999 is refused, 4000 gives a span of 0, and 4000 + 65535 =
      // 69535 is the most that fits.
      const int span = stored - image.word(offset_);
      if (span < 0 || span > MostInWord) {
        return false;
      }
      image.setWord(offset_ + 2, static_cast<std::uint16_t>(span));
      return true;
    }
    default:
      if (stored < 0 || stored > MostInByte) {
        return false;
      }
      image.setByte(offset_, static_cast<std::uint8_t>(stored));
      return true;
  }
}

const char* ImageField::shownUnit() const {
  return SpecOf(kind_).unit;
}

int ImageField::decimals() const {
  return SpecOf(kind_).decimals;
}

FieldRange ImageField::range() const {
  return SpecOf(kind_).range;
}

double ImageField::shownLowest() const {
  return toShown(kind_ == Kind::PowerOffTimeout ? 1 : range().lowest);
}

double ImageField::shownHighest() const {
  return toShown(range().highest);
}

// The step grid has no arrows.
int ImageField::arrowStep() const {
  return place_.step != 0 ? 0 : SpecOf(kind_).arrowStep;
}

double ImageField::shownArrowStep() const {
  return arrowStep() * shownPerStored();
}

double ImageField::shownPerStored() const {
  switch (kind_) {
    case Kind::TowDelay:
      return TowDelayMillisecondsPerUnit;
    case Kind::StepDelay:
      return 1 / StepDelayUnitsPerSecond;
    case Kind::Voltage:
      return static_cast<double>(VoltageFullScaleMillivolts) / VoltageFullScaleCode;
    case Kind::LowerPulseLimit:
    case Kind::UpperPulseLimit:
      return MillisecondsPerPulseUnit;
    default:
      return 1;
  }
}

double ImageField::toShown(int stored) const {
  switch (kind_) {
    case Kind::TowDelay:
      return stored * TowDelayMillisecondsPerUnit;
    case Kind::StepDelay:
      return stored / StepDelayUnitsPerSecond;
    case Kind::Voltage:
      return MillivoltsFromCode(static_cast<std::uint16_t>(stored));
    case Kind::LowerPulseLimit:
    case Kind::UpperPulseLimit:
      return static_cast<double>(stored) / PulseUnitsPerMillisecond;
    default:
      return stored;
  }
}

int ImageField::fromShown(double shown) const {
  switch (kind_) {
    case Kind::TowDelay:
      return static_cast<int>(shown) / TowDelayMillisecondsPerUnit;
    case Kind::StepDelay:
      return static_cast<int>(std::trunc((shown + StepDelayRoundUp) * StepDelayUnitsPerSecond));
    case Kind::Voltage:
      return CodeFromMillivolts(static_cast<int>(shown));
    case Kind::LowerPulseLimit:
    case Kind::UpperPulseLimit:
      return static_cast<int>(std::lround(shown * PulseUnitsPerMillisecond));
    default:
      return static_cast<int>(std::lround(shown));
  }
}

// Nobody can tick a flag box half, but a box shows a byte of 2 half ticked
// and keeps it; only a byte above that is one the box cannot show.
constexpr int FlagHalfTicked = 2;

bool ImageField::canShow(int stored) const {
  if (kind_ == Kind::GoTo && stored == GoToNothingSelected) {
    return true;
  }
  if (kind_ == Kind::Flag && stored == FlagHalfTicked) {
    return true;
  }
  const FieldRange shown = range();
  return stored >= shown.lowest && stored <= shown.highest &&
         (stored - shown.lowest) % shown.grid == 0;
}

// A flag box shows any byte above 2 unticked, the go-to list shows no entry
// for a byte past it, a trackbar stands at the grid point below a limit
// between two.
int ImageField::broughtIntoRange(int stored) const {
  if (canShow(stored)) {
    return stored;
  }
  const FieldRange shown = range();
  if (kind_ == Kind::Flag) {
    return 0;
  }
  if (kind_ == Kind::GoTo) {
    return GoToNothingSelected;
  }
  if (stored < shown.lowest) {
    return shown.lowest;
  }
  if (stored > shown.highest) {
    return shown.highest;
  }
  return shown.lowest + (stored - shown.lowest) / shown.grid * shown.grid;
}

std::optional<ImageField::Word> ImageField::shownWord(int stored) const {
  switch (kind_) {
    case Kind::Flag:
      if (stored <= 1) {
        return Word{stored == 1 ? OnWord : OffWord, std::nullopt};
      }
      break;
    case Kind::GoTo:
      if (canShow(stored)) {
        return GoToWord(stored);
      }
      break;
    case Kind::PowerOffTimeout:
      return stored == 0 ? std::optional(Word{OffWord, std::nullopt}) : std::nullopt;
    default:
      return std::nullopt;
  }
  return Word{ByteWord, stored};
}

std::optional<ImageField::Word> ImageField::listedWord(int stored) const {
  return kind_ == Kind::GoTo ? std::optional(GoToWord(stored)) : shownWord(stored);
}

std::string ImageField::shownText(int stored, std::string_view decimalMark) const {
  if (const std::optional<Word> word = shownWord(stored)) {
    return Written(*word);
  }
  switch (kind_) {
    case Kind::StepDelay:
      return Fixed(toShown(stored), decimals(), decimalMark);
    case Kind::LowerPulseLimit:
    case Kind::UpperPulseLimit:
      return LimitText(stored, decimalMark);
    default:
      break;
  }
  return std::to_string(static_cast<int>(toShown(stored)));
}

std::string ImageField::shownValue(const TimerImage& image, std::string_view decimalMark) const {
  const int stored = value(image);
  switch (kind_) {
    case Kind::GoTo:
      return Written(GoToWord(stored));
    case Kind::LowerPulseLimit:
    case Kind::UpperPulseLimit:
      return Fixed(stored * MillisecondsPerPulseUnit, 2, decimalMark);
    default:
      return shownText(stored, decimalMark);
  }
}

std::string ImageField::listedValue(const TimerImage& image) const {
  const std::string shownUnit = listedUnit(image);
  // The space goes in only with a unit, so that "off" or "Step 3" has none trailing.
  return shownValue(image) + (shownUnit.empty() ? "" : " " + shownUnit);
}

std::string ImageField::listedUnit(const TimerImage& image) const {
  const bool powerSaveOff = kind_ == Kind::PowerOffTimeout && value(image) == 0;
  return powerSaveOff ? "" : shownUnit();
}

}  // namespace vantrel
