// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/finder/tiltedviewpoints.h"
#include "calculation/planning/tiltedview.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Equal to the last bit, a NaN equal to a NaN.
::testing::AssertionResult SameBits(double expected, double actual)
{
    if ((std::isnan(expected) && std::isnan(actual))
        || std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

} // namespace

// The finder's shortcut must give TiltedView's numbers bit for bit, or its answers would drift
// from the planner's: untilted (where it reuses the cosine), tilted both ways, points beyond
// the horizon and a sensor coordinate that is no number.
TEST(TiltedViewPoints, GiveTiltedViewsNumbersToTheLastBit)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double distances[] = {1000, 0.5, 12345.678};
    const double tilts[] = {0, 0.3, -0.7, 1.2, 1.5707};
    const double focals[] = {10.5, 25, 3.21};
    const double sensor[] = {0, 1.25, -1.25, 4.8, -4.8, 0.012, 30, -30, 1e4, nan};
    for (const double distance : distances)
        for (const double tilt : tilts)
            for (const double focal : focals) {
                const TiltedView view(distance, tilt, focal);
                const TiltedViewPoints points(distance, tilt, focal);
                for (const double v : sensor) {
                    SCOPED_TRACE(testing::Message()
                                 << "D " << distance << ", tilt " << tilt << ", f " << focal << ", v " << v);
                    const TiltedViewPoints::Point point = points.at(v);
                    EXPECT_TRUE(SameBits(view.positionAt(v), point.position()));
                    EXPECT_TRUE(SameBits(view.depthAt(v), point.depth()));
                    EXPECT_TRUE(SameBits(view.acrossAt(v, 0.612), point.across(0.612)));
                    EXPECT_TRUE(
                        SameBits(view.alongBetween(v - 0.05, v), point.position() - points.at(v - 0.05).position()));
                    EXPECT_TRUE(SameBits(view.imageOf(v * 40), points.imageOf(v * 40)));
                }
            }
    // Some points lie beyond the horizon, where both give no number.
    EXPECT_TRUE(std::isnan(TiltedViewPoints(1000, 1.5, 10).at(100).position()));
}
