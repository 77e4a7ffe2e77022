/*
 * Fills the run slot by slot, drawing again while a number already stands in an earlier slot.
 */
#include "finaltest/questiondraw.h"

#include "finaltest/finaltestbank.h"
#include "platform/random.h"

#include <algorithm>

DrawnQuestions drawQuestions() {
    DrawnQuestions drawn{};
    for (int i = 0; i < RunLength; ++i) {
        const auto asked = drawn.begin() + i;
        quint8 number = 0;
        do {
            number = quint8(platform::Random::between(1, FinalTestBank::EntryCount));
        } while (std::find(drawn.begin(), asked, number) != asked);
        // The search stops before this slot, so the first draw is accepted at once; with 15 slots
        // and 40 numbers a free one is always left.
        drawn[size_t(i)] = number;
    }
    return drawn;
}
