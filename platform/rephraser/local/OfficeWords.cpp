// The office and web words, written here: none of Debian's English word lists has them.
#include "platform/rephraser/local/OfficeWords.h"

namespace penloom::platform::rephraser::local {

// The adjacent literals join into one string, so every literal but the last must end in a space;
// without it two words would run together into one that matches nothing, and a trailing space on
// the last would leave an empty word at the end. Each word is listed with its inflected forms
// written out in full, such as "upvote upvotes upvoted upvoting", and both the "-ize" and "-ise"
// spellings appear, such as "anonymize" and "anonymise". Any word added here must be lower case.
const std::string_view kOfficeWords =
    "onboard onboards onboarded onboarding offboard offboards offboarded offboarding "
    "livestream livestreams livestreamed livestreaming backend backends frontend frontends fullstack "
    "roadmap roadmaps roadmapping signup signups webhook webhooks middleware runbook runbooks "
    "rollout rollouts hotfix hotfixes hotfixed changelog changelogs codebase codebases repo repos "
    "monorepo monorepos uptime failover failovers walkthrough walkthroughs signoff signoffs wellbeing "
    "coworking upvote upvotes upvoted upvoting downvote downvotes downvoted downvoting "
    "preorder preorders preordered preordering fintech fintechs cybersecurity chatbot chatbots "
    "microservice microservices geolocation pushback upsell upsells upselling upsold "
    "rebrand rebrands rebranded rebranding greenlight greenlights greenlighted greenlit "
    "timebox timeboxes timeboxed timeboxing standup standups async ecommerce whitepaper whitepapers "
    "mockup mockups dropdown dropdowns tooltip tooltips navbar navbars screencast screencasts touchpoint touchpoints "
    "prefetch prefetches prefetched prefetching anonymize anonymizes anonymized anonymizing anonymization "
    "anonymise anonymises anonymised anonymising anonymisation http https url urls api apis "
    "screenshare screenshares screensharing upskill upskills upskilled upskilling "
    "reskill reskills reskilled reskilling offsites datacenter datacenters "
    "autoscale autoscales autoscaled autoscaling bugfix bugfixes crowdsourced crowdsourcing "
    "downvoting favicon favicons gamification gamified geofence geofences geofencing "
    "geotag geotags geotagged hackathon hackathons influencer influencers javascript "
    "monetise monetises monetised monetising monetisation permalink permalinks skillset skillsets "
    "spammy sublicense sublicensed sublicensing toolchain toolchains toolkits "
    "videoconference videoconferences videoconferencing wifi workstream workstreams "
    "chatrooms checkboxes config configs dev devs devops vlog vlogs vlogger vloggers ebook ebooks "
    "subreddit subreddits gif gifs jpeg jpegs pdf pdfs faq faqs "
    // Companies' legal forms, written after the name in lower case.
    "plc llc llp gmbh";

}  // namespace penloom::platform::rephraser::local
