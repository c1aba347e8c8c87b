// Placeholder matching with ICU's regular expressions, whose \w, \s and \p{P}
// follow Unicode. The match is lazy: a placeholder ends at its first closing
// bracket, and an opening bracket inside one is part of the name. Also the
// parser's generative session and its slot-query turn.
#include "compose/engine/SlotParser.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "compose/engine/ActiveModel.h"
#include "compose/engine/ComposeSanitizers.h"
#include "compose/engine/CompositionPrompts.h"
#include "platform/basalis/Utf16.h"
#include "platform/basalis/Uuid.h"
#include "platform/cuesmith/ChatMessagesPrompt.h"
#include "service/CompositionError.h"
#include "service/FatalError.h"
#include "service/Loggers.h"

namespace penloom {

namespace basalis = platform::basalis;

namespace {

// Compiled once on first use and then shared. A failure to compile ends the process instead of
// returning.
const icu::RegexPattern& slotPattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError;
        std::unique_ptr<icu::RegexPattern> compiled(
            icu::RegexPattern::compile(icu::UnicodeString(u"\\[([\\w\\s\\p{P}]+?)\\]"), 0, parseError, status));
        if (U_FAILURE(status)) fatalError("The slot pattern does not compile");
        return compiled;
    }();
    return *pattern;
}

std::string toUtf8(const icu::UnicodeString& text) {
    // Reads the UnicodeString's UTF-16 buffer directly, with its length counted in code units.
    return basalis::toUtf8(std::u16string_view(text.getBuffer(), static_cast<std::size_t>(text.length())));
}

std::shared_ptr<platform::draftbench::DraftbenchSession> makeSession() {
    // The session is built from the active bundle's token generator configuration, a fresh random
    // identifier, and the slot-query system prompt.
    const std::optional<platform::streamweave::ModelBundle> bundle = activeModelBundle();
    if (!bundle) throw CompositionError::generic("We do not have a model bundle");
    platform::streamweave::SessionConfiguration tokenGeneratorConfig = composeTokenGeneratorConfig(*bundle);
    platform::draftbench::SessionConfiguration configuration{
        std::move(tokenGeneratorConfig),
        basalis::Uuid::random().string(),
        {platform::cuesmith::ChatMessageRole::system,
         {CompositionPrompts::systemPrompt(CompositionPrompts::Mode::slotQueries)}},
        "slot",
    };
    auto session = platform::draftbench::DraftbenchSession::create(std::move(configuration));
    // create signals failure with a null pointer, which is turned into a thrown error so that no
    // SlotParser holds a null session.
    if (!session) throw CompositionError::generic("failed to initialize DBS session");
    return session;
}

}  // namespace

SlotParser::SlotParser() : session(makeSession()) {}

SlotParser::~SlotParser() {
    // A failure to terminate is only logged, because a destructor must not throw.
    if (!platform::draftbench::DraftbenchSession::terminateSession(session->sessionIdentifier())) {
        viewServiceLogger().error("failed to terminate DBS session");
    }
}

asio::awaitable<SlotQueries> SlotParser::generateQueries(std::vector<std::string> names, std::string text) {
    const platform::streamweave::SamplingParameters parameters;
    const platform::cognigate::StringRenderedPromptSanitizer promptSanitizer = composePromptSanitizer();
    const platform::cognigate::StringResponseSanitizer responseSanitizer = composeResponseSanitizer();
    // The text, a blank line, "Slots:" and one name a line.
    const platform::cuesmith::Prompt prompt{text + "\n\n" + "Slots:\n" + fmt::format("{}", fmt::join(names, "\n"))};
    const platform::cuesmith::ChatMessagesPrompt query{{platform::cuesmith::User(prompt)}};
    const platform::draftbench::TokenStream<SlotQueries> stream =
        session->complete<SlotQueries>(parameters, promptSanitizer, responseSanitizer, query);
    // Suspends until the stream's structured content is complete. A generation failure is thrown
    // here.
    SlotQueries queries = co_await stream.content();
    co_return queries;
}

std::vector<std::string> SlotParser::matchSlots(std::string_view text) {
    const std::u16string utf16 = basalis::toUtf16(text);
    // Aliases the utf16 buffer without copying it, so utf16 must outlive the matcher.
    const icu::UnicodeString input(false, utf16.data(), static_cast<int32_t>(utf16.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(slotPattern().matcher(input, status));
    std::vector<std::string> names;
    if (U_FAILURE(status)) {
        viewServiceLogger().error("Unable to search for slots: %{public}s", u_errorName(status));
        return names;
    }
    // Stops at the first ICU error. Group offsets are UTF-16 positions into input, and each group
    // is converted back to UTF-8.
    while (matcher->find(status) && U_SUCCESS(status)) {
        const std::string whole = toUtf8(matcher->group(status));
        std::string name = toUtf8(matcher->group(1, status));
        // A failure in either group ends the search and returns the names collected so far.
        if (U_FAILURE(status)) break;
        viewServiceLogger().debug("match: %s", "(\"" + whole + "\", \"" + name + "\")");
        // The linear search keeps the order of first appearance, at a cost quadratic in the number
        // of distinct names.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace penloom
