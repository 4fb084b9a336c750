// What a reader, a saver or a printer job did, as a value: the lines it has for the user, in
// order, and whether it failed and why. The menus write the lines to the Report Panel
// (dialogue::tell); the command line passes the remarks on and makes the failure its error, and
// leaves out the lines that only say that the work goes on or went well.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tg {

enum class line_role {
    // Says something the user should know: "Dots 7 and 8 were left out."
    remark,
    // Only says that the work goes on or went well: "Found the description - ready to draw."
    progress,
    // Says why the work failed; the work stops there.
    failure,
};

// How the Report Panel takes a line: whole, or split at blanks to its width (for a line that
// holds a name or a cause of any length).
enum class panel_fit { whole, at_blanks };

struct outcome_line {
    line_role role = line_role::remark;
    std::string text;
    panel_fit fit = panel_fit::whole;
    // Why, said apart from a text that names what failed ("Cannot read the picture in X."):
    // the Report Panel shows it as a line of its own, cut to the panel's width; empty when the
    // text says it all.
    std::string cause = {};

    bool operator==(const outcome_line&) const = default;

    // The text and its cause as one sentence: "Cannot read the picture in X: it is not a
    // PNG, ... picture."
    std::string sentence() const;
};

struct outcome {
    std::vector<outcome_line> lines;

    void remark(std::string text, panel_fit fit = panel_fit::whole) {
        lines.push_back({line_role::remark, std::move(text), fit});
    }
    void progress(std::string text) { lines.push_back({line_role::progress, std::move(text)}); }
    void fail(std::string text, panel_fit fit = panel_fit::whole) {
        lines.push_back({line_role::failure, std::move(text), fit});
    }
    // The text names what failed, and so is split at blanks like any line with a name in it.
    void fail_because(std::string text, std::string cause) {
        lines.push_back(
            {line_role::failure, std::move(text), panel_fit::at_blanks, std::move(cause)});
    }
    // Adds the other's lines after these.
    void add(const outcome& other) {
        lines.insert(lines.end(), other.lines.begin(), other.lines.end());
    }

    bool failed() const { return failure().has_value(); }
    // The line that says why it failed, as one sentence; none when it did not.
    std::optional<std::string> failure() const {
        for (const outcome_line& line : lines) {
            if (line.role == line_role::failure) return line.sentence();
        }
        return std::nullopt;
    }
    // The lines of the role, in order.
    std::vector<std::string> texts(line_role role) const {
        std::vector<std::string> found;
        for (const outcome_line& line : lines) {
            if (line.role == role) found.push_back(line.text);
        }
        return found;
    }
};

}  // namespace tg
