/*
 * Checks the eigenvalue solver and the rounding rule for standard deviations without running a
 * program. One test calls the solver on packed matrices directly and rebuilds the input from its
 * result. The others go through tensor_of, which turns a packed list into a tensor, and compare
 * the axes that come back by value, azimuth and inclination. The two variants agree on the line of
 * an axis but may list opposite ends of it, so the expected azimuths are tied to the variant.
 */
#include "common/arithmetic.h"
#include "regions/eigen.h"
#include "regions/ellipse.h"
#include "tests/support/checks.h"

#include <random>

namespace vombri::test {
namespace {

using namespace regions;
using testing::DoubleNear;
using testing::FieldsAre;

// Elements come row by row from the lower triangle, so {1, 0, 4} has 1 in the north and 4 in the
// east. Three elements make a 2D tensor; other lists must hold six.
SymmetricMatrix<3> tensor_of(const std::vector<double>& packed) {
    SymmetricMatrix<3> tensor(packed.size() == 3 ? 2 : 3);
    std::ranges::copy(packed, tensor.packed().begin());
    return tensor;
}

// The tolerance is relative, so an expected value of 0 has to be met exactly.
auto is_axis(double value, int iaz, int inc = 0) {
    return FieldsAre(DoubleNear(value, 1e-12 * std::abs(value)), iaz, inc);
}

TEST(Eigen, DecomposesAMatrixOfAnyOrder) {
    for (const int n : {1, 2, 3, 9}) {
        std::vector<double> ap;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j <= i; ++j) {
                ap.push_back(correlated(i, j));
            }
        }
        std::vector<double> values_alone = ap;
        // The 7.0 is a sentinel that shows whether values_only writes to the vectors.
        std::vector<double> rv(n * n, 7.0);
        eigen(values_alone, rv, n, Mode::values_only, Variant::guarded);
        EXPECT_THAT(rv, testing::Each(7.0));
        ASSERT_EQ(eigen(ap, rv, n, Mode::values_and_vectors, Variant::guarded), EigenStatus::done);
        // The solver overwrites the packed matrix and leaves the eigenvalues on its diagonal, and
        // asking for vectors must not change one bit of them.
        EXPECT_EQ(ap, values_alone);

        for (int i = 0; i < n; ++i) {
            EXPECT_GE(ap[loc(i, i)], ap[loc(std::min(i + 1, n - 1), std::min(i + 1, n - 1))]);
            for (int j = 0; j < n; ++j) {
                double rebuilt = 0.0;
                for (int k = 0; k < n; ++k) {
                    // Vector k occupies n consecutive elements from k * n, and the sum over k of
                    // value times vector times transposed vector restores the input.
                    rebuilt += rv[k * n + i] * ap[loc(k, k)] * rv[k * n + j];
                }
                EXPECT_NEAR(rebuilt, correlated(i, j), 1e-17);
            }
        }
    }
}

TEST(Eigen, TheVariantDecidesTheSenseOfAnAxis) {
    const auto axes = [](const std::vector<double>& packed, Variant variant) {
        return principal_axes(tensor_of(packed), variant).value();
    };
    const auto none = is_axis(0.0, 0);
    EXPECT_THAT(axes({1, -0.5, 1}, Variant::guarded),
                ElementsAre(is_axis(1.5, 135), is_axis(0.5, 45), none));
    EXPECT_THAT(axes({1, -0.5, 1}, Variant::plain),
                ElementsAre(is_axis(1.5, 315), is_axis(0.5, 45), none));
    for (const Variant variant : {Variant::guarded, Variant::plain}) {
        EXPECT_THAT(axes({1, 0.5, 1}, variant),
                    ElementsAre(is_axis(1.5, 45), is_axis(0.5, 135), none));
        EXPECT_THAT(axes({1, 0, 4}, variant), ElementsAre(is_axis(4.0, 90), is_axis(1.0, 0), none));
        EXPECT_THAT(axes({0, 0, 0, 0, 0, 0}, variant),
                    ElementsAre(none, is_axis(0.0, 90), is_axis(0.0, 0, 90)));
        // Squaring 1e300 overflows a double, so the rotation has to be found without losing the
        // result to infinity.
        EXPECT_THAT(axes({1e300, 0.5e300, 1e300}, variant),
                    ElementsAre(is_axis(1.5e300, 45), is_axis(0.5e300, 135), none));
    }
    // With so nearly equal a diagonal the guard turns the other way.
    EXPECT_THAT(axes({1 + 1e-9, 0.5, 1}, Variant::guarded),
                ElementsAre(is_axis(1.5 + 0.5e-9, 45), is_axis(0.5 + 0.5e-9, 315), none));
    // 0.6 and 0.4 degrees west of north.
    EXPECT_EQ(axes({2, -0.0105, 1}, Variant::guarded)[0].iaz, 359);
    // An azimuth of 359.6 rounds to 360, which must be listed as 0.
    EXPECT_EQ(axes({2, -0.0070, 1}, Variant::guarded)[0].iaz, 0);
}

TEST(Eigen, TheOrderOfTheSweepDecidesTheSenseOfAnAxis) {
    using testing::_;
    EXPECT_THAT(principal_axes(tensor_of({7, 2, 9, 3, 2, 7}), Variant::guarded).value(),
                ElementsAre(FieldsAre(_, 50, 33), FieldsAre(_, 301, 27), FieldsAre(_, 180, 45)));
}

TEST(Eigen, EndsOnEveryInputAndThePlainVariantNeverGivesUp) {
    const std::vector<double> extremes{0.0,
                                       1.0,
                                       -1.0,
                                       5e-324,
                                       1e-200,
                                       3e-162,
                                       -1e-155,
                                       1e149,
                                       1e155,
                                       -1e300,
                                       1.7e308,
                                       -1.7e308,
                                       HUGE_VAL,
                                       no_value};
    std::mt19937 random(1);
    for (int trial = 0; trial < 20'000; ++trial) {
        std::vector<double> packed(trial % 2 == 0 ? 3 : 6);
        std::ranges::generate(packed, [&] { return extremes[random() % extremes.size()]; });
        // Here the guarded variant only has to return, since it may report a failure; the plain
        // one must hold a value.
        principal_axes(tensor_of(packed), Variant::guarded);
        const Axis largest = principal_axes(tensor_of(packed), Variant::plain).value()[0];
        const bool finite = std::ranges::all_of(packed, [](double x) { return std::isfinite(x); });
        ASSERT_EQ(std::isnan(largest.value), !finite);
        ASSERT_TRUE(largest.iaz >= 0 && largest.iaz < 360);
    }
}

TEST(Ellipse, ANegativeVarianceCountsAsZeroOnlyWithinRounding) {
    // The limit is 1e-9 of the block's largest variance, here 4e-9, which lies between the two
    // inputs.
    const Block block{.largest_variance = 4.0};
    EXPECT_EQ(standard_deviation(-3.9e-9, block), 0.0);
    EXPECT_TRUE(std::isnan(standard_deviation(-4.1e-9, block)));
}

} // namespace
} // namespace vombri::test
