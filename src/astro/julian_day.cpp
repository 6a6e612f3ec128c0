/*
 * Julian Day Number of a civil date, counted on months from March of year -4800; days from 2299171
 * on get the Gregorian correction.
 */
#include "astro/julian_day.h"

#include <cmath>

namespace marsline {

double Int(double x) { return std::floor(x); }

double JulianDayNumber(int month, int day, int year) {
    const double M = month + 12.0 * (year + 4800) - 3;
    double J = day + Int((365 * M + 7 + 2 * (M - 12 * Int(M / 12))) / 12) + Int(M / 48) - 32083;
    if (J >= 2299171) J = J + Int(M / 4800) - Int(M / 1200) + 38;
    return J;
}

}  // namespace marsline
