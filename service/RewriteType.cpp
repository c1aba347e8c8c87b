// Translation of rewrite types into the text-composition client's.
#include "service/RewriteType.h"

#include "service/FatalError.h"

namespace penloom {

// Each rewrite type maps to one client enumerator, several under another name, such as proofread
// to proofreading and keyPoints to takeaways.
platform::rephraser::RewriteType rpRewriteType(RewriteType type) {
    using Client = platform::rephraser::RewriteType;
    switch (type) {
    case RewriteType::magic: return Client::magic;
    case RewriteType::proofread: return Client::proofreading;
    case RewriteType::concise: return Client::concise;
    case RewriteType::friendly: return Client::friendly;
    case RewriteType::professional: return Client::professional;
    case RewriteType::openEnded: return Client::openEnded;
    // Breaks out of the switch so that it reaches the fatal error below. Any value cast in from
    // outside the enumerators ends there too.
    case RewriteType::summary: break;
    case RewriteType::keyPoints: return Client::takeaways;
    case RewriteType::list: return Client::bullets;
    case RewriteType::table: return Client::tables;
    }
    fatalError("unsupported mode in rpRewriteType");
}

}  // namespace penloom
