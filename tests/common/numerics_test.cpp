/*
 * Checks the statistics and matrix routines with closed formulas, hand calculations and products
 * that must give the identity. Quantiles lead to the factors of a Confidence, which convert error
 * limits between one, two and three dimensions. The matrix routines overwrite what they are given,
 * so the tests pass copies or compute the elements again.
 */
#include "common/accuracy.h"
#include "common/cholesky.h"
#include "common/packed.h"
#include "common/quantiles.h"
#include "tests/support/checks.h"

#include <limits>

namespace vombri::test {
namespace {

using testing::DoubleEq;

constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(Quantiles, NormalQuantile) {
    // The expected values are those of an approximation: the exact quantile for 0.975 is 1.959964.
    // A p that is not strictly between 0 and 1 gives 0, and below even a mean of 10 does not
    // change that.
    const std::vector<std::pair<double, double>> cases{{0.975, 1.960395},
                                                       {0.025, -1.960395},
                                                       {0.95, 1.645211},
                                                       {0.99, 2.326785},
                                                       {0.0, 0.0},
                                                       {1.0, 0.0},
                                                       {-0.2, 0.0},
                                                       {no_value, 0.0}};
    for (const auto& [p, z] : cases) {
        EXPECT_NEAR(xnorm(p), z, 1e-6) << p;
    }
    EXPECT_NEAR(xnorm(0.975, 10.0, 2.0), 13.92079, 1e-5);
    EXPECT_EQ(xnorm(1.0, 10.0, 2.0), 0.0);
}

TEST(Quantiles, ChiSquareIsApproximatedAndNeverNegative) {
    // The values agree with the Wilson-Hilferty formula n(1 - 2/(9n) + z sqrt(2/(9n)))^3. For 0.01
    // and n = 1 the bracket is 0.778 - 2.327 * 0.471 = -0.319, and its negative cube is replaced
    // by 0.
    EXPECT_NEAR(xchisq(0.95, 1), 3.747985, 1e-6);
    EXPECT_NEAR(xchisq(0.95, 3), 7.776657, 1e-6);
    EXPECT_NEAR(xchisq(0.95, 100), 124.342, 0.01); // from a printed table
    EXPECT_EQ(xchisq(0.01, 1), 0.0);
}

TEST(Quantiles, TabulatedLevelsGiveTheExactQuantiles) {
    for (const double percent : {50.0, 90.0, 95.0, 99.0}) {
        const double conf = percent / 100.0;
        const auto [level, k1d, k2d, k3d] = make_confidence(conf);
        // The distribution functions of chi for 1, 2 and 3 degrees of freedom.
        const auto chi_1 = [](double k) { return std::erf(k / std::sqrt(2.0)); };
        const auto bell_curve = [](double k) { return std::exp(-k * k / 2.0); };
        // Each factor is put back into its distribution function, which must return the level. The
        // 0.79788456 below is sqrt(2 / pi).
        EXPECT_NEAR(chi_1(k1d), conf, 2e-6);
        EXPECT_NEAR(1.0 - bell_curve(k2d), conf, 2e-6);
        EXPECT_NEAR(chi_1(k3d) - 0.79788456 * k3d * bell_curve(k3d), conf, 2e-6);
    }
    // This level is only approximated: the exact factor is sqrt(-2 ln 0.025) = 2.716203.
    EXPECT_NEAR(make_confidence(0.975).k2d, 2.708888, 1e-6);
}

TEST(Accuracy, ALimitComesBackInItsOwnDimension) {
    const Confidence at95 = make_confidence(0.95);
    // 0.004 + 1000 * 20e-6 = 0.024. The factor always belongs to the limit's own dimension, so
    // nothing is converted in effect.
    EXPECT_NEAR(allowed_error({"", 0.004, 20.0, 1}, 1000.0, at95.k1d), 0.024, 1e-15);
    EXPECT_NEAR(allowed_error({"", 0.004, 20.0, 2}, 1000.0, at95.k2d), 0.024, 1e-15);
    EXPECT_NEAR(allowed_error({"", 0.004, 20.0, 3}, 1000.0, at95.k3d), 0.024, 1e-15);
    // The limit grows with the ratio of the 2D and 1D factors: 20 * 2.4477 / 1.9600 = 24.977.
    EXPECT_NEAR(spec2d({"", {}, 20.0, 1}), 24.977, 0.001);
    EXPECT_NEAR(spec2d({"", {}, 20.0, 3}), 17.512, 0.001);
    // A limit that is 2D already must come back unchanged to the last bit.
    for (int ppm = 1; ppm < 1000; ++ppm) {
        EXPECT_EQ(spec2d({"", {}, 1.0 * ppm, 2}), ppm);
    }
}

TEST(Marks, EqualPassesAndNothingPassesThatIsNotFinite) {
    EXPECT_TRUE(passes(0.024, 0.024));
    EXPECT_FALSE(passes(0.0241, 0.024));
    EXPECT_FALSE(passes(no_value, 1.0));
    EXPECT_FALSE(passes(-infinity, 1.0));
    // An infinite limit lets even a finite error fail.
    EXPECT_FALSE(passes(1.0, infinity));
}

TEST(Packed, PositionsInEachKindOfStorage) {
    // Rows and columns count from 0. Symmetric storage holds the upper triangle by columns, so (1,
    // 2) is at 2 * 3 / 2 + 1 = 4. General storage holds full columns of 5, so it is at 2 * 5 + 1 =
    // 11.
    EXPECT_EQ(loc(1, 2, 5, Kind::symmetric), 4);
    EXPECT_EQ(loc(2, 1, 5, Kind::symmetric), 4);
    EXPECT_EQ(loc(3, 3, 5, Kind::symmetric), 9);
    EXPECT_EQ(loc(1, 2, 5, Kind::general), 11);
    EXPECT_EQ(loc(2, 2, 5, Kind::diagonal), 2);
    EXPECT_EQ(loc(1, 2, 5, Kind::diagonal), std::nullopt);
}

TEST(Packed, FactorAndInverseWorkedByHand) {
    // The first pivot is sqrt(4) = 2, the element beside it 2 / 2 = 1, and the second pivot
    // sqrt(10 - 1 * 1) = 3.
    std::vector<double> factor{4.0, 2.0, 10.0};
    EXPECT_EQ(dmfsd(factor, 2, 1e-20F), 0);
    EXPECT_THAT(factor, ElementsAre(2.0, 1.0, 3.0));

    // The determinant is 4 * 3 - 2 * 2 = 8, which gives 3/8, -2/8 and 4/8.
    std::vector<double> inverse{4.0, 2.0, 3.0};
    EXPECT_EQ(dsinv(inverse, 2, 1e-20F), 0);
    EXPECT_THAT(inverse, ElementsAre(DoubleEq(0.375), DoubleEq(-0.25), DoubleEq(0.5)));
}

TEST(Packed, ErrorCodes) {
    // A negative, zero or infinite pivot gives -1, as does an order of 0. A positive pivot below
    // the tolerance gives the number of pivots before it: 1.0001 - 1 = 0.0001 at the third one
    // gives 2.
    const auto code_of = [](std::vector<double> s, int n) { return dsinv(s, n, 1e-3F); };
    EXPECT_EQ(code_of({1.0, 2.0, 1.0}, 2), -1);
    EXPECT_EQ(code_of({0.0}, 1), -1);
    EXPECT_EQ(code_of({infinity}, 1), -1);
    EXPECT_EQ(code_of({}, 0), -1);
    EXPECT_EQ(code_of({1.0, 0.0, 1.0, 0.0, 1.0, 1.0001}, 3), 2);
    EXPECT_EQ(code_of({1.0, 1.0, 1.0001, 1.0, 1.0, 1.0001}, 3), 1); // the first loss is kept
}

TEST(Inverses, BothGiveTheIdentityAtFullSize) {
    constexpr int n = 150;
    SymmetricMatrix<n> packed(n);
    Matrix<n> full;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= i; ++j) {
            packed(i, j) = full(j, i) = correlated(i, j); // the lower triangle stays 0, unread
        }
    }
    ASSERT_EQ(dsinv(packed.packed(), n, 1e-20F), 0);
    ASSERT_FALSE(cholesky_inverse(full).singular_row);

    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double product = 0.0;
            for (int k = 0; k < n; ++k) {
                // dsinv has overwritten the matrix, so its elements are computed anew for the
                // product.
                product += correlated(i, k) * packed(k, j);
            }
            ASSERT_NEAR(product, i == j ? 1.0 : 0.0, 1e-12);
            ASSERT_NEAR(full(i, j), packed(i, j), 1e-6);
        }
    }
}

TEST(Inverses, SingularityIsJudgedWhateverTheUnits) {
    const auto is_singular = [](double scale, double gap) {
        Matrix<2> a;
        a(0, 0) = 1.0;
        a(0, 1) = scale;
        // The second pivot comes to scale^2 * gap. Measured against its own diagonal element it is
        // about gap at every scale, and the limit lies between 1e-13 and 1e-11.
        a(1, 1) = scale * scale * (1.0 + gap);
        return cholesky_inverse(a).singular_row.has_value();
    };
    for (const double scale : {1e-30, 1.0, 1e30}) {
        EXPECT_TRUE(is_singular(scale, 1e-13));
        EXPECT_FALSE(is_singular(scale, 1e-11));
    }
}

} // namespace
} // namespace vombri::test
