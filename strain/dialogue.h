#pragma once

#include "common/file_questions.h"
#include "common/network.h"
#include "common/parameter_questions.h"
#include "common/program.h"
#include "strain/model.h"

namespace vombri::strain {

inline constexpr Program glavup{.name = "GLAVUP",
                                .title = " GLAVUP:  Network Strain Analysis",
                                .completion = "GLAVUP finished",
                                .station_limit = msta,
                                .observation_limit = mobs};

/// What the user has chosen for this run.
struct Settings {
    ComparisonFiles files;
    OutputFile* pltfile = nullptr; ///< the plot data file; null when none is wanted
    Ellipsoid ellipsoid;
    Accuracy accuracy;
    Model model{};
};

/// Asks GLAVUP's questions and opens its files.
Settings dialog(Console& console, OpenFiles& open_files);

} // namespace vombri::strain
