/*
 * Checks angle conversions and ellipsoid geometry against values that can be worked out by hand.
 * Angles go into the geometry in radians, so the tests multiply degrees by `degree` first.
 * Positions become Cartesian coordinates or, through axes set up at a point, local offsets in the
 * order north, east, up.
 */
#include "common/angles.h"
#include "common/geodesy.h"
#include "tests/support/checks.h"

#include <numbers>

namespace vombri::test {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;

constexpr double degree = std::numbers::pi / 180.0;

auto is_near(double a, double b, double c, double tolerance) {
    return FieldsAre(DoubleNear(a, tolerance), DoubleNear(b, tolerance), DoubleNear(c, tolerance));
}

TEST(Angles, SignStandsOnTheFirstPartThatIsNotZero) {
    // 36 seconds are 0.01 degrees, so 45 30 36 is 45 + 0.5 + 0.01 = 45.51. Each case is converted
    // both ways.
    const std::vector<std::pair<Dms, double>> cases{{{45, 30, 36.0}, 45.51},
                                                    {{-45, 30, 36.0}, -45.51},
                                                    {{0, 30, 36.0}, 0.51},
                                                    {{0, -30, 36.0}, -0.51},
                                                    {{0, 0, -36.0}, -0.01},
                                                    {{-179, 59, 24.0}, -179.99}};
    for (const auto& [dms, degrees] : cases) {
        EXPECT_NEAR(dms2rad(dms), degrees * degree, 1e-15);
        EXPECT_THAT(rad2dms(degrees * degree),
                    FieldsAre(dms.degrees, dms.minutes, DoubleNear(dms.seconds, 1e-9)));
    }
    EXPECT_EQ(dms2rad({-45, 30, 0.0}), -0.7941248096574199);
}

TEST(Angles, LongitudeDifferencesGoTheShortWayRound) {
    // -179.75 - 179.5 is -359.25, and a turn of 360 more gives 0.75.
    EXPECT_EQ(longitude_difference(-179.75, 179.5, 360.0), 0.75);
    EXPECT_EQ(longitude_difference(179.5, -179.75, 360.0), -0.75);
    EXPECT_EQ(longitude_difference(285.0, -75.25, 360.0), 0.25);
    // A difference that needs no turn must equal the plain subtraction to the last bit.
    EXPECT_EQ(longitude_difference(0.3, 0.1, 360.0), 0.3 - 0.1);
}

TEST(Geodesy, EllipsoidsHaveTheirPublishedValues) {
    EXPECT_NEAR(nad27().b, 6356583.8, 0.001);
    EXPECT_NEAR(nad83().b, 6356752.3141, 0.0001);
    EXPECT_NEAR(nad83().e2, 0.00669438002290, 1e-14);
}

TEST(Geodesy, CartesianAxesPointWhereTheyShould) {
    EXPECT_THAT(plh2xyz(nad83(), {0.0, 0.0, 10.0}), is_near(6378147.0, 0.0, 0.0, 1e-6));
    EXPECT_THAT(plh2xyz(nad83(), {0.0, -90 * degree, 0.0}), is_near(0.0, -6378137.0, 0.0, 1e-6));
    // At the pole the height adds to the short axis: 6356752.3141 + 10.
    EXPECT_THAT(plh2xyz(nad83(), {90 * degree, 0.0, 10.0}), is_near(0.0, 0.0, 6356762.3141, 1e-4));
    // At latitude and longitude 0, north is z, east is y and up is x, so the components come back
    // reversed.
    EXPECT_THAT(ct2lg(local_axes({}), {1.0, 2.0, 3.0}), is_near(3.0, 2.0, 1.0, 1e-15));
}

TEST(Geodesy, AFrameGivesBackAKnownOffset) {
    const Site origin{"", -37.3, 145.9, 300.0};
    // Different sizes and mixed signs bring swapped or mirrored axes to light.
    const Site site = site_at("", origin, {4000.0, -7000.0, 250.0});
    const Frame frame = frame_at(nad83(), {origin.lat * degree, origin.lon * degree, 300.0});
    const Cartesian position =
        plh2xyz(nad83(), {site.lat * degree, site.lon * degree, site.height});
    EXPECT_THAT(offset_in(frame, position), is_near(4000.0, -7000.0, 250.0, 1e-6));
}

TEST(Geodesy, ASecondOfArcHasItsTabulatedLength) {
    const double second = degree / 3600.0;
    EXPECT_THAT(g2lg(nad83(), {45 * degree, 1.0, 0.0}, {second, -second, 0.5}),
                is_near(30.86994, -21.90190, 0.5, 1e-5));
    // On the equator the radii are a(1 - e2) = 6335439.327 and a = 6378137. The height of 1000
    // adds to both before they are multiplied by 1e-3.
    EXPECT_THAT(g2lg(nad83(), {0.0, 1.0, 1000.0}, {1e-3, 1e-3, 0.0}),
                is_near(6336.439327, 6379.137, 0.0, 1e-6));
}

} // namespace
} // namespace vombri::test
