#pragma once

namespace marsline {

// Floor, as the day-number formulas use it.
double Int(double x);

// Julian Day Number of a civil date (Julian Date at 12 h UT).
double JulianDayNumber(int month, int day, int year);

}  // namespace marsline
