// Who wrote a message, read from the name the host gives, the sign-off and
// the writer's own introduction ("Hi, this is Fiona from Oakfield Dental").
// A reply greets a person; a company, a team or a role is no one to greet.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace penloom::platform::rephraser::local {

struct MessageWriter {
    // How a reply addresses the writer: a first name, a title with the
    // surname ("Mrs Adebayo"), or the people a household signs as ("Paul and
    // Sina"). None when only a company or a team is named.
    std::optional<std::string> greeted;
    // The writer speaks for a company, a shop, a school or a team: their "we"
    // leaves the reader out ("Should we keep it in the office?").
    bool organisation = false;
};

// `sender` is the writer as the host names it (a name or an address); a
// person it names wins over the message's own sign-off.
MessageWriter writerOf(const std::string& text, const std::optional<std::string>& sender);

// The lines of `text`, trimmed, without the empty ones.
std::vector<std::string> nonEmptyLines(const std::string& text);

}  // namespace penloom::platform::rephraser::local
