#pragma once

// FEZDUN's listing. A section holds up to 1225 regions, so each is written as it is computed.

#include "common/row.h"
#include "regions/confidence_regions.h"
#include "regions/dialogue.h"

#include <optional>
#include <string_view>

namespace vombri::regions {

/// Where a section puts the fields of a region. Each further axis has a row of its own.
struct RegionLayout {
    int axes = 0;
    Columns distance;
    Columns limit;
    Columns length;
    Columns azimuth;
    std::optional<Columns> inclination{};
    std::optional<Columns> vertical{};
    Columns mark;
};

void list_header(const Settings& settings, const Heading& heading);

// Each of these opens a section and returns the layout of its rows.
RegionLayout open_abs3d_section(OutputFile& listing);
RegionLayout open_abs2d_section(OutputFile& listing);
RegionLayout open_rel3d_section(OutputFile& listing);
RegionLayout open_rel2d_section(OutputFile& listing);

/// The rows of the region of `station`, or of the pair that it makes with `other`.
void list_region(OutputFile& listing, const RegionLayout& layout, const Region& region,
                 std::string_view station, std::string_view other = {});

} // namespace vombri::regions
