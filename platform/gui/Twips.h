#pragma once

// Screen measures of the forms are in twips: 15 twips are one pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPx(int twips)
{
    return twips / kTwipsPerPixel;
}
constexpr int pxToTwips(int px)
{
    return px * kTwipsPerPixel;
}
// A parked control or panel stands here.
constexpr int kParkedLeftTwips = -20000;
