// No damage to a file or to the answers may crash or hang a program, put "nan" or "inf" into an
// output, change an input, or end a run with 0 before its completion text.
//
// The sweep is short, and the same on every run. For a long one, repeat it with new seeds:
//
//     suite_tests --gtest_filter='*Damage*' --gtest_repeat=50 --gtest_shuffle

#include "tests/support/checks.h"
#include "tests/support/sample_runs.h"

#include <map>
#include <random>

namespace vombri::test {
namespace {

const Lines hostile_words{"1e308",       "-1.7e308",    "1e155", "1e40", "1e-320",
                          "3e-162",      "1e-30",       "1e999", "0",    "-0",
                          "-1",          "-1e-5",       "51",    "90",   "2147483647",
                          "-2147483648", "99999999999", "nan",   "-inf", "0x1p3",
                          "word",        ",",           "",      "\n",   "y"};

class Damager {
public:
    explicit Damager(unsigned seed) : random_(seed) {}

    std::size_t below(std::size_t limit) { return random_() % limit; }

    void damage(std::string& text) {
        if (text.empty()) {
            return;
        }
        // Half of the damage goes to the start, where the counts and the stations are.
        const std::size_t at =
            below(below(2) == 0 ? text.size() : std::min<std::size_t>(text.size(), 400));
        const std::size_t line = text.rfind('\n', at) + 1;
        const std::size_t line_length = text.find('\n', line) - line + 1;
        switch (below(12)) {
        case 0:
            text.resize(at);
            break;
        case 1:
            text[at] = static_cast<char>(below(256));
            break;
        case 2:
            text.insert(at, 100'000, " 9x"[below(3)]);
            break;
        case 3:
            text.erase(line, line_length);
            break;
        case 4:
            text.insert(line, text.substr(line, line_length));
            break;
        default:
            swap_word(text, at);
        }
    }

private:
    /// The new word is padded to the old one's width, so that fixed columns stay in place.
    void swap_word(std::string& text, std::size_t at) {
        const std::size_t first = text.find_last_of(" \r\n", at) + 1;
        const std::size_t width = std::min(text.find_first_of(" \r\n", first), text.size()) - first;
        const std::string& word = hostile_words[below(hostile_words.size())];
        text.replace(first, width, filled(word, static_cast<int>(std::max(width, word.size()))));
    }

    std::mt19937 random_;
};

/// The answers of `run` by the longest way through its dialogue, with every number typed in.
std::string long_answers(SampleRun run) {
    const std::string ellipsoid = "0\n6378137\n298.257222101";
    const std::map<std::string, Lines> typed{
        {"sublek", {ellipsoid, "0", "0.004", "20", "3", "97.5"}},
        {"fezdun", {ellipsoid, "0", "0.004", "20", "1", "40", "y"}},
        {"glavup", {ellipsoid, "0", "20", "1"}},
        {"pirmox", {ellipsoid, "99", "y", "0 0", "1 2", "0 999", "0 999", "0 1", "0 999", "1 5"}}};
    if (typed.contains(run.program)) {
        run.parameters = typed.at(run.program);
    }
    return joined(answers_of(run));
}

void expect_no_harm(const Workspace& workspace, const SampleRun& run, const Outcome& outcome,
                    const std::map<std::string, std::string>& given) {
    EXPECT_THAT(outcome.status, testing::AnyOf(0, 2, 4)) << outcome.errors;
    EXPECT_EQ(outcome.status == 0, outcome.screen.ends_with(run.completion));
    EXPECT_EQ(outcome.status == 4, !outcome.errors.empty()) << outcome.errors;

    // With its first answer doubled, a run reads one file twice and may be told to write the other.
    const std::string& first = run.inputs.front();
    const bool reads_first_alone = given.at("answers").starts_with(joined({first, first}));

    std::string all_given;
    for (const auto& [name, text] : given) {
        if (name == first || !reads_first_alone) {
            EXPECT_EQ(workspace.read(name), text) << name;
        }
        all_given += text;
    }
    std::string all_written = outcome.screen;
    for (const std::string& name : run.outputs) {
        all_written += workspace.has(name) ? workspace.read(name) : "";
    }
    // A word that was given may come back as a name or in a header.
    for (const char* word : {"nan", "inf"}) {
        EXPECT_TRUE(all_written.find(word) == std::string::npos ||
                    all_given.find(word) != std::string::npos)
            << word;
    }
}

class Damage : public testing::TestWithParam<int> {};

TEST_P(Damage, DoesNoHarm) {
    const SampleRun run = sample_runs().at(GetParam());
    const unsigned seed =
        GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
    Damager damager(seed);
    std::map<int, int> endings;
    for (int trial = 0; trial < 120 && !HasFailure(); ++trial) {
        SCOPED_TRACE(run.program + ", seed " + std::to_string(seed) + ", trial " +
                     std::to_string(trial));
        const Workspace workspace;
        write_inputs(workspace, run, 4, 6);
        workspace.write("answers", long_answers(run));
        Lines names = run.inputs;
        names.emplace_back("answers");

        std::map<std::string, std::string> given;
        const std::string victim = names[damager.below(names.size())];
        for (const std::string& name : names) {
            given[name] = workspace.read(name);
        }
        for (std::size_t count = 1 + damager.below(3); count > 0; --count) {
            damager.damage(given[victim]);
        }
        workspace.write(victim, given[victim]);

        const Outcome outcome = workspace.run(run.program, {given["answers"], joined(Lines(12))});
        expect_no_harm(workspace, run, outcome, given);
        ++endings[outcome.status];
    }
    EXPECT_GT(endings[0], 0) << "no damaged run got through to its computations";
    EXPECT_GT(endings[4], 0) << "no damage was noticed";
}

INSTANTIATE_TEST_SUITE_P(EachProgram, Damage, testing::Range(0, 5));

} // namespace
} // namespace vombri::test
