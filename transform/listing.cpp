/*
 * Writes the run's results to the listing file as fixed-column text. The work comes in two stages:
 * list_header needs just the settings and the two headings, and output adds the sections that
 * depend on the finished adjustment. Both write to the stream held in the settings, so the order
 * of calls is the order on the page. Values arrive already converted to seconds, metres and ppm,
 * and nothing is computed here beyond choosing which text fits the outcome.
 */
#include "transform/listing.h"

#include "common/listing.h"
#include "transform/messages.h"

namespace vombri::transform {
namespace {

using Labels = std::array<std::string_view, parameter_count>;

void list_constraints(OutputFile& listing, const Constraints& constraints) {
    // Labels are picked by parameter index, so their order must match that of Constraints. They
    // are padded to one length to keep the figures in line.
    constexpr Labels labels{"  Rotation about x (arcsec) :",
                            "  Rotation about y (arcsec) :",
                            "  Rotation about z (arcsec) :",
                            "  Translation in x (metres) :",
                            "  Translation in y (metres) :",
                            "  Translation in z (metres) :",
                            "  Scale Error (ppm)         :"};
    listing.write("Parameters Constrained");
    listing.write("A Priori Values and Standard Deviations (0=fixed, 999=free):");
    for (int k = 0; k < parameter_count; ++k) {
        // These are the values as typed, so a standard deviation of 0 or 999 appears as such and
        // not as the tiny or huge figure that the adjustment uses in its place.
        const auto& [value, sdpar] = constraints[k];
        listing.write(Row(labels[k]).fixed(value, 11, 4).text(" +/- ").fixed(sdpar, 8, 4));
    }
}

void list_variance_test(OutputFile& listing, const std::optional<VarianceTest>& test) {
    open_section(listing, 75, {"Variance Factor and Chi-Square Test of Significance"});
    // With fewer than one degree of freedom there is nothing to divide the weighted squares by.
    // The section then keeps its title and carries the same notice that the console shows.
    if (!test) {
        for (const std::string_view record : no_degrees_of_freedom) {
            listing.write(record);
        }
        return;
    }
    listing.write();
    listing.write(Row("Variance Factor = ").fixed(test->vf, 7, 2));
    listing.write();
    // The bounds are chi-square quantiles already divided by the degrees of freedom, so they
    // compare directly with the variance factor. The row is written whatever the outcome; the
    // verdict follows below it.
    listing.write(Row("Confidence Interval : ")
                      .fixed(test->lower, 7, 2)
                      .text(" < ")
                      .fixed(test->vf, 7, 2)
                      .text(" < ")
                      .fixed(test->upper, 7, 2));
    listing.write();
    // The wording must agree with statistics_of, which brings the variance factor into the
    // standard deviations when the test failed and uses 1 when it passed.
    if (test->passed) {
        listing.write("***** Test Passed *****");
        listing.write("***** Covariance Matrices Not Multiplied By Variance Factor *****");
    } else {
        listing.write("***** Test Failed *****");
        listing.write("***** Covariance Matrices Multiplied By Variance Factor *****");
    }
}

void list_parameters(OutputFile& listing, const Statistics& statistics, std::string_view fixsta,
                     const Iteration& iteration) {
    constexpr Labels labels{" 1 Rotation about x (sec)",
                            " 2 Rotation about y (sec)",
                            " 3 Rotation about z (sec)",
                            " 4 Translation in x (m)  ",
                            " 5 Translation in y (m)  ",
                            " 6 Translation in z (m)  ",
                            " 7 Scale error (ppm)     "};
    open_section_below(
        listing,
        2,
        75,
        {" Transformation Parameters (Test to Basis Network)",
         "",
         " Parameter                       Estimate     Std. Dev.     Conf. Interval"});
    listing.write();
    for (int k = 0; k < parameter_count; ++k) {
        // The names bind by position to value, sigma and interval of Estimate, so reordering that
        // struct would silently swap the printed columns.
        const auto& [value, sigma, interval] = statistics.estimates[k];
        listing.write(Row(labels[k])
                          .fixed({31, 41}, value, 4)
                          .fixed({47, 54}, sigma, 4)
                          .text({63, 65}, "+/-")
                          .fixed({66, 73}, interval, 4));
    }
    listing.write();
    // The rotations and translations refer to axes at this station, so the estimates cannot be
    // reused without knowing it.
    listing.write(Row("Coordinate System Origin at Fixed Station ").text(fixsta, name_width));
    listing.write(Row("Number of Iterations = ").integer(iteration.iter, 2));
    // Estimates from an iteration that hit its pass limit are still listed, so this warning is
    // what tells the reader not to take them as converged.
    if (!iteration.converged) {
        listing.write(not_converged);
    }
}

void list_correlations(OutputFile& listing, const ParameterMatrix& correlations) {
    open_section_below(listing, 2, 75, {" Correlation Matrix of Parameters"});
    listing.write();
    // The digits stand over the last decimal of their columns: a row number takes 2 columns and an
    // entry 7, so the entries end in columns 9, 16, 23 and so on. A change of either width needs a
    // new heading.
    listing.write("        1      2      3      4      5      6      7");
    for (int i = 0; i < parameter_count; ++i) {
        Row row;
        // Numbers start at 1 to match those in front of the parameter names in the previous table.
        row.integer(i + 1, 2);
        for (int j = 0; j < parameter_count; ++j) {
            row.fixed(correlations(i, j), 7, 2);
        }
        listing.write(row);
    }
}

void list_differences(OutputFile& listing, const CommonStations& common,
                      const Misclosures& misclosures) {
    open_section(listing,
                 65,
                 {"Coordinate Differences After Helmert (Datum) Transformation",
                  "(Transformed - Base Network)",
                  "",
                  " Station         dx (N)      dy (E)      dz (V)    3D Vector",
                  " Name             (m)         (m)         (m)         (m)  "});
    listing.write();
    for (int k = 0; k < common.size(); ++k) {
        // Station k has its misclosure at the same index, because coorddiff appends one entry for
        // each three coordinates in station order. Sorting one table without the other would put
        // figures beside the wrong names.
        const Misclosure& station = misclosures[k];
        listing.write(Row()
                          .text({2, 11}, common[k].cname)
                          .fixed({12, 23}, station.difference.north, 4)
                          .fixed({24, 35}, station.difference.east, 4)
                          .fixed({36, 47}, station.difference.up, 4)
                          .fixed({48, 59}, station.length, 4));
    }
}

void list_station_tests(OutputFile& listing, const CommonStations& common,
                        const Misclosures& misclosures, const Confidence& confidence) {
    open_section_below(listing,
                       2,
                       65,
                       {"Chi-Square Test of Signficance of Coordinate Misclosures",
                        "",
                        confidence_row(" Station         Computed         ", confidence),
                        " Name           Chi-Square     Chi-Square     Pass/Fail"});
    listing.write();
    for (int k = 0; k < common.size(); ++k) {
        const Misclosure& station = misclosures[k];
        listing.write(Row()
                          .text({2, 11}, common[k].cname)
                          .fixed({12, 24}, station.chi_square, 3)
                          .fixed({25, 39}, station.crit, 3)
                          .skip(7)
                          .text(station.passed ? "  Pass" : "  Fail ***"));
    }
}

} // namespace

// Runs before station data are read, so a run that stops on bad data has already written its
// settings and headings. For that reason it can use nothing from the networks beyond their
// headings.
void list_header(const Settings& settings, const BothHeadings& headings) {
    OutputFile& listing = settings.files.listing;
    list_title(listing, pirmox);
    list_networks(settings.files, headings.base.heading, headings.test.heading);
    list_optional_file(listing, "Transformed 2nd Network : ", settings.xfmfile);
    list_ellipsoid(listing, settings.ellipsoid);
    list_scale_factors(listing, settings.confidence);
    listing.write();
    // An empty optional means the user declined constraints. Seven constraints typed as 999 would
    // still take the first branch and be listed one by one.
    if (settings.constr) {
        list_constraints(listing, *settings.constr);
    } else {
        listing.write("All Parameters Free (Unconstrained)");
    }
}

void output(const Settings& settings, const Network& base, const Network& test,
            const CommonStations& common, const Iteration& iteration,
            const Statistics& statistics) {
    OutputFile& listing = settings.files.listing;
    list_common_stations(settings.files, base, test, common);
    list_variance_test(listing, statistics.variance);
    // The fixed station is named by the test network's heading, the same name that run looks up to
    // place the origin.
    list_parameters(listing, statistics, test.heading.fixsta, iteration);
    list_correlations(listing, statistics.correlations);
    list_differences(listing, common, statistics.misclosures);
    list_station_tests(listing, common, statistics.misclosures, settings.confidence);
}

} // namespace vombri::transform
