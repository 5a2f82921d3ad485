// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/step_cell_validator.h"

#include <gtest/gtest.h>

using vantrel::StepCellValidator;

namespace {

// Checks which cell texts the validator lets through, once for whole numbers and once for numbers
// with two decimals. Each test builds a validator from an upper limit and a count of decimals,
// then hands a table of texts to one shared check. The limit counts units of the last decimal, so
// 510 with two decimals is 5.10.
struct Case {
  const char* text;
  bool taken;
};

void expectCases(const StepCellValidator& validator, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // validate takes both arguments by reference and could rewrite them, so each case gets a fresh
    // copy, with the cursor at its end as after typing.
    QString text = c.text;
    int position = static_cast<int>(text.size());
    const QValidator::State state = validator.validate(text, position);
    EXPECT_EQ(state != QValidator::Invalid, c.taken) << '"' << c.text << '"';
    // Every text taken can be left as it is: Tab and Enter never wait on it.
    if (c.taken) {
      EXPECT_EQ(state, QValidator::Acceptable) << '"' << c.text << '"';
    }
    EXPECT_EQ(text, c.text) << "the text itself is never changed";
  }
}

}  // namespace

TEST(StepCellValidatorTest, APositionIsAWholeNumberUpTo255) {
  const StepCellValidator validator(255, 0, nullptr);
  // The value decides, not the length: sixteen digits pass as 255 and fail as 256. Twenty nines
  // exceed 64 bits and must still be refused.
  expectCases(validator, {{"", true},
                          {"0", true},
                          {"203", true},
                          {"255", true},
                          {"256", false},
                          {"2030", false},
                          {"007", true},
                          {"0000000000000255", true},
                          {"0000000000000256", false},
                          {"99999999999999999999", false},
                          {" 12", false},
                          {"1.5", false},
                          {"-1", false},
                          {"x", false}});
}

TEST(StepCellValidatorTest, ADelayIsUpTo5Point10WithAsManyDecimalsAsTyped) {
  const StepCellValidator validator(510, 2, nullptr);
  // Decimals past the second still count against the limit: 5.100 passes, 5.101 does not.
  expectCases(validator, {{"", true},       {" 2.00", true}, {"   .5", true}, {".", true},
                          {"5.", true},     {"5.1", true},   {"5.10", true},  {"5,10", true},
                          {"05.10", true},  {"5.11", false}, {"5.2", false},  {"6", false},
                          {"0.038", true},  {"0.04", true},  {"5.100", true}, {"5.1000001", false},
                          {"5.101", false}, {"1.5s", false}, {"1e0", false},  {"-1", false},
                          {"1.2.", false},  {"1 .5", false}, {"2.00 ", false}});
}
