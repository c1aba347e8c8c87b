// Runs penloom-host (with penloom-service) as a shell would and splits what
// it printed into its lines, the panels it printed and the final document.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace penloom {

struct HostOutput {
    std::vector<std::string> lines;
    std::vector<std::string> panels;  // each printed panel, as one text
    std::string document;
    int status = -1;

    bool has(std::string_view line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // The index of the first line starting with `prefix` at or after `from`, or lines.size().
    std::size_t find(std::string_view prefix, std::size_t from = 0) const {
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].rfind(prefix, 0) == 0) return i;
        }
        return lines.size();
    }
};

// With `withErrors`, the programs' standard error comes with the host's
// output; with an `errorLog`, it goes to that file. With a `configHome`, the
// programs read their configuration from there.
inline HostOutput runHost(const std::string& arguments, bool withErrors = false, const std::string& configHome = {},
                          const std::string& errorLog = {}) {
    const std::string errors = withErrors ? " 2>&1" : errorLog.empty() ? " 2>/dev/null" : " 2>'" + errorLog + "'";
    const std::string command = (configHome.empty() ? std::string() : "XDG_CONFIG_HOME='" + configHome + "' ") +
                                PENLOOM_HOST_PATH + " --service " + PENLOOM_SERVICE_PATH + " " + arguments + errors;
    HostOutput output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) {
        std::string line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        output.lines.push_back(line);
    }
    const int result = pclose(pipe);
    output.status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;

    bool inPanel = false;
    for (std::size_t i = 0; i < output.lines.size(); ++i) {
        const std::string& line = output.lines[i];
        if (line == "--- panel ---") {
            if (!inPanel) output.panels.emplace_back();
            inPanel = !inPanel;
        } else if (inPanel) {
            // Node numbers vary with the tree; what a node shows does not.
            static const std::regex nodeNumber(" #[0-9]+");
            output.panels.back() += std::regex_replace(line, nodeNumber, "") + "\n";
        } else if (line == "--- document ---" && i + 1 < output.lines.size()) {
            output.document = output.lines[i + 1];
        }
    }
    return output;
}

// The whole document the host printed at the end, each line ended.
inline std::string finalDocument(const HostOutput& output) {
    std::string text;
    for (std::size_t i = output.find("--- document ---") + 1; i < output.find("--- edits ---"); ++i) {
        text += output.lines[i] + "\n";
    }
    return text;
}

// A folder of the test's own, so that runs side by side do not share it,
// removed with whatever the run left in it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // Empty when no folder could be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace penloom
