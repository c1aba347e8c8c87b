// The fixed tables of modes: host tool numbers both ways, composition session
// types, titles and signpost names.
#include "service/Mode.h"

#include <array>
#include <cstddef>

#include "platform/basalis/LocalizedString.h"
#include "service/FatalError.h"
#include "service/Hashing.h"

namespace penloom {
namespace {

// One row of the mode tables: the host's tool number, the composition session type, the
// untranslated title key passed to localized, and the signpost name, which is empty where the
// mode's generation is not timed.
struct ModeRow {
    std::int64_t requestedTool;
    std::int64_t compositionSessionType;
    std::string_view title;
    std::optional<std::string_view> signpostName;
};

// One row per rewrite type, in the order of the raw values.
struct RewriteRow {
    RewriteType type;
    ModeRow row;
};

// Tool numbers must be unique across these rows and the four fixed rows below, because
// fromRequestedTool returns the first match. Proofread mode (tool 1) and the proofread rewrite
// (tool 3) share a title and signpost but keep distinct tool numbers.
constexpr std::array<RewriteRow, 10> kRewriteRows{{
    {RewriteType::magic, {2, 1, "Rewrite", "RewriteGeneration"}},
    {RewriteType::proofread, {3, 12, "Proofread", "ProofreadGeneration"}},
    {RewriteType::concise, {13, 4, "Concise", "ToneAdjustGeneration"}},
    {RewriteType::friendly, {11, 2, "Friendly", "ToneAdjustGeneration"}},
    {RewriteType::professional, {12, 3, "Professional", "ToneAdjustGeneration"}},
    // Free-form rewrites are not timed.
    {RewriteType::openEnded, {19, 5, "Rewrite", std::nullopt}},
    {RewriteType::summary, {21, 6, "Summary", "SummaryGeneration"}},
    {RewriteType::keyPoints, {22, 7, "Key Points", "TransformGeneration"}},
    {RewriteType::list, {23, 8, "List", "TransformGeneration"}},
    {RewriteType::table, {24, 9, "Table", "TransformGeneration"}},
}};

// The start panel maps to tool 0 and session type 0; proofread mode also carries session type 0.
constexpr ModeRow kIndexRow{0, 0, "Penloom", std::nullopt};
constexpr ModeRow kProofreadRow{1, 0, "Proofread", "ProofreadGeneration"};
constexpr ModeRow kComposeRow{201, 10, "Compose", "Composition"};
constexpr ModeRow kRejoindaRow{101, 11, "Rejoinda", std::nullopt};

// This is a linear search over the ten rows. A type missing from the table ends the process
// through fatalError instead of returning a default row.
const ModeRow& rowOf(RewriteType type) {
    for (const RewriteRow& rewrite : kRewriteRows) {
        if (rewrite.type == type) return rewrite.row;
    }
    fatalError("unknown rewrite type");
}

const ModeRow& rowOf(const Mode& mode) {
    switch (mode.kind()) {
    case Mode::Case::index: return kIndexRow;
    case Mode::Case::proofread: return kProofreadRow;
    case Mode::Case::rewrite: return rowOf(mode.asRewrite()->type);
    case Mode::Case::compose: return kComposeRow;
    case Mode::Case::rejoinda: return kRejoindaRow;
    }
    fatalError("unknown mode");
}

}  // namespace

std::int64_t Mode::requestedTool() const { return rowOf(*this).requestedTool; }

// The fixed rows are checked first, then the rewrite table. For example, tool 19 yields an
// open-ended rewrite that keeps the prompt, tool 21 a summary rewrite that drops it, and 0 or any
// unlisted number such as 500 falls through to index.
Mode Mode::fromRequestedTool(std::int64_t tool, std::optional<std::string> prompt, bool fromHandoff) {
    if (tool == kProofreadRow.requestedTool) return proofread();
    if (tool == kRejoindaRow.requestedTool) return rejoinda();
    if (tool == kComposeRow.requestedTool) return compose(CompositionMode::index(std::move(prompt), fromHandoff));
    for (const RewriteRow& rewrite : kRewriteRows) {
        if (rewrite.row.requestedTool != tool) continue;
        if (rewrite.type == RewriteType::openEnded) return Mode::rewrite(rewrite.type, std::move(prompt));
        return Mode::rewrite(rewrite.type);
    }
    return index();
}

std::string Mode::localizedTitle() const {
    return platform::basalis::localized(rowOf(*this).title);
}

std::int64_t Mode::compositionSessionType() const { return rowOf(*this).compositionSessionType; }

std::optional<std::string_view> Mode::signpostName() const { return rowOf(*this).signpostName; }

// The seed mixes the case index and then the payload: type and instructions for rewrites, the page
// for compose. The payload-free cases differ only by their case index, which matches the defaulted
// equality.
std::size_t Mode::hash() const {
    std::size_t seed = 0;
    hashCombineValue(seed, static_cast<int>(kind()));
    if (const Rewrite* rewrite = asRewrite()) {
        hashCombineValue(seed, rewrite->type);
        hashCombineValue(seed, rewrite->openEndedInstructions);
    } else if (const CompositionMode* page = asCompose()) {
        hashCombineValue(seed, *page);
    }
    return seed;
}

}  // namespace penloom
