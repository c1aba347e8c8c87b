// penloom-service: the view service. It takes no options; its host starts it
// and hands it the connection.
#include <cstdlib>
#include <memory>

#include "panel/ServiceStringTable.h"
#include "platform/chatcompletions/ChatTransfer.h"
#include "platform/chatcompletions/ModelBackend.h"
#include "platform/chatcompletions/ModelSettings.h"
#include "platform/panespan/ServiceConnection.h"
#include "service/PenloomServiceViewController.h"

int main(int argc, char** argv) {
    penloom::installServiceStringTable();
    penloom::platform::chatcompletions::installModelBackend(penloom::platform::chatcompletions::modelSettingsPath());
    penloom::platform::panespan::NSViewServiceMain(
        argc, argv, [] { return std::make_shared<penloom::PenloomServiceViewController>(); });
    // The host has gone: requests still streaming have no one to answer, and
    // the process waits for its background threads before it exits.
    penloom::platform::chatcompletions::endEveryChatCompletion();
    return EXIT_SUCCESS;
}
