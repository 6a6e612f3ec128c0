#pragma once
// Naming rules of the result image (filled in with the image command).
