// How runs end, and how they look on a terminal.

#include "tests/support/checks.h"
#include "tests/support/live_run.h"
#include "tests/support/sample_runs.h"

#include <cstdlib>

namespace vombri::test {
namespace {

TEST(Ending, AFailedWriteNeverEndsInSuccess) {
    for (const SampleRun& sample : sample_runs()) {
        // A small output fails when it is closed, a large one while it is written.
        for (const int stations : {4, 30}) {
            for (const std::string& output : sample.outputs) {
                const Workspace workspace;
                write_inputs(workspace, sample, stations, 6);
                Lines answers = answers_of(sample);
                *std::ranges::find(answers, output) = "/dev/full\ny";
                const Outcome outcome = workspace.run(sample.program, answers);
                expect_io_failure(outcome,
                                  "/dev/full: cannot write the file: No space left on device");
                EXPECT_THAT(outcome.screen, Not(HasSubstr(sample.completion)));
            }
        }
    }
}

TEST(Ending, AnOpenFailureThatNoOtherAnswerCanMendIsFatal) {
    const Workspace workspace;
    workspace.write("answers", joined({"/dev/null", "/dev/null", "/dev/null", "y", ""}));
    // Room for the three standard streams and two files.
    const std::string command = "cd '" + workspace.path().string() +
                                "' && exec <answers >screen 3>&- 4>&- && ulimit -n 5 && exec '" +
                                program_path("sublek").string() + "'";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
    EXPECT_THAT(workspace.read("screen"),
                EndsWith(on_screen({"***** Error opening file. IOSTAT =         124\a",
                                    "",
                                    "Press CR to exit...",
                                    "SUBLEK terminated"})));
}

TEST(Ending, TheEndOfTheAnswersIsAnInputFailure) {
    const Workspace workspace;
    const Outcome outcome = workspace.run("womsir", {"", ""});
    expect_io_failure(outcome, "standard input:3: expected an answer, found the end of the file");
    EXPECT_THAT(outcome.screen, EndsWith("observations data file > "));
}

TEST(Ending, ALineWithoutEndIsAnInputFailure) {
    const Workspace workspace;
    expect_io_failure(
        workspace.run("fezdun", {"/dev/zero", "out.lis", "", "", ""}),
        "/dev/zero:1: expected a line of text, found more than 64 MiB without a line break");
}

TEST(Terminal, AnAnswerStandsOnItsQuestionsLineAndTheLastLineIsEnded) {
    const Workspace workspace;
    write_inputs(workspace, sample_runs().front(), 2, 1);
    LiveRun womsir(workspace, "womsir");
    womsir.type_at("data file > ", "a.obs\n");
    womsir.type_at("coord. file > ", "a.adj\n");
    womsir.type_at("created > ", "a.dat\n");
    womsir.type_at("number > ", "S1\n");
    womsir.type_at("data file : \n", "My header\n");
    expect_end(womsir.finish(),
               0,
               joined({"Enter VOMBRI data file to be created > a.dat",
                       "Enter fixed station number > S1",
                       "Enter header id for VOMBRI data file : ",
                       "My header",
                       "Reading adjusted positions...",
                       "Reading covariance matrix of adjusted positions...",
                       "Reading baseline observations...",
                       "Writing data to output file...",
                       "WOMSIR finished."}));
}

TEST(Terminal, CtrlCKeepsWhatWasWrittenAndEndsWithStatus1) {
    const Workspace workspace;
    workspace.write("a.dat",
                    network_text({.sites = {{"A", 45.1, 7.1, 0.0}}, .cov = uncorrelated(0.0)}));
    LiveRun sublek(workspace, "sublek");
    for (const char* answer : {"a.dat\n", "a.dat\n", "out.lis\n", "\n", "\n", "\n"}) {
        sublek.type_at(" > ", answer);
    }
    sublek.type_at("Press CR to continue...", "\x03");
    const Outcome outcome = sublek.finish();
    expect_end(outcome, 1, "\n");
    EXPECT_THAT(outcome.screen, Not(HasSubstr("SUBLEK finished")));
    EXPECT_THAT(workspace.read("out.lis"), HasSubstr("Comparison of Coordinate Discrepancies"));
}

} // namespace
} // namespace vombri::test
