#pragma once
// The counters play adds to (the livewell and aerator ticks, casts, catches,
// misses, citations) and the day's expenses. In Practice, and before the
// day's clock starts, nothing ends the day, so none of them is bounded by a
// day's length: each stops at a limit instead of wrapping, and a saved game
// holding more than that limit is refused.

namespace lwk {

// About 58 days of main-timer ticks without a break; four counters added
// together (the weigh-in's bites) stay far below the largest int.
constexpr int kCounterLimit = 99'999'999;
// The most a day's expenses may come to, in dollars.
constexpr double kExpensesLimit = 1e9;

// Adds one to a counter that stops at kCounterLimit.
inline void CountUp(int& counter) {
  if (counter < kCounterLimit) ++counter;
}

// Adds a charge to the day's expenses, which stop at kExpensesLimit.
inline void AddExpense(double& expenses, double dollars) {
  expenses = expenses + dollars < kExpensesLimit ? expenses + dollars : kExpensesLimit;
}

}  // namespace lwk
