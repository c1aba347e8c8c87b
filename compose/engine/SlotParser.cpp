// Placeholder matching with Unicode's word, white-space and punctuation
// classes from ICU. The match is lazy: a placeholder ends at its first
// closing bracket, and an opening bracket inside one is part of the name.
// Also the parser's generative session and its slot-query turn.
#include "compose/engine/SlotParser.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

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

// The characters a placeholder name may hold: ICU's word characters, white
// space and punctuation (square brackets included), as its regular
// expressions define \w and \s.
const icu::UnicodeSet& nameCharacters() {
    static const std::unique_ptr<icu::UnicodeSet> characters = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto set = std::make_unique<icu::UnicodeSet>(
            icu::UnicodeString(u"[\\p{Alphabetic}\\p{Mark}\\p{Decimal_Number}\\p{Connector_Punctuation}"
                               u"\\u200c\\u200d\\t\\n\\f\\r\\p{Z}\\p{P}]"),
            status);
        if (U_FAILURE(status)) fatalError("The slot name characters do not compile");
        set->freeze();
        return set;
    }();
    return *characters;
}

std::shared_ptr<platform::draftbench::DraftbenchSession> makeSession() {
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
    if (!session) throw CompositionError::generic("failed to initialize DBS session");
    return session;
}

}  // namespace

SlotParser::SlotParser() : session(makeSession()) {}

SlotParser::~SlotParser() {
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
    SlotQueries queries = co_await stream.content();
    co_return queries;
}

std::vector<std::string> SlotParser::matchSlots(std::string_view text) {
    // A placeholder is "[", then one or more name characters, up to the first
    // "]" after the first of them. One backward pass finds, for every
    // position, the next "]" and the next character that cannot be in a name,
    // so each "[" is decided at once: an answer full of unmatched brackets
    // costs time in proportion to its length.
    const std::u16string utf16 = basalis::toUtf16(text);
    std::vector<UChar32> characters;
    std::vector<std::size_t> offsets;  // of each character in utf16, and the end
    characters.reserve(utf16.size());
    offsets.reserve(utf16.size() + 1);
    for (std::size_t i = 0; i < utf16.size();) {
        offsets.push_back(i);
        UChar32 character;
        U16_NEXT(utf16.data(), i, utf16.size(), character);
        characters.push_back(character);
    }
    offsets.push_back(utf16.size());
    const std::size_t count = characters.size();
    const icu::UnicodeSet& allowed = nameCharacters();
    std::vector<std::size_t> nextClose(count + 1, count);
    std::vector<std::size_t> nextOutside(count + 1, count);
    for (std::size_t i = count; i-- > 0;) {
        nextClose[i] = characters[i] == u']' ? i : nextClose[i + 1];
        nextOutside[i] = allowed.contains(characters[i]) ? nextOutside[i + 1] : i;
    }

    std::vector<std::string> names;
    for (std::size_t open = 0; open + 2 < count;) {
        const std::size_t close = characters[open] == u'[' ? nextClose[open + 2] : count;
        if (close == count || nextOutside[open + 1] < close) {
            ++open;
            continue;
        }
        const std::u16string_view all(utf16);
        std::string name = basalis::toUtf8(all.substr(offsets[open + 1], offsets[close] - offsets[open + 1]));
        const std::string whole = basalis::toUtf8(all.substr(offsets[open], offsets[close + 1] - offsets[open]));
        viewServiceLogger().debug("match: %s", "(\"" + whole + "\", \"" + name + "\")");
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
        open = close + 1;
    }
    return names;
}

}  // namespace penloom
