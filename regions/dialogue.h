#pragma once

#include "common/network.h"
#include "common/parameter_questions.h"
#include "common/program.h"

namespace vombri::regions {

inline constexpr Program fezdun{.name = "FEZDUN",
                                .title = " FEZDUN:  Network Confidence Regions",
                                .completion = "FEZDUN finished",
                                .version = "1.6 (04 Nov 93)",
                                .station_limit = msta};

/// What the user has chosen for this run.
struct Settings {
    InputFile& infile;    ///< the network data file
    OutputFile& listfile; ///< the listing
    Ellipsoid ellipsoid;
    Accuracy accuracy;
    Confidence confidence;
};

/// Asks FEZDUN's questions and opens its two files.
Settings dialog(Console& console, OpenFiles& open_files);

} // namespace vombri::regions
