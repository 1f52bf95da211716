/*
 * Writes the listing of the confidence regions. Each function that opens a section prints its
 * title and column headings and returns the columns that fit under them. `list_region` then places
 * the numbers and the mark by that layout, so a section must be opened before its regions are
 * listed. A layout sets either the inclination or the vertical columns, and the one that is
 * missing is left out of the rows.
 */
#include "regions/listing.h"

#include "common/listing.h"
#include "common/text.h"

namespace vombri::regions {
namespace {

// Hands back the row it was given, so that a call can stand inside `write`.
Row& add_axis(Row& row, const RegionLayout& layout, const SemiAxis& axis) {
    row.fixed(layout.length, axis.semi, 4).integer(layout.azimuth, axis.iaz);
    return layout.inclination ? row.integer(*layout.inclination, axis.inc) : row;
}

} // namespace

void list_header(const Settings& settings, const Heading& heading) {
    OutputFile& listing = settings.listfile;
    list_title(listing, fezdun);
    list_file_name(listing, "Input Network Data File : ", settings.infile.name());
    write_header(listing, heading.header);
    listing.write();
    list_ellipsoid(listing,
                   settings.ellipsoid,
                   {.a = "  Major Semi-Axis    =", .rf = "  Inverse Flattening ="});
    list_accuracy(listing, settings.accuracy);
    listing.write();
    list_scale_factors(listing, settings.confidence);
}

RegionLayout open_abs3d_section(OutputFile& listing) {
    open_section(listing,
                 72,
                 {" Absolute Confidence Regions -- 3D",
                  "",
                  "               3D Spatial                Ellipsoid Axes",
                  " Station       Dist. from     Specs    Length     Az   Inc    Pass/Fail",
                  "               Fixed  (m)      (m)       (m)    (deg) (deg)"});
    // Columns count from 1 and include both ends. The distance ends at 25, under the last letter
    // of `Dist. from`, so headings and columns must change together.
    return {.axes = 3,
            .distance = {15, 25},
            .limit = {29, 35},
            .length = {39, 45},
            .azimuth = {50, 52},
            .inclination = Columns{56, 58},
            .mark = {65, 72}};
}

RegionLayout open_abs2d_section(OutputFile& listing) {
    open_section(listing,
                 75,
                 {" Absolute Confidence Regions -- Horizontal and Vertical Projections",
                  "",
                  "               Horizontal               Horizontal    Vertical",
                  " Station       Dist. from     Specs    Length    Az    Length    Pass/Fail",
                  "               Fixed  (m)      (m)       (m)   (deg)     (m)"});
    // No inclination is set, so `add_axis` leaves it out.
    return {.axes = 2,
            .distance = {15, 25},
            .limit = {29, 35},
            .length = {39, 45},
            .azimuth = {49, 51},
            .vertical = Columns{55, 61},
            .mark = {68, 75}};
}

RegionLayout open_rel3d_section(OutputFile& listing) {
    open_section(listing,
                 77,
                 {" Relative Confidence Regions -- 3D",
                  "",
                  blanks(48) + "Ellipsoid Axes",
                  " From       To          3D Spatial    Specs   Length    Az   Inc   Pass/Fail",
                  " Station    Station      Dist. (m)     (m)      (m)   (deg) (deg)"});
    // Two names fill columns 2 to 22, so the distance starts at 24, not at 15 as for one station.
    return {.axes = 3,
            .distance = {24, 34},
            .limit = {37, 43},
            .length = {46, 52},
            .azimuth = {56, 58},
            .inclination = Columns{62, 64},
            .mark = {70, 77}};
}

RegionLayout open_rel2d_section(OutputFile& listing) {
    open_section(listing,
                 78,
                 {" Relative Confidence Regions -- Horizontal and Vertical Projections",
                  "",
                  blanks(47) + "Horizontal  Vertical",
                  " From       To          Horizontal    Specs   Length   Az   Length",
                  " Station    Station      Dist. (m)     (m)      (m)  (deg)    (m)   Pass/Fail"});
    return {.axes = 2,
            .distance = {24, 34},
            .limit = {37, 43},
            .length = {46, 52},
            .azimuth = {55, 57},
            .vertical = Columns{60, 66},
            .mark = {71, 78}};
}

// An empty `other` means a region of one station. A name there takes columns 13 to 22, which the
// absolute layouts use for the distance from 15 on, so pass `other` only with a relative layout.
void list_region(OutputFile& listing, const RegionLayout& layout, const Region& region,
                 std::string_view station, std::string_view other) {
    Row first;
    first.text({2, 11}, station);
    if (!other.empty()) {
        first.text({13, 22}, other);
    }
    // Limits and lengths have 7 columns and four decimals, so 99.9999 is the largest value that
    // fits.
    first.fixed(layout.distance, region.distance, 4).fixed(layout.limit, region.limit, 4);
    add_axis(first, layout, region.axes[0]);
    if (layout.vertical) {
        first.fixed(*layout.vertical, region.vertical, 4);
    }
    first.text(layout.mark, mark(region.passed));

    listing.write();
    listing.write(first);
    // The name, distance, limit and mark stand in the first row only; with `axes` = 3, two rows
    // follow that hold an axis each.
    for (int k = 1; k < layout.axes; ++k) {
        Row further;
        listing.write(add_axis(further, layout, region.axes[k]));
    }
}

} // namespace vombri::regions
