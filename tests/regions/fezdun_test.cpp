/*
 * Runs the fezdun program on small made-up networks and compares its screen and its listing with
 * figures worked out by hand or by another method. A test describes stations and a covariance
 * function, analyse writes them as net.dat and runs the program, and pages splits the resulting
 * listing. Page 0 is the header, pages 1 and 2 hold the absolute regions and pages 3 and 4 the
 * relative ones, with the 3D page first in both pairs. Since the listing is read from disk at each
 * call, pages describes the latest run only.
 */
#include "tests/support/checks.h"

#include <cmath>
#include <numbers>

namespace vombri::test {
namespace {

const Site origin{"A", -36.5, 146.1, 200.0};

/// From A, B lies 1200 m away in the horizontal and 1300 m in space.
const std::vector<Site> two_sites{origin, site_at("B", origin, {720.0, 960.0, 500.0})};

/// The covariance of an ellipsoid with these one-sigma `semi` axes. The first points to `azimuth`
/// and `inclination` in degrees, and the second is horizontal.
double ellipsoid_element(const Triple& semi, double azimuth, double inclination, int i, int j) {
    // Azimuth is counted from north towards east and inclination upwards from the horizontal, so
    // the components below are in the order north, east, up.
    const double a = azimuth * std::numbers::pi / 180.0;
    const double e = inclination * std::numbers::pi / 180.0;
    // The three rows are orthogonal unit vectors. The third is the first tilted up by another 90
    // degrees, which is why it points to azimuth + 180 with an inclination of 90 minus the given
    // one.
    const std::array<Triple, 3> axes{
        {{std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)},
         {-std::sin(a), std::cos(a), 0.0},
         {-std::sin(e) * std::cos(a), -std::sin(e) * std::sin(a), std::cos(e)}}};
    // Element (i, j) of the sum of variance times axis times transposed axis. The program must
    // undo this to find the semi-axes and directions again.
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        sum += semi[k] * semi[k] * axes[k][i] * axes[k][j];
    }
    return sum;
}

// Supplies each test with a workspace for its files and with the default answers, so that a test
// states only the network it needs.
class Fezdun : public testing::Test, public Workspace {
protected:
    Outcome analyse(const NetworkData& network) const {
        write("net.dat", network_text(network));
        // A listing left by an earlier run in the same test would otherwise be read as the result
        // of a run that wrote none.
        std::filesystem::remove(path("out.lis"));
        // The empty answers take the defaults that the header test lists: the NAD83 ellipsoid, 1st
        // order accuracy and 95% confidence.
        return run("fezdun", {"net.dat", "out.lis", "", "", "", ""});
    }

    /// A is held fixed. B has semi-axes of 12, 5 and 2 mm, the first at azimuth 30, 20 degrees up.
    Outcome analyse_known_ellipsoid() const {
        // Indices 0 to 2 are north, east and up of A, and 3 to 5 those of B. The function holds
        // for the lower triangle only: with i below 3 and j above 2 it would index the axes with a
        // negative number.
        return analyse({.sites = two_sites, .cov = [](int i, int j) {
                            return j < 3 ? 0.0
                                         : ellipsoid_element(
                                               {0.012, 0.005, 0.002}, 30.0, 20.0, i - 3, j - 3);
                        }});
    }

    std::vector<Lines> pages() const { return pages_of(records("out.lis")); }
};

TEST_F(Fezdun, ConsoleAndListingHeader) {
    const Lines title{ruler(55),
                      " FEZDUN:  Network Confidence Regions",
                      "          Version 1.6 (04 Nov 93)",
                      ruler(55),
                      ""};
    const Outcome outcome = analyse_known_ellipsoid();
    EXPECT_THAT(outcome.screen,
                StartsWith(on_screen(title) + "\nMaximum number of stations :   50\n\nEnter"));
    expect_end(outcome, 0, R"(
Reading input data file...
Computing absolute 3D confidence regions...
Computing absolute 2D and 1D confidence regions...
Computing relative 3D confidence regions...
Computing relative 2D and 1D confidence regions...
FEZDUN finished)");
    // The factors belong to 95% in one, two and three dimensions. The region tests multiply
    // one-sigma lengths by them, the 1D factor for heights, the 2D one for horizontal ellipses and
    // the 3D one for ellipsoids.
    EXPECT_EQ(joined(pages().at(0)),
              joined(title) + joined({"Input Network Data File : " + filled("net.dat", 30),
                                      filled("Made-up network", 80),
                                      "",
                                      "Ellipsoid : NAD83 (GRS80,WGS84) ",
                                      "  Major Semi-Axis    =    6378137.000",
                                      "  Inverse Flattening = 298.2572221010",
                                      "",
                                      "Specified Order of Accuracy : 1st         ",
                                      "",
                                      "Statistical Confidence Level : 95.0%",
                                      "  1-d Scale Factor = 1.960",
                                      "  2-d Scale Factor = 2.448",
                                      "  3-d Scale Factor = 2.795"}));
}

// The ellipsoid is 2.7955 times the semi-axes. Its shadow has a long semi-axis of
// hypot(12 cos 20, 2 sin 20) = 11.297 mm, times 2.4477; the height has hypot(12 sin 20, 2 cos 20)
// = 4.514 mm, times 1.960.
TEST_F(Fezdun, AbsoluteRegionsGiveTheKnownAxesBack) {
    analyse_known_ellipsoid();
    // The axes of B are 12, 5 and 2 mm times 2.7955, that is 33.5, 14.0 and 5.6 mm, and the third
    // points to 30 + 180 = 210 degrees at 90 - 20 = 70. The fixed station has no variance, so its
    // axes keep length zero and the directions north, east and up.
    EXPECT_EQ(pages().at(1),
              (Lines{ruler(72),
                     " Absolute Confidence Regions -- 3D",
                     "",
                     "               3D Spatial                Ellipsoid Axes",
                     " Station       Dist. from     Specs    Length     Az   Inc    Pass/Fail",
                     "               Fixed  (m)      (m)       (m)    (deg) (deg)",
                     ruler(72),
                     "",
                     " A                 0.0000    0.0046    0.0000      0     0      Pass    ",
                     "                                       0.0000     90     0",
                     "                                       0.0000      0    90",
                     "",
                     " B              1300.0000    0.0343    0.0335     30    20      Pass    ",
                     "                                       0.0140    120     0",
                     "                                       0.0056    210    70"}));
    // The limits fit 4 mm plus 20 mm per km: 0.0040 m at no distance and 0.0280 m at 1200 m. On
    // the 3D page they are larger by 2.7955 / 2.4477 = 1.142, so 0.0300 m at 1300 m becomes 0.0343
    // m. With 0.0277 m against 0.0280 m, B passes by a narrow margin.
    EXPECT_EQ(pages().at(2),
              (Lines{ruler(75),
                     " Absolute Confidence Regions -- Horizontal and Vertical Projections",
                     "",
                     "               Horizontal               Horizontal    Vertical",
                     " Station       Dist. from     Specs    Length    Az    Length    Pass/Fail",
                     "               Fixed  (m)      (m)       (m)   (deg)     (m)",
                     ruler(75),
                     "",
                     " A                 0.0000    0.0040    0.0000     0    0.0000      Pass    ",
                     "                                       0.0000    90",
                     "",
                     " B              1200.0000    0.0280    0.0277    30    0.0088      Pass    ",
                     "                                       0.0122   120"}));
}

TEST_F(Fezdun, RelativeRegionsTakeTheCovarianceBetweenTheStations) {
    // Each has variances of 100, 64 and 400 square mm, with 82, 24 and 200 between the two: the
    // difference has 36, 80 and 400. North and east are crossed by +5 one way and -5 the other,
    // which cancel.
    const auto cov = [](int i, int j) {
        // Index (4, 0) is B's east with A's north and (3, 1) is B's north with A's east. Both
        // enter the north-east element of the difference with a minus sign, so +5 and -5 leave
        // zero there and the axes stay on north and east.
        const double crossed = i == 4 && j == 0 ? 5.0 : i == 3 && j == 1 ? -5.0 : 0.0;
        // The variances repeat for both stations, hence i % 3, and 1e-6 turns square millimetres
        // into square metres. For north the difference has 100 + 100 - 2 * 82 = 36.
        return 1e-6 * (i == j       ? Triple{100, 64, 400}[i % 3]
                       : i == j + 3 ? Triple{82, 24, 200}[j]
                                    : crossed);
    };
    analyse({.sites = two_sites, .cov = cov, .fixsta = "B"});
    // The roots of 400, 80 and 36 are 20, 8.94 and 6 mm, and times 2.7955 they give 55.9, 25.0 and
    // 16.8 mm. Taking the two stations as uncorrelated would give much longer axes. The longest
    // exceeds the limit of 34.3 mm, so the pair fails.
    EXPECT_EQ(
        pages().at(3),
        (Lines{ruler(77),
               " Relative Confidence Regions -- 3D",
               "",
               filled("", 48) + "Ellipsoid Axes",
               " From       To          3D Spatial    Specs   Length    Az   Inc   Pass/Fail",
               " Station    Station      Dist. (m)     (m)      (m)   (deg) (deg)",
               ruler(77),
               "",
               " A          B            1300.0000   0.0343   0.0559     0    90     Fail ***",
               "                                              0.0250    90     0",
               "                                              0.0168     0     0"}));
    // Here 8.94 and 6 mm are multiplied by 2.4477, and the 20 mm in height by 1.960. Only the
    // horizontal axis is held against the limit: the pair passes with 21.9 mm although its
    // vertical length of 39.2 mm is above 28.0 mm.
    EXPECT_EQ(
        pages().at(4),
        (Lines{ruler(78),
               " Relative Confidence Regions -- Horizontal and Vertical Projections",
               "",
               filled("", 47) + "Horizontal  Vertical",
               " From       To          Horizontal    Specs   Length   Az   Length",
               " Station    Station      Dist. (m)     (m)      (m)  (deg)    (m)   Pass/Fail",
               ruler(78),
               "",
               " A          B            1200.0000   0.0280   0.0219   90   0.0392    Pass    ",
               "                                              0.0147    0"}));
    // With B fixed, the absolute distances are counted from B, so A is no longer at zero.
    EXPECT_THAT(line_with(pages().at(1), " A  "), StartsWith(" A              1300.0000"));
}

// The numbers are from a separate calculation by power iteration, which leaves open only which end
// of an axis is listed.
TEST_F(Fezdun, AnIrregularNetworkWithTypedAnswers) {
    write("net.dat", network_text(irregular_epochs().base));
    // The typed answers replace the defaults with another ellipsoid, 2nd order and 98%. The
    // assertion stops the test here if the run fails, since there would be no complete listing to
    // read.
    ASSERT_EQ(run("fezdun", {"net.dat", "out.lis", odd_ellipsoid, "2", "98"}).status, 0);
    // The number 2 asks for the two lines after the match, which hold the other axes. An
    // inclination may be negative, as in the last row: an axis is not turned over to point
    // upwards.
    EXPECT_EQ(lines_from(pages().at(1), " B  ", 2),
              (Lines{" B              5289.4048    0.3515    0.0673     58    41      Pass    ",
                     "                                       0.0435    244    49",
                     "                                       0.0320    331    -3"}));
    EXPECT_EQ(lines_from(pages().at(2), " B  ", 1),
              (Lines{" B              5278.7900    0.3124    0.0519    59    0.0405      Pass    ",
                     "                                       0.0286   329"}));
    EXPECT_EQ(
        lines_from(pages().at(3), " A          C", 2),
        (Lines{" A          C            2508.8171   0.1734   0.0776    51    39     Pass    ",
               "                                              0.0629   226    51",
               "                                              0.0481   319     3"}));
    EXPECT_EQ(
        lines_from(pages().at(4), " A          C", 1),
        (Lines{" A          C            2502.1553   0.1541   0.0643   50   0.0508    Pass    ",
               "                                              0.0429  320"}));
}

TEST_F(Fezdun, ABlockThatIsNoCovarianceFailsAndRoundingDoesNot) {
    // The difference of two fully correlated stations, `excess` short of zero in its up variance.
    const auto relative_rows = [this](double excess) {
        EXPECT_EQ(
            analyse({.sites = two_sites,
                     .cov =
                         [excess](int i, int j) {
                             // Equal components of the two stations have the same covariance as
                             // variance, so the difference has 1e-4 + 1e-4 - 2e-4 = 0 in north and
                             // east and minus `excess` in up.
                             return i % 3 != j % 3 ? 0.0 : i == 5 && j == 5 ? 1e-4 - excess : 1e-4;
                         }})
                .status,
            0);
        return joined(lines_from(pages().at(3), "1300.0000", 2)) +
               line_with(pages().at(4), "1200.0000");
    };
    // The largest variance of the block is 1e-4, and 1e-9 of it is 1e-13. A shortfall of 5e-14 is
    // below that and counts as zero, so neither a failure mark nor an undefined length may appear.
    EXPECT_THAT(relative_rows(5e-14),
                testing::AllOf(Not(HasSubstr("*")), HasSubstr("0.0000    Pass")));
    // A shortfall of 2e-13 is beyond rounding. The up axis has no real length and is printed as
    // asterisks, and that alone fails the 3D region, although its first axis is 0.0000. The
    // horizontal verdict ignores the height and remains a pass.
    EXPECT_THAT(relative_rows(2e-13),
                testing::AllOf(HasSubstr("0.0000     0     0     Fail ***"),
                               HasSubstr("*******     0    90"),
                               EndsWith("*******    Pass    ")));
}

TEST_F(Fezdun, ListsEveryPairOfFiftyStationsInOrder) {
    EXPECT_EQ(analyse(sample_network(50, 0)).status, 0);
    const Lines rows = lines_with(pages().at(4), "        S");
    // Fifty stations form 50 * 49 / 2 = 1225 pairs. The first station takes part in 49 of them,
    // rows 0 to 48, so row 49 must start with the second.
    ASSERT_THAT(rows, SizeIs(1225));
    EXPECT_THAT(rows[48], StartsWith(" S1         S50 "));
    EXPECT_THAT(rows[49], StartsWith(" S2         S3 "));
    EXPECT_THAT(rows.back(), StartsWith(" S49        S50 "));
}

TEST_F(Fezdun, AMissingFixedStationStopsTheRunAfterTheHeader) {
    // Names are compared with regard to case, so "a" does not find station A.
    expect_end(analyse({.sites = two_sites, .fixsta = "a"}),
               2,
               fatal_screen("FEZDUN",
                            {"***** Error: Fixed station not found",
                             "      Input fixed station: a         "}));
    // The header page is already written when the search fails, and no page of results may follow
    // it.
    EXPECT_THAT(pages(), ElementsAre(SizeIs(18)));
}

TEST_F(Fezdun, ARoundoffErrorStopsTheRunWithoutTerminationText) {
    // The square of 2.5e-162 rounds to the smallest number there is, whose root is smaller.
    const auto cov = [](int i, int j) {
        // The square, 6.25e-324, is stored as 4.94e-324, whose root is 2.22e-162. The element
        // divided by that root gives 1.12 where at most 1 is possible, so one minus its square is
        // negative. The diagonal of 1e-170 adds nothing, as its square vanishes.
        return i == 4 && j == 3 ? 2.5e-162 : i == 3 && j == 3 ? 1e-170 : 0.0;
    };
    expect_end(analyse({.sites = two_sites, .cov = cov}),
               2,
               on_screen({"Computing absolute 3D confidence regions...",
                          "***** Error: Roundoff error in EIGEN -- 1.d0-Y*Y < 0",
                          "",
                          "Press CR to exit..."}));
    // Stations are listed as they are computed: A, whose block is zero, is written before B stops
    // the run, and its row must survive in the file.
    EXPECT_THAT(lines_with(pages().at(1), "Pass    "), ElementsAre(StartsWith(" A ")));
}

} // namespace
} // namespace vombri::test
