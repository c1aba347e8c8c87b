/*
 * Turns a query into one call of the system search tool, and the tool's results into synthesized
 * answers. search moves onto the thread pool and runs searchOffMain there. searchOffMain checks
 * the feature flag, builds a transient structured query and a SearchTool action, and performs it
 * through the dispatcher made in the constructor. It then passes each result through answerFrom,
 * which keeps only answer-typed results whose answer, document sources and sources are all
 * present. The dispatcher is the only state; each search gets its own copy of the pointer to it.
 */
#include "compose/engine/UserInfoSearcher.h"

#include <set>
#include <utility>

#include <asio/co_spawn.hpp>
#include <asio/use_awaitable.hpp>
#include <nlohmann/json.hpp>

#include "compose/engine/SearchAnswerEntity.h"
#include "compose/engine/SearchAppEntity.h"
#include "compose/engine/SearchEntity.h"
#include "compose/engine/SearchTool.h"
#include "compose/engine/StructuredQueryEntity.h"
#include "platform/actionset/PerformDelegate.h"
#include "platform/actionset/PerformOptions.h"
#include "platform/dispatch/ThreadPool.h"
#include "platform/flagbook/Flagbook.h"
#include "service/FeatureFlags.h"
#include "service/Loggers.h"

namespace penloom {

namespace {

namespace actionset = platform::actionset;

// Every option is set explicitly: no live activities, no prepare step and no unlock request. The
// connection timeout is the library default, and the interaction mode and kind are both zero.
actionset::PerformOptions searchPerformOptions() {
    actionset::PerformOptions options;
    options.allowLiveActivities = false;
    options.allowsPrepareBeforePerform = false;
    options.assistantDismissalPolicy = std::nullopt;
    options.connectionOperationTimeout = actionset::defaultConnectionOperationTimeout;
    options.donateToTranscript = std::nullopt;
    options.exportedContentType = std::nullopt;
    options.interactionMode = 0;
    options.kind = 0;
    options.preferredBundleIdentifier = std::nullopt;
    options.preferNoticePresentation = false;
    options.requestUnlockIfNeeded = false;
    options.snippetEnvironment = std::nullopt;
    return options;
}

// The answer of one result, or nothing (with the reason logged) when the result is not a usable answer.
std::optional<SynthesizedAnswer> answerFrom(const SearchEntity& result) {
    const auto& logger = userInfoSearchLogger();
    logger.notice("processing %{sensitive}s", result.description());
    const auto& type = result.type.value();
    // A missing type and any type other than answer both reject the result. The log names the
    // case, or nil when there is none.
    if (!type || *type != SearchResultType::answer) {
        logger.notice("unhandled result type: %s", type ? std::string(type->caseName()) : std::string("nil"));
        return std::nullopt;
    }
    const auto& answerEntity = result.answer.value();
    // Rejects both an absent property and one that is present but holds a null entity.
    if (!answerEntity || !*answerEntity) {
        logger.error("no answer");
        return std::nullopt;
    }
    const SearchAnswerEntity& entity = **answerEntity;
    if (!entity.answer.value()) {
        logger.error("Answer property for answerEntity is nil, this shouldn't happen and is unexpected");
        return std::nullopt;
    }
    if (!entity.documentSources.value()) {
        logger.error("documentSource property for answerEntity is nil, this shouldn't happen and is unexpected");
        return std::nullopt;
    }
    if (!entity.sources.value()) {
        logger.error("sources property for answerEntity is nil, this shouldn't happen and is unexpected");
        return std::nullopt;
    }
    // Using a set means a source listed twice adds its id once, and the ids come out sorted.
    // Sources with no entity or no id are skipped; they do not reject the answer.
    std::set<std::string> sourceIDs;
    for (const auto& source : *entity.sources.value()) {
        if (!source) continue;
        const auto& appEntity = source->appEntity.value();
        if (!appEntity || !*appEntity) continue;
        if (const auto& id = (*appEntity)->id.value()) sourceIDs.insert(*id);
    }
    // The answer, document sources and sources were checked above. The title and dialog pass
    // through as they are, possibly empty.
    return SynthesizedAnswer{*entity.answer.value(), *entity.documentSources.value(), std::move(sourceIDs),
                             entity.title.value(), entity.dialog.value()};
}

asio::awaitable<std::vector<SynthesizedAnswer>> searchOffMain(
    std::shared_ptr<const actionset::LocalActionDispatcher> dispatcher, std::string query) {
    const auto& logger = userInfoSearchLogger();
    if (!platform::flagbook::isFeatureEnabled(Penloom(Penloom::Velloran_PersonalInfoSearch))) {
        logger.notice("personal info search is disabled");
        co_return std::vector<SynthesizedAnswer>{};
    }
    logger.notice("searching for user info using query: %s", query);

    // The query is asked as a question that wants one answer, with the whole query as its only
    // search term.
    auto structuredQuery = actionset::CustomAppEntityRepresentationBase::makeTransientRepresentation<StructuredQueryEntity>();
    structuredQuery->isQuestion.setValue(true);
    structuredQuery->pickOne.setValue(true);
    structuredQuery->searchTerms.setValue(std::vector<std::string>{query});

    const SearchTool action;
    action.rawQuery.setValue(query);
    action.structuredQuery.setValue(structuredQuery);
    action.isFirstToolInvocation.setValue(true);
    action.isSingleStepSearch.setValue(true);

    auto delegate = std::make_shared<actionset::PerformDelegate>();
    // The delegate's ownership moves into perform. Any error thrown by perform leaves this
    // coroutine unchanged.
    const auto result = co_await dispatcher->perform(action, searchPerformOptions(), std::move(delegate));

    const auto& results = result.output.value;
    // No output at all gives an empty list, the same as output that holds no usable answer.
    if (!results) {
        logger.error("user info search returned no results");
        co_return std::vector<SynthesizedAnswer>{};
    }
    std::vector<SynthesizedAnswer> answers;
    for (const auto& entity : *results) {
        if (!entity) continue;
        if (auto answer = answerFrom(*entity)) answers.push_back(std::move(*answer));
    }
    logger.notice("found %ld results:", static_cast<long>(answers.size()));
    for (const auto& answer : answers) logger.notice("%{sensitive}s", nlohmann::json(answer).dump());
    co_return answers;
}

}  // namespace

// The dispatcher is made once per searcher, with payloads private by default and the current
// device's defaults.
UserInfoSearcher::UserInfoSearcher()
    : dispatcher_(actionset::localDispatcher(std::string(uiServiceClientLabel), 1,
                                             platform::hopline::HLEnvironment::defaultEnvironment(),
                                             actionset::DispatcherOptions{actionset::defaultForCurrentDevice(),
                                                                          actionset::PayloadPrivacy::privateByDefault})) {}

asio::awaitable<std::vector<SynthesizedAnswer>> UserInfoSearcher::search(std::string query) const {
    // co_spawn runs the search on the thread pool, and use_awaitable resumes this coroutine on its
    // own executor. The dispatcher pointer is copied in, so the dispatcher lives at least as long
    // as the search.
    auto answers = co_await asio::co_spawn(platform::dispatch::threadPool(), searchOffMain(dispatcher_, std::move(query)),
                                           asio::use_awaitable);
    co_return answers;
}

}  // namespace penloom
