/*
 * Writes the parts that listings share: title, file names, ellipsoid, accuracy, scale factors,
 * section headings and the table of common stations. A line is usually built as a Row, whose
 * fields have set widths, and then passed to the listing's write, so columns line up from record
 * to record. Nothing is kept between calls, so the order of the calls is the order of the printed
 * parts. Sections start either on a new page or below a gap, and both kinds share one way of
 * ruling their headings.
 */
#include "common/listing.h"

#include "common/row.h"
#include "common/text.h"

namespace vombri {
namespace {

void list_network(OutputFile& listing, std::string_view label, const InputFile& file,
                  const Heading& heading) {
    list_file_name(listing, label, file.name());
    write_header(listing, heading.header);
    listing.write(Row("Fixed Station: ").text(heading.fixsta, name_width));
    listing.write();
}

void list_headings(OutputFile& listing, int width, Headings headings) {
    // The parentheses matter: braces would ask for a string made of the listed characters instead
    // of a repeated dash.
    const std::string ruler(width, '-');
    listing.write(ruler);
    for (const std::string_view heading : headings) {
        listing.write(heading);
    }
    listing.write(ruler);
}

void list_position(OutputFile& listing, std::string_view name, const InputFile& file,
                   const Station& station) {
    // Stations hold radians, while the angle fields print degrees, minutes and seconds.
    const DmsPosition position = to_dms(station.position);
    listing.write(Row()
                      .text({2, 11}, name)
                      .text({15, 24}, file.name())
                      .angle({28, 41}, position.lat)
                      .angle({45, 60}, position.lon)
                      .fixed({64, 71}, position.ellht, 3));
}

} // namespace

void list_title(OutputFile& listing, const Program& program) {
    for (const std::string& record : title_records(program)) {
        listing.write(record);
    }
    listing.write();
}

void list_file_name(OutputFile& listing, std::string_view label, std::string_view name) {
    listing.write(Row(label).text(padded(name, 30)));
}

void list_optional_file(OutputFile& listing, std::string_view label, const OutputFile* file) {
    // Without a file the label is still printed, with a blank name, so the listing keeps the same
    // number of lines.
    list_file_name(listing, label, file != nullptr ? file->name() : "");
    listing.write();
}

// Each heading must be passed in the place of its own network, as nothing here checks that it
// belongs to the file beside it.
void list_networks(const ComparisonFiles& files, const Heading& base, const Heading& test) {
    list_network(files.listing, "1st (base) Network : ", files.base, base);
    list_network(files.listing, "2nd (test) Network : ", files.test, test);
}

void list_ellipsoid(OutputFile& listing, const Ellipsoid& ellipsoid,
                    const EllipsoidLabels& labels) {
    listing.write(Row("Ellipsoid : ").text(ellipsoid.ellname, 20));
    listing.write(Row(labels.a).fixed(ellipsoid.a, 15, 3));
    listing.write(Row(labels.rf).fixed(ellipsoid.rf, 15, 10));
    listing.write();
}

void list_accuracy(OutputFile& listing, const Accuracy& accuracy) {
    listing.write(Row("Specified Order of Accuracy : ").text(accuracy.ordname, 12));
    // A standard order is identified by its name alone; the limits follow just for one that the
    // user typed in. The comparison is with the exact text of user_defined, so ordname must be set
    // from that constant.
    if (accuracy.ordname != user_defined) {
        return;
    }
    // Tests for presence, not size: a constant part typed as 0 is printed as 0.000, and one never
    // asked for is left out.
    if (accuracy.const95) {
        listing.write(Row("  Constant Part of 95% Error (m)   =").fixed(*accuracy.const95, 10, 3));
    }
    listing.write(Row("  Variable Part of 95% Error (ppm) =").fixed(accuracy.varppm95, 10, 3));
    listing.write(
        Row("  Type (Dimension) of 95% Error    = ").integer(accuracy.etype, 1).text("D"));
}

Row confidence_row(std::string_view label, const Confidence& confidence) {
    // The level is stored as a fraction: 0.95 prints as 95.0, which fills the four characters.
    return Row(label).fixed(100.0 * confidence.conf, 4, 1).text("%");
}

void list_scale_factors(OutputFile& listing, const Confidence& confidence) {
    listing.write(confidence_row("Statistical Confidence Level : ", confidence));
    listing.write(Row("  1-d Scale Factor = ").fixed(confidence.k1d, 5, 3));
    listing.write(Row("  2-d Scale Factor = ").fixed(confidence.k2d, 5, 3));
    listing.write(Row("  3-d Scale Factor = ").fixed(confidence.k3d, 5, 3));
}

void open_section(OutputFile& listing, int width, Headings headings) {
    // A form feed on its own record makes a printer start a new page.
    listing.write("\f");
    list_headings(listing, width, headings);
}

// Stays on the current page; a gap of 0 puts the ruler directly under the last record.
void open_section_below(OutputFile& listing, int gap, int width, Headings headings) {
    for (int i = 0; i < gap; ++i) {
        listing.write();
    }
    list_headings(listing, width, headings);
}

std::string_view mark(bool passed) {
    // Both texts are eight characters long, so whatever follows the mark in a row stays in its
    // column.
    return passed ? "Pass    " : "Fail ***";
}

void list_common_stations(const ComparisonFiles& files, const Network& base, const Network& test,
                          const CommonStations& common) {
    OutputFile& listing = files.listing;
    open_section(listing,
                 73,
                 {" Common Stations",
                  "",
                  " Station      Network         Latitude          Longitude     Ell.Height",
                  "               File            (D M S)           (D M S)         (m)"});
    // Each station takes a blank line and two rows, base above test, for comparison by eye. The
    // name stands on the first row only. ind1 counts in the base network and ind2 in the test
    // network; swapping them would pair unrelated stations or read past the end.
    for (const CommonStation& station : common) {
        listing.write();
        list_position(listing, station.cname, files.base, base.stations[station.ind1]);
        list_position(listing, "", files.test, test.stations[station.ind2]);
    }
}

} // namespace vombri
