// The strain methods and dimensions, also those that only the model's settings select.

#include "strain/estimation.h"
#include "strain/listing.h"
#include "strain/piecewise.h"
#include "strain/plot_file.h"
#include "strain/polynomial.h"
#include "tests/support/checks.h"
#include "tests/support/streams.h"

#include <random>

namespace vombri::test {
namespace {

using namespace strain;
using testing::DoubleNear;
using testing::FieldsAre;

using Gradient = std::array<Triple, 3>;

// Latitude and longitude in seconds of arc and height in metres, the units in which field_of
// stores positions. Its `centre_site` is the same point in degrees, and the two must be changed
// together.
const Position centre{60.0 * 3600.0, 10.0 * 3600.0, 500.0};

/// Stations at `offsets` metres from the `centre`, the first tied to all others, in a field that
/// displaces each by `gradient` times its offset.
struct Field {
    Match match;
    Discrepancies disc;
};

// Row i of `gradient` holds the derivatives of displacement component i along north, east and up.
// Without a gradient the stations do not move, which suits tests that look only at the outcome.
Field field_of(const std::vector<Triple>& offsets, const Gradient& gradient = {}) {
    const Site centre_site{"", 60.0, 10.0, 500.0};
    // Moves the centre by the given metres on the ellipsoid and returns the change in seconds of
    // arc, with the height left in metres. It serves for the offsets as well as for the
    // displacements.
    const auto in_seconds = [&](const Triple& metres) {
        const Site site = moved(centre_site, metres);
        return Position{(site.lat - 60.0) * 3600.0, (site.lon - 10.0) * 3600.0, metres[2]};
    };
    Field field;
    for (const Triple& x : offsets) {
        // The index of the station about to be added, read before the lists grow.
        const int k = field.disc.size();
        const Position d = in_seconds(x);
        Triple u{};
        // Matrix times vector: each component of the displacement is one row of the gradient
        // multiplied by the offset.
        std::ranges::transform(gradient, u.begin(), [&x](const Triple& g) {
            return g[0] * x[0] + g[1] * x[1] + g[2] * x[2];
        });
        // Both epochs list the stations in the same order, so the two indices are equal.
        field.match.common.push_back({"STN", k, k});
        field.match.cpos.push_back(
            {centre.lat + d.lat, centre.lon + d.lon, centre.ellht + d.ellht});
        // A discrepancy is stored twice, in seconds of arc and in metres, and the two must
        // describe the same displacement.
        field.disc.push_back({in_seconds(u), {u[0], u[1], u[2]}});
        if (k > 0) {
            field.match.itie.push_back({91, 0, k});
        }
    }
    return field;
}

// The offsets vary in height as well as horizontally, so the strain is defined in one, two and
// three dimensions.
const std::vector<Triple> spread{
    {0, 0, 0}, {900, 100, 50}, {-200, 800, -120}, {-500, -700, 300}, {300, -400, -80}};

// Looks at the first station alone, since it is the one that field_of ties to the others.
strain::Outcome first_outcome(const Field& field) {
    return pwl(nad83(), {}, field.match, field.disc)[0].outcome;
}

// The number of columns comes from the first row, which an empty matrix does not have.
SmallMatrix matrix_of(const std::vector<std::vector<double>>& rows) {
    SmallMatrix matrix(static_cast<int>(rows.size()),
                       rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (int i = 0; i < matrix.rows(); ++i) {
        for (int j = 0; j < matrix.columns(); ++j) {
            matrix(i, j) = rows[i][j];
        }
    }
    return matrix;
}

/// The listing's strain sections and the plot data file of `field`.
std::pair<Lines, Lines> outputs_of(const Field& field, int ndim) {
    // The same `ndim` has to reach the estimate, the evaluation and both writers, because it
    // decides which elements are computed and which layout is written. The limit is 20 ppm
    // throughout.
    const Results results =
        evaluate(pwl(nad83(), {.ndim = ndim}, field.match, field.disc), ndim, 20.0);
    return {records_written_by(
                [&](OutputFile& file) { strnlis(file, ndim, field.match.common, results); }),
            records_written_by([&](OutputFile& file) {
                strnplt(file, ndim, {}, {}, field.match, field.disc, results);
            })};
}

TEST(ArcSeconds, AMinusCountsOnAnyPartAndIsListedOnTheFirst) {
    // 10 degrees are 36000 seconds and 30 minutes are 1800, so with 15 seconds the sum is 37815.
    EXPECT_EQ(dms2sec({-10, 30, 15.0}), -37815.0);
    EXPECT_EQ(dms2sec({10, 30, -15.0}), -37815.0);
    // Half a degree has no whole degrees to carry the sign, so the minus moves to the first part
    // that is not zero.
    EXPECT_THAT(sec2dms(-1815.0), FieldsAre(0, -30, DoubleNear(15.0, 1e-9)));
    // At 45 degrees latitude a second of arc is 30.86994 m along the meridian and 21.90190 m along
    // the parallel. The height passes through unchanged.
    EXPECT_THAT(lg2g(nad83(), {45.0 * 3600.0, 0.0, 0.0}, {30.86994, -43.80380, 2.0}),
                FieldsAre(DoubleNear(1.0, 1e-6), DoubleNear(-2.0, 1e-6), 2.0));
}

TEST(SmallMatrices, MinvStatuses) {
    // Status 2 marks a pivot that is zero or negative: in the second matrix it is 1 - 2 * 2 = -3.
    // Status 3 marks one that is tiny beside the rest, as 1e-21 next to 1. A lone 1e-30 is
    // accepted, so smallness is not judged by absolute size.
    const std::vector<std::pair<SmallMatrix, int>> cases{{matrix_of({{4, 2}, {2, 2}}), 0},
                                                         {matrix_of({{1, 2}, {2, 1}}), 2},
                                                         {matrix_of({{1, 0}, {0, 1e-21}}), 3},
                                                         {matrix_of({{1e-30}}), 0},
                                                         {matrix_of({{0}}), 2},
                                                         {matrix_of({}), 1}};
    // Bound by value because minv replaces the matrix with its inverse.
    for (auto [matrix, status] : cases) {
        EXPECT_THAT(minv(matrix), FieldsAre(MinvStatus{status}, status == 0));
        if (status == 3) {
            // Status 3 reports failure, yet the inverse is still completed in place.
            EXPECT_DOUBLE_EQ(matrix(1, 1), 1e21);
        }
    }
}

TEST(SmallMatrices, ProductsAndTheirStops) {
    const SmallMatrix a = matrix_of({{1, 2, 3}, {4, 5, 6}});
    const SmallMatrix b = matrix_of({{1}, {10}});
    const SmallMatrix at_b = mtmul(a, b);
    // mtmul transposes its first factor: 1 * 1 + 4 * 10 = 41, 2 + 50 = 52 and 3 + 60 = 63.
    EXPECT_THAT((std::array{at_b(0, 0), at_b(1, 0), at_b(2, 0)}), ElementsAre(41, 52, 63));
    // 4 * 41 + 5 * 52 + 6 * 63 = 802.
    EXPECT_EQ(mmul(a, at_b)(1, 0), 802);
    EXPECT_THAT(stop_taken_by([&] { mmul(a, b); }).records,
                ElementsAre("*** Error *** MMUL: nca <> nrb"));
    EXPECT_THAT(stop_taken_by([&] { mtmul(a, at_b); }).records,
                ElementsAre("*** Error *** MTMUL: nra <> nrb"));
}

TEST(Piecewise, WhichTiesMakeNeighbours) {
    using enum strain::Outcome;
    // A tie is {type, from, to}, and the outcome is that of station 0, which needs two neighbours
    // in 2D. Either end of a tie may be station 0. Types 92 and 4 give no neighbour, a repeated
    // pair counts once, and an end that is absent or outside the five stations is ignored. The
    // last two cases hold the same ties in opposite order: a tie to itself fills a neighbour's
    // place only when it comes first, and then adds no direction to the fit.
    const std::vector<std::pair<std::vector<Tie>, strain::Outcome>> cases{
        {{{1, 0, 1}, {2, 2, 0}}, defined},
        {{{3, 0, 1}, {-14, 0, 2}}, defined},
        {{{95, 0, 1}, {-91, 0, 2}}, defined},
        {{{91, 0, 1}, {92, 0, 2}, {4, 0, 2}, {91, 1, 2}}, insufficient_ties},
        {{{91, 0, 1}, {91, 1, 0}}, insufficient_ties},
        {{{91, 0, 1}, {91, 0, std::nullopt}, {91, 17, 0}}, insufficient_ties},
        {{{91, 0, 0}, {91, 0, 1}}, singular_normals},
        {{{91, 0, 1}, {91, 0, 0}}, insufficient_ties}};
    for (const auto& [ties, outcome] : cases) {
        Field field = field_of(spread);
        // Removes the ties that field_of made, which would give station 0 enough neighbours in
        // each case.
        field.match.itie = {};
        for (const Tie& tie : ties) {
            field.match.itie.push_back(tie);
        }
        EXPECT_EQ(first_outcome(field), outcome);
    }
}

TEST(Piecewise, StationsOnAStraightLineAreUndefinedWhateverItsSlant) {
    std::mt19937 random(1);
    // Steps of 0.001 from -100 to 100 seconds of arc.
    const auto up_to_100 = [&random] {
        return static_cast<double>(random() % 200'001) / 1000.0 - 100.0;
    };
    for (int trial = 0; trial < 1000; ++trial) {
        Field field = field_of({{}, {}, {}, {}});
        // The first trial keeps the longitude constant to cover a line exactly along the meridian.
        const Position step{up_to_100(), trial == 0 ? 0.0 : up_to_100(), 0.0};
        for (int k = 0; k < 4; ++k) {
            // The four stations start at one point and move to 0, 1, 4 and 9 steps, so they lie
            // unevenly spaced on one line. Rounding may keep the normals from being exactly
            // singular, and the test requires that they are still recognised as such.
            field.match.cpos[k].lat += k * k * step.lat;
            field.match.cpos[k].lon += k * k * step.lon;
        }
        ASSERT_EQ(first_outcome(field), strain::Outcome::singular_normals) << trial;
    }
}

TEST(Piecewise, HasRoomForFiftyStationsAndATieToItself) {
    std::vector<Triple> offsets(msta);
    for (int k = 0; k < msta; ++k) {
        // The square term bends the row of stations, since a straight one would give singular
        // normals.
        offsets[k] = {100.0 * k, 5.0 * k * k, 0.0};
    }
    Field field = field_of(offsets);
    // Puts a tie of station 0 to itself in front and the tie it displaces at the end. The 49 other
    // stations and station 0 itself then fill the neighbour list to its full size of 50.
    field.match.itie.push_back(std::exchange(field.match.itie[0], {91, 0, 0}));
    EXPECT_EQ(first_outcome(field), strain::Outcome::defined);
}

TEST(Parameters, RotationAndPrincipalStrainsInTheHorizontal) {
    struct Case {
        std::array<double, 4> ppm; ///< exx, exy, eyx, eyy
        double rotation;
        double major;
        double minor;
        int azimuth;
    };
    // In the fifth case the rotation is (2 - 0) / 2 = 1. The mean of 3 and -1 is 1, and half their
    // difference, 2, with a shear of 1 gives hypot(2, 1) = 2.236, hence 3.236 and -1.236 at atan(1
    // / 2) / 2 = 13 degrees. In the last case the contraction is the major axis, being larger in
    // size.
    const std::vector<Case> cases{{{10, 0, 0, 20}, 0, 20, 10, 90},
                                  {{0, 10, 10, 0}, 0, 10, -10, 45},
                                  {{10, -2, -2, 10}, 0, 12, 8, 315},
                                  {{0, 10, -10, 0}, 10, 0, 0, 0},
                                  {{3, 2, 0, -1}, 1, 3.236068, -1.236068, 13},
                                  {{12, 0, 0, -25}, 0, -25, 12, 90}};
    for (const auto& [ppm, rotation, major, minor, azimuth] : cases) {
        Strain strain;
        for (int k = 0; k < 4; ++k) {
            strain.e(k / 2, k % 2) = ppm[k] * 1e-6;
        }
        EXPECT_THAT(evaluate({strain}, 2, 20.5)[0].test,
                    FieldsAre(20.5,
                              DoubleNear(rotation, 1e-6),
                              DoubleNear(major, 1e-6),
                              DoubleNear(minor, 1e-6),
                              azimuth,
                              Mark::pass,
                              major == -25 ? Mark::fail : Mark::pass));
    }
    // The marker 999999 is about 1e12 when taken as ppm, which is below the limit of 1e13. The
    // mark must therefore come from the outcome and not from a comparison.
    EXPECT_EQ(
        evaluate({undefined_strain(strain::Outcome::singular_normals)}, 2, 1e13)[0].test.major_mark,
        Mark::not_applicable);
}

TEST(Dimensions, OneIsTheHeightGradientAlone) {
    Field field = field_of(spread, {{{}, {}, {0, 0, 12.5e-6}}});
    // Type 0 makes no neighbour. The second station has no other tie, so it comes out undefined
    // while the first still has three neighbours.
    field.match.itie[0].type = 0;
    const auto [listing, plot] = outputs_of(field, 1);
    EXPECT_THAT(joined(listing),
                StartsWith(joined({"\f",
                                   ruler(41),
                                   " Strain Matrices  (**** = undefined)",
                                   "",
                                   " Station    Station",
                                   " Number     Name               exx (ppm)",
                                   ruler(41),
                                   "",
                                   "     1      STN                    12.5",
                                   "",
                                   "     2      STN               *********"})));
    // The listing opens with a form feed, so the first page is empty and the second holds the
    // matrices. One dimension has no rotation or axes, and no page of parameters follows.
    EXPECT_THAT(pages_of(listing), SizeIs(2));
    EXPECT_EQ(plot.at(2), "           5           1           4");
    // Three header records are followed by four per station in one dimension: number, coordinates,
    // discrepancies and the strain. The next station's strain is therefore four records on, at 10.
    EXPECT_EQ(plot.at(6), "   0.125000E-04");
    EXPECT_EQ(plot.at(10), "    999999.    ");
}

TEST(Dimensions, ThreeGivesAllNineGradientsInMetres) {
    // The symmetric part has 30, 20 and 10 ppm along up, north-east and south-east.
    const Field field =
        field_of(spread, {{{15e-6, 8e-6, -2e-6}, {2e-6, 15.001e-6, 1e-6}, {2e-6, -1e-6, 30e-6}}});
    // Half the sums of opposite elements give a shear of (8 + 2) / 2 = 5 and leave none with the
    // vertical, so the horizontal strains are 15.0005 + 5 and 15.0005 - 5, and 30 stays vertical.
    const auto [listing, plot] = outputs_of(field, 3);
    EXPECT_THAT(
        joined(pages_of(listing).at(1)),
        StartsWith(
            joined({ruler(75),
                    " Strain Matrices  (**** = undefined)",
                    "",
                    " Station    Station            exx (ppm)        exy (ppm)        exz (ppm)",
                    " Number     Name               eyx (ppm)        eyy (ppm)        eyz (ppm)",
                    filled("", 31) + "ezx (ppm)        ezy (ppm)        ezz (ppm)",
                    ruler(75),
                    "",
                    "     1      STN                    15.0              8.0             -2.0",
                    "                                    2.0             15.0              1.0",
                    "                                    2.0             -1.0             30.0"})));

    const Lines parameters = pages_of(listing).at(2);
    EXPECT_EQ(parameters.at(0), ruler(51));
    for (int i = 0; i < 3; ++i) {
        // The three values stand in columns 20 characters wide, starting at 11, 31 and 51.
        const int first = 11 + 20 * i;
        // The rotations are half the differences of opposite elements: (8 - 2) / 2 = 3, (2 + 2) /
        // 2 = 2 and (1 + 1) / 2 = 1 microradians.
        EXPECT_NEAR(
            number_at(parameters.at(7), first, first + 19), (Triple{3e-6, 2e-6, 1e-6})[i], 1e-11);
        // The tolerance takes in the 0.0005 ppm by which the horizontal strains differ from 20 and
        // 10.
        EXPECT_NEAR(
            number_at(parameters.at(8), first, first + 19), (Triple{30e-6, 20e-6, 10e-6})[i], 1e-9);
        EXPECT_EQ(number_at(parameters.at(10), first, first + 19), (Triple{90, 0, 0})[i]);
    }
    EXPECT_THAT(parameters.at(9), EndsWith("                  45                 315"));
    EXPECT_EQ(parameters.at(12),
              "         2    0.9999990000E+06    0.9999990000E+06    0.9999990000E+06");

    const std::string marker = "    999999.    ";
    // The pointers select records 6 to 8, the end one excluded. The listing sorts the three
    // strains by size, but this file gives the horizontal pair with its azimuth first and the
    // vertical one on its own.
    EXPECT_THAT(Lines(&plot.at(6), &plot.at(9)),
                ElementsAre("   0.100000E-05   0.200000E-05   0.300000E-05",
                            "   0.200005E-04   0.100005E-04          45",
                            "   0.300000E-04"));
    // In three dimensions a station takes six records, so the same part of the second station
    // starts at 12.
    EXPECT_THAT(Lines(&plot.at(12), &plot.at(15)),
                ElementsAre(marker + marker + marker, marker + marker + "      999999", marker));
}

TEST(Polynomial, PowersMonomialsAndScaling) {
    // Zero to the power zero and a negative power give 0, as does the square of 1e-20, while the
    // square of 1e-15 keeps its value.
    EXPECT_THAT(
        (std::array{pwr(0, 0), pwr(2, -1), pwr(1e-20, 2), pwr(2, 0), pwr(-2, 3), pwr(3, 6)}),
        ElementsAre(0, 0, 0, 1, -8, 729));
    EXPECT_DOUBLE_EQ(pwr(1e-15, 2), 1e-30);
    // The third coordinate is 0 with degree 0. As pwr(0, 0) is 0, such a factor must be left out
    // of the product for 2 * 3 * 3 = 18 to remain.
    EXPECT_EQ(base({2, 3, 0}, {1, 2, 0}), 18);
    // The monomial is x * y * y * z, with derivatives 9 * 5 = 45, 2 * 2 * 3 * 5 = 60 and 2 * 9 =
    // 18.
    const Vector<3> gradient = gbase({2, 3, 5}, {1, 2, 1});
    EXPECT_THAT(std::vector(gradient.begin(), gradient.end()), ElementsAre(45, 60, 18));
    // The centre is the middle of the range and not the median: (1 + 9) / 2 = 5, where the median
    // is 3. The scale of 3 equals half the range of the second coordinate.
    const auto [xmedian, scale] = trans({{1, 50}, {9, 44}, {3, 47}});
    EXPECT_THAT((std::array{xmedian[0], xmedian[1], scale}), ElementsAre(5, 47, 3));
}

TEST(Polynomial, OneCoefficientGivesNoStrainAndMoreAreRefused) {
    const std::string progress = "\nComputing polynomial strain parameters...";
    Strains strains;
    // Returns what appears on the screen and leaves the strains in the captured variable. Degrees
    // left at zero mean a polynomial with its constant term alone.
    const auto estimate =
        [&strains](const Field& field, int ndim, const std::array<int, 3>& ndeg = {}) {
            return screen_written_by([&](Console& console) {
                strains = estimate_strain(
                    console, nad83(), {Method::polynomial, ndim, ndeg}, field.match, field.disc);
            });
        };
    const Field field = field_of(spread, {{{1e-5, 0, 0}, {}, {0, 0, 1e-5}}});
    for (const int ndim : {1, 2, 3}) {
        EXPECT_EQ(estimate(field, ndim), progress);
        EXPECT_TRUE(is_defined(strains[4]));
        // A constant has no slope, so the strain is defined but zero, although the field stretches
        // by 10 ppm.
        EXPECT_EQ(strains[4].e(0, 0), 0.0);
    }

    // One fit serves the whole network, so the warning names no station and its failure leaves
    // each strain undefined.
    EXPECT_EQ(estimate(field_of({{0, 0, 0}, {0, 500, 10}}), 2),
              progress + "\n*** Warning: POLY: Singular normals for strain");
    EXPECT_TRUE(std::ranges::none_of(strains, is_defined));

    const Lines refusal{"",
                        "*** Error *** POLY: Too many polynomial coefficients",
                        "              Specify lower polynomial degrees",
                        "",
                        "Terminated due to ERROR"};
    EXPECT_THAT(stop_taken_by([&] {
                    // The degree is in the up direction, which a 2D strain does not use, and the
                    // request is refused nevertheless.
                    estimate(field, 2, {0, 0, 1});
                }),
                FieldsAre(refusal, "", false, "", ExitStatus::fatal));
    // An empty network ends in the same refusal, even with the single constant term.
    EXPECT_EQ(stop_taken_by([&] { estimate(field_of({}), 2); }).records, refusal);
}

} // namespace
} // namespace vombri::test
