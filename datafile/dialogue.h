#pragma once

#include "common/network.h"
#include "common/program.h"

namespace vombri::datafile {

inline constexpr Program womsir{.name = "WOMSIR",
                                .title = " WOMSIR: Creates VOMBRI data file from Tarvex(tm) files",
                                .completion = "WOMSIR finished.",
                                .version_indent = 9,
                                .ruler_width = 56,
                                .station_limit = msta,
                                .observation_limit = mobs};

/// What the user has chosen for this run.
struct Settings {
    InputFile& observations;
    InputFile& adjusted; ///< the adjusted-coordinate file
    OutputFile& network; ///< the network data file to be created
    Heading heading;     ///< as typed; the fixed station is not checked against the stations
};

/// Asks WOMSIR's questions and opens its three files.
Settings dialog(Console& console, OpenFiles& open_files);

} // namespace vombri::datafile
