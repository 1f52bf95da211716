/*
 * Checks the numerical routines of the datum transformation one at a time: matrix inversion,
 * conversion of coordinates, the iterated adjustment and the statistical tests. Expected values
 * come from hand calculation, from going there and back, or from conditions that the answer itself
 * has to meet. Random networks start from a fixed seed, so a failure comes back on the next run.
 * `spin` replaces its argument by the inverse, which sets the order of steps wherever a matrix is
 * needed both ways.
 */
#include "tests/support/checks.h"
#include "transform/adjustment.h"
#include "transform/spin.h"
#include "transform/statistics.h"
#include "transform/topocentric.h"

#include <numbers>
#include <random>

namespace vombri::test {
namespace {

using namespace transform;

CoordinateMatrix covariance_of(int stations, const CovarianceRule& rule) {
    CoordinateMatrix matrix(3 * stations, 3 * stations);
    for (int i = 0; i < matrix.rows(); ++i) {
        // Both halves of the square are filled, so the rule is also asked for j > i.
        for (int j = 0; j < matrix.rows(); ++j) {
            matrix(i, j) = rule(i, j);
        }
    }
    return matrix;
}

double uniform(std::mt19937& random, double largest) {
    // Steps of a millionth from -largest to +largest. The standard fixes the output of mt19937 but
    // not that of its distributions, so this gives the same numbers with every library.
    return largest * (static_cast<double>(random() % 2'000'001) / 1.0e6 - 1.0);
}

TEST(Spin, InverseAndDeterminantWorkedByHand) {
    Matrix<3> a;
    a(0, 0) = 4.0;
    a(0, 1) = 1.0;
    a(0, 2) = 0.5;
    a(1, 1) = 3.0;
    a(1, 2) = 0.2;
    a(2, 2) = 2.0;
    const SpinResult result = spin(a);
    EXPECT_FALSE(result.singular_row);
    // The determinant is 4 * 5.96 - 1 * 1.9 - 0.5 * 1.3 = 21.29, returned as 2.129 and a power of
    // ten; 5.96 is the cofactor 3 * 2 - 0.2 * 0.2.
    EXPECT_NEAR(a(0, 0), 5.96 / 21.29, 1e-15);
    EXPECT_NEAR(a(1, 0), -1.9 / 21.29, 1e-15);
    EXPECT_NEAR(result.det, 2.129, 1e-14);
    EXPECT_EQ(result.iexp, 1);

    Matrix<2> diagonal;
    diagonal(0, 0) = 100.0;
    diagonal(1, 1) = 1000.0;
    EXPECT_THAT(spin(diagonal), testing::FieldsAre(std::nullopt, 1.0, 5));
    diagonal(0, 0) = 50.0; // 50 times the 0.001 of the inverse
    EXPECT_THAT(spin(diagonal),
                testing::FieldsAre(std::nullopt, testing::DoubleNear(0.5, 1e-14), -1));
}

TEST(Topocentric, GeodeticCoordinatesComeBackEverywhereUpToThePoles) {
    constexpr double degree = std::numbers::pi / 180.0;
    for (const double lat : {0.0, 45.0, -45.0, 89.4, 89.5, -89.999999, 90.0}) {
        for (const double height : {-400.0, 8800.0}) {
            const Geodetic back = xyz2ell(nad83(), plh2xyz(nad83(), {lat * degree, -1.3, height}));
            EXPECT_NEAR(back.lat, lat * degree, 1e-12);
            EXPECT_NEAR(back.lon, -1.3, 1e-12);
            EXPECT_NEAR(back.ellht, height, 1e-5) << lat;
        }
    }
    // The polar radius is 6356752.3141 m, so this point lies 100 m above the south pole, on the
    // axis itself.
    const Geodetic pole = xyz2ell(nad83(), {0.0, 0.0, -6356852.3141});
    EXPECT_EQ(pole.lat, -90.0 * degree);
    EXPECT_NEAR(pole.ellht, 100.0, 1e-4);
    for (const double x : {0.0, 1.0, 2.0e4, 1e300, no_value}) {
        xyz2ell(nad83(), {x, x, x}); // must end
    }
}

TEST(Adjustment, ResidualsCloseTheConditionsAndGiveTheWeightedSquares) {
    // A rotation of 0.02 radians and a scale of 1.01 make the test half of B matter.
    std::mt19937 random(1);
    BothNetworks coord;
    for (int k = 0; k < 6; ++k) {
        const Triple p{uniform(random, 5000.0), uniform(random, 5000.0), uniform(random, 300.0)};
        for (const double value :
             {1.01 * p[0] + 0.02 * p[1], 1.01 * p[1] - 0.02 * p[0], 1.01 * p[2]}) {
            // The size before the push is the index of the component, 0 to 2 within a station.
            coord.test.push_back(p[coord.test.size() % 3]);
            coord.base.push_back(value + uniform(random, 0.01));
        }
    }
    CoordinateMatrix ct = covariance_of(6, correlated);
    CoordinateMatrix cb = covariance_of(6, [](int i, int j) { return correlated(i + 4, j + 4); });
    const Iteration result = iterate({coord, ct, cb, a_priori(std::nullopt)});
    ASSERT_TRUE(result.converged);

    const BothNetworks& resid = result.residuals.resid;
    BothNetworks adjusted = coord;
    for (int i = 0; i < 18; ++i) {
        adjusted.test[i] += resid.test[i];
        adjusted.base[i] += resid.base[i];
    }
    for (const double left :
         w_vector(a_matrix(result.param, coord.test).rmat, result.param, adjusted)) {
        EXPECT_NEAR(left, 0.0, 1e-9);
    }
    // From here on both matrices hold weights. `iterate` takes covariances, so the inversion
    // cannot come earlier.
    spin(ct);
    spin(cb);
    const double squares =
        dot(resid.test, times(ct, resid.test)) + dot(resid.base, times(cb, resid.base));
    // Keeps the comparison below from passing on residuals that are all but zero.
    EXPECT_GT(squares, 10.0);
    EXPECT_NEAR(result.residuals.weighted_squares, squares, 1e-9 * squares);
}

TEST(Adjustment, StationsOnOneLineAreSingularWhateverTheRounding) {
    std::mt19937 random(1);
    for (int trial = 0; trial < 600; ++trial) {
        const int stations = 2 + trial % 3;
        const Triple step{uniform(random, 3000.0), uniform(random, 3000.0), uniform(random, 100.0)};
        const Triple start{uniform(random, 1.0), uniform(random, 1.0), uniform(random, 1.0)};
        Coordinates line;
        for (int i = 0; i < 3 * stations; ++i) {
            const int station = i / 3;
            line.push_back(start[i % 3] + station * step[i % 3]);
        }
        const CoordinateMatrix cov = covariance_of(stations, correlated);
        // A turn about the line changes nothing, so the normal matrix has no inverse in exact
        // arithmetic. Rounding can leave a tiny pivot, which must still count as zero.
        const Iteration result = iterate({{line, line}, cov, cov, a_priori(std::nullopt)});
        ASSERT_TRUE(result.singularity) << trial;
        EXPECT_EQ(result.singularity->matrix, Singularity::Of::normals);
    }
}

TEST(VarianceFactor, MustLieStrictlyBetweenItsBounds) {
    const VarianceTest test = var(2.0, 3, 0.95).value();
    EXPECT_NEAR(test.lower, 0.0130482, 1e-7);
    EXPECT_NEAR(test.upper, 3.6690369, 1e-7);
    EXPECT_TRUE(test.passed);
    // Three stations give 9 conditions for 7 parameters, so the squares are divided by 2. Twice a
    // bound then lands exactly on that bound, which has to fail.
    EXPECT_FALSE(var(2.0 * test.lower, 3, 0.95).value().passed);
    EXPECT_FALSE(var(2.0 * test.upper, 3, 0.95).value().passed);
}

TEST(StationTest, WeighsWithTheStationsBlockOfTheWholeInverse) {
    const CoordinateMatrix mmat = covariance_of(2, [](int i, int j) { return i == j ? 2.0 : 0.5; });
    const Misclosures tests = coorddiff({1.0, 1.0, 1.0, 2.0, 1.0, -1.0}, mmat, 3.0);
    // The matrix is already the inverse: 2 * 3 + 0.5 * 6 = 9 here, and 2 * 6 - 0.5 * 2 = 11 for
    // the second station. The limit is 3 * 3 = 9, and a value equal to it passes.
    EXPECT_THAT(tests[0], testing::FieldsAre(testing::_, std::sqrt(3.0), 9.0, 9.0, true));
    EXPECT_THAT(tests[1], testing::FieldsAre(testing::_, std::sqrt(6.0), 11.0, 9.0, false));
}

} // namespace
} // namespace vombri::test
