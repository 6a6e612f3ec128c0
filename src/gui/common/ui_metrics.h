#pragma once

#include <QFont>

namespace marsline::gui {

// Layout lengths are kept in twips, as the saved picture of the result window
// depends on them; Qt scales logical pixels by the device-pixel ratio itself.
constexpr int kTwipsPerPixel = 15;
constexpr int Twips(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Verdana where installed, else a sans-serif of similar width. Sizes are given in
// points at 96 dpi and set in pixels, so text keeps its place among the twip
// positions whatever logical DPI the display reports.
QFont UiFont(double points, bool bold = false);

}  // namespace marsline::gui
