/*
 * Answers requests through deliver(): an empty user for initialise, `failed` for contact
 * information.
 */
#include "platform/services/NoPublisherSdk.hpp"

namespace platform {

void NoPublisherSdk::initialise(InitialiseListener listener) {
  deliver(listener.initialised, PublisherUser{});
}

void NoPublisherSdk::requestContactInfo(ContactListener listener) { deliver(listener.failed); }

}  // namespace platform
