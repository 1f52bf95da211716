/*
 * Runs a program in a scratch folder and gathers what it leaves. `run` puts the answers in a file
 * and forks; the child ties its three standard streams to files with `redirect`, then `become`
 * replaces it with the program, while the parent waits in `exit_status_of` and reads the streams
 * back. The folder lives as long as its `Workspace`, so results must be read before that ends.
 */
#include "tests/support/workspace.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vombri::test {

std::filesystem::path program_path(const std::string& name) {
    return std::filesystem::path(VOMBRI_BIN_DIR) / name;
}

std::string joined(const Lines& lines, const std::string& ending) {
    std::string text;
    for (const std::string& line : lines) {
        text.append(line).append(ending);
    }
    return text;
}

Workspace::Workspace() {
    std::string pattern = std::filesystem::temp_directory_path() / "vombri-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create " + pattern);
    }
    // mkdtemp fills in the X's in place, so only from here on is `pattern` the real name.
    folder_ = pattern;
}

Workspace::~Workspace() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void Workspace::write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
}

std::string Workspace::read(const std::string& name) const {
    const std::ifstream file(path(name), std::ios::binary);
    if (!file) {
        throw std::runtime_error("there is no file " + name);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Workspace::has(const std::string& name) const {
    return std::filesystem::exists(path(name));
}

Lines Workspace::records(const std::string& name) const {
    Lines records;
    std::istringstream text(read(name));
    for (std::string line; std::getline(text, line);) {
        // getline drops the LF and sets eof when there was none, so a last record that ends in a
        // bare CR is refused too.
        if (!line.ends_with('\r') || text.eof()) {
            throw std::runtime_error("a record of " + name + " does not end in CR LF");
        }
        records.push_back(line.substr(0, line.size() - 1));
    }
    return records;
}

Outcome Workspace::run(const std::string& program, const Lines& answers) const {
    write(".answers", joined(answers));
    const pid_t child = fork();
    if (child == 0) {
        redirect(STDIN_FILENO, path(".answers"), O_RDONLY);
        redirect(STDOUT_FILENO, path(".screen"), O_WRONLY | O_CREAT | O_TRUNC);
        redirect(STDERR_FILENO, path(".errors"), O_WRONLY | O_CREAT | O_TRUNC);
        become(program_path(program), folder_);
    }
    const int status = exit_status_of(child);
    return {status, read(".screen"), read(".errors")};
}

void redirect(int descriptor, const std::filesystem::path& file, int flags) {
    // The copy that dup2 makes lacks the close-on-exec flag, so the stream outlives execl while
    // the extra descriptor does not.
    dup2(open(file.c_str(), flags | O_CLOEXEC, 0600), descriptor);
}

void become(const std::filesystem::path& program, const std::filesystem::path& folder) {
    // A pending alarm survives execl, so SIGALRM ends the program itself.
    alarm(60);
    if (chdir(folder.c_str()) == 0) {
        execl(program.c_str(), program.c_str(), nullptr);
    }
    _exit(127);
}

int exit_status_of(int child) {
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        throw std::runtime_error("cannot run a program");
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace vombri::test
