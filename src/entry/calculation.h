#pragma once

#include "entry/birth_data.h"
#include "entry/reading.h"

namespace marsline {

// The fixed order of steps for one validated entry.
void RunCalculation(const BirthData& b, Reading& r);

}  // namespace marsline
