/*
 * Runs the pirmox program on made-up networks and compares its questions, listing and output file
 * with answers known beforehand. The known answer comes from moving a network backwards through
 * chosen parameters, or from a layout so regular that the adjustment can be done by hand. The
 * fixture is itself a workspace: `transform` writes both input files and runs the program, and
 * `pages` and `estimates` then read the listing of the latest run. A test therefore has to run the
 * program before it looks at a page.
 */
#include "tests/support/checks.h"

#include <numbers>

namespace vombri::test {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::Pointwise;

/// Rotations in seconds of arc, translations in metres, the scale error in ppm.
using Helmert = std::array<double, 7>;

// The degrees are chosen to give whole seconds: 36.51 is 36 30 36 and 146.26 is 146 15 36. The
// latitude is negative, so the sign is tested as well.
const Site origin{"P0", -36.51, 146.26, 200.0};

/// The centre and the corners of an octahedron. About the centre the normal matrix is diagonal.
const std::vector<Triple> octahedron{{0, 0, 0},
                                     {1000, 0, 0},
                                     {-1000, 0, 0},
                                     {0, 1000, 0},
                                     {0, -1000, 0},
                                     {0, 0, 1000},
                                     {0, 0, -1000}};

// Five uneven points up to some 5 km out, 15 coordinates for 7 parameters. Without the symmetry of
// the octahedron the parameters influence one another.
const std::vector<Triple> scattered{
    {0, 0, 0}, {5200, 900, 130}, {-1800, 4400, -60}, {-3900, -3100, 410}, {2100, -5300, 20}};

std::vector<Site> sites_at(const std::vector<Triple>& offsets) {
    std::vector<Site> sites;
    for (const Triple& offset : offsets) {
        // The name is the position in the list, P0, P1 and so on. Two lists built from matching
        // offsets therefore share their station names, and a test can refer to `scattered[2]` as
        // P2.
        sites.push_back(
            site_at(std::string("P").append(std::to_string(sites.size())), origin, offset));
    }
    return sites;
}

/// The test coordinates that `truth` carries onto `base`: the condition R x + T = base, solved for
/// x by substitution.
std::vector<Triple> before_transformation(std::vector<Triple> base, const Helmert& truth) {
    // Radians in a second of arc: 180 degrees are 648000 seconds.
    const double second = std::numbers::pi / 648000.0;
    const auto [rx, ry, rz, tx, ty, tz, ppm] = truth;
    for (Triple& point : base) {
        // A copy of the base point, which has to stay as it is while `point` is overwritten in
        // each pass.
        const auto [bx, by, bz] = point;
        // Rotations of a few seconds and scales of a few ppm are near 1e-5, so a pass shrinks the
        // error about that many times over, and eight passes go well beyond the rounding of a
        // double.
        for (int pass = 0; pass < 8; ++pass) {
            // Copied as well, so that the three components of a pass are all worked out from the
            // previous one.
            const auto [x, y, z] = point;
            point = {bx - tx - ppm * 1e-6 * x - second * (rz * y - ry * z),
                     by - ty - ppm * 1e-6 * y - second * (rx * z - rz * x),
                     bz - tz - ppm * 1e-6 * z - second * (ry * x - rx * y)};
        }
    }
    return base;
}

/// The answers that constrain the parameters with these seven lines.
Lines constrained(const Lines& values) {
    // The seven lines travel as one answer with line ends inside it. Since `joined` also ends the
    // last of them, blank lines follow at the end of the input.
    return {"y", joined(values)};
}

class Pirmox : public testing::Test, public Workspace {
protected:
    Outcome transform(const std::string& base, const std::string& test,
                      const Lines& constraints = {"n"}) const {
        write("base.dat", base);
        write("test.dat", test);
        // A test may run the program several times. Without this, a run that stops early would
        // leave the listing of the run before it, and the checks would read that. Removing a file
        // that is not there is no error.
        std::filesystem::remove(path("out.lis"));
        std::filesystem::remove(path("out.dat"));
        // In the order of the questions: base, test, listing, transformed file, ellipsoid,
        // confidence level, constraints. The two blanks take the defaults, NAD83 and 95%.
        return run("pirmox",
                   {"base.dat", "test.dat", "out.lis", "out.dat", "", "", joined(constraints)});
    }

    /// Every misclosure has a variance of 6 square mm, so the scale has a standard deviation of 1
    /// ppm.
    Outcome transform_octahedron(const std::vector<Triple>& test,
                                 const Lines& constraints = {"n"}) const {
        // The variances of the two files add up to the 6e-6 square metres of a misclosure. Six
        // corners at 1000 m have squared distances of 6e6 in all, and 6e-6 / 6e6 = 1e-12 is the
        // variance of the scale, which is 1 ppm squared.
        return transform(network_text({sites_at(octahedron), uncorrelated(2e-6)}),
                         network_text({sites_at(test), uncorrelated(4e-6)}),
                         constraints);
    }

    std::vector<Lines> pages() const { return pages_of(records("out.lis")); }

    Helmert estimates() const {
        // The row that is found and the six after it, one for each element of the result.
        // std::transform does not check the size of its target, so there must not be more than
        // seven.
        const Lines rows = lines_from(pages().at(2), " 1 Rotation", 6);
        Helmert values;
        std::ranges::transform(
            rows, values.begin(), [](const std::string& row) { return number_at(row, 31, 41); });
        return values;
    }
};

TEST_F(Pirmox, RecoversSevenKnownParametersAndCarriesTheTestNetworkOntoTheBase) {
    const Helmert truth{1.5, -2.25, 3.75, 12.345, -23.456, 7.891, -4.36};
    std::vector<Site> test = sites_at(before_transformation(scattered, truth));
    // The stations now stand in a different order in the two files, so they have to be matched by
    // name and not by position.
    std::swap(test[0], test[3]);
    // The truth counts its translation from P0, which only the test file names as fixed. With the
    // origin at P2, 4400 m east, the rotation of 3.75 seconds about z would change the north
    // translation by some 8 cm, far beyond the tolerance, so this shows whose fixed station is the
    // origin.
    const Outcome outcome =
        transform(network_text({.sites = sites_at(scattered), .cov = correlated, .fixsta = "P2"}),
                  network_text({.sites = test, .cov = correlated, .fixsta = "P0"}));
    EXPECT_THAT(estimates(), Pointwise(DoubleNear(1e-4), truth));
    expect_end(outcome, 0, R"(
Reading data from 1st (base) network...
Reading data from 2nd (test) network...
Converting to topocentric coordinates...
Computing datum transformation parameters...
  Iteration           0
  Iteration           1
Solution converged, computing final iteration...
Computing statistics and writing to output file...
Transforming 2nd (test) network data...
Writing transformed data to output data file...
PIRMOX Finished)");

    // Read back, the transformed network is the base network, within the file's half millimetre.
    ASSERT_EQ(run("pirmox", {"base.dat", "out.dat", "again.lis", "", "", "", ""}).status, 0);
    ASSERT_EQ(run("sublek", {"base.dat", "out.dat", "sublek.lis", "", "", ""}).status, 0);
    EXPECT_LT(number_at(pages_of(records("sublek.lis")).at(3).back(), 58, 69), 0.0006);
}

TEST_F(Pirmox, BannerQuestionsAndListingHeader) {
    const Lines title{ruler(55),
                      " PIRMOX:  Network Helmert (Datum) Tranformation",
                      "          Version 1.6 (18 May 93)",
                      ruler(55),
                      ""};
    write("a.dat", network_text({sites_at(scattered)}));
    // The answers go through the input rules one by one. "1" is no ellipsoid and "maybe" no yes or
    // no, so both questions come again. A comma separates as well as a blank, and a lone "0" takes
    // its second number, 1000, from the next line. "x 1" has to be typed again as a whole, while
    // "5 y" keeps the 5 and asks for the second value only, which becomes 2.
    const Outcome outcome = run("pirmox",
                                {"a.dat",
                                 "a.dat",
                                 "out.lis",
                                 "",
                                 "1",
                                 "",
                                 "",
                                 "maybe",
                                 "Yes",
                                 "1.5 0",
                                 "-2,999",
                                 "0",
                                 "1000",
                                 "x 1",
                                 "4 1",
                                 "5 y",
                                 "2",
                                 "0 1",
                                 "7 0.25"});
    const std::string ellipsoid = "Enter ellipsoid (27=NAD27, 83=NAD83, 0=User Defined) [83] > ";
    const std::string constrain = "Constrain the unknown parameters? (y,n) [n] > ";
    EXPECT_THAT(outcome.screen,
                StartsWith(on_screen(title) +
                           on_screen({"Maximum number of stations     :   30",
                                      "Maximum number of observations :  300",
                                      "",
                                      "Enter input data file for 1st (base) network > ",
                                      "Enter input data file for 2nd (test) network > ",
                                      "Enter output listing file > ",
                                      "Enter output (transformed) data file for 2nd network > ",
                                      ellipsoid,
                                      "***** Error: Invalid input",
                                      "\a",
                                      ellipsoid,
                                      "Enter confidence level for statistical tests (%) [95] > ",
                                      constrain,
                                      "***** Error: Invalid input",
                                      "\a",
                                      constrain,
                                      "Enter a priori parameter values and standard deviations:",
                                      "(Std=0 => fixed, Std=999 => free)",
                                      "",
                                      "Rotation about x, std. (arcsec) > ",
                                      "Rotation about y, std. (arcsec) > ",
                                      "Rotation about z, std. (arcsec) > ",
                                      "Translation in x, std. (metres) > ",
                                      "***** Error: Not a number, type both values again > ",
                                      "Translation in y, std. (metres) > ",
                                      "***** Error: Not a number, type the second value again > ",
                                      "Translation in z, std. (metres) > ",
                                      "Scale error, std. (ppm) > ",
                                      "Reading"})));
    expect_end(outcome, 0, "writing to output file...\nPIRMOX Finished");

    EXPECT_THAT(joined(pages().at(0)), StartsWith(joined(title) + "1st (base) Network : a.dat "));
    EXPECT_THAT(joined(pages().at(0)),
                HasSubstr(on_screen({"Fixed Station: P0        ",
                                     "",
                                     filled("Transformed 2nd Network : ", 56),
                                     "",
                                     "Ellipsoid : NAD83"})));
    // The factor 2.795 is the square root of 7.815, the 95% chi-square limit for three degrees of
    // freedom. The asterisks stand for a deviation of 1000, since 1000.0000 needs nine places and
    // the field has eight.
    EXPECT_THAT(joined(pages().at(0)), EndsWith(R"(
  3-d Scale Factor = 2.795

Parameters Constrained
A Priori Values and Standard Deviations (0=fixed, 999=free):
  Rotation about x (arcsec) :     1.5000 +/-   0.0000
  Rotation about y (arcsec) :    -2.0000 +/- 999.0000
  Rotation about z (arcsec) :     0.0000 +/- ********
  Translation in x (metres) :     4.0000 +/-   1.0000
  Translation in y (metres) :     5.0000 +/-   2.0000
  Translation in z (metres) :     0.0000 +/-   1.0000
  Scale Error (ppm)         :     7.0000 +/-   0.2500
)"));
}

// P0 lies 10.5 mm too far north in the test network. A seventh of that goes into the translation,
// which leaves 9 mm at P0 and -1.5 mm elsewhere: 94.5 / 6 over 14 degrees of freedom. The standard
// deviations are sqrt(6 / 4) microradians, sqrt(6 / 7) mm and 1 ppm.
TEST_F(Pirmox, ListingWorkedByHand) {
    std::vector<Triple> test = octahedron;
    // The variance factor of exactly 10.5 mm would be 15.75 / 14 = 1.125, a tie when rounded to
    // two decimals. The extra tenth of a micrometre puts it just above, so that 1.13 is printed
    // whatever the rounding.
    test[0][0] = 0.0105001;
    transform_octahedron(test);
    EXPECT_EQ(pages().at(0).back(), "All Parameters Free (Unconstrained)");
    EXPECT_THAT(
        pages().at(1),
        Contains(" P0           base.dat    -36 30 36.00000    146 15 36.00000    200.000"));
    // 1.13 lies inside its interval, so the deviations stay unscaled: sqrt(1.5) microradians are
    // 0.2526 seconds, and 1.96 times that is 0.4951. The seven stations give 21 conditions for 7
    // parameters, hence the 14 degrees of freedom.
    EXPECT_EQ(on_screen(pages().at(2)),
              R"(
---------------------------------------------------------------------------
Variance Factor and Chi-Square Test of Significance
---------------------------------------------------------------------------

Variance Factor =    1.13

Confidence Interval :    0.40 <    1.13 <    1.87

***** Test Passed *****
***** Covariance Matrices Not Multiplied By Variance Factor *****


---------------------------------------------------------------------------
 Transformation Parameters (Test to Basis Network)

 Parameter                       Estimate     Std. Dev.     Conf. Interval
---------------------------------------------------------------------------

 1 Rotation about x (sec)          0.0000       0.2526        +/-  0.4951
 2 Rotation about y (sec)          0.0000       0.2526        +/-  0.4951
 3 Rotation about z (sec)          0.0000       0.2526        +/-  0.4951
 4 Translation in x (m)           -0.0015       0.0009        +/-  0.0018
 5 Translation in y (m)            0.0000       0.0009        +/-  0.0018
 6 Translation in z (m)            0.0000       0.0009        +/-  0.0018
 7 Scale error (ppm)               0.0000       1.0000        +/-  1.9600
)" + on_screen({"Coordinate System Origin at Fixed Station P0        "}) +
                  R"(
Number of Iterations =  2


---------------------------------------------------------------------------
 Correlation Matrix of Parameters
---------------------------------------------------------------------------

        1      2      3      4      5      6      7
 1   1.00   0.00   0.00   0.00   0.00   0.00   0.00
 2   0.00   1.00   0.00   0.00   0.00   0.00   0.00
 3   0.00   0.00   1.00   0.00   0.00   0.00   0.00
 4   0.00   0.00   0.00   1.00   0.00   0.00   0.00
 5   0.00   0.00   0.00   0.00   1.00   0.00   0.00
 6   0.00   0.00   0.00   0.00   0.00   1.00   0.00
 7   0.00   0.00   0.00   0.00   0.00   0.00   1.00)");
    EXPECT_THAT(
        joined(pages().at(3)),
        StartsWith(joined({ruler(65),
                           "Coordinate Differences After Helmert (Datum) Transformation",
                           "(Transformed - Base Network)",
                           "",
                           " Station         dx (N)      dy (E)      dz (V)    3D Vector",
                           " Name             (m)         (m)         (m)         (m)  ",
                           ruler(65),
                           "",
                           " P0              0.0090      0.0000      0.0000      0.0090",
                           " P1             -0.0015      0.0000      0.0000      0.0015"})));
    // Computed from the misclosures alone: 9 * 9 / 6 = 13.5 for P0 and 1.5 * 1.5 / 6 = 0.375 for
    // the others. One station can thus fail here although the variance factor as a whole has
    // passed.
    EXPECT_THAT(joined(pages().at(3)), HasSubstr(R"(0.0015


-----------------------------------------------------------------
Chi-Square Test of Signficance of Coordinate Misclosures

 Station         Computed         95.0%
 Name           Chi-Square     Chi-Square     Pass/Fail
-----------------------------------------------------------------

 P0               13.500          7.815         Fail ***
 P1                0.375          7.815         Pass
)"));
}

// The numbers are from a separate calculation, by weighted least squares on the differences.
TEST_F(Pirmox, AnIrregularPairWithTypedAnswers) {
    const auto [base, test] = irregular_epochs();
    write("base.dat", network_text(base));
    write("test.dat", network_text(test));
    // `odd_ellipsoid` holds three lines, so this makes nine lines of input. The leading 0 picks a
    // user-defined ellipsoid, and the two lines after it describe that.
    const Lines answers{"base.dat", "test.dat", "out.lis", "out.dat", odd_ellipsoid, "98", "n"};
    ASSERT_EQ(run("pirmox", answers).status, 0);
    EXPECT_THAT(pages().at(2), Contains("Confidence Interval :    0.20 <    0.71 <    2.52"));
    EXPECT_EQ(lines_from(pages().at(2), " 1 Rotation", 6),
              (Lines{" 1 Rotation about x (sec)          3.1700       1.0806        +/-  2.4933",
                     " 2 Rotation about y (sec)         -1.2786       0.9490        +/-  2.1897",
                     " 3 Rotation about z (sec)          6.0606       0.6426        +/-  1.4827",
                     " 4 Translation in x (m)            0.0581       0.0103        +/-  0.0239",
                     " 5 Translation in y (m)            0.0147       0.0114        +/-  0.0263",
                     " 6 Translation in z (m)           -0.0366       0.0143        +/-  0.0330",
                     " 7 Scale error (ppm)              -0.8228       3.0516        +/-  7.0412"}));
    EXPECT_EQ(pages().at(2).back(), " 7  -0.02   0.06   0.11  -0.16   0.60  -0.05   1.00");
    // At 98% the limit for one station is 9.824, against 7.815 at the default 95%, so the typed
    // level reaches this table as well as the intervals on the page before.
    EXPECT_THAT(lines_with(pages().at(3), " E  "),
                ElementsAre(" E              -0.0027      0.0254      0.0105      0.0276",
                            " E                 2.115          9.824         Pass"));

    const Lines transformed = records("out.dat");
    EXPECT_THAT(
        lines_from(transformed, " A  ", 2),
        ElementsAre(" A            -70 12 40.67974      0 -30 15.00211    412.300    390.300",
                    " B            -70 11 35.15978      0 -27 43.91961    655.791    630.791",
                    " C            -70 13 15.24005      0 -26 30.12036    230.104    202.104"));
    // The ties come out as the last records of the file, in their own order and filled with blanks
    // to 80 columns.
    EXPECT_EQ(
        Lines(transformed.end() - 4, transformed.end()),
        (Lines{
            filled("91 B A", 80), filled("1 E A", 80), filled("2 D E", 80), filled("3 C D", 80)}));
}

TEST_F(Pirmox, AFailedVarianceTestScalesTheStandardDeviations) {
    std::vector<Triple> test = octahedron;
    test[0][0] = 0.042; // four times as far, so a variance factor of 18
    transform_octahedron(test);
    EXPECT_THAT(lines_from(pages().at(2), "Confidence Interval", 3),
                ElementsAre("Confidence Interval :    0.40 <   18.00 <    1.87",
                            "",
                            "***** Test Failed *****",
                            "***** Covariance Matrices Multiplied By Variance Factor *****"));
    // The deviation grows by the root of the factor: sqrt(18) = 4.2426 times the 1 ppm that the
    // scale has when the test passes, and 1.96 times that gives the interval.
    EXPECT_THAT(line_with(pages().at(2), " 7 Scale"), EndsWith("4.2426        +/-  8.3154"));
}

TEST_F(Pirmox, ANetworkAgainstItselfStillHasCorrelations) {
    // Seen from a corner 1000 m north of the centre, scale and north translation are correlated
    // by 1000 / sqrt(1000^2 + 6e6 / 7).
    const std::string network = network_text({.sites = sites_at(octahedron), .fixsta = "P1"});
    transform(network, network);
    EXPECT_THAT(pages().at(2), Contains("Variance Factor =    0.00"));
    EXPECT_THAT(pages().at(2), Contains("Number of Iterations =  1"));
    // With no misclosures the variance factor is zero. Correlations formed from covariances
    // multiplied by it would be zero over zero, so the 0.73 shows that they do not depend on it.
    EXPECT_EQ(pages().at(2).back(), " 7   0.00   0.00   0.00   0.73   0.00   0.00   1.00");
}

TEST_F(Pirmox, ConstraintsFixFreeOrWeigh) {
    // Data of 4.36 +/- 1 ppm and a constraint of 1 +/- 1 ppm meet half way.
    const std::vector<Triple> test =
        before_transformation(octahedron, {2.0, 1.0, 1.0, 0.01, 0.02, 0.0, 4.36});
    // On the octahedron the parameters do not disturb one another, so they can be read singly. A
    // deviation of 0 holds -1.25 and 0.015 against the data, and 999 ignores the 30 and the 100.
    // The data give the rotation about z a deviation of 0.2526 seconds too, so 0 and 1 meet at
    // 0.5, as 1 and 4.36 ppm meet at 2.68.
    const Outcome outcome = transform_octahedron(
        test,
        constrained({"-1.25 0", "30 999", "0 0.25262", "0.015 0", "100 999", "0 999", "1 1"}));
    EXPECT_THAT(outcome.screen, HasSubstr("\nSolution converged"));
    EXPECT_THAT(estimates(),
                Pointwise(DoubleNear(0.0002), Helmert{-1.25, 1.0, 0.5, 0.015, 0.02, 0.0, 2.68}));
}

TEST_F(Pirmox, SaysSoWhenThePassLimitEndsTheIteration) {
    // Networks that have little to do with each other make the weights change from pass to pass.
    const std::vector<Triple> unrelated{
        {0, 0, 0}, {-900, 3000, 50}, {4000, 4100, 700}, {100, -2500, -300}, {-5000, 600, 90}};
    const Outcome outcome = transform(network_text({sites_at(scattered)}),
                                      network_text({sites_at(unrelated), correlated}));
    // Running out of passes is a warning and not a failure: the program still finishes its listing
    // and ends with status 0.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.screen,
                HasSubstr(on_screen(
                    {"  Iteration           3",
                     "***** Warning: Solution did not converge, computing final iteration..."})));
    // The screen counts passes from 0 and the listing gives their number, so the pass shown as 3
    // is the last of 4.
    EXPECT_THAT(
        lines_from(pages().at(2), "Number of Iterations", 1),
        ElementsAre("Number of Iterations =  4", "***** Warning: Solution did not converge"));
}

TEST_F(Pirmox, TwoStationsNeedConstraintsAndLeaveNoDegreeOfFreedom) {
    // Two points always lie on one line, and a turn about that line cannot be seen in their
    // coordinates.
    const std::string network = network_text({sites_at({scattered[0], scattered[1]})});
    expect_end(
        transform(network, network),
        2,
        "  Iteration           0" +
            fatal_screen("PIRMOX",
                         {"***** Error: Common stations do not determine the parameters",
                          "      Use at least three stations not on one line, or constraints"}));

    // Rotations and scale are held at zero, which leaves three translations for six conditions.
    // The degrees of freedom are still counted as 6 - 7 = -1, without credit for the constraints,
    // so a solution exists but no variance factor.
    const Outcome outcome = transform(
        network, network, constrained({"0 0", "0 0", "0 0", "0 999", "0 999", "0 999", "0 0"}));
    const Lines message{
        "", "***** Degrees of Freedom < 1 *****", "Unable to compute variance factor", ""};
    EXPECT_THAT(outcome.screen,
                HasSubstr("output file..." + on_screen(message) + "\nTransforming"));
    EXPECT_THAT(joined(pages().at(2)),
                HasSubstr(ruler(75) + on_screen(message) + "\n\n\n" + ruler(75)));
    // A misclosure has a variance of 1 + 1 square mm, and the mean over two stations brings that
    // down to 1, hence 0.0010. With no variance factor the deviations stay as they are.
    EXPECT_THAT(line_with(pages().at(2), " 4 Translation"), EndsWith("0.0010        +/-  0.0020"));
}

TEST_F(Pirmox, AStationMayBeHeldFixedInOneNetworkButNotInBoth) {
    const std::string held =
        network_text({sites_at(scattered), [](int i, int j) {
                          // Rows and columns 6 to 8, the coordinates of P2, are zero throughout.
                          // That matrix has no inverse by itself, but its sum with the full-rank
                          // one of the other network does.
                          return i / 3 == 2 || j / 3 == 2 ? 0.0 : correlated(i, j);
                      }});
    const std::string free =
        network_text({sites_at(before_transformation(scattered, {0, 0, 0, 0.5, 0, 0, 0}))});
    EXPECT_EQ(transform(free, held).status, 0);
    // The order of the two runs matters, because `estimates` reads the later listing. Here the
    // free network is the test network, so the shift that was taken off comes back as +0.5.
    EXPECT_EQ(transform(held, free).status, 0);
    EXPECT_EQ(estimates()[3], 0.5);
    // Now the zero block of P2 is in both matrices and therefore in their sum, which cannot be
    // inverted. The message has to name the station where that shows.
    expect_end(
        transform(held, held),
        2,
        fatal_screen(
            "PIRMOX",
            {"***** Error: Singular covariance matrix of coordinate differences",
             "      Failed at station P2",
             "      If it is held fixed in both networks, giving it a small variance helps"}));
}

TEST_F(Pirmox, TheTransformedFileIsTheTestNetworksOwnAtTheNewPositions) {
    // 0.51 degrees are 30 minutes 36 seconds, and 0.01 degrees are 36 seconds. With zero degrees
    // the minus sign has nowhere to stand but the first part that is not zero: the minutes of the
    // latitude and the seconds of the longitude.
    const Site a{"A", -0.51, -0.01, 100.25};
    const Site lower_a = moved(a, {0.0, 0.0, -0.25});
    // The elements tell their own row and column: 43 thousandths can only be (4, 3). An element
    // copied from the wrong place is thus seen at once.
    const auto numbered = [](int i, int j) { return i == j ? i + 1.0 : (10 * i + j) / 1000.0; };
    const std::string test = network_text({.sites = {{"X", 1.1, 1.1, 0.0}, lower_a},
                                           .cov = numbered,
                                           .ties = {" 91 A X as it stands"},
                                           .fixsta = "A",
                                           .header = "Later"});
    // The covariance scale factor of the test file is set to 2. With rotations and scale fixed,
    // the one common station determines the translation, which lifts A by the 0.25 m it was
    // lowered.
    transform(network_text({{a}}),
              replaced(test, "\n1.0\r", "\n2\r"),
              constrained({"0 0", "0 0", "0 0", "0 999", "0 999", "0 999", "0 0"}));
    // X is not in the base network and drops out, while the tie that names it stays word for word.
    // A was the second station, so its block starts at (3, 3): 4, 5 and 6 doubled are 8, 10 and
    // 12, and 0.043 doubled is 0.086. The factor is multiplied in, so the file states 1. The
    // second height rises with the first and stays 30 m above it.
    EXPECT_EQ(records("out.dat"),
              (Lines{filled("Later", 80),
                     "           1  A         ",
                     " A              0 -30 36.00000      0  0 -36.00000    100.250    130.250",
                     "    1.00000    ",
                     "   0.8000000000E+01",
                     "   0.8600000000E-01   0.1000000000E+02",
                     "   0.1060000000E+00   0.1080000000E+00   0.1200000000E+02",
                     "           1",
                     filled(" 91 A X as it stands", 80)}));
}

TEST_F(Pirmox, LimitsAndBadFiles) {
    // Exactly as many stations and ties as the program allows, which must still work; the cases
    // that follow go one beyond.
    const std::string full = network_text(sample_network(30, 300));
    EXPECT_EQ(transform(full, full).status, 0);

    // The files start with an empty header and break off right after the value in question. A
    // program that read on before checking would complain about the missing rest instead.
    const std::vector<std::pair<std::string, Lines>> fatal_cases{
        {"\n31 S1\n",
         {"***** Error: Too many stations in 2nd network - redimension arrays",
          "             NPTS2 =          31",
          "             MAX  =          30"}},
        {"\n0\n-1\n",
         {"***** Error: Incorrect covariance matrix scale factor",
          "      CSCALE =   -1.00000000000000     "}},
        {"\n0\n1\n301\n",
         {"***** Error:  Too many observation ties in 2nd network - redimension arrays",
          "              NT    =         301",
          "              NTMAX =         300"}}};
    for (const auto& [test, message] : fatal_cases) {
        expect_end(transform(full, test), 2, fatal_screen("PIRMOX", message));
    }
    // Both files claim too many stations, and the first one is reported, so the base file is
    // checked before the test file is.
    EXPECT_THAT(transform("\n31\n", "\n32\n").screen,
                HasSubstr("1st network - redimension arrays\n             NPTS1 =          31"));
    // The listing exists, since `read` throws when there is no file, but nothing had been written
    // to it when the program stopped.
    EXPECT_EQ(read("out.lis"), "");

    // The test file has no stations at all, yet names S1 as fixed. This is found later than the
    // limits, when the first page of the listing is already written.
    expect_end(
        transform(full, "\n0 S1\n1\n0\n"),
        2,
        on_screen({"\a", "***** PIRMOX Error: Fixed station not found", "Type CR to exit..."}));
    EXPECT_THAT(pages(), ElementsAre(SizeIs(25)));
    // After the name come three numbers for the latitude, three for the longitude and the first
    // height, so the record ends just where the second height should follow.
    expect_io_failure(transform(full, "\n1 A\nA 1 2 3 4 5 6 7\n"),
                      "test.dat:3: expected the second height (a number), found nothing");
}

} // namespace
} // namespace vombri::test
