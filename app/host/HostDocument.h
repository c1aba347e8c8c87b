// The document penloom-host edits: its text, the selection the service works
// on, the suggestions marked in it, and undo and redo of the edits applied.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/TextRange.h"
#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/PLContext.h"
#include "platform/penloom_host/PLRejoindaConfiguration.h"
#include "platform/penloom_host/PLEnumerations.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "platform/penloom_host/PLTextSuggestion.h"

namespace penloom::host {

class HostDocument {
public:
    // A reply document carries the conversation it answers in its contexts.
    HostDocument(platform::basalis::AttributedString text, platform::basalis::TextRange selection,
                 std::shared_ptr<platform::penloom_host::PLRejoindaConfiguration> rejoindaConfig = nullptr);

    const platform::basalis::AttributedString& text() const { return state_.text; }
    // The text as a rich text view shows it: a paragraph of a text list
    // starts with its list's marker ("1.", "a.", "•"), indented by its depth,
    // unless the text already holds the marker.
    std::string shownText() const;
    platform::basalis::TextRange selection() const { return state_.selection; }

    // The context the host answers a request with: the whole text and the selection.
    std::shared_ptr<platform::penloom_host::PLContext> makeContext() const;

    // Writes a (partial) result: the context's text with `range` replaced. A
    // result streams in several calls; the finished one closes the edit as one
    // undo step. Returns true when an edit was closed.
    bool applyComposition(const platform::penloom_host::PLContext& context,
                          const platform::basalis::AttributedString& replacement, platform::basalis::TextRange range,
                          bool finished);
    // Replaces the selection, as one undo step.
    void replaceSelection(const platform::basalis::AttributedString& replacement);

    // Marks suggestions whose ranges count in the current text.
    void mark(const platform::penloom_host::PLTextSuggestionList& suggestions, const platform::basalis::Uuid& session);
    // The session of a marked suggestion.
    std::optional<platform::basalis::Uuid> sessionOfSuggestion(const platform::basalis::Uuid& suggestion) const;
    // An ended session's suggestions are no longer marked.
    void unmarkSession(const platform::basalis::Uuid& session);
    // Records a state; an accepted suggestion's replacement is written into
    // the text as one undo step. False for a suggestion that is not marked.
    bool setSuggestionState(const platform::basalis::Uuid& suggestion,
                            platform::penloom_host::PLTextSuggestionState state);

    // The suggestions still marked and neither accepted nor rejected, in the
    // order they came: the text each would change and its replacement.
    struct OpenSuggestion {
        platform::basalis::Uuid uuid;
        std::string original;
        std::string replacement;
    };
    std::vector<OpenSuggestion> openSuggestions() const;

    // A session's life in the document: the text as it was when the session
    // began, which a rejected session gets back and "show original" shows.
    void sessionBegan(const platform::basalis::Uuid& session);
    // Puts back the text the session began with and forgets the session's
    // edits; false when the session is unknown.
    bool restoreSessionStart(const platform::basalis::Uuid& session);
    // Shows the text the session began with, or the result again.
    void showSessionOriginal(const platform::basalis::Uuid& session);
    void showSessionResult();
    // A result that never finished streaming (its service went away) leaves
    // the text as it was before the result began.
    bool abandonOpenEdit();

    bool undo();
    bool redo();
    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }

private:
    struct State {
        platform::basalis::AttributedString text;
        platform::basalis::TextRange selection;
    };
    struct Mark {
        platform::basalis::Uuid suggestion;
        platform::basalis::Uuid session;
        platform::basalis::TextRange range;
        std::string replacement;
        platform::penloom_host::PLTextSuggestionState state;
    };

    void commit(State before);
    struct SessionStart {
        State state;
        std::size_t undoCount = 0;
    };

    State state_;
    std::shared_ptr<platform::penloom_host::PLRejoindaConfiguration> rejoindaConfig_;
    std::optional<State> openEdit_;
    std::vector<State> undo_;
    std::vector<State> redo_;
    std::vector<Mark> marks_;
    std::map<platform::basalis::Uuid, SessionStart> sessionStarts_;
    // The result hidden while the original text is shown.
    std::optional<State> hiddenResult_;
};

}  // namespace penloom::host
