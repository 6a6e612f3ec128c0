#!/usr/bin/env bash
# Renders the PNG icons from marsline.svg. Run by hand after changing the SVG
# (needs rsvg-convert from librsvg2-bin) and commit the PNGs; the build never runs it.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" marsline.svg -o "marsline-$size.png"
done
