/*
 * Runs the glavup program on two epochs of a network and checks its screen, its listing and its
 * plot data file. Most of the expected figures come from uniform_field, whose displacements are
 * linear in position, so the strain is known in advance and is the same at each station that has
 * enough neighbours. The fixture writes both epochs, runs the program and leaves the listing to
 * pages, where page 1 has the coordinates, 2 the discrepancies, 3 the strain matrices and 4 the
 * strain parameters. Other tests feed damaged, empty or oversized files and compare the messages
 * with which the run goes on or stops.
 */
#include "tests/support/checks.h"

namespace vombri::test {
namespace {

using testing::Contains;

/// Two epochs of a uniform field: exx = 12, exy = 31, eyx = -19 and eyy = -4 ppm. That is a
/// rotation of 25 microradians, and principal strains of 4 +/- 10 ppm, the first at the azimuth
/// atan(6 / 8) / 2 = 18.4 degrees.
Epochs uniform_field(const Site& centre) {
    // North, east and up in metres. The stations lie on several sides of A and not on one line, so
    // each has neighbours in independent directions.
    const std::vector<Triple> offsets{
        {0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {-800, -600, 0}, {500, -900, 0}};
    Epochs epochs{{.sites = {}, .header = "Before"}, {.sites = {}, .header = "After"}};
    for (const auto& [north, east, up] : offsets) {
        Site site = moved(centre, {north, east, up});
        // The letter follows from the number of stations stored so far, so it has to be taken
        // before the push_back below: A for the first and E for the fifth.
        site.name = std::string(1, static_cast<char>('A' + epochs.base.sites.size()));
        // Brings the longitude into -180 to 180 degrees, because a centre close to the 180th
        // meridian puts some stations beyond it.
        site.lon = std::remainder(site.lon, 360.0);
        epochs.base.sites.push_back(site);
        // The second epoch starts from the station's own first position, so the base copy must be
        // stored before `site` is overwritten. The constant part shifts the whole network by 20 mm
        // north, 10 mm west and 0.5 m up, which must not show up in the strain.
        site = moved(
            site, {0.02 + 12e-6 * north + 31e-6 * east, -0.01 - 19e-6 * north - 4e-6 * east, 0.5});
        site.lon = std::remainder(site.lon, 360.0);
        epochs.test.sites.push_back(site);
    }
    // The second epoch gets no ties of its own: the program merges the ties of both files, so one
    // full set is enough.
    epochs.base.ties = all_ties(epochs.base.sites);
    return epochs;
}

// Holds the file names and the order of the answers in one place; a test supplies only the file
// texts and, where it matters, the accuracy.
class Glavup : public testing::Test, public Workspace {
protected:
    Outcome analyse(const std::string& base, const std::string& test,
                    const Lines& accuracy = {""}) const {
        write("base.dat", base);
        write("test.dat", test);
        // Both outputs are removed so that a run that stops early cannot be judged by files of the
        // run before it.
        std::filesystem::remove(path("out.lis"));
        std::filesystem::remove(path("out.plt"));
        // The accuracy may need several lines, because a user-defined order, 0, is followed by
        // questions for its size and its dimension.
        return run("glavup", {"base.dat", "test.dat", "out.lis", "out.plt", "", joined(accuracy)});
    }

    /// The uniform field, with a first base station that is not common, and E tied to A alone.
    Outcome analyse_with_a_loose_station(const Lines& accuracy = {""}) const {
        auto [base, test] = uniform_field({"", -55.51, -75.26, 100.0});
        // Placed first, this station takes number 1 in the base file, so the common stations A to
        // E are numbered 2 to 6 and a listing that counted only common stations would be noticed.
        base.sites.insert(base.sites.begin(), {"OLD", -55.0, -75.0, 0.0});
        // The spacing, the comma and the trailing word also check that ties are read in free
        // format. OLD is missing from the second epoch, so its tie gives E no neighbour.
        base.ties = {"91 A B", " 91  B   C  ignored", "91 C D", " 91, E OLD"};
        // NEW is missing from the base file, which leaves E with A as its only usable neighbour,
        // one too few for a 2D strain.
        test.ties = {"-14 A C", "91 D A", "91 D B", "91 A E", "91 NEW E"};
        return analyse(network_text(base), network_text(test), accuracy);
    }

    std::vector<Lines> pages() const { return pages_of(records("out.lis")); }
};

TEST_F(Glavup, AUniformFieldComesBackAtEveryStationAlsoAcrossThe180thMeridian) {
    // The second centre lies a hair east of the 180th meridian. Stations to its west get
    // longitudes near +180, and a plain difference would place them almost 360 degrees away.
    for (const Site& centre :
         {Site{"", 55.5, 12.0, 100.0}, Site{"", -62.0, -179.9999999, 2500.0}}) {
        const auto [base, test] = uniform_field(centre);
        EXPECT_EQ(analyse(network_text(base), network_text(test)).status, 0);
        EXPECT_THAT(pages().at(2),
                    Contains("     1      A             0.0200     -0.0100      0.5000"));
        EXPECT_THAT(lines_with(pages().at(3), "     12.0             31.0"), SizeIs(5));
        EXPECT_THAT(lines_with(pages().at(3), "    -19.0             -4.0"), SizeIs(5));
        // The rotation is (31 + 19) / 2 = 25, above the limit of 20, and the principal strains are
        // 4 + 10 = 14 and 4 - 10 = -6, within it. The two verdicts are independent.
        EXPECT_THAT(
            lines_with(pages().at(4), "20     25.0   Fail***   14.0     -6.0     18   Pass"),
            SizeIs(5));
    }
}

TEST_F(Glavup, ConsoleAndListingHeader) {
    const Lines title{ruler(55),
                      " GLAVUP:  Network Strain Analysis",
                      "          Version 1.6 (18 May 93)",
                      ruler(55),
                      ""};
    // These answers choose a user-defined order with a limit of 20.5 ppm in one dimension.
    const Outcome outcome = analyse_with_a_loose_station({"0", "20.5", "1"});
    EXPECT_THAT(outcome.screen,
                StartsWith(on_screen(title) + on_screen({"Maximum number of stations     :   50",
                                                         "Maximum number of observations :  500",
                                                         ""})));
    EXPECT_THAT(outcome.screen,
                HasSubstr("listing file > \nEnter output plot data file > \nEnter ellipsoid"));
    // The warning gives station E by its number in the base file, 6, and the run still ends with
    // status 0.
    expect_end(
        outcome,
        0,
        "0=User defined) [1] > " +
            on_screen({"Enter variable part for 95% error limit (ppm) > ",
                       "Enter type (dimension) of 95% error limit (1=1D, 2=2D, 3=3D) > ",
                       "Reading data from 1st network...",
                       "Reading data from 2nd network...",
                       "Finding common stations and sorting data...",
                       "Computing coordinate discrepancies...",
                       "Computing piece-wise linear strain parameters...",
                       "*** Warning: PWL: Insufficient ties for strain at station           6",
                       "Writing results to output listing file... ",
                       "Writing strain data to plot file...",
                       "GLAVUP finished"}));
    EXPECT_THAT(joined(pages().at(0)),
                StartsWith(joined(title) + "1st (base) Network : base.dat "));
    EXPECT_THAT(joined(pages().at(0)),
                EndsWith(joined({filled("After", 80),
                                 "Fixed Station: A         ",
                                 "",
                                 "Output Plot Data File : " + filled("out.plt", 30),
                                 "",
                                 "Ellipsoid : NAD83 (GRS80,WGS84) ",
                                 "  Major Semi-Axis (m) =    6378137.000",
                                 "  Inverse Flattening  = 298.2572221010",
                                 "",
                                 "Specified Order of Accuracy : User Defined",
                                 "  Variable Part of 95% Error (ppm) =    20.500",
                                 "  Type (Dimension) of 95% Error    = 1D"})));
    // As a 2D limit that is 25.6 ppm: the column truncates it, the test does not.
    EXPECT_THAT(line_with(pages().at(4), " A  "), HasSubstr(" 25     25.0   Pass "));
}

TEST_F(Glavup, ListingSectionsNumberTheStationsAsTheBaseFileDoes) {
    analyse_with_a_loose_station();
    // 20 mm north and 10 mm west are 0.00065 and 0.00057 seconds of arc there.
    EXPECT_THAT(
        joined(pages().at(1)),
        StartsWith(joined(
            {ruler(79),
             " Common Stations",
             "",
             " Station  Station     Network         Latitude         Longitude    Ell.Height",
             " Number   Name        File             (D M S)          (D M S)         (m)",
             ruler(79),
             "",
             "     2    A           base.dat    -55 30 36.00000   -75 15 36.00000   100.000",
             "                      test.dat    -55 30 35.99935   -75 15 36.00057   100.500"})));
    // B lies 1000 m north of A, so it moves by 0.02 + 0.012 = 0.0320 m north and -0.01 - 0.019 =
    // -0.0290 m east.
    EXPECT_THAT(joined(pages().at(2)),
                StartsWith(joined({ruler(65),
                                   " Coordinate Discrepancies (Test - Base)",
                                   "",
                                   " Station    Station        dx (N)      dy (E)      dz (V)",
                                   " Number     Name             (m)         (m)         (m)",
                                   ruler(65),
                                   "",
                                   "     2      A             0.0200     -0.0100      0.5000",
                                   "",
                                   "     3      B             0.0320     -0.0290      0.5000"})));
    // E, without a second neighbour, keeps its place in the list and shows asterisks instead of
    // numbers.
    EXPECT_THAT(
        joined(pages().at(3)),
        testing::AllOf(
            StartsWith(joined({ruler(58),
                               " Strain Matrices  (**** = undefined)",
                               "",
                               " Station    Station            exx (ppm)        exy (ppm)",
                               " Number     Name               eyx (ppm)        eyy (ppm)",
                               ruler(58),
                               "",
                               "     2      A                      12.0             31.0",
                               "                                  -19.0             -4.0"})),
            EndsWith(joined({"     6      E                 *********        *********",
                             "                              *********        *********"}))));
    // An undefined strain gets N/A and not a verdict, with an azimuth of 0.
    EXPECT_THAT(
        joined(pages().at(4)),
        testing::AllOf(
            StartsWith(joined(
                {ruler(77),
                 " Strain Parameters  (**** = undefined)",
                 "",
                 " Station   Station      2D     Diff.           Major    Minor   Major",
                 " Number    Name        Spec     Rot.  Pass/     Axis     Axis    Az    Pass/",
                 "                      (ppm)   (urad)  Fail     (ppm)    (ppm)   (deg)  Fail",
                 ruler(77),
                 "",
                 "     2     A            20     25.0   Fail***   14.0     -6.0     18   Pass   "
                 " "})),
            EndsWith("     6     E            20   ******   N/A     ******   ******      0   N/A   "
                     "  \n")));
}

TEST_F(Glavup, PlotDataFile) {
    analyse_with_a_loose_station();
    const Lines plot = records("out.plt");
    // Three header records, five records for each of the five common stations and one for each of
    // the nine ties, four from the first file and five from the second.
    ASSERT_THAT(plot, SizeIs(3 + 5 * 5 + 9));
    EXPECT_THAT(joined(plot),
                StartsWith(joined(
                    {filled("Before", 80),
                     filled("After", 80),
                     "           5           2           9",
                     "           2",
                     "   -55.5100000000000        -75.2600000000000         100.000000000000     ",
                     "   0.200000E-01  -0.100000E-01   0.500000    "})));
    // Station A takes records 3 to 7: number, coordinates, discrepancies, rotation, and principal
    // strains with azimuth. Unlike the listing, the file holds plain ratios and radians, so 25
    // microradians are 25e-6.
    EXPECT_NEAR(number_at(plot[6], 1, 15), 25e-6, 1e-8);
    EXPECT_NEAR(number_at(plot[7], 1, 15), 14e-6, 1e-8);
    EXPECT_NEAR(number_at(plot[7], 16, 30), -6e-6, 1e-8);
    EXPECT_EQ(plot[7].substr(30), "          18");
    // E is the fifth station and starts at record 23, so its rotation is record 26 and its
    // principal strains are record 27. The number 999999 marks them as undefined.
    EXPECT_EQ(plot[26], "    999999.    ");
    EXPECT_EQ(plot[27], "    999999.        999999.          999999");
    // Ties start at record 28, and this is the fourth of the base file, E to OLD. Tie ends are
    // numbered by the base file too, hence 6 and 1.
    EXPECT_EQ(plot[31], "          91           6           1");
    // The ties of the second file follow directly, and the sign of a tie type is kept.
    EXPECT_EQ(plot[32], "         -14           2           4");
    // A station that the base file lacks has no number there and is written as 0.
    EXPECT_EQ(plot[36], "          91           0           6");
}

// The numbers are from a separate calculation, with each station's planes fitted in metres.
TEST_F(Glavup, AnIrregularPairWithTypedAnswers) {
    const auto [base, test] = irregular_epochs();
    // Moves the minus sign from the degrees to the minutes of a longitude less than one degree
    // west. The value stays the same, so this checks that the reader accepts the sign on either
    // part.
    write("base.dat", replaced(network_text(base), "-0 30 15.", "0 -30 15."));
    write("test.dat", network_text(test));
    const Lines answers{
        "base.dat", "test.dat", "out.lis", "out.plt", odd_ellipsoid, "0", "29", "2"};
    ASSERT_EQ(run("glavup", answers).status, 0);
    // Zero degrees cannot show a minus in a whole number, so the listing puts it on the minutes.
    EXPECT_THAT(
        pages().at(1),
        Contains("     2    A           base.dat    -70 12 40.68000     0-30 15.00000   412.300"));
    EXPECT_THAT(pages().at(2),
                Contains("     3      B            -0.0297      0.0696      0.0350"));
    EXPECT_THAT(lines_from(pages().at(3), " A  ", 1),
                ElementsAre("     2      A                       4.1            -27.6",
                            "                                   32.2             -3.2"));
    // The rotation is half of -27.6 - 32.2, that is -29.9. Its size counts, not its sign, so it
    // exceeds the limit of 29.
    EXPECT_EQ(line_with(pages().at(4), " A  "),
              "     2     A            29    -29.9   Fail***    4.7     -3.9     16   Pass    ");
    // The major axis is the one with the larger magnitude, so the contraction of -18.5 comes
    // before the extension of 7.2, and the azimuth of 96 belongs to the contraction.
    EXPECT_EQ(line_with(pages().at(4), " E  "),
              "     6     E            29    -24.9   Pass     -18.5      7.2     96   Pass    ");

    // The plot file has E's extension first, although its contraction is the larger.
    const Lines plot = records("out.plt");
    EXPECT_NEAR(number_at(plot.at(26), 1, 15), -24.9338e-6, 2e-10);
    EXPECT_NEAR(number_at(plot.at(27), 1, 15), 7.1695e-6, 2e-10);
    EXPECT_NEAR(number_at(plot.at(27), 16, 30), -18.5398e-6, 2e-10);
    // The azimuth goes with the extension here, which is at right angles to the listed major axis:
    // 96 - 90 = 6.
    EXPECT_EQ(plot.at(27).substr(30), "           6");
}

TEST_F(Glavup, GoesOnWithoutAPlotFileAScaleFactorOrACommonStation) {
    // The lines are an empty header, no stations, text in the place of the scale factor, a count
    // of one tie, and the tie. The same file serves as both epochs, so no station is common.
    write("a.dat", "\n0\nnot read\n1\n91 A B\n");
    // The empty fourth answer names no plot file. The progress message still appears and the run
    // ends normally.
    expect_end(run("glavup", {"a.dat", "a.dat", "out.lis", "", "", ""}),
               0,
               "plot file...\nGLAVUP finished");
    EXPECT_THAT(pages().at(0), Contains(filled("Output Plot Data File : ", 54)));
    // With no common station, the four section pages consist of their headings alone.
    EXPECT_THAT(pages(), ElementsAre(testing::_, SizeIs(6), SizeIs(6), SizeIs(6), SizeIs(7)));
}

TEST_F(Glavup, WarnsOfSingularNormals) {
    // The stations share one longitude, so a fitted plane is not determined in the east direction.
    // The ties are complete, which rules out a lack of neighbours as the cause.
    NetworkData meridian{{{"A", 45.1, 7.1, 0.0}, {"B", 45.2, 7.1, 0.0}, {"C", 45.4, 7.1, 0.0}}};
    meridian.ties = all_ties(meridian.sites);
    EXPECT_THAT(
        analyse(network_text(meridian), network_text(meridian)).screen,
        HasSubstr("\n*** Warning: PWL: Singular normals for strain at station           3\n"));
}

TEST_F(Glavup, EachFileMayHoldFiveHundredTiesAndOneMustHoldSome) {
    const std::string full = network_text(sample_network(50, 500));
    EXPECT_EQ(analyse(full, full).status, 0);
    // The limit of 500 applies to each file and not to the merged list, so two full files give
    // 1000 ties.
    EXPECT_EQ(records("out.plt").at(2), "          50           2        1000");

    // The file ends after the count, so the stop must come from the announced 501, before a tie is
    // read.
    expect_end(analyse(full, "\n0\n1\n501\n"),
               2,
               fatal_screen("GLAVUP",
                            {"***** Error: Too many observations, redimension arrays",
                             "             NT =         501",
                             "             MOBS =         500"}));
    const std::string warning = "***** Warning: No station ties input for network";
    // A count of zero and a negative one are treated alike. Each file only draws a warning, and
    // the run stops once both are read and the merged list proves empty.
    expect_end(analyse("\n0\n1\n0\n", "\n0\n1\n-3\n"),
               2,
               on_screen({warning,
                          "Reading data from 2nd network...",
                          warning,
                          "Finding common stations and sorting data...",
                          "\a",
                          "*** Error: No station ties input - Unable to compute strain!!",
                          "",
                          "GLAVUP terminated"}));
}

TEST_F(Glavup, ADamagedTieIsReportedWithItsLine) {
    // The second tie is on the sixth line, since the header, station count, scale factor and tie
    // count come first. The second file can be empty, because the run stops in the first.
    expect_io_failure(analyse("\n0\n1\n2\n91 A B\n91 A\n", ""),
                      "base.dat:6: expected a tie type and two station names, found \"91 A\"");
    expect_io_failure(analyse("\n0\n1\n1\nGP A B\n", ""),
                      "base.dat:5: expected the tie type (an integer), found \"GP\"");
}

} // namespace
} // namespace vombri::test
