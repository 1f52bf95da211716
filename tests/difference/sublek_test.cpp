/*
 * Runs the sublek program on pairs of network files and checks its console output and, page by
 * page, the listing it writes; the last test calls dxmax() directly. compare() writes both
 * networks, supplies the answers and runs the program, and pages() then splits out.lis, so a run
 * has to come first. Several tests share the pair from compare_with_b_moved(), whose shifts and
 * variances are simple enough to work out the expected statistics by hand. The others cover an
 * irregular pair, angles near zero and 180 degrees, covariances that cannot be inverted, and the
 * limits on stations.
 */
#include "difference/statistics.h"
#include "tests/support/checks.h"

namespace vombri::test {
namespace {

using testing::Contains;

// The other sites are laid out from here by metres north, east and up, so B is at sqrt(300^2 +
// 400^2) = 500 m, and C is at 1300 m with its 500 m of height included.
const Site origin{"A", 46.2051, -71.4077, 150.0};

/// B lies 500 m and C 1300 m from A.
const std::vector<Site> sites{
    origin, site_at("B", origin, {300.0, 400.0, 0.0}), site_at("C", origin, {0.0, 1200.0, 500.0})};

class Sublek : public testing::Test, public Workspace {
protected:
    /// Runs with the default answers, and an Enter to spare for each pause.
    Outcome compare(const std::string& base, const std::string& test) const {
        // The name of the test file is longer than the ten characters that the table of common
        // stations prints, so it appears there as the_test_n, while the listing header shows it
        // whole.
        write("base.dat", base);
        write("the_test_network.dat", test);
        Lines answers{"base.dat", "the_test_network.dat", "out.lis"};
        // The added answers are empty. Three of them accept the defaults for ellipsoid, order and
        // confidence level, which leaves 14 for pauses.
        answers.resize(20);
        return run("sublek", answers);
    }

    /// B has moved 12 mm north, 16 mm west and 15 mm up: 20 mm in 2D and 25 mm in 3D. Every
    /// discrepancy has a variance of 9 + 16 square mm, and north at B and at C are correlated by
    /// 0.5. The test file has its stations in another order, and one that the base file lacks.
    Outcome compare_with_b_moved() const {
        // The base order is A, B, C with three coordinates each, so index 3 is north at B and
        // index 6 north at C. The element is given for i above j, the lower triangle, and 4.5 / 9
        // makes the correlation 0.5.
        const auto base_cov = [](int i, int j) {
            return i == j ? 9e-6 : i == 6 && j == 3 ? 4.5e-6 : 0.0;
        };
        // The order here is C, b, A, B, so north at C has index 0 and north at B index 9; both
        // must change if the stations below are reordered. Added to the base file, this gives
        // variances of 25 and a covariance of 12.5 square mm.
        const auto test_cov = [](int i, int j) {
            return i == j ? 16e-6 : i == 9 && j == 0 ? 8e-6 : 0.0;
        };
        // Station "b" differs from B just in case and lies many kilometres away, so a match that
        // ignored case could not go unnoticed in the discrepancies.
        const std::vector<Site> later{
            sites[2], {"b", 46.0, -71.0, 0.0}, sites[0], moved(sites[1], {0.012, -0.016, 0.015})};
        return compare(
            network_text({.sites = sites, .cov = base_cov, .fixsta = "C", .header = "Before"}),
            network_text({.sites = later, .cov = test_cov, .fixsta = "A", .header = "After"}));
    }

    // Pages count from 0: the header, the common stations, the discrepancies, their means and
    // maxima, the specifications, and the chi-square tests by station and by set. A run that stops
    // early leaves fewer, and at() then throws.
    std::vector<Lines> pages() const { return pages_of(records("out.lis")); }
};

TEST_F(Sublek, ConsoleFromBannerToCompletion) {
    const Outcome outcome = compare_with_b_moved();
    EXPECT_EQ(outcome.status, 0);
    // Each line on the screen begins with its newline, so the expected text starts with one and
    // has none after the last line. The answers are not echoed after the prompts.
    EXPECT_EQ(
        outcome.screen,
        R"(
-------------------------------------------------------
 SUBLEK:  Network Coordinate Difference Analysis
          Version 1.6 (18 May 93)
-------------------------------------------------------

Maximum number of stations :   50
)" +
            on_screen(
                {"Enter input data file for 1st (base) network > ",
                 "Enter input data file for 2nd (test) network > ",
                 "Enter output listing file > ",
                 "Enter ellipsoid (27=NAD27, 83=NAD83, 0=User Defined) [83] > ",
                 "Enter specified order of accuracy (1=1st, 2=2nd, 3=3rd, 0=User defined) [1] > ",
                 "Enter confidence level for statistical tests (%) [95] > "}) +
            R"(
Reading data from 1st network...
Reading data from 2nd network...
Finding common stations and sorting data...
Computing coordinate discrepancies...
Computing discrepancy statistics...
Comparing discrepancies with specifications...
Performing station Chi-square tests...
Performing network Chi-square tests...
SUBLEK finished)");
}

TEST_F(Sublek, ListingHeader) {
    compare_with_b_moved();
    // The empty answers have to show up here as NAD83, 1st order and 95%. File names and headers
    // are padded to 30 and 80 characters, and the blanks at the line ends are part of the
    // comparison.
    EXPECT_EQ(pages().at(0),
              (Lines{ruler(55),
                     " SUBLEK:  Network Coordinate Difference Analysis",
                     "           Version 1.6 (18 May 93)",
                     ruler(55),
                     "",
                     "1st (base) Network : " + filled("base.dat", 30),
                     filled("Before", 80),
                     "Fixed Station: C         ",
                     "",
                     "2nd (test) Network : " + filled("the_test_network.dat", 30),
                     filled("After", 80),
                     "Fixed Station: A         ",
                     "",
                     "Ellipsoid : NAD83 (GRS80,WGS84) ",
                     "  Major Semi-Axis (m) =    6378137.000",
                     "  Inverse Flattening  = 298.2572221010",
                     "",
                     "Specified Order of Accuracy : 1st         ",
                     "",
                     "Statistical Confidence Level: 95.0%"}));
}

TEST_F(Sublek, FindsTheMetresThatWerePutIn) {
    compare_with_b_moved();
    // The stations come out as A, B, C although the test file has them in another order, and b is
    // dropped. The variances of the two files add up, so each deviation is sqrt(9 + 16) = 5 mm,
    // also where nothing has moved.
    EXPECT_EQ(pages().at(2),
              (Lines{ruler(64),
                     " Coordinate Discrepancies (Test - Base)",
                     "",
                     "               dx (N)    dy (E)    dz (V)       2D         3D",
                     " Station       +/-std    +/-std    +/-std     Vector     Vector",
                     "                 (m)       (m)       (m)        (m)        (m)",
                     ruler(64),
                     "",
                     " A             0.0000    0.0000    0.0000     0.0000     0.0000",
                     "               0.0050    0.0050    0.0050",
                     "",
                     " B             0.0120   -0.0160    0.0150     0.0200     0.0250",
                     "               0.0050    0.0050    0.0050",
                     "",
                     " C             0.0000    0.0000    0.0000     0.0000     0.0000",
                     "               0.0050    0.0050    0.0050"}));
    // Of (0, x, 0) the mean is x / 3 and the standard deviation x / sqrt(3).
    EXPECT_EQ(pages().at(3),
              (Lines{ruler(76),
                     " Mean and Standard Deviation of Coordinate Discrepancies",
                     filled("", 66) + "Length of",
                     filled("", 66) + "Vector of",
                     "            dx (m)     dy (m)     dz (m)     2D (m)     3D (m)    Means (m)",
                     ruler(76),
                     "Mean        0.0040    -0.0053     0.0050     0.0067     0.0083      0.0083",
                     "St.Dev      0.0069     0.0092     0.0087     0.0115     0.0144",
                     "",
                     "",
                     "",
                     ruler(70),
                     "Maximum Coordinate Discrepancies",
                     "",
                     "  Station      dx (m)      dy (m)      dz (m)      2D (m)      3D (m)",
                     ruler(70),
                     " B             0.0120",
                     " B                        -0.0160",
                     " B                                     0.0150",
                     " B                                                 0.0200",
                     " B                                                             0.0250"}));
}

// Distances are taken from A, the fixed station of the test file; from C, which the base file
// names, C itself would show 0. At B the 2D limit is 4 + 0.020 * 500 = 14 mm, less than the 20 mm
// found. C may differ by 4 + 26 = 30 mm, since the limit grows with distance.
TEST_F(Sublek, OnlyTheMovedStationFailsItsLimit) {
    compare_with_b_moved();
    // The 2D limit is 4 mm + 20 ppm, and the 3D limit 2.7955 / 2.4477 times that.
    EXPECT_EQ(
        pages().at(4),
        (Lines{ruler(79),
               " Comparison of Coordinate Discrepancies with Specifications",
               "",
               " Station     Dist. From     2D      2D                 3D      3D",
               "             Fixed Sta.    Error   Specs  Pass/Fail   Error   Specs  Pass/Fail",
               "                (m)         (m)     (m)                (m)     (m)",
               ruler(79),
               "",
               " A               0.0000   0.0000  0.0040    Pass     0.0000  0.0046    Pass    ",
               "",
               " B             500.0000   0.0200  0.0140    Fail *** 0.0250  0.0160    Fail ***",
               "",
               " C            1300.0000   0.0000  0.0300    Pass     0.0000  0.0343    Pass    "}));
}

TEST_F(Sublek, ChiSquareValuesWorkedByHand) {
    compare_with_b_moved();
    const std::string second_heading =
        "Chi-Square     Chi-Square   Pass/Fail    Chi-Square   Pass/Fail";
    // (144 + 256 + 225) / 25 at B.
    EXPECT_EQ(
        pages().at(5),
        (Lines{ruler(78),
               " Chi-Square Tests of Station Coordinate Discrepancies",
               "",
               " Station       Computed       Out-of-Context Test         In-Context Test",
               "              " + second_heading,
               ruler(78),
               "",
               " A               0.000          7.815       Pass         10.231       Pass    ",
               "",
               " B              25.000          7.815       Fail ***     10.231       Fail ***",
               "",
               " C               0.000          7.815       Pass         10.231       Pass    "}));
    // The correlation with C raises the north set from 144 / 25 to 144 / (25 (1 - 0.25)).
    EXPECT_EQ(
        pages().at(6),
        (Lines{ruler(78),
               " Chi-Square Tests of Coordinate Discrepancy Sets",
               "",
               " Element       Computed       Out-of-Context Test         In-Context Test",
               " Tested       " + second_heading,
               ruler(78),
               "",
               " dx (N)          7.680          7.777       Pass         10.231       Pass    ",
               "",
               " dy (E)         10.240          7.777       Fail ***     10.231       Fail ***",
               "",
               " dz (V)          9.000          7.777       Fail ***     10.231       Pass    ",
               "",
               " 2D vector      17.920         12.571       Fail ***     13.674       Fail ***",
               "",
               " 3D vector      26.920         16.905       Fail ***     16.905       Fail ***"}));
}

// The numbers are from a separate calculation, with the covariances inverted by elimination.
TEST_F(Sublek, AnIrregularPairWithTypedAnswers) {
    // Typed answers replace the defaults here: 2nd order and 98 percent. The limits therefore
    // differ from those of the tests above, for example 9.824 in place of 7.815 for a station.
    const auto [base, test] = irregular_epochs();
    write("base.dat", network_text(base));
    write("test.dat", network_text(test));
    // The checks below pick pages by number, so a failed run has to end the test at this point.
    ASSERT_EQ(run("sublek", {"base.dat", "test.dat", "out.lis", odd_ellipsoid, "2", "98"}).status,
              0);
    EXPECT_THAT(lines_from(pages().at(2), " B  ", 1),
                ElementsAre(" B            -0.0297    0.0696    0.0350     0.0757     0.0834",
                            "               0.0179    0.0213    0.0195"));
    // The last figure is the length of the vector of means, not the mean of the lengths. Shifts in
    // opposite directions cancel in the first, so it is 0.0101 beside a 3D mean of 0.0727. In the
    // pair with one moved station the two are equal and could not be told apart.
    EXPECT_THAT(
        lines_from(pages().at(3), "Mean   ", 1),
        ElementsAre("Mean        0.0027     0.0043     0.0088     0.0674     0.0727      0.0101",
                    "St.Dev      0.0519     0.0619     0.0295     0.0298     0.0303"));
    // The maxima are found for each component separately, so they can belong to different
    // stations: D for east, C for height.
    EXPECT_THAT(lines_from(pages().at(3), "-0.0802", 1),
                ElementsAre(" D                        -0.0802",
                            " C                                     0.0410"));
    // The ratio of the 3D to the 2D limit depends on the confidence level: 0.2112 / 0.1881 is
    // about 1.12 here, against 2.7955 / 2.4477, about 1.14, at 95 percent.
    EXPECT_EQ(line_with(pages().at(4), " B  "),
              " B            3098.0456   0.0757  0.1881    Pass     0.0834  0.2112    Pass    ");
    EXPECT_EQ(line_with(pages().at(5), " E  "),
              " E              26.882          9.824       Fail ***     13.423       Fail ***");
    // Here the axes are correlated too, so the sets do not add up: 27.610 + 47.584 is 75.194, but
    // the 2D value is 92.347. This catches a calculation that leaves out the covariances between
    // axes.
    EXPECT_EQ(
        lines_from(pages().at(6), "dx (N)", 8),
        (Lines{" dx (N)         27.610         13.388       Fail ***     16.123       Fail ***",
               "",
               " dy (E)         47.584         13.388       Fail ***     16.123       Fail ***",
               "",
               " dz (V)          8.414         13.388       Pass         16.123       Pass    ",
               "",
               " 2D vector      92.347         21.169       Fail ***     22.390       Fail ***",
               "",
               " 3D vector     110.738         28.269       Fail ***     28.269       Fail ***"}));
}

TEST_F(Sublek, SouthernAndSmallNegativeAnglesAndThe180thMeridian) {
    // The two positions of A are 0.0000002 degrees apart across the meridian, although their
    // longitudes differ by almost 360. The difference has to be reduced by a full turn; at 88.4 km
    // per degree it is then 17.7 mm, positive because the test position lies to the east.
    const Site east{"A", -37.51, 179.9999999, 12.3456};
    const Site west{"A", -37.51, -179.9999999, 12.3456};
    const Site greenwich{"B", -0.51, -0.01, -1000.0};
    compare(network_text({{east, greenwich}}),
            network_text({{west, {"B", -0.51, 359.99, -1000.0}}}));
    // When the degrees are zero the sign goes to the minutes, as in 0-30 for -0.51, and when the
    // minutes are zero too it goes to the seconds, as in 0  0-36 for -0.01. A height of -1000.000
    // needs nine characters, and its field of eight is filled with asterisks.
    EXPECT_EQ(pages().at(1),
              (Lines{ruler(73),
                     " Common Stations",
                     "",
                     " Station      Network         Latitude          Longitude     Ell.Height",
                     "               File            (D M S)           (D M S)         (m)",
                     ruler(73),
                     "",
                     " A            base.dat    -37 30 36.00000    179 59 59.99964     12.346",
                     "              the_test_n  -37 30 36.00000   -179 59 59.99964     12.346",
                     "",
                     " B            base.dat      0-30 36.00000      0  0-36.00000   ********",
                     "              the_test_n    0-30 36.00000    359 59 24.00000   ********"}));
    // A degree of longitude is 88.4 km there.
    EXPECT_THAT(line_with(pages().at(2), " A  "), StartsWith(" A             0.0000    0.0177"));
    // The longitudes -0.01 and 359.99 name the same meridian, so no shift may appear.
    EXPECT_THAT(line_with(pages().at(2), " B  "), StartsWith(" B             0.0000    0.0000"));
}

TEST_F(Sublek, ACovarianceWithoutInverseIsReportedAndSkipped) {
    // The height of B has a negative variance.
    const std::string network = network_text({.sites = sites, .cov = [](int i, int j) {
                                                  // Index 5 is the height of the second station, B.
                                                  // Both files have this covariance, so the summed
                                                  // variance is -16e-6 there and 16e-6 elsewhere,
                                                  // which gives the deviation of 0.0040 below.
                                                  return i != j ? 0.0 : i == 5 ? -8e-6 : 8e-6;
                                              }});
    const std::string error =
        on_screen({"\a",
                   "***** Error inverting covariance matrix in subroutine CHISTAT",
                   "      DSINV error code =          -1",
                   "",
                   "Press CR to continue..."});
    // The inversion fails three times: for station B, for the dz (V) set and for the 3D set. Each
    // failure waits for Enter, which the spare answers supply. A failed set also gets a warning
    // that names it. The run goes on and still ends with status 0.
    expect_end(compare(network, network),
               0,
               "station Chi-square tests..." + error + "\nPerforming network Chi-square tests..." +
                   error +
                   on_screen({"***** WARNING: Unable to invert 1D covariance matrix in CHISTAT\a",
                              "               No 1D coordinate set test done for dz (V)   "}) +
                   error +
                   on_screen({"***** WARNING: Unable to invert 3D covariance matrix in CHISTAT\a",
                              "               No 3D coordinate set test done for 3D vector",
                              "SUBLEK finished"}));
    // A negative variance has no real square root, so the deviation is shown as asterisks.
    EXPECT_THAT(pages().at(2), Contains("               0.0040    0.0040   *******"));
    // B gets no row of results, whereas a failed set keeps its label with nothing after it. The 2D
    // set holds no heights, so it is still computed, and it is 0.000 because the two networks are
    // the same.
    EXPECT_THAT(lines_with(pages().at(5), "7.815"),
                ElementsAre(StartsWith(" A "), StartsWith(" C ")));
    EXPECT_THAT(
        lines_from(pages().at(6), "dz (V)", 4),
        ElementsAre(" dz (V)   ", "", StartsWith(" 2D vector       0.000"), "", " 3D vector"));
}

TEST_F(Sublek, OneStationHasNoStandardDeviation) {
    // A is the one station in both files. The deviation divides by the number of stations less
    // one, as the x / sqrt(3) for three stations shows, and that is zero here; the fields get
    // asterisks.
    compare(network_text({sites}), network_text({{origin}}));
    EXPECT_THAT(pages().at(3),
                Contains("St.Dev     *******    *******    *******    *******    *******"));
}

TEST_F(Sublek, AFixedStationThatIsNotCommonStopsTheRunAndKeepsTheListing) {
    // C is in the test file but not in the base file, so it is not a common station and distances
    // from it cannot be listed.
    expect_end(compare(network_text({{sites[0], sites[1]}}),
                       network_text({.sites = sites, .fixsta = "C"})),
               2,
               fatal_screen("SUBLEK",
                            {"***** Error: Fixed station specified in 2nd (test) network not found",
                             "      in 1st (base) network"}));
    // The header page is complete with its 20 lines, and the second page has 7 heading lines and 5
    // for A and B. The stop comes after the common stations are listed.
    EXPECT_THAT(pages(), ElementsAre(SizeIs(20), SizeIs(12)));
}

TEST_F(Sublek, TakesFiftyStationsAndNoMore) {
    const std::string fifty = network_text(sample_network(50, 0));
    EXPECT_EQ(compare(fifty, fifty).status, 0);
    EXPECT_THAT(lines_with(pages().at(5), "Pass    "), SizeIs(50));

    // The answers of compare() allow for no question about an existing listing, so the one from
    // the first run is removed.
    std::filesystem::remove(path("out.lis"));
    // The second file has a count of 51 and no station lines, so the count has to be checked
    // before any station is read.
    expect_end(compare(fifty, "Header\n51 S1\n"),
               2,
               fatal_screen("SUBLEK",
                            {"***** Error: Too many stations, redimension arrays",
                             "             NSTA =          51",
                             "             MSTA =          50"}));
}

TEST(Maxima, KeepTheirSignAndATieGoesToTheEarlierStation) {
    difference::Discrepancies discrepancies;
    // The last two are equal in size but opposite in sign, so the result shows both that size
    // decides and which of the two is kept.
    for (const double north : {0.01, -0.05, 0.05}) {
        discrepancies.stations.push_back({.dx = {north, 0.0, 0.0}, .sigma = {}});
    }
    // Element 0 is the north component. The station is given by its index from 0, so 1 is the one
    // with -0.05.
    EXPECT_THAT(difference::dxmax(discrepancies)[0], testing::FieldsAre(1, -0.05));
}

} // namespace
} // namespace vombri::test
