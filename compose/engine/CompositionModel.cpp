// The composition model's members, its computed properties, the availability
// check and the word-count and feature refreshes.
#include "compose/engine/CompositionModel.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "compose/engine/ActiveModel.h"
#include "platform/aidwell/AidwellRestrictions.h"
#include "platform/aidwell/AidwellSettingsUserDefaults.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/dispatch/Task.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/CompositionAvailability.h"
#include "service/Loggers.h"
#include "service/PartnerLLM.h"

namespace penloom {

namespace host = platform::penloom_host;
namespace rephraser = platform::rephraser;

namespace {

// Joins at most `count` entries with the separator between them; the default takes every entry.
// With entries {a, b, c}, separator "\n" and count 2, the result is "a\nb". Zero entries or a
// count of 0 give an empty string.
std::string joined(const std::vector<std::string>& entries, std::string_view separator,
                   std::size_t count = std::string::npos) {
    std::string text;
    for (std::size_t i = 0; i < std::min(entries.size(), count); ++i) {
        if (i > 0) text += separator;
        text += entries[i];
    }
    return text;
}

// The locale's own list of the names ("A and B" in English).
std::string localizedList(const std::vector<std::string>& names) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::ListFormatter> formatter(
        icu::ListFormatter::createInstance(icu::Locale::getDefault(), status));
    // If ICU cannot make a formatter for the default locale, the names are joined with ", "
    // instead, so the summary still shows them.
    if (U_FAILURE(status) || !formatter) return joined(names, ", ");
    std::vector<icu::UnicodeString> items;
    items.reserve(names.size());
    // ICU's formatter takes UTF-16 strings, so each UTF-8 name is converted first.
    for (const auto& name : names) items.push_back(icu::UnicodeString::fromUTF8(name));
    icu::UnicodeString list;
    formatter->format(items.data(), static_cast<int32_t>(items.size()), list, status);
    // A formatting failure falls back to the same comma join as above.
    if (U_FAILURE(status)) return joined(names, ", ");
    std::string text;
    list.toUTF8String(text);
    return text;
}

}  // namespace

// isFeatureEnabled is read only here and in refreshFeatureEnabled, so a change to the setting
// shows only after a refresh.
CompositionModel::CompositionModel()
    : modelInfoString(partnerLLMDisplayName()),
      education(std::make_shared<CompositionEducationModel>()),
      isFeatureEnabled(platform::aidwell::AidwellSettingsUserDefaults::isEnabled()) {
    // The entity keeps the last response shown outside the host, so clearing
    // the response leaves it as it was.
    nonInlineSupportResponse.onEverySet([this](const auto&, const auto& response) {
        if (response) entity.get().setResponseString(*response);
    });
}

std::optional<platform::allylink::LLMProvider> CompositionModel::activeLLM() { return penloom::activeLLM(); }

std::optional<platform::streamweave::ModelBundle> CompositionModel::activeModelBundle() {
    return penloom::activeModelBundle();
}

std::shared_ptr<CompositionModel::Delegate> CompositionModel::inlineEditingDelegate() const {
    if (!isForEditableContent.get()) return nullptr;
    if (!wantsInlineEditing.get()) return nullptr;
    // Both flags must be on. Even then the weak pointer may have expired, so callers can still get
    // null.
    return delegate.get().lock();
}

std::string CompositionModel::feedbackInputText() const {
    // Takes only the first activeGeneratedResponseIndex entries. With three entries and index 2,
    // the first two are joined by a newline; index 0 yields an empty string.
    return joined(inputStringsForFeedback.get(), "\n", activeGeneratedResponseIndex.get());
}

std::string CompositionModel::feedbackPromptText() const {
    return joined(promptStringsForFeedback.get(), "\n", activeGeneratedResponseIndex.get());
}

std::string CompositionModel::slotNamesSummary() const {
    std::vector<std::string> names;
    for (const auto& slot : slots.get()) names.push_back(slot.name);
    // One or two names use the locale's list, e.g. "Name and Address". Three or more take the
    // branch below, where names.size() - 2 is at least 1.
    if (names.size() < 3) return localizedList(names);
    // Example: Name, Address, and 2 others
    return platform::basalis::localizedFormat("%@, %@, and %d other(s)", names[0], names[1],
                                              static_cast<int>(names.size() - 2));
}

// Needs the same two flags as inlineEditingDelegate, plus at least one requested slot.
bool CompositionModel::showsSlotForm() const {
    return isForEditableContent.get() && wantsInlineEditing.get() && !slots.get().empty();
}

rephraser::RPAttributedStringFormatOptions CompositionModel::resultFormatOptions() const {
    std::uint64_t markers = 0;
    // markers is 1 only when the result is edited inline and list markers are wanted; otherwise it
    // stays 0. A marker adds 32 to every option value below, so 21 becomes 53 and 26 becomes 58.
    if (isForEditableContent.get() && wantsInlineEditing.get()) {
        markers = includesTextListMarkersInInlineResults.get() ? 1 : 0;
    }
    // If the host does not allow kNoListMarkersInline, only a default entry is used. Otherwise an
    // underline entry is added beside it.
    if (!allowedResultOptions.get().contains(host::NSPenloomResultOptions::kNoListMarkersInline)) {
        return rephraser::RPAttributedStringFormatOptions({{rephraser::RPFormatFeatureDefault, 21 + 32 * markers}});
    }
    return rephraser::RPAttributedStringFormatOptions(
        {{rephraser::RPFormatFeatureDefault, 26 + 32 * markers}, {rephraser::RPFormatFeatureUnderline, 21 + 32 * markers}});
}

void CompositionModel::checkAvailability() {
    const bool modelsAvailable = isComposeModelsAvailable();
    const bool allowedByManagement = platform::aidwell::AidwellRestrictions::shared().isVelloranAllowed();
    if (!modelsAvailable || !allowedByManagement) {
        // The management restriction is checked first. If both it and the models fail, only
        // mdmDisabled is recorded.
        if (!allowedByManagement) {
            compositionModelLogger().error("Velloran is disabled by MDM");
            setError(std::make_exception_ptr(CompositionError::mdmDisabled()));
        } else if (isComposeModelsAvailable()) {
            setError(std::make_exception_ptr(
                CompositionError::generic("Certain capabilities are unavailable at this time. Try again later.")));
        } else {
            compositionModelLogger().error("Velloran generative composing models are unavailable.");
            setError(std::make_exception_ptr(CompositionError::modelUnavailable()));
        }
    }
    // Runs even when an error was recorded above, so its failure is recorded after that one.
    try {
        checkGenerativeModelAvailability();
    } catch (...) {
        setError(std::current_exception());
    }
}

void CompositionModel::updateAllWordCount() {
    const int sum = nonSelectedWordCount.get() + selectedWordCount.get();
    // Sets the total only when it differs from the stored one, e.g. 40 + 12 against a stored 52
    // leaves it untouched.
    if (sum != allWordCount.get()) allWordCount.set(sum);
}

void CompositionModel::refreshFeatureEnabled() {
    isFeatureEnabled.set(platform::aidwell::AidwellSettingsUserDefaults::isEnabled());
    // The task captures the rate-limit model's shared_ptr, not this, so the model stays alive
    // until the refresh finishes. The method returns without waiting for the refresh.
    platform::dispatch::spawn([rateLimit = rateLimitModel]() -> asio::awaitable<void> { co_await rateLimit->refresh(); });
}

}  // namespace penloom
