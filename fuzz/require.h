#pragma once

// A property that does not hold is a finding: stop here so libFuzzer keeps the input.
inline void Require(bool condition) {
    if (!condition) __builtin_trap();
}
