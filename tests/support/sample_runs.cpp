/*
 * Describes one run of each program and prepares its files. The answers are a flat list of inputs,
 * outputs and parameters, so each SampleRun must name them in the order in which its program asks.
 */
#include "tests/support/sample_runs.h"

#include "tests/support/survey.h"

namespace vombri::test {

std::vector<SampleRun> sample_runs() {
    // The damage test picks runs by index, 0 to 4, so a new run must extend its range too.
    return {
        {"womsir", "WOMSIR finished.", {"a.obs", "a.adj"}, {"out.dat"}, {"S1", "A header"}},
        {"sublek", "SUBLEK finished", {"a.dat", "b.dat"}, {"out.lis"}, {"83", "1", "95"}},
        {"pirmox",
         "PIRMOX Finished",
         {"a.dat", "b.dat"},
         {"out.lis", "out.dat"},
         {"83", "95", "n"}},
        {"fezdun", "FEZDUN finished", {"a.dat"}, {"out.lis"}, {"83", "1", "95"}},
        {"glavup", "GLAVUP finished", {"a.dat", "b.dat"}, {"out.lis", "out.plt"}, {"83", "1"}},
    };
}

Lines answers_of(const SampleRun& run) {
    Lines answers = run.inputs;
    answers.insert(answers.end(), run.outputs.begin(), run.outputs.end());
    answers.insert(answers.end(), run.parameters.begin(), run.parameters.end());
    return answers;
}

void write_inputs(const Workspace& workspace, const SampleRun& run, int stations, int ties) {
    for (const std::string& name : run.inputs) {
        // Names that begin with b get epoch 1, the shifted network; a.obs and a.adj describe the
        // same network at epoch 0.
        const NetworkData network = sample_network(stations, ties, name.starts_with('b') ? 1 : 0);
        // Any name that ends in neither .dat nor .adj is written as observations.
        const auto text_of = name.ends_with(".dat")   ? network_text
                             : name.ends_with(".adj") ? adjusted_text
                                                      : observations_text;
        workspace.write(name, text_of(network));
    }
}

void remove_outputs(const Workspace& workspace, const SampleRun& run) {
    for (const std::string& name : run.outputs) {
        // A missing file is no error here: remove just returns false.
        std::filesystem::remove(workspace.path(name));
    }
}

} // namespace vombri::test
