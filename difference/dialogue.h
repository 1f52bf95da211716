#pragma once

#include "common/file_questions.h"
#include "common/network.h"
#include "common/parameter_questions.h"
#include "common/program.h"

namespace vombri::difference {

inline constexpr Program sublek{.name = "SUBLEK",
                                .title = " SUBLEK:  Network Coordinate Difference Analysis",
                                .completion = "SUBLEK finished",
                                .station_limit = msta};

/// What the user has chosen for this run.
struct Settings {
    ComparisonFiles files;
    Ellipsoid ellipsoid;
    Accuracy accuracy;
    Confidence confidence;
};

/// Asks SUBLEK's questions and opens its three files.
Settings dialog(Console& console, OpenFiles& open_files);

} // namespace vombri::difference
