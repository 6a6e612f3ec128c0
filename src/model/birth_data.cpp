/*
 * Holds the twelve English month names in calendar order, January at index 0 and December at index
 * 11.
 */
#include "model/birth_data.h"

namespace marsline {

const std::array<std::string_view, 12> kMonthNames = {"January", "February", "March",     "April",
                                                      "May",     "June",     "July",      "August",
                                                      "September", "October", "November", "December"};

}  // namespace marsline
