#pragma once

namespace marsline::gui {

class SingleInstance;

// Takes the program's one place; when another copy holds it, says so and answers false.
bool ClaimSingleInstance(SingleInstance& instance);

}  // namespace marsline::gui
