// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/planning/tiltedview.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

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

// A point's angles are taken once and shared by its answers; they must be the view's
// definition, D sin t / cos(phi + t) and D cos phi cos t / cos(phi + t), to the last bit, or the
// finder's answers would drift from the planner's: untilted (where the cosine is reused),
// tilted both ways, points beyond the horizon and a sensor coordinate that is no number.
TEST(TiltedView, PointsGiveTheDefinitionsNumbersToTheLastBit)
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
                for (const double v : sensor) {
                    SCOPED_TRACE(testing::Message()
                                 << "D " << distance << ", tilt " << tilt << ", f " << focal << ", v " << v);
                    const double theta = std::atan(v / focal);
                    const bool beyond = !(std::fabs(tilt + theta) < std::numbers::pi / 2);
                    const double position = beyond ? nan : distance * std::sin(theta) / std::cos(tilt + theta);
                    const double depth =
                        beyond ? nan : distance * std::cos(tilt) * std::cos(theta) / std::cos(tilt + theta);
                    const TiltedView::Point point = view.at(v);
                    EXPECT_TRUE(SameBits(position, point.position()));
                    EXPECT_TRUE(SameBits(depth, point.depth()));
                    EXPECT_TRUE(SameBits(0.612 * depth / focal, point.across(0.612)));
                    EXPECT_TRUE(SameBits(position, view.positionAt(v)));
                    EXPECT_TRUE(SameBits(view.alongBetween(v - 0.05, v), position - view.at(v - 0.05).position()));
                }
            }
    // Some points lie beyond the horizon, where there is no number.
    EXPECT_TRUE(std::isnan(TiltedView(1000, 1.5, 10).at(100).position()));
}
