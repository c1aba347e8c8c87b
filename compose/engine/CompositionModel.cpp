// The composition model's delegate choice and the end of a session.
#include "compose/engine/CompositionModel.h"

#include "platform/penloom_host/PLSelectors.h"
#include "service/Loggers.h"

namespace penloom {

namespace host = platform::penloom_host;

std::shared_ptr<CompositionModel::Delegate> CompositionModel::inlineEditingDelegate() const {
    if (!isForEditableContent.get()) return nullptr;
    if (!wantsInlineEditing.get()) return nullptr;
    return delegate.get().lock();
}

void CompositionModel::end(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
                           std::function<void()> completion) {
    const bool answer = accepted.value_or(true);
    if (error) {
        if (auto inlineDelegate = inlineEditingDelegate();
            inlineDelegate && inlineDelegate->respondsToSelector(host::kEndTextPlaceholderAndWillInsertText)) {
            inlineDelegate->endTextPlaceholderAndWillInsertText(answer, [] {});
        }
        if (auto host = delegate.get().lock()) host->endPenloomWithError(*error);
        // The session, if any, stays until an end without an error closes it.
        return;
    }
    compositionModelLogger().error(
        "%s is called without session. The session may have been ended by a different view trying to start a new "
        "session",
        "end(accepted:error:completion:)");
    if (completion) completion();
}

}  // namespace penloom
